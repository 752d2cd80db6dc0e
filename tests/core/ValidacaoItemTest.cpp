/*
 * Checks the rules for the items of a transfer order, and the customer data they work with, on a
 * fresh demo database for each test. The fixture's check() appends a row to the order's items,
 * lets core::ValidacaoItem judge it and cancels the row again, so no case sees the item of
 * another. An item is either refused with a text and a field, or accepted with a notice that may
 * be empty. Further tests cover how core::OrdemEmEdicao finds the customer for the destination and
 * when an item may be deleted.
 */
#include "CoreFixture.h"

#include <core/OrdemEmEdicao.h>
#include <core/Recusa.h>
#include <core/Texts.h>
#include <core/ValidacaoItem.h>

#include <data/Field.h>

using Campo = core::Recusa::Campo;

namespace {

QString preco(double valor)
{
    // Four decimals with a comma, whatever the locale: QString::number always writes a point,
    // which is then replaced. 14.5 becomes "14,5000", the form the expected texts use.
    return QString::number(valor, 'f', 4).replace(QLatin1Char('.'), QLatin1Char(','));
}

class ValidacaoItem : public CoreFixture
{
protected:
    struct Case
    {
        const char *codigo;
        double quantidade;
        QVariant unitario;
        QString recusa; // empty: accepted
        // The field the refusal points to; compared only when the item is refused.
        Campo campo = Campo::Nenhum;
        QString aviso = {}; // what an accepted item tells
        // SQL run before the case. It stays in force for the cases after it, until another setup
        // changes the same value.
        const char *setup = nullptr;
    };

    // Checks a new item of each case on the order, through the rules alone.
    void check(int ordem, std::initializer_list<Case> cases)
    {
        const core::Sessao s = sessao();
        const auto header = cabecalho(ordem);
        core::OrdemEmEdicao emEdicao;
        const auto item = s.consulta(
            {QStringLiteral("SELECT OTI.ID_ORDEM_TRANSFERENCIA_ITEM, OTI.ID_ORDEM_TRANSFERENCIA, OTI.SEQUENCIAL_PRODUTO,"),
             QStringLiteral("OTI.TIPO_UNIDADE, OTI.QUANTIDADE, OTI.VALOR_UNITARIO, OTI.PERMITE_CARREGAR_PRODUCAO_DIA,"),
             QStringLiteral("PR.CODIGO_PRODUTO, PR.PESO_LIQUIDO"),
             QStringLiteral("FROM KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM OTI, KORVA_VEN.PRODUTO PR"),
             QStringLiteral("WHERE PR.SEQUENCIAL_PRODUTO = OTI.SEQUENCIAL_PRODUTO"),
             QStringLiteral("AND OTI.ID_ORDEM_TRANSFERENCIA = :ID")});
        item->paramByName(QStringLiteral("ID")).setValue(ordem);
        item->open();
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.codigo << " " << c.quantidade << " "
                                            << c.unitario.toString().toStdString());
            if (c.setup)
                db.exec(QString::fromUtf8(c.setup));
            item->append();
            // Only the product's code is filled in. SEQUENCIAL_PRODUTO is left out on purpose,
            // since the validation has to find it; the check after an accepted item relies on
            // that.
            const std::pair<const char *, QVariant> valores[] = {
                {"ID_ORDEM_TRANSFERENCIA_ITEM", 900001.0}, {"ID_ORDEM_TRANSFERENCIA", ordem},
                {"CODIGO_PRODUTO", QString::fromLatin1(c.codigo)}, {"TIPO_UNIDADE", QStringLiteral("U")},
                {"QUANTIDADE", c.quantidade},                 {"VALOR_UNITARIO", c.unitario},
            };
            for (const auto &[campo, valor] : valores)
                item->fieldByName(QString::fromLatin1(campo))->setValue(valor);

            // Two formatters are passed, one plain and one with "R$ " in front. The texts about a
            // price that is too low use the first, those about one that is too high the second.
            core::ValidacaoItem validacao(s, emEdicao, *header,
                                          {&preco, [](double v) { return QStringLiteral("R$ ") + preco(v); }});
            try {
                // Returns the notice for an accepted item, empty when there is nothing to tell. A
                // refusal leaves by exception, so the checks below run only for accepted items.
                EXPECT_EQ(validacao.valida(*item), c.aviso);
                EXPECT_TRUE(c.recusa.isEmpty()) << "accepted";
                EXPECT_GT(item->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->asFloat(), 0);
            } catch (const core::Recusa &recusa) {
                EXPECT_EQ(recusa.texto(), c.recusa);
                EXPECT_EQ(recusa.campo(), c.campo);
            }
            // Reached after acceptance and refusal alike. Without it the row would stay among the
            // order's items when the next case appends its own.
            item->cancel();
        }
    }
};

} // namespace

