/*
 * Copies the rows of an open query into vectors of values, one vector per row, either with all
 * fields or with the named ones in the order asked for. Both read() overloads turn their choice
 * into field indexes and leave the copying to readRows().
 */
#include "DataSetReader.h"

#include <data/Field.h>
#include <data/Query.h>


namespace widgets {

namespace {

bool readRows(const data::Query *q, const std::vector<int> &fields, std::vector<DataSetReader::Row> &rows)
{
    // Cleared before the check, so a failed read leaves no rows of an earlier one behind.
    rows.clear();
    if (!q || !q->isOpen())
        return false;
    const int count = q->recordCount();
    rows.reserve(static_cast<size_t>(count));
    for (int n = 0; n < count; ++n) {
        DataSetReader::Row row;
        row.reserve(fields.size());
        for (int f : fields)
            row.push_back(q->valueAt(n, f));
        rows.push_back(std::move(row));
    }
    return true;
}

} // namespace

bool DataSetReader::read(data::Query *dataSet, std::vector<Row> &rows)
{
    std::vector<int> fields;
    if (dataSet && dataSet->isOpen())
        for (int i = 0; i < dataSet->fieldCount(); ++i)
            fields.push_back(i);
    return readRows(dataSet, fields, rows);
}

bool DataSetReader::read(data::Query *dataSet, const QStringList &names, std::vector<Row> &rows)
{
    std::vector<int> fields;
    if (dataSet && dataSet->isOpen()) {
        for (const QString &name : names) {
            data::Field *f = dataSet->findField(name);
            // An unknown name keeps its place as -1, so the values stay aligned with the names:
            // for A, X and B with X absent, the indexes might be 0, -1 and 1.
            fields.push_back(f ? f->index() : -1);
        }
    }
    return readRows(dataSet, fields, rows);
}

DataSetReader::Row DataSetReader::currentRow(data::Query *dataSet)
{
    // Stays empty when the data set is closed.
    Row row;
    if (!dataSet || !dataSet->isOpen())
        return row;
    row.reserve(static_cast<size_t>(dataSet->fieldCount()));
    for (int i = 0; i < dataSet->fieldCount(); ++i)
        row.push_back(dataSet->field(i)->value());
    return row;
}

} // namespace widgets
