#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <functional>

namespace data {

// The logging category of the statement log, "ot.sql": off by default, its
// debug level on through the logging rules (QT_LOGGING_RULES="ot.sql.debug=true")
// or, whatever the rules say, while the environment variable OT_SQL_TRACE is 1.
Q_DECLARE_LOGGING_CATEGORY(lcSqlTrace)

// Statement log: each statement sent, with its parameter values, its
// duration and its row count. A debug message of the category ot.sql, so the
// host's message handler gets it (on standard error by default); to a sink
// instead while one is set (tests and benchmarks read the statements so).
// Connection parameters are never logged, nor the value of a parameter whose
// name speaks of a password.
class SqlTrace
{
public:
    struct Entry {
        QString sql;        // as sent, without blanks at both ends
        QStringList params; // "NAME=value" texts in binding order
        qint64 microseconds = 0;
        qlonglong rows = 0;
        QString error;      // empty when the statement ran
        QString text() const; // the lines of the log message
    };
    using Sink = std::function<void(const Entry &)>;

    // The category's debug level is on (OT_SQL_TRACE is 1, or the logging
    // rules), or a sink is set.
    static bool enabled();
    // Entries go to sink instead of the log; an empty sink gives them back to
    // the log. Returns the sink set before.
    static Sink setSink(Sink sink);
    // params: "NAME=value" texts in binding order.
    static void statement(const QString &sql, const QStringList &params,
                          qint64 microseconds, qlonglong rows, const QString &error = {});
    // Text of one parameter value for the log (masks password parameters).
    static QString paramText(const QString &name, const QString &value, bool isNull);
};

// The entries of the statements sent while it lives, in order, kept instead
// of logged.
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
