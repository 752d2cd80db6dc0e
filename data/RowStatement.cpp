#include "RowStatement.h"

namespace data {

QString rowKeyParam(int i)
{
    return QStringLiteral("LINHA_CHAVE_%1").arg(i + 1);
}

QStringList rowStatement(const QStringList &sql, const QStringList &keyFields)
{
    QStringList lines;
    lines.reserve(sql.size() + 2 + keyFields.size());
    lines << QStringLiteral("SELECT LINHA.* FROM (");
    lines << sql;
    // On a line of its own: the statement may end in a line comment.
    lines << QStringLiteral(") LINHA");
    for (int i = 0; i < keyFields.size(); ++i)
        lines << QStringLiteral("%1 LINHA.%2 = :%3")
                     .arg(i == 0 ? QStringLiteral(" WHERE") : QStringLiteral("   AND"), keyFields.at(i), rowKeyParam(i));
    return lines;
}

} // namespace data
