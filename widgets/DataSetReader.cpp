#include "DataSetReader.h"

#include <data/Field.h>
#include <data/Query.h>

#include <QSignalBlocker>

namespace widgets {

namespace {

bool walk(data::Query *q, const std::vector<int> &fields, std::vector<DataSetReader::Row> &rows)
{
    rows.clear();
    if (!q || !q->isOpen() || q->state() != data::Query::Browse)
        return false;
    const int count = q->recordCount();
    rows.reserve(static_cast<size_t>(count));
    if (count == 0)
        return true;

    auto readCurrent = [&] {
        DataSetReader::Row row;
        row.reserve(fields.size());
        for (int f : fields)
            row.push_back(f >= 0 ? q->field(f)->value() : QVariant());
        rows.push_back(std::move(row));
    };

    const int start = q->recNo();
    if (count == 1 && start == 1) {
        readCurrent();
        return true;
    }
    // Nobody may notice the walk: no signals, no after-scroll event.
    const QSignalBlocker blocker(q);
    data::Query::Event afterScroll = std::move(q->afterScroll);
    q->afterScroll = nullptr;
    struct Restore
    {
        data::Query *q;
        data::Query::Event &saved;
        int start;
        ~Restore()
        {
            try {
                if (start > 0)
                    q->setRecNo(start);
            } catch (...) {
            }
            q->afterScroll = std::move(saved);
        }
    } restore{q, afterScroll, start};

    for (int n = 1; n <= count; ++n) {
        if (!q->setRecNo(n))
            break;
        readCurrent();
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
    return walk(dataSet, fields, rows);
}

bool DataSetReader::read(data::Query *dataSet, const QStringList &names, std::vector<Row> &rows)
{
    std::vector<int> fields;
    if (dataSet && dataSet->isOpen()) {
        for (const QString &name : names) {
            data::Field *f = dataSet->findField(name);
            fields.push_back(f ? f->index() : -1);
        }
    }
    return walk(dataSet, fields, rows);
}

DataSetReader::Row DataSetReader::currentRow(data::Query *dataSet)
{
    Row row;
    if (!dataSet || !dataSet->isOpen())
        return row;
    row.reserve(static_cast<size_t>(dataSet->fieldCount()));
    for (int i = 0; i < dataSet->fieldCount(); ++i)
        row.push_back(dataSet->field(i)->value());
    return row;
}

} // namespace widgets
