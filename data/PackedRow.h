#pragma once

#include <QByteArray>
#include "PgHandles.h"

namespace data {

// The values of one row exactly as the server sent them, held in one block:
// the column count, where each value ends (the top bit marks a null), then
// the text of every value. A row of a list costs little more than its text;
// copies share the block. Values are decoded only when they are read.
class PackedRow
{
public:
    PackedRow() = default;
    PackedRow(const PGresult *result, int row);

    bool isEmpty() const { return m_data.isEmpty(); }
    int columnCount() const;
    bool isNull(int column) const;
    // The value's text (not terminated); nullptr for a null value.
    const char *text(int column, int *length) const;

private:
    quint32 end(int column) const;

    QByteArray m_data;
};

} // namespace data
