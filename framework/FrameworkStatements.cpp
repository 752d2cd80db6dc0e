/*
 * Holds the SQL texts as lists built on first use and then kept for the life of the program, so
 * the returned references stay valid.
 */
#include "FrameworkStatements.h"

namespace framework {

const QStringList &Statements::permissoes()
{
    // NVL turns a null flag into 0, and DUAL makes the result a single row.
    static const QStringList lines = {
        QStringLiteral("SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT, "
                       "NVL(korva.pkg_korva.get_NO_UPDATE,0) NO_UPDATE, "
                       "NVL(korva.pkg_korva.get_NO_DELETE,0) NO_DELETE from DUAL"),
    };
    return lines;
}

const QStringList &Statements::tabelaCriterio()
{
    // The condition is never true, so the query returns no rows and serves for its columns alone;
    // the casts set their types and widths, such as 40 characters for VALOR1.
    static const QStringList lines = {
        QStringLiteral("SELECT CAST(' ' AS CHAR(2)) CONECTOR, CAST(' ' AS CHAR(30)) CAMPO,"),
        QStringLiteral("       CAST(' ' AS CHAR(15)) OPERADOR, CAST(' ' AS CHAR(40)) VALOR1,"),
        QStringLiteral("       CAST(' ' AS CHAR(40)) VALOR2"),
        QStringLiteral("FROM DUAL"),
        QStringLiteral("WHERE 1 = 0"),
    };
    return lines;
}

const std::vector<data::NamedStatement> &Statements::all()
{
    // Stores each function rather than its text; a new statement must be entered here to be
    // listed.
    static const std::vector<data::NamedStatement> statements = {
        {"permissoes", &Statements::permissoes},
        {"tabelaCriterio", &Statements::tabelaCriterio},
    };
    return statements;
}

} // namespace framework
