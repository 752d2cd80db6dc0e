#pragma once

#include <QStringList>
#include <QVariant>

#include <vector>

namespace data {
class Query;
}

namespace widgets {

// Reads every row of a data set for the grids and lookup lists, without
// moving the data set (a row in edit or insert is read as it stands).
class DataSetReader
{
public:
    using Row = std::vector<QVariant>;

    // Every field of every row, in field order. False (rows empty) when the
    // data set is closed.
    static bool read(data::Query *dataSet, std::vector<Row> &rows);
    // Only the named fields (unknown names read as null).
    static bool read(data::Query *dataSet, const QStringList &fields, std::vector<Row> &rows);
    // The values of every field in the current row.
    static Row currentRow(data::Query *dataSet);
};

} // namespace widgets
