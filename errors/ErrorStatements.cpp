/*
 * Holds the SQL as lists of lines, each built on first use and returned by reference, so the
 * references stay good while the program runs.
 */
#include "ErrorStatements.h"

namespace errors {

const QStringList &Statements::mensagemErro()
{
    // TF_Erro binds the parameter by the name "1" and reads the column by its alias mensagem;
    // change them together.
    static const QStringList lines = {
        QStringLiteral("select korva.pkg_erro.mensagem_erro(:1) mensagem from dual"),
    };
    return lines;
}

// A block of one line, as the server receives it.
const QStringList &Statements::gravaInconsistencia()
{
    static const QStringList lines = {
        QStringLiteral("BEGIN"
                       "  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"
                       "END;"),
    };
    return lines;
}

const QStringList &Statements::inconsistencias()
{
    // The alias descricao is cut to 250 characters; the printed report reads the full
    // descricao_erro.
    static const QStringList lines = {
        QStringLiteral("select i.*,"),
        QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
        QStringLiteral("  from korva_fis.inconsistencia_contabilizacao i"),
        QStringLiteral("order by i.data,"),
        QStringLiteral("         i.especie"),
    };
    return lines;
}

const QStringList &Statements::zeraInconsistencia()
{
    static const QStringList lines = {
        QStringLiteral("BEGIN"
                       "  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
                       "  DELETE KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;"
                       "END;"),
    };
    return lines;
}

const std::vector<data::NamedStatement> &Statements::all()
{
    // Holds the getters, not the texts. A new statement has to be added here by hand to be listed.
    static const std::vector<data::NamedStatement> statements = {
        {"mensagemErro", &Statements::mensagemErro},
        {"gravaInconsistencia", &Statements::gravaInconsistencia},
        {"inconsistencias", &Statements::inconsistencias},
        {"zeraInconsistencia", &Statements::zeraInconsistencia},
    };
    return statements;
}

} // namespace errors