// Company 1 sends with table 11, whose base table is 10 (number 100); its
// category needs no approval. 1003 has a released price of 14.50 for the
// group's network; 1014 is on a 5 % line promotion.
TEST_F(ValidacaoItem, OrdersOfATableWithABaseTable)
{
    // For 1003 the released price is both floor and ceiling: 14.00 is too low, 20.00 too high and
    // 14.50 passes. The rows with quantity 0 and -1 carry 15.00, also above 14.50, yet the
    // quantity is what gets reported, so it is checked first. The last three rows switch
    // utiliza_tabela_preco: at 0 a price of 0.01 passes, at 1 it is refused again, and null acts
    // like 0.
    check(1, {
        {"1003", 0, 15.0, core::Texts::quantidadeInvalida(), Campo::Quantidade},
        {"1003", -1, 15.0, core::Texts::quantidadeInvalida(), Campo::Quantidade},
        {"1003", 5, QVariant(), core::Texts::valorUnitarioInvalido(), Campo::ValorUnitario},
        {"1003", 5, -1.0, core::Texts::valorUnitarioInvalido(), Campo::ValorUnitario},
        {"1018", 5, 20.0, core::Texts::produtoNaoLiberado(), Campo::Produto},
        {"1020", 5, 20.0, core::Texts::materialBloqueado(), Campo::Produto},
        {"9999", 5, 20.0, core::Texts::produtoForaDaTabela(), Campo::Produto},
        {"1016", 5, 30.0, core::Texts::produtoSemPesoLiquido(), Campo::Nenhum},
        {"1001", 5, 14.0, core::Texts::produtoDuplicado(), Campo::Produto}, // already on the order
        {"1017", 5, 20.0, core::Texts::produtoForaDaTabelaBase(QStringLiteral("1017"), QStringLiteral("100")),
         Campo::Produto},
        {"1003", 5, 14.0, core::Texts::valorAbaixoDoLiberado(QStringLiteral("14,5000")), Campo::Produto},
        {"1003", 5, 14.5, {}},
        {"1003", 5, 20.0, core::Texts::valorAcimaDoMaximo(QStringLiteral("R$ 14,5000")), Campo::Nenhum},
        {"1014", 5, 22.0, core::Texts::valorAbaixoDoMinimo(QStringLiteral("24,5200")), Campo::Produto},
        {"1014", 5, 24.52, {}},
        {"1003", 5, 0.01, {}, Campo::Nenhum, {}, "update korva.config_korva set utiliza_tabela_preco = 0"},
        {"1003", 5, 0.01, core::Texts::valorAbaixoDoLiberado(QStringLiteral("14,5000")), Campo::Produto, {},
         "update korva.config_korva set utiliza_tabela_preco = 1"},
        {"1003", 5, 0.01, {}, Campo::Nenhum, {}, "update korva.config_korva set utiliza_tabela_preco = null"},
    });
}

// Company 2 sends with table 12, which has no base table; its category sends
// the order for approval. 1008: minimum 18.16, maximum 23.69.
TEST_F(ValidacaoItem, OrdersOfATableWithoutABaseTable)
{
    // The same excess over 23.69 has two outcomes: this text is the notice of an item that is
    // accepted but needs approval, the next one is a refusal.
    const QString aprovacao = core::Texts::valorAcimaDoMaximoAprovacao(QStringLiteral("R$ 23,6900"));
    const QString acima = core::Texts::valorAcimaDoMaximo(QStringLiteral("R$ 23,6900"));
    // 18.1599 is refused although it would round to 18.16, so the minimum is not compared in whole
    // cents. The setups build on each other: METODO_O turns the notice for 30.00 into a refusal,
    // and null brings the notice back. That reset must come before the category row, or the last
    // refusal could still be due to METODO_O.
    check(6, {
        {"1008", 5, 18.16, {}},
        {"1008", 5, 18.1599, core::Texts::valorAbaixoDoMinimo(QStringLiteral("18,1600")), Campo::Produto},
        {"1008", 5, 30.0, {}, Campo::Nenhum, aprovacao},
        {"1008", 5, 30.0, acima, Campo::Nenhum, {}, "update korva.config_korva set calculo_faturamento = 'METODO_O'"},
        {"1008", 5, 30.0, {}, Campo::Nenhum, aprovacao, "update korva.config_korva set calculo_faturamento = null"},
        {"1008", 5, 30.0, acima, Campo::Nenhum, {},
         "update korva_ven.categoria_pedido set necessita_aprovacao = 'N' where sequencial_categoria_pedido = 2"},
    });
}

