#include "SqlTrace.h"

#include <QRegularExpression>
#include <cstdio>
#include <utility>

namespace data {

namespace {

SqlTrace::Sink &currentSink()
{
    static SqlTrace::Sink sink;
    return sink;
}

} // namespace

bool SqlTrace::enabled()
{
    return currentSink() || qEnvironmentVariableIntValue("OT_SQL_TRACE") == 1;
}

SqlTrace::Sink SqlTrace::setSink(Sink sink)
{
    return std::exchange(currentSink(), std::move(sink));
}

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
    if (const Sink &sink = currentSink()) {
        sink(entry);
        return;
    }
    const QByteArray out = entry.text().toUtf8();
    std::fprintf(stderr, "%s\n", out.constData());
    std::fflush(stderr);
}

SqlTraceCapture::SqlTraceCapture()
    : m_previous(SqlTrace::setSink([this](const SqlTrace::Entry &entry) { m_entries.append(entry); }))
{
}

SqlTraceCapture::~SqlTraceCapture()
{
    stop();
}

QList<SqlTrace::Entry> SqlTraceCapture::stop()
{
    if (m_active) {
        SqlTrace::setSink(std::move(m_previous));
        m_active = false;
    }
    return m_entries;
}

} // namespace data
