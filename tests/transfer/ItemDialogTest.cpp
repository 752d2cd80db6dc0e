/*
 * Types products, prices and quantities into the item dialog as a user does and checks the fields,
 * labels and messages that result, without saving an item. Leaving the product box is the trigger:
 * the product is checked, and if accepted its price, unit type and unit of measure go into the
 * current row of the editor's item query, which itemField reads. The order opened decides the
 * outcome too, since it brings the sending company, the agent and the price table.
 */
#include "ItemFixture.h"

#include <core/Texts.h>
#include <transfer/Texts.h>

#include <lookup/TF_PesquisaGlobal5.h>
#include <widgets/DBRadioGroup.h>

#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

using transfer::Texts;

namespace {

class ItemDialog : public ItemFixture
{
};

} // namespace

TEST_F(ItemDialog, TheProductChecksRefuseWithTheirMessages)
{
    struct Case
    {
        int order; // 1: company 1 -> 2, agent 501, table 11; 6: company 2 -> 1, agent 502, table 12
        const char *code;
        QString message; // empty: accepted
        // What the product field holds after the box is left: a product that is not released stays
        // in it, while the other refusals empty it.
        const char *codeAfter;
    };
    const Case cases[] = {
        {1, "9999", core::Texts::produtoForaDaTabela(), ""},
        {1, "1018", core::Texts::produtoNaoLiberado(), "1018"}, // VENDA_LIBERADA 0
        {1, "1019", core::Texts::produtoNaoLiberado(), "1019"}, // VENDA_LIBERADA null
        {1, "1020", core::Texts::materialBloqueado(), ""},      // latest block entry B
        {1, "1021", QString(), "1021"},                    // blocked, then released
        {6, "1013", Texts::produtoForaDoAgente(), ""},    // agent 502 sells lines 1 and 2 only
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // The list outlives a case, and each refusal has to show exactly one box.
        boxes.shown.clear();
        onOrder(c.order, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
            inItemDialog(e, e.btnAdicionaProduto(), [&](Dialog &d) {
                type(d.edtProduto(), QString::fromLatin1(c.code));
                leave(d.edtProduto());
                if (c.message.isEmpty()) {
                    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
                } else {
                    // front() needs a box to exist. A failed ASSERT returns from this lambda only,
                    // so the remaining cases still run.
                    ASSERT_EQ(boxes.shown.size(), 1u);
                    EXPECT_EQ(boxes.shown.front().kind, Kind::Warning);
                    EXPECT_EQ(boxes.shown.front().text, c.message);
                    // Tab was pressed, but a refusal brings the focus back to the product box.
                    EXPECT_TRUE(d.edtProduto()->hasFocus());
                }
                EXPECT_EQ(itemField(e, "CODIGO_PRODUTO")->asString(), QString::fromLatin1(c.codeAfter));
            });
        });
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// The prices are rounded to two decimals: a release at 12.345 gives 12.35, 5 % off 24.89 is
// 23.6455 and gives 23.65, and 10 % off 17.06 is 15.354 and gives 15.35. The label names the
// source and the table price when a release or promotion applies, and stays empty for the plain
// table price.
TEST_F(ItemDialog, TheUnitValueComesFromTheBestPriceSource)
{
    struct Case
    {
        int order;
        const char *code;
        double unitValue;
        const char *label;
    };
    const Case cases[] = {
        {1, "1001", 13.88, ""},                                                  // table price
        {1, "1002", 12.35, "(*Preço Liberado*) - Valor Tabela: 14,80"},          // released at 12.345
        {1, "1013", 23.65, "(*Preço Promocional*) - Valor Tabela: 24,89"},       // line promotion, 5 %
        {6, "1005", 15.35, "(*Preço Promocional*) - Valor Tabela: 17,06"},       // product promotion, 10 %
        {6, "1006", 15.00, "(*Preço Liberado*) - Valor Tabela: 17,96"},          // a release wins over a promotion
        {6, "1007", 18.85, ""},                                                  // a percentage and a value: no promotion
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        onOrder(c.order, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
            inItemDialog(e, e.btnAdicionaProduto(), [&](Dialog &d) {
                type(d.edtProduto(), QString::fromLatin1(c.code));
                leave(d.edtProduto());
                EXPECT_DOUBLE_EQ(itemField(e, "VALOR_UNITARIO")->asFloat(), c.unitValue);
                EXPECT_EQ(d.lb_descricao_preco()->text(), QString::fromUtf8(c.label));
                EXPECT_FALSE(itemField(e, "DESCRICAO_PRODUTO")->asString().isEmpty());
            });
        });
    }
    // The boxes are not cleared between the cases, so this covers the whole loop: a special price
    // is told by the label and not by a message.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ItemDialog, UnitTypeQuantityAndTotal)
{
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // 1 -> 2, no items
        inItemDialog(e, e.btnAdicionaProduto(), [&](Dialog &d) {
            type(d.edtProduto(), QStringLiteral("1003")); // shipped by unit, weighed in KG, 12 kg net
            leave(d.edtProduto());
            // Two separate fields: the unit type says how the item is counted, the unit of measure
            // how the product is weighed. That is why U and KG stand together here.
            EXPECT_EQ(itemField(e, "TIPO_UNIDADE")->asString(), QStringLiteral("U"));
            EXPECT_EQ(itemField(e, "CODIGO_UNIDADE_MEDIDA")->asString(), QStringLiteral("KG"));
            EXPECT_EQ(itemField(e, "DESCRICAO_UNIDADE")->asString(), QStringLiteral("UNIDADE"));

            type(d.edtValorUnitario(), QStringLiteral("8,5"));
            type(d.edtQuantidade(), QStringLiteral("10"));
            leave(d.edtQuantidade());
            EXPECT_DOUBLE_EQ(itemField(e, "VALOR_TOTAL")->asFloat(), 1020.0); // 10 x 8.50 x 12 kg

            // The same product again keeps the typed unit value.
            type(d.edtProduto(), QStringLiteral("1003"));
            // Leaving the box with an unchanged code must not fetch the price again, or it would
            // overwrite the 8.50 typed above.
            leave(d.edtProduto());
            EXPECT_DOUBLE_EQ(itemField(e, "VALOR_UNITARIO")->asFloat(), 8.5);

            // Choosing the unit type empties the quantity; by weight the total is quantity x value.
            QTest::mouseClick(d.rgTipoUnidadeMedida()->button(1), Qt::LeftButton);
            // Button 1 is the choice by weight. Ten units are not ten kilos, so the old quantity
            // cannot be carried over.
            EXPECT_EQ(itemField(e, "TIPO_UNIDADE")->asString(), QStringLiteral("P"));
            EXPECT_TRUE(itemField(e, "QUANTIDADE")->isNull());
            EXPECT_TRUE(itemField(e, "VALOR_TOTAL")->isNull()); // no quantity, no total
            type(d.edtQuantidade(), QStringLiteral("10"));
            leave(d.edtQuantidade());
            EXPECT_EQ(itemField(e, "DESCRICAO_UNIDADE")->asString(), QStringLiteral("QUILOS"));
            // 10 x 8.50 = 85: the 12 kg net weight that made 1020 by unit no longer counts.
            EXPECT_DOUBLE_EQ(itemField(e, "VALOR_TOTAL")->asFloat(), 85.0);

            // Another product replaces the unit value with its own price.
            type(d.edtProduto(), QStringLiteral("1001"));
            leave(d.edtProduto());
            EXPECT_DOUBLE_EQ(itemField(e, "VALOR_UNITARIO")->asFloat(), 13.88);
        });
    });
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// Altering starts from a stored row whose unit type and unit of measure are already filled in, so
// a new product has to replace one and leave the other.
TEST_F(ItemDialog, AlteringAnItemsProductKeepsItsUnitTypeAndTakesTheNewUnitOfMeasure)
{
    onOrder(2, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // 1001 by weight, 1016 by unit
        // The alter button opens the current row, so 1016 has to be located before the click.
        ASSERT_TRUE(e.Q_OrdemTransferenciaItem.locate(QStringLiteral("CODIGO_PRODUTO"), {QStringLiteral("1016")}));
        // Starting from UN makes the KG expected below proof of a change.
        ASSERT_EQ(itemField(e, "CODIGO_UNIDADE_MEDIDA")->asString(), QStringLiteral("UN"));
        inItemDialog(e, e.btnAlteraProduto(), [&](Dialog &d) {
            type(d.edtProduto(), QStringLiteral("1003"));
            leave(d.edtProduto());
            EXPECT_EQ(itemField(e, "TIPO_UNIDADE")->asString(), QStringLiteral("U"));
            EXPECT_EQ(itemField(e, "CODIGO_UNIDADE_MEDIDA")->asString(), QStringLiteral("KG"));
            type(d.edtQuantidade(), QStringLiteral("2"));
            leave(d.edtQuantidade());
            // 2 boxes of 12 kg at the released price of the group's network
            EXPECT_DOUBLE_EQ(itemField(e, "VALOR_TOTAL")->asFloat(), 2 * 12 * 14.5);
        });
    });
}