using OrdemEmEdicao = CoreFixture;

TEST_F(OrdemEmEdicao, FindsTheCustomerThatStandsForTheDestination)
{
    // Read from the customer's own row, so the test does not depend on which region the demo data
    // gives it.
    const QString regiao = db.scalar(
        QStringLiteral("select sequencial_regiao_venda from korva_fin.cliente where codigo_cliente = 1002"));
    const auto header = cabecalho(1); // 1 -> 2
    core::OrdemEmEdicao ordem;
    // Set beforehand to show that the customer lookup leaves this field alone, both when it finds
    // a customer and when it does not.
    ordem.sequencialLinha = 7;
    ordem.buscaDadosPedido(sessao(), *header);
    EXPECT_EQ(ordem.codigoCliente, 1002);
    EXPECT_EQ(ordem.codigoRepresentante, 501);
    EXPECT_EQ(ordem.sequencialRegiaoVenda, regiao.toDouble());
    EXPECT_EQ(ordem.idEspecieCobranca, 3);

    ordem.abreParametros(sessao(), *header);
    EXPECT_EQ(ordem.parametro(QStringLiteral("SEQUENCIAL_TABELA_PRECO_OT")), 11);

    // No customer with the destination's tax number: every code is zero.
    db.exec(QStringLiteral("update korva_fin.cliente set cgc = '99999999000199' where codigo_cliente = 1002"));
    // The same object is used again, still holding customer 1002 and representative 501. A lookup
    // that finds nobody must overwrite them with zeros, or the previous destination's customer
    // would remain.
    ordem.buscaDadosPedido(sessao(), *header);
    EXPECT_EQ(ordem.codigoCliente, 0);
    EXPECT_EQ(ordem.codigoRepresentante, 0);
    EXPECT_EQ(ordem.sequencialRegiaoVenda, 0);
    EXPECT_EQ(ordem.idEspecieCobranca, 0);
    EXPECT_EQ(ordem.sequencialLinha, 7);
}

using ExclusaoDeItem = CoreFixture;

TEST_F(ExclusaoDeItem, AnItemOfWhichBoxesWereShippedStays)
{
    struct Case
    {
        QVariant quantidade, peso;
        bool recusado;
    } cases[] = {
        {0.0, 0.0, false}, {QVariant(), QVariant(), false}, {3.0, 0.0, true},
        {0.0, 12.5, true}, {1.0, 0.5, true},                {-1.0, 0.0, false},
    };
    // Either figure above zero is enough to refuse: 3 boxes with no weight, or 12.5 of weight with
    // no boxes. Null counts as nothing shipped, and a negative quantity does not refuse either.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.quantidade.toString().toStdString() << " / "
                                        << c.peso.toString().toStdString());
        // A one-row query stands in for the item, as the rule reads just these two columns. The
        // casts keep them numeric even when the parameter is null.
        const auto item = sessao().consulta({QStringLiteral("SELECT CAST(:Q AS NUMERIC) QUANTIDADE_EXPEDIDO,"),
                                             QStringLiteral("CAST(:P AS NUMERIC) PESO_EXPEDIDO FROM DUAL")});
        item->paramByName(QStringLiteral("Q")).setValue(c.quantidade);
        item->paramByName(QStringLiteral("P")).setValue(c.peso);
        item->open();
        try {
            core::ValidacaoItem::verificaExclusao(*item);
            EXPECT_FALSE(c.recusado);
        } catch (const core::Recusa &recusa) {
            EXPECT_TRUE(c.recusado);
            EXPECT_EQ(recusa.texto(), core::Texts::itemComCaixasExpedidas());
        }
    }
}
