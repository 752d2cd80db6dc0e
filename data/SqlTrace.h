#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace data {

// Statement log: each statement sent, with its parameter values, its
// duration and its row count. On standard error when the environment
// variable OT_SQL_TRACE is 1; to a sink instead while one is set (tests and
// benchmarks read the statements so). Connection parameters are never
// logged, nor the value of a parameter whose name speaks of a password.
class SqlTrace
{
public:
    struct Entry {
        QString sql;        // as sent, without blanks at both ends
        QStringList params; // "NAME=value" texts in binding order
        qint64 microseconds = 0;
        qlonglong rows = 0;
        QString error;      // empty when the statement ran
        QString text() const; // the lines written to standard error
    };
    using Sink = std::function<void(const Entry &)>;

    // OT_SQL_TRACE is 1, or a sink is set.
    static bool enabled();
    // Entries go to sink instead of standard error; an empty sink gives them
    // back to standard error. Returns the sink set before.
    static Sink setSink(Sink sink);
    // params: "NAME=value" texts in binding order.
    static void statement(const QString &sql, const QStringList &params,
                          qint64 microseconds, qlonglong rows, const QString &error = {});
    // Text of one parameter value for the log (masks password parameters).
    static QString paramText(const QString &name, const QString &value, bool isNull);
};

// The entries of the statements sent while it lives, in order, kept instead
// of written to standard error.
class SqlTraceCapture
{
public:
    SqlTraceCapture();
    ~SqlTraceCapture();
    SqlTraceCapture(const SqlTraceCapture &) = delete;
    SqlTraceCapture &operator=(const SqlTraceCapture &) = delete;

    // Ends the capture (the sink before it is set again) and gives the entries.
    QList<SqlTrace::Entry> stop();

private:
    QList<SqlTrace::Entry> m_entries;
    SqlTrace::Sink m_previous;
    bool m_active = true;
};

} // namespace data
