#pragma once

#include <QStringList>
#include <QVariant>

#include <vector>

namespace data {
class Query;
}

namespace widgets {

// Reads every row of a data set for the grids and lookup lists. The query
// only offers its current row, so the reader walks the rows and comes back
// to the row it started from; the walk sends no notification and runs no
// after-scroll event, so nobody sees it. A data set in edit or insert is not
// walked (moving would post the row): read() then returns false.
class DataSetReader
{
public:
    using Row = std::vector<QVariant>;

    // Every field of every row, in field order. False (rows empty) when the
    // data set is closed or in edit or insert state.
    static bool read(data::Query *dataSet, std::vector<Row> &rows);
    // Only the named fields (unknown names read as null).
    static bool read(data::Query *dataSet, const QStringList &fields, std::vector<Row> &rows);
    // The values of every field in the current row.
    static Row currentRow(data::Query *dataSet);
};

} // namespace widgets