TEST_F(ItemDialog, TheLookupOffersTheAgentsProductsOfThePriceTable)
{
    onOrder(6, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // agent 502, table 12
        inItemDialog(e, e.btnAdicionaProduto(), [&](Dialog &d) {
            QStringList offered;
            // Armed before F3 is pressed, because the lookup runs inside the key click and returns
            // only once it has closed.
            whileDialog(&d, [&](QDialog *) {
                data::Query &rows = *lookup::F_PesquisaGlobal5->Query;
                for (int row = 0; row < rows.recordCount(); ++row)
                    offered << rows.valueAt(row, 1).toString();
                // Confirma takes the current row, so the product must be located first; the
                // assertion stops a confirm on some other row.
                ASSERT_TRUE(rows.locate(QStringLiteral("Código"), {QStringLiteral("1005")}));
                lookup::F_PesquisaGlobal5->Confirma();
            });
            d.edtProduto()->setFocus();
            QTest::keyClick(d.edtProduto(), Qt::Key_F3);
            // Without the dialog the list would be empty and the checks below would say nothing
            // about the lookup.
            ASSERT_TRUE(dialogRan);
            offered.sort();
            EXPECT_EQ(offered.size(), 13); // lines 1 and 2, all in table 12
            EXPECT_TRUE(offered.contains(QStringLiteral("1008")));
            EXPECT_FALSE(offered.contains(QStringLiteral("1013")));
            // No Tab follows the lookup: confirming a row brings in the product and its price,
            // here the promotional 15.35.
            EXPECT_EQ(itemField(e, "CODIGO_PRODUTO")->asString(), QStringLiteral("1005"));
            EXPECT_DOUBLE_EQ(itemField(e, "VALOR_UNITARIO")->asFloat(), 15.35);
        });
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// A refused product leaves none of the price of the product before it.
TEST_F(ItemDialog, ARefusedProductLeavesNoPriceBehind)
{
    const char *refused[] = {"9999", "1018", "1020"}; // not in the table, not released, blocked
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        inItemDialog(e, e.btnAdicionaProduto(), [&](Dialog &d) {
            for (const char *code : refused) {
                SCOPED_TRACE(code);
                // Each round starts with an accepted product and a quantity, so that there is a
                // price and a total to clear.
                type(d.edtProduto(), QStringLiteral("1001"));
                leave(d.edtProduto());
                type(d.edtQuantidade(), QStringLiteral("10"));
                leave(d.edtQuantidade());
                // Guards the null checks below, which would prove nothing if no total had been
                // there.
                ASSERT_GT(itemField(e, "VALOR_TOTAL")->asFloat(), 0);
                type(d.edtProduto(), QString::fromLatin1(code));
                leave(d.edtProduto());
                EXPECT_TRUE(itemField(e, "VALOR_UNITARIO")->isNull());
                EXPECT_TRUE(itemField(e, "VALOR_TOTAL")->isNull());
                // A dash marks that there is no price; an accepted product at its plain table
                // price leaves the label empty instead.
                EXPECT_EQ(d.lb_descricao_preco()->text(), QStringLiteral("-"));
                EXPECT_EQ(d.edtValorUnitario()->text(), QString());
            }
        });
    });
    // One warning for each refused code; going back to 1001 in between adds none.
    EXPECT_EQ(boxes.count(Kind::Warning), 3);
}
