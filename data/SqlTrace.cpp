#include "SqlTrace.h"

#include <QRegularExpression>
#include <cstdio>

namespace data {

bool SqlTrace::enabled()
{
    return qEnvironmentVariableIntValue("OT_SQL_TRACE") == 1;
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

void SqlTrace::statement(const QString &sql, const QStringList &params, qint64 microseconds,
                         qlonglong rows, const QString &error)
{
    QString line = QStringLiteral("[sql %1 ms").arg(QString::number(microseconds / 1000.0, 'f', 3));
    if (error.isEmpty())
        line += QStringLiteral(", %1 rows]").arg(rows);
    else
        line += QStringLiteral(", error]");
    line += QLatin1Char(' ') + sql.trimmed();
    if (!params.isEmpty())
        line += QStringLiteral("\n    params: ") + params.join(QStringLiteral(", "));
    if (!error.isEmpty())
        line += QStringLiteral("\n    ") + error.trimmed().replace(QLatin1Char('\n'), QStringLiteral("\n    "));
    const QByteArray out = line.toUtf8();
    std::fprintf(stderr, "%s\n", out.constData());
    std::fflush(stderr);
}

} // namespace data
