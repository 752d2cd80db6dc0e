/*
 * Checks the two tests of company parameters in core::OrdemEmEdicao: verificaParametrosItem, made
 * before an item is added or altered, and verificaParametros, made before a header is stored. The
 * fixture's confere() puts each case's origin and destination into the header row of order 1,
 * calls the check it was given and compares the refusal. The row is edited but not posted, so the
 * cases change no stored order except through their own setup SQL. The two checks look at origin
 * and destination in a different order, which the cases with several faults bring out.
 */
#include "CoreFixture.h"

#include <core/OrdemEmEdicao.h>
#include <core/Recusa.h>
#include <core/Texts.h>

#include <data/Field.h>

#include <functional>

using Acao = core::OrdemEmEdicao::AcaoItem;
using Gravidade = core::Recusa::Gravidade;

namespace {

class Parametros : public CoreFixture
{
protected:
    struct Caso
    {
        const char *descricao;
        QVariant origem, destino; // null: none
        Acao acao;
        QString recusa; // empty: accepted
        // Compared only when the check refuses.
        Gravidade gravidade = Gravidade::Aviso;
        // SQL run just before the case. Its effect lasts for the rest of the test, so the order of
        // the cases matters.
        const char *setup = nullptr;
    };

    // Runs the check on order 1's header with each case's companies.
    void confere(std::initializer_list<Caso> casos,
                 const std::function<void(const data::Query &cabecalho, Acao acao)> &verifica)
    {
        const auto header = cabecalho(1);
        // The fields can be set only while the row is in edit mode. All cases share this row, so
        // each one sets both companies, null included, and nothing is left over from the case
        // before.
        header->edit();
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.descricao);
            if (c.setup)
                db.exec(QString::fromUtf8(c.setup));
            header->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->setValue(c.origem);
            header->fieldByName(QStringLiteral("CODIGO_EMPRESA_DESTINO"))->setValue(c.destino);
            // Both paths are checked: a missing refusal fails on the non-empty text, and an
            // unexpected one fails because its text differs from the empty one.
            try {
                verifica(*header, c.acao);
                EXPECT_TRUE(c.recusa.isEmpty()) << "accepted";
            } catch (const core::Recusa &recusa) {
                EXPECT_EQ(recusa.texto(), c.recusa);
                EXPECT_EQ(recusa.gravidade(), c.gravidade);
            }
        }
    }
};

const QVariant nenhuma;

} // namespace

// Company 1 has transfer parameters with price table 11 and sends to 2, 3, 4
// and 120; company 5 has none.
TEST_F(Parametros, AnItemIsAddedOrAlteredOnlyWithTheParametersAndAPriceTable)
{
    const core::Sessao s = sessao();
    core::OrdemEmEdicao ordem;
    // Run by the first "no price table" case and in force from then on, so the cases that need
    // table 11 have to come before it.
    const char *semTabela = "update korva_pcp.parametros_transferencia set sequencial_tabela_preco_ot = null"
                            " where codigo_empresa = 1";
    // The check goes through the origin's parameters, then the destination, then the price table,
    // and reports the first fault. From 5 to 1 it names the missing parameters; from 1 to 5
    // without a table it names the destination. The action chooses the wording: the same missing
    // parameters give one text when adding and another when altering.
    confere(
        {
            {"a destination of the origin", 1, 2, Acao::Inclusao, {}},
            {"no destination yet", 1, nenhuma, Acao::Alteracao, {}},
            {"an origin without parameters, adding", 5, nenhuma, Acao::Inclusao,
             core::Texts::semParametrosTransferencia()},
            {"an origin without parameters, altering", 5, nenhuma, Acao::Alteracao, core::Texts::semParametrosVenda()},
            {"the origin's parameters before the destination", 5, 1, Acao::Inclusao,
             core::Texts::semParametrosTransferencia()},
            {"a destination the origin does not send to", 1, 5, Acao::Alteracao,
             core::Texts::destinoNaoParametrizado(QStringLiteral("5"), QStringLiteral("1")), Gravidade::Erro},
            {"no price table, adding", 1, 2, Acao::Inclusao, core::Texts::semTabelaPrecoInclusao(), Gravidade::Aviso,
             semTabela},
            {"no price table, altering", 1, nenhuma, Acao::Alteracao, core::Texts::semTabelaPrecoAlteracao()},
            {"the destination before the price table", 1, 5, Acao::Inclusao,
             core::Texts::destinoNaoParametrizado(QStringLiteral("5"), QStringLiteral("1")), Gravidade::Erro},
        },
        [&](const data::Query &cabecalho, Acao acao) { ordem.verificaParametrosItem(s, cabecalho, acao); });
}

TEST_F(Parametros, TheCheckReadsTheOrdersCustomerAndParametersAgain)
{
    const core::Sessao s = sessao();
    core::OrdemEmEdicao ordem;
    // This one call on a new object must both find the customer and open the parameters; neither
    // is loaded beforehand.
    ordem.verificaParametrosItem(s, *cabecalho(1), Acao::Inclusao);
    EXPECT_GT(ordem.codigoCliente, 0);
    EXPECT_EQ(ordem.parametro(QStringLiteral("SEQUENCIAL_TABELA_PRECO_OT")), 11);
}

TEST_F(Parametros, AHeaderIsStoredOnlyWithItsCompaniesParametrized)
{
    const core::Sessao s = sessao();
    // Here the destination comes first: from 5 to 1 the destination is refused, where the item
    // check names the origin's missing parameters. Without a destination that step is skipped, and
    // a missing origin appears as "0" in the text. The action in each row has no effect, because
    // the lambda ignores it.
    confere(
        {
            {"a destination of the origin", 1, 2, Acao::Inclusao, {}},
            {"no destination yet", 1, nenhuma, Acao::Inclusao, {}},
            {"an origin without parameters", 5, nenhuma, Acao::Inclusao, core::Texts::semParametrosTransferencia()},
            {"the destination wins over the origin", 5, 1, Acao::Inclusao,
             core::Texts::destinoNaoParametrizado(QStringLiteral("1"), QStringLiteral("5")), Gravidade::Erro},
            {"a destination the origin does not send to", 1, 5, Acao::Inclusao,
             core::Texts::destinoNaoParametrizado(QStringLiteral("5"), QStringLiteral("1")), Gravidade::Erro},
            {"a destination without an origin", nenhuma, 2, Acao::Inclusao,
             core::Texts::destinoNaoParametrizado(QStringLiteral("2"), QStringLiteral("0")), Gravidade::Erro},
        },
        [&](const data::Query &cabecalho, Acao) { core::OrdemEmEdicao::verificaParametros(s, cabecalho); });
}
