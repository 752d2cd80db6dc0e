#pragma once

#include <QString>
#include <QStringList>

namespace data {

// Statement log on standard error, on when the environment variable
// OT_SQL_TRACE is 1: each statement sent, with its parameter values, its
// duration and its row count. Connection parameters are never logged, nor
// the value of a parameter whose name speaks of a password.
class SqlTrace
{
public:
    static bool enabled();
    // params: "NAME=value" texts in binding order.
    static void statement(const QString &sql, const QStringList &params,
                          qint64 microseconds, qlonglong rows, const QString &error = {});
    // Text of one parameter value for the log (masks password parameters).
    static QString paramText(const QString &name, const QString &value, bool isNull);
};

} // namespace data
