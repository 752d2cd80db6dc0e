#pragma once

#include <QString>
#include <QStringList>

namespace lookup {

// The SQL texts the lookup dialogs make around the select their caller
// gives, in the dialect the data layer translates: the caller's select in an
// outer select with the WHERE and ORDER BY markers, and the condition line a
// word search puts between the markers.
class Statements
{
public:
    // How a word search compares the column with the typed text.
    enum class LetterCase { Upper, Lower, AsTyped };

    // "SELECT * FROM (", the select, ")", the two marker lines, and the order
    // line when a field is given.
    static QStringList pesquisa(const QString &select, const QString &orderField = QString());
    // The multiple-choice lookup's text: "SELECT T.*  FROM (", the select,
    // ") T ", the two marker lines.
    static QStringList pesquisaMultipla(const QString &select);

    // Name of the text parameter the search value is bound to.
    static QString searchParameter() { return QStringLiteral("PESQUISA"); }
    // The comparison for an operator name: "LIKE" for "Contendo",
    // "Iniciado" and "Finalizado", the operator itself otherwise, then a
    // blank and the search parameter.
    static QString comparacao(const QString &operador);
    // "WHERE", the column (quoted, within Upper or Lower as letterCase says)
    // and the comparison of the operator.
    static QString condicao(const QString &column, LetterCase letterCase, const QString &operador);
};

} // namespace lookup
