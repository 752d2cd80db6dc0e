/*
 * Supplies the SQL texts as lists of lines. Fixed statements are function-local statics, built at
 * the first call and returned by reference, so callers may keep the reference while the program
 * runs. Statements that depend on arguments are built anew and returned by value. The table at the
 * end gives most fixed ones a name, so that they can be walked as a set.
 */
#include "FrameStatements.h"

#include "SessionSetUp.h"

namespace frame {

const QStringList &Statements::sessionRows()
{
    // In LIKE the asterisks are literal characters and only % is a wildcard, so this finds names
    // that begin with *BDE*. The delete below uses the same pattern and must keep matching the
    // same rows.
    static const QStringList lines = {
        QStringLiteral("select * from korva.korva_session where name like '*BDE*%' order by n_value"),
    };
    return lines;
}

const QStringList &Statements::deleteSessionRows()
{
    static const QStringList lines = {QStringLiteral("delete korva.korva_session where name like '*BDE*%'")};
    return lines;
}

const QStringList &Statements::nlsParameters()
{
    static const QStringList lines = {QStringLiteral("BEGIN KORVA.SET_NLS_PARAMETERS; END;")};
    return lines;
}

const QStringList &Statements::setEmpresa()
{
    static const QStringList lines = {QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;")};
    return lines;
}

const QStringList &Statements::sessionSettings()
{
    static const QStringList lines = [] {
        QStringList calls;
        // The frame:: prefix is needed: without it the name would resolve to this member function.
        for (const SessionSetting &s : frame::sessionSettings())
            calls << QStringLiteral("set_config('%1', '%2', false) S%3")
                         .arg(QString::fromLatin1(s.name), QString::fromLatin1(s.value))
                         .arg(calls.size());
        return QStringList{QStringLiteral("select ") + calls.join(QStringLiteral(", ")) + QStringLiteral(" from dual")};
    }();
    return lines;
}

const QStringList &Statements::cursorSettings()
{
    // Here each line is a statement of its own, not part of one text. SET LOCAL ends with the
    // transaction, so these must run inside the one they are meant for.
    static const QStringList lines = [] {
        QStringList sets;
        for (const SessionSetting &s : frame::planSettings())
            sets << QStringLiteral("SET LOCAL %1 = %2").arg(QString::fromLatin1(s.name), QString::fromLatin1(s.value));
        return sets;
    }();
    return lines;
}

const QStringList &Statements::nomeEmpresa()
{
    static const QStringList lines = {
        QStringLiteral("select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"),
    };
    return lines;
}

const QStringList &Statements::logotipoEmpresa()
{
    // Takes the company from the database session, so its result follows the last SET_EMPRESA;
    // nomeEmpresa is told the company by parameter instead.
    static const QStringList lines = {
        QStringLiteral("SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA"),
    };
    return lines;
}

const QStringList &Statements::empresaAtual()
{
    static const QStringList lines = {QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual")};
    return lines;
}

const QStringList &Statements::dataServidor()
{
    static const QStringList lines = {QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")};
    return lines;
}

QStringList Statements::buscaValorCampo(const QString &table, const QString &field, const QString &keyField,
                                        const QString &condition)
{
    // Table and column names cannot be bound, so they are joined into the text; the key's value is
    // bound as :1.
    QStringList lines{QStringLiteral("SELECT ") + field + QStringLiteral(" FROM ") + table
                      + QStringLiteral(" WHERE ") + keyField + QStringLiteral(" = :1")};
    // The parentheses keep an OR inside the condition from escaping the key test: "A = 1 OR B = 2"
    // becomes "AND (A = 1 OR B = 2)".
    if (!condition.isEmpty())
        lines << QStringLiteral("AND (") + condition + QStringLiteral(")");
    return lines;
}

QStringList Statements::valorConfiguracao(const QString &column)
{
    return {QStringLiteral("SELECT ") + column + QStringLiteral(" FROM KORVA.CONFIG_KORVA")};
}

QStringList Statements::proximoSequencial(const QString &sequence)
{
    // Each execution advances the sequence, and a rollback does not give the number back.
    return {QStringLiteral("SELECT ") + sequence + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL")};
}

const std::vector<data::NamedStatement> &Statements::all()
{
    // Holds the functions, not their texts. A new fixed statement must be entered by hand;
    // cursorSettings and the builders with arguments are not listed.
    static const std::vector<data::NamedStatement> statements = {
        {"sessionRows", &Statements::sessionRows},
        {"deleteSessionRows", &Statements::deleteSessionRows},
        {"nlsParameters", &Statements::nlsParameters},
        {"sessionSettings", &Statements::sessionSettings},
        {"setEmpresa", &Statements::setEmpresa},
        {"nomeEmpresa", &Statements::nomeEmpresa},
        {"logotipoEmpresa", &Statements::logotipoEmpresa},
        {"empresaAtual", &Statements::empresaAtual},
        {"dataServidor", &Statements::dataServidor},
    };
    return statements;
}

} // namespace frame
