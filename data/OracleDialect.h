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
// without an alias, and all-capitals quoted identifiers.
class OracleDialect
{
public:
    static Translation translate(const QString &oracleSql);       // pure function
    static Translation translateCached(const QString &oracleSql); // not thread-safe; the module has one thread
    static QStringList parameterNames(const QString &oracleSql);   // distinct :NAMEs in order, upper-cased
};

} // namespace data
