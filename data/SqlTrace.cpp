/*
 * Reports executed statements either to an installed sink or to the log category. statement()
 * builds one Entry and hands it to the sink if there is one; otherwise Entry::text() lays it out
 * for the log. SqlTraceCapture installs a sink that collects entries and puts the previous one
 * back when it stops.
 */
#include "SqlTrace.h"

#include <QRegularExpression>
#include <utility>

namespace data {

Q_LOGGING_CATEGORY(lcSqlTrace, "ot.sql", QtInfoMsg)

namespace {

// The category's debug level, or OT_SQL_TRACE=1 whatever the logging rules say.
bool logged()
{
    return qEnvironmentVariableIntValue("OT_SQL_TRACE") == 1 || lcSqlTrace().isDebugEnabled();
}

SqlTrace::Sink &currentSink()
{
    static SqlTrace::Sink sink;
    return sink;
}

} // namespace

bool SqlTrace::enabled()
{
    return currentSink() || logged();
}

SqlTrace::Sink SqlTrace::setSink(Sink sink)
{
    return std::exchange(currentSink(), std::move(sink));
}

// The null test comes first, so a null value shows as NULL even under a masked name. The pattern
// matches any part of the name, in any case.
QString SqlTrace::paramText(const QString &name, const QString &value, bool isNull)
{
    static const QRegularExpression secret(QStringLiteral("PASS|SENHA|PWD|SECRET"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (isNull)
        return name + QStringLiteral("=NULL");
    if (secret.match(name).hasMatch())
        return name + QStringLiteral("=***");
    QString v = value;
    v.replace(QLatin1Char('\''), QStringLiteral("''"));
    return name + QStringLiteral("='") + v + QLatin1Char('\'');
}

QString SqlTrace::Entry::text() const
{
    // 1500 microseconds print as 1.500 ms.
    QString line = QStringLiteral("[sql %1 ms").arg(QString::number(microseconds / 1000.0, 'f', 3));
    if (error.isEmpty())
        line += QStringLiteral(", %1 rows]").arg(rows);
    else
        line += QStringLiteral(", error]");
    line += QLatin1Char(' ') + sql;
    if (!params.isEmpty())
        line += QStringLiteral("\n    params: ") + params.join(QStringLiteral(", "));
    if (!error.isEmpty())
        line += QStringLiteral("\n    ") + error.trimmed().replace(QLatin1Char('\n'), QStringLiteral("\n    "));
    return line;
}

void SqlTrace::statement(const QString &sql, const QStringList &params, qint64 microseconds,
                         qlonglong rows, const QString &error)
{
    const Entry entry{sql.trimmed(), params, microseconds, rows, error};
    // A sink replaces the log. Without one the entry is logged with no test of enabled() here.
    if (const Sink &sink = currentSink()) {
        sink(entry);
        return;
    }
    // A debug message of the category also where the environment switch
    // turned the trace on against the logging rules.
    QMessageLogger(nullptr, 0, nullptr, lcSqlTrace().categoryName()).debug().noquote() << entry.text();
}

// The sink holds this object's address, so it must be removed before the object goes; the
// destructor sees to that through stop().
SqlTraceCapture::SqlTraceCapture()
    : m_previous(SqlTrace::setSink([this](const SqlTrace::Entry &entry) { m_entries.append(entry); }))
{
}

SqlTraceCapture::~SqlTraceCapture()
{
    stop();
}

// Only the first call restores the previous sink; later ones just return the entries. Nested
// captures must stop in reverse order, or an outer one's restore removes the inner sink.
QList<SqlTrace::Entry> SqlTraceCapture::stop()
{
    if (m_active) {
        SqlTrace::setSink(std::move(m_previous));
        m_active = false;
    }
    return m_entries;
}

} // namespace data
