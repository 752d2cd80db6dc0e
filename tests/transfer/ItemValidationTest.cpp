/*
 * Posts items straight into the editor's item query, without the item dialog, to test the rules
 * applied on post. Each test hands check an order and a list of cases; a case may first run a
 * statement, then fills a new row, posts it and compares the outcome and the messages. The row is
 * dropped afterwards, but a change made by a statement stays in force for the cases after it, so
 * their order matters.
 */
#include "TransferFixture.h"

#include <core/Texts.h>
#include <transfer/Texts.h>

#include <data/Abort.h>

using transfer::Texts;

namespace {

class ItemValidation : public TransferFixture
{
protected:
    // The lookup dialogs are not created here, because these tests never open the item dialog.
    void SetUp() override
    {
        attach();
        openList();
        listEveryDate();
    }

    struct Case
    {
        const char *code;
        double quantity;
        // A QVariant, so that a case can post a null unit value as well as a number.
        QVariant unitValue;
        QString refusal;  // empty: stored
        QString approval; // the warning of an accepted item, if any
        const char *setup = nullptr;
    };

    // Posts a new item of each case on the order's editor and reads the boxes.shown.
    void check(int order, std::initializer_list<Case> cases)
    {
        onOrder(order, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
            data::Query &items = e.Q_OrdemTransferenciaItem;
            for (const Case &c : cases) {
                SCOPED_TRACE(testing::Message() << c.code << " " << c.quantity << " " << c.unitValue.toString().toStdString());
                if (c.setup)
                    db.exec(QString::fromUtf8(c.setup));
                boxes.shown.clear();
                items.append();
                items.fieldByName(QStringLiteral("CODIGO_PRODUTO"))->setValue(QString::fromLatin1(c.code));
                items.fieldByName(QStringLiteral("TIPO_UNIDADE"))->setValue(QStringLiteral("U"));
                items.fieldByName(QStringLiteral("QUANTIDADE"))->setValue(c.quantity);
                items.fieldByName(QStringLiteral("VALOR_UNITARIO"))->setValue(c.unitValue);
                bool stored = true;
                // A refusal shows its message and then throws data::Abort. Any other exception is
                // not taken for a refusal and fails the test.
                try {
                    items.post();
                } catch (const data::Abort &) {
                    stored = false;
                }
                EXPECT_EQ(stored, c.refusal.isEmpty());
                // A refused item shows its refusal alone and an accepted one at most the approval
                // warning, so an extra box fails the case too.
                QStringList expected;
                if (!c.refusal.isEmpty())
                    expected << c.refusal;
                if (!c.approval.isEmpty())
                    expected << c.approval;
                EXPECT_EQ(boxes.texts(), expected);
                for (const Message &m : boxes.shown)
                    EXPECT_EQ(m.kind, Kind::Warning);
                // Discards the row whether it was posted or refused. Otherwise 1003, accepted at
                // 14.50, would be refused as a duplicate in the next case.
                items.cancelUpdates();
            }
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    }
};

} // namespace

// Company 1 sends with table 11, whose base table is 10 (number 100); its
// category needs no approval. 1003 has a released price of 14.50 for the
// group's network; 1014 is on a 5 % line promotion.
TEST_F(ItemValidation, OrdersOfATableWithABaseTable)
{
    // The limits themselves are accepted: 1003 passes at 14.50 and fails at 14.00 and 20.00, 1014
    // passes at 24.52 and fails at 22.00. The last three cases post 0.01: with
    // utiliza_tabela_preco at 0 or null the price limits are off, and the 1 in between brings the
    // refusal back.
    check(1, {
        {"1003", 0, 15.0, core::Texts::quantidadeInvalida(), {}},
        {"1003", -1, 15.0, core::Texts::quantidadeInvalida(), {}},
        {"1003", 5, QVariant(), core::Texts::valorUnitarioInvalido(), {}},
        {"1003", 5, -1.0, core::Texts::valorUnitarioInvalido(), {}},
        {"1018", 5, 20.0, core::Texts::produtoNaoLiberado(), {}},
        {"1020", 5, 20.0, core::Texts::materialBloqueado(), {}},
        {"9999", 5, 20.0, core::Texts::produtoForaDaTabela(), {}},
        {"1016", 5, 30.0, core::Texts::produtoSemPesoLiquido(), {}},
        {"1001", 5, 14.0, core::Texts::produtoDuplicado(), {}}, // already on the order
        {"1017", 5, 20.0, core::Texts::produtoForaDaTabelaBase(QStringLiteral("1017"), QStringLiteral("100")), {}},
        {"1003", 5, 14.0, core::Texts::valorAbaixoDoLiberado(QStringLiteral("14,5000")), {}}, // below base and release
        {"1003", 5, 14.5, {}, {}},
        {"1003", 5, 20.0, core::Texts::valorAcimaDoMaximo(QStringLiteral("R$ 14,5000")), {}}, // above maximum and release
        {"1014", 5, 22.0, core::Texts::valorAbaixoDoMinimo(QStringLiteral("24,5200")), {}},   // below the promotion
        {"1014", 5, 24.52, {}, {}},
        {"1003", 5, 0.01, {}, {}, "update korva.config_korva set utiliza_tabela_preco = 0"},
        {"1003", 5, 0.01, core::Texts::valorAbaixoDoLiberado(QStringLiteral("14,5000")), {},
         "update korva.config_korva set utiliza_tabela_preco = 1"},
        {"1003", 5, 0.01, {}, {}, "update korva.config_korva set utiliza_tabela_preco = null"},
    });
}

// Company 2 sends with table 12, which has no base table; its category sends
// the order for approval. 1008: minimum 18.16, maximum 23.69.
TEST_F(ItemValidation, OrdersOfATableWithoutABaseTable)
{
    const QString approval = core::Texts::valorAcimaDoMaximoAprovacao(QStringLiteral("R$ 23,6900"));
    // 18.16 passes and 18.1599 fails, so the minimum is inclusive and the value is not rounded to
    // cents before the comparison. Above the maximum, 30.00 is stored with a warning until
    // METODO_O turns that into a refusal. Setting the method back to null restores the warning, so
    // the last refusal comes from the category alone.
    check(6, {
        {"1008", 5, 18.16, {}, {}},
        {"1008", 5, 18.1599, core::Texts::valorAbaixoDoMinimo(QStringLiteral("18,1600")), {}},
        {"1008", 5, 30.0, {}, approval},
        {"1008", 5, 30.0, core::Texts::valorAcimaDoMaximo(QStringLiteral("R$ 23,6900")), {},
         "update korva.config_korva set calculo_faturamento = 'METODO_O'"},
        {"1008", 5, 30.0, {}, approval, "update korva.config_korva set calculo_faturamento = null"},
        {"1008", 5, 30.0, core::Texts::valorAcimaDoMaximo(QStringLiteral("R$ 23,6900")), {},
         "update korva_ven.categoria_pedido set necessita_aprovacao = 'N' where sequencial_categoria_pedido = 2"},
    });
}
