#pragma once

#include "PackedRow.h"

#include <QVariant>

#include <memory>
#include <vector>

namespace data {

// One row of a data set's buffer: as the server sent it, its values once
// changed, and what the change was. A row gets a copy of its values only
// once it is changed.
struct BufferedRow
{
    enum class Status { Unmodified, Modified, Inserted, Deleted };
    using Values = std::vector<QVariant>;

    quint64 id = 0;
    Status status = Status::Unmodified;
    PackedRow read;              // as read from the server
    std::unique_ptr<Values> old; // as of the last stored change; else `read`
    std::unique_ptr<Values> now; // the values once changed; else the old ones

    // The values become the row's old (stored) values.
    void keepChanges()
    {
        if (now)
            old = std::move(now);
    }
};

} // namespace data
