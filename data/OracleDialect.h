#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace data {

// One PostgreSQL statement ready to be prepared.
struct TranslatedStatement {
    QString sql;            // PostgreSQL text with $1..$n
    QStringList paramNames; // paramNames[i] is the Oracle name (upper-cased, without ':') of $i+1
};

struct Translation {
    QList<TranslatedStatement> statements; // one, or several for an anonymous BEGIN..END; block
    bool isBlock = false;
    qsizetype tokenVisits = 0; // tokens the translation looked at: its work, for tests of how it grows
};

// Translates the Oracle-dialect SQL texts of the module to PostgreSQL 15.
//
// Everything that needs no translation is kept byte for byte (line breaks,
// spacing, comments such as the "/* Clausula WHERE */" markers), so that the
// PostgreSQL text can be laid beside the Oracle one. Covered: parameters
// :NAME / :1 -> $n (one $n per distinct name, case-insensitive), SYSDATE,
// FROM DUAL, NVL, DECODE (NULL-safe), || (NULL operands ignored, as Oracle
// does), seq.NEXTVAL / CURRVAL, (+) outer joins, TABLE(f(...)), package
// routines SCHEMA.PACKAGE.ROUTINE, routine calls inside BEGIN ... END;
// blocks, DELETE without FROM, LIKE without ESCAPE, MINUS, subqueries in FROM
// without an alias, and all-capitals quoted identifiers. Oracle's meaning is
// kept where PostgreSQL's differs: '' is NULL, q'[...]' literals, comments
// that do not nest, exact division, set operators of one precedence, one
// NEXTVAL per row, a DECODE subject evaluated once, the type of DECODE's
// first result, SYSDATE cut to the second, TO_DATE with its time; numbers
// written by || and TO_CHAR use the server's compatibility TO_CHAR.
//
// Text it cannot translate faithfully is refused with a DatabaseError naming
// the line and column: NUL characters, unterminated literals, quoted names or
// comments, unbalanced parentheses, nesting deeper than MaxNesting, literals
// and names of PostgreSQL's own syntax (E'', $1, $$), a (+) that names no
// single FROM item or stands in an operand of OR, and text after a block's
// END;. The work done is linear in the size of the text.
class OracleDialect
{
public:
    // Levels of parentheses (subqueries, calls, DECODE) and CASE nested in one another.
    static constexpr int MaxNesting = 100;

    static Translation translate(const QString &oracleSql);       // pure function
    static Translation translateCached(const QString &oracleSql); // not thread-safe; the module has one thread
    static QStringList parameterNames(const QString &oracleSql);   // distinct :NAMEs in order, upper-cased
};

} // namespace data
