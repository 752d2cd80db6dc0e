#pragma once

#include "Session.h"

#include <data/Params.h>
#include <data/Result.h>

#include <QVariantMap>

#include <initializer_list>
#include <utility>

// What the actions' statements share: parameters by name, a row as a map of
// its fields, a write transaction.
namespace load {

using Values = std::initializer_list<std::pair<const char *, QVariant>>;

inline data::Params params(Values values)
{
    data::Params p;
    for (const auto &[name, value] : values)
        p.add(QString::fromLatin1(name), value);
    return p;
}

inline QVariantMap rowOf(const data::Result &result, int row = 0)
{
    QVariantMap values;
    if (row >= result.rowCount())
        return values;
    for (int c = 0; c < result.columnCount(); ++c)
        values.insert(result.columnName(c).toUpper(), result.value(row, c));
    return values;
}

inline double number(const QVariantMap &row, const char *field)
{
    return row.value(QString::fromLatin1(field)).toDouble();
}

inline QVariant value(const QVariantMap &row, const char *field)
{
    return row.value(QString::fromLatin1(field));
}

// A write the module runs in a transaction of its own; rolled back on any error.
template<typename Work>
void inTransaction(Session &session, Work work)
{
    session.begin();
    try {
        work();
        session.commit();
    } catch (...) {
        session.rollback();
        throw;
    }
}

} // namespace load
