/*
 * Builds SQL as lists of lines around the caller's select. The select becomes a subquery, so a
 * condition added at the markers can name its result columns whatever joins it holds.
 */
#include "LookupStatements.h"

#include <framework/QueryTextMarkers.h>
#include <frame/TextRules.h>

namespace lookup {

using framework::QueryTextMarkers;

QStringList Statements::pesquisa(const QString &select, const QString &orderField)
{
    QStringList lines{QStringLiteral("SELECT * FROM ("), select, QStringLiteral(")"),
                      QueryTextMarkers::whereMarker(), QueryTextMarkers::orderByMarker()};
    // A blank field name adds no order line.
    if (!orderField.trimmed().isEmpty())
        lines << QueryTextMarkers::orderByClause(orderField.trimmed());
    return lines;
}

QStringList Statements::pesquisaMultipla(const QString &select)
{
    return {QStringLiteral("SELECT T.*  FROM ("), select, QStringLiteral(") T "), QueryTextMarkers::whereMarker(),
            QueryTextMarkers::orderByMarker()};
}

QString Statements::comparacao(const QString &operador)
{
    // "Contendo" and "Iniciado" both give "LIKE :PESQUISA", so the difference between them can
    // only lie in the wildcards of the bound value; "<=" gives "<= :PESQUISA".
    const QString parameter = QLatin1Char(':') + searchParameter();
    if (operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado")
        || operador == QLatin1String("Finalizado"))
        return QStringLiteral("LIKE ") + parameter;
    // "=", "<", "<=", ">", ">=", "<>": the database converts the text where
    // the column is a number or a date.
    return operador + QLatin1Char(' ') + parameter;
}

QString Statements::condicao(const QString &column, LetterCase letterCase, const QString &operador)
{
    // Only the column is folded here, so the bound value needs the same letter case to match. NOME
    // with Upper and "=" gives WHERE Upper("NOME") = :PESQUISA.
    QString expression = frame::TextRules::quotedIdentifier(column);
    if (letterCase == LetterCase::Upper)
        expression = QStringLiteral("Upper(") + expression + QLatin1Char(')');
    else if (letterCase == LetterCase::Lower)
        expression = QStringLiteral("Lower(") + expression + QLatin1Char(')');
    return QStringLiteral("WHERE ") + expression + QLatin1Char(' ') + comparacao(operador);
}

} // namespace lookup
