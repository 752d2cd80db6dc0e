/*
 * Drives the order editor and its item dialog through buttons and keys, then compares what the
 * database stores, what the editor's item query holds and which message boxes came up. A test
 * opens an order with onOrder or onNewOrder; inside that callback, inItemDialog clicks a button
 * and runs its body while the dialog is up. Answers to questions are queued in boxes.answers
 * before the click that asks, and boxes.shown keeps collecting until a test clears it.
 */
#include "ItemFixture.h"

#include <core/Texts.h>
#include <transfer/Texts.h>

#include <data/Field.h>
#include <widgets/GridBandedTableView.h>

#include <QAction>
#include <QLabel>

using transfer::Texts;

namespace {

class ItemActions : public ItemFixture
{
};

} // namespace

// Takes one product through insert, update and delete on the same order, so each step works on the
// row that the step before left behind.
TEST_F(ItemActions, AddAlterAndDeleteAnItemThroughTheScreens)
{
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // pending, 1 -> 2, no items
        QStringList sent;
        inItemDialog(e, e.btnAdicionaProduto(), [&](Dialog &d) {
            type(d.edtProduto(), QStringLiteral("1001"));
            leave(d.edtProduto());
            EXPECT_EQ(d.rgTipoUnidadeMedida()->value(), QStringLiteral("P"));
            type(d.edtQuantidade(), QStringLiteral("25"));
            // The trace starts after the product has been checked, so sent holds the statements of
            // the save and not those of the lookup before it.
            StatementTrace trace;
            d.B_Grava()->click();
            sent = trace.statements();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(storedItems(3), QStringLiteral("1001:P:25:13.88"));
        EXPECT_EQ(e.Q_OrdemTransferenciaItem.recordCount(), 1);
        // By weight the total is quantity x unit value: 25 x 13.88 = 347.00.
        EXPECT_DOUBLE_EQ(itemField(e, "VALOR_TOTAL")->asFloat(), 347.0);
        EXPECT_FALSE(sent.isEmpty());
        // removeDuplicates returns how many entries it dropped, so 0 means the save sent no
        // statement twice. The check above keeps an empty trace from passing here.
        EXPECT_EQ(sent.removeDuplicates(), 0) << sent.join(QStringLiteral("\n---\n")).toStdString();

        inItemDialog(e, e.btnAlteraProduto(), [&](Dialog &d) {
            EXPECT_EQ(d.edtProduto()->text(), QStringLiteral("1001"));
            // Typed with a decimal comma; storedItems casts to float8 in SQL, so the same quantity
            // reads back as 30.5.
            type(d.edtQuantidade(), QStringLiteral("30,5"));
            d.B_Grava()->click();
        });
        EXPECT_EQ(storedItems(3), QStringLiteral("1001:P:30.5:13.88"));

        // The answer is queued first because the question is asked and answered within the click.
        // No must leave the row as it was.
        boxes.answers.push_back(QMessageBox::No);
        e.btnExcluirProduto()->click();
        EXPECT_EQ(storedItems(3), QStringLiteral("1001:P:30.5:13.88"));
        EXPECT_EQ(boxes.shown.back().owner, &e); // centred on the editor, not on the unshown item dialog
        boxes.answers.push_back(QMessageBox::Yes);
        e.btnExcluirProduto()->click();
        // string_agg over no rows gives null, which compares equal to an empty QString.
        EXPECT_EQ(storedItems(3), QString());
        EXPECT_EQ(e.Q_OrdemTransferenciaItem.recordCount(), 0);
    });
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("Deseja excluir registro?"), QStringLiteral("Deseja excluir registro?")}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// An item row needs the id of its order, so the header goes to the database as soon as the add
// button is clicked: the query below finds it with situation P while the dialog is still open.
TEST_F(ItemActions, ANewOrderIsStoredByItsFirstItem)
{
    int id = 0;
    onNewOrder([&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        // The header has its id before it is stored. It is kept outside the callback for the check
        // made after the editor has closed.
        id = static_cast<int>(header().fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->asInteger());
        header().fieldByName(QStringLiteral("CODIGO_EMPRESA_DESTINO"))->setValue(3);
        header().fieldByName(QStringLiteral("DATA_EMBARQUE"))->setValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
        inItemDialog(e, e.btnAdicionaProduto(), [&](Dialog &d) {
            EXPECT_EQ(db.scalar(QStringLiteral("select situacao from korva_pcp.ordem_transferencia where id_ordem_transferencia = %1").arg(id)),
                      QStringLiteral("P"));
            type(d.edtProduto(), QStringLiteral("1008"));
            leave(d.edtProduto());
            type(d.edtQuantidade(), QStringLiteral("4"));
            d.B_Grava()->click();
        });
        // Edit and not Insert: a further post updates the stored order instead of inserting it
        // again.
        EXPECT_EQ(header().state(), data::Query::Edit);
    });
    // No unit value was typed, so 20.3 is the price filled in when the product box was left.
    EXPECT_EQ(storedItems(id), QStringLiteral("1008:U:4:20.3"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ItemActions, TheParametersAreCheckedBeforeTheDialogOpens)
{
    // The parameter row stays and just its price table becomes null, which has its own message,
    // apart from that of a company without a row.
    db.exec(QStringLiteral("update korva_pcp.parametros_transferencia set sequencial_tabela_preco_ot = null where codigo_empresa = 1"));
    const auto attempt = [&](transfer::TF_OrdemTransferenciaDetalhe &e, QAbstractButton *button) {
        boxes.shown.clear();
        // The empty body is armed so that a dialog opening despite the refusal would show up in
        // dialogRan.
        whileDialog(&e, [](QDialog *) {});
        button->click();
        QApplication::processEvents();
        EXPECT_FALSE(dialogRan);
        return boxes.texts();
    };
    onOrder(1, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // with a destination
        EXPECT_EQ(attempt(e, e.btnAdicionaProduto()), QStringList{core::Texts::semTabelaPrecoInclusao()});
        EXPECT_EQ(attempt(e, e.btnAlteraProduto()), QStringList{core::Texts::semTabelaPrecoAlteracao()});
    });
    onNewOrder([&](transfer::TF_OrdemTransferenciaDetalhe &e) { // without a destination
        EXPECT_EQ(attempt(e, e.btnAdicionaProduto()), QStringList{core::Texts::semTabelaPrecoInclusao()});
        // The same editor got the price table message a moment ago, so the new answer shows that
        // the parameters are looked up at the click, for the company the header holds then.
        header().fieldByName(QStringLiteral("CODIGO_EMPRESA"))->setValue(5); // no transfer parameters
        EXPECT_EQ(attempt(e, e.btnAdicionaProduto()), QStringList{core::Texts::semParametrosTransferencia()});
        EXPECT_EQ(attempt(e, e.btnAlteraProduto()), QStringList{core::Texts::semParametrosVenda()});
        // Queued last because the question comes when the editor closes, after this callback has
        // returned.
        boxes.answers.push_back(QMessageBox::No); // the unsaved order is not kept
    });
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from korva_pcp.ordem_transferencia where codigo_empresa = 5")),
              QStringLiteral("0"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ItemActions, AShippedItemIsNotDeleted)
{
    // A shipped weight above zero is what marks the item as shipped; product 16 has the code 1016.
    db.exec(QStringLiteral("update korva_pcp.ordem_transferencia_item set peso_expedido = 0.5 where id_ordem_transferencia = 2"
                           " and sequencial_produto = 16"));
    onOrder(2, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        // Deleting acts on the current row, so 1016 has to be made current first.
        ASSERT_TRUE(e.Q_OrdemTransferenciaItem.locate(QStringLiteral("CODIGO_PRODUTO"), {QStringLiteral("1016")}));
        e.cxGridProdutoDBBandedTableView()->setFocus();
        QTest::keyClick(e.cxGridProdutoDBBandedTableView(), Qt::Key_Delete, Qt::ControlModifier);
        // The list holds the refusal alone: the item is turned down before the delete question is
        // asked.
        EXPECT_EQ(boxes.texts(), QStringList{core::Texts::itemComCaixasExpedidas()});
    });
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from korva_pcp.ordem_transferencia_item where id_ordem_transferencia = 2")),
              QStringLiteral("2"));
}

TEST_F(ItemActions, AProductStoredMeanwhileByAnotherSessionIsRefusedInWords)
{
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        // Another session stores the same product between the checks and the insert.
        e.Q_OrdemTransferenciaItem.afterPost = [&](data::Query &) {
            // This connection has no open transaction, so its insert commits at once. Product 1 is
            // the one with code 1001, and the dialog's own insert then collides with it.
            PGconn *other = db.connectAs(QString());
            PQclear(PQexec(other, "insert into korva_pcp.ordem_transferencia_item"
                                  " (id_ordem_transferencia_item, id_ordem_transferencia, sequencial_produto, tipo_unidade, quantidade, valor_unitario)"
                                  " values (nextval('korva_pcp.sq_ordem_transferencia_item'), 3, 1, 'P', 1, 13.88)"));
        };
        inItemDialog(e, e.btnAdicionaProduto(), [&](Dialog &d) {
            type(d.edtProduto(), QStringLiteral("1001"));
            // Focusing this box takes the focus from the product box, so no Tab is needed in
            // between.
            type(d.edtQuantidade(), QStringLiteral("2"));
            d.B_Grava()->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(boxes.texts(), QStringList{core::Texts::produtoDuplicado()});
        });
    });
    // Quantity 1 is the other session's row; the 2 typed in the dialog was not stored.
    EXPECT_EQ(storedItems(3), QStringLiteral("1001:P:1:13.88"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ItemActions, AnItemAboveItsMaximumSendsTheOrderForApproval)
{
    onOrder(6, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // company 2: its category needs approval
        // Hidden at first, so that the check after the save proves a change. isVisibleTo looks at
        // the label's own state within the editor.
        EXPECT_FALSE(e.lblAprovacao()->isVisibleTo(&e));
        inItemDialog(e, e.btnAdicionaProduto(), [&](Dialog &d) {
            type(d.edtProduto(), QStringLiteral("1008"));
            type(d.edtValorUnitario(), QStringLiteral("30"));
            type(d.edtQuantidade(), QStringLiteral("2"));
            // 30 is above the maximum of 23.69, yet here that warns without refusing: the dialog
            // closes, the item is stored and the order is flagged.
            d.B_Grava()->click();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(storedItems(6), QStringLiteral("1005:P:50:17.06;1006:U:12:17.96;1008:U:2:30"));
        EXPECT_EQ(boxes.texts(), QStringList{core::Texts::valorAcimaDoMaximoAprovacao(QStringLiteral("R$ 23,6900"))});
        EXPECT_TRUE(e.lblAprovacao()->isVisibleTo(&e));
        EXPECT_EQ(e.lblAprovacao()->text(), Texts::pedidoNecessitaAprovacao());
    });
    EXPECT_EQ(db.scalar(QStringLiteral("select necessita_aprovacao from korva_pcp.ordem_transferencia where id_ordem_transferencia = 6")),
              QStringLiteral("1"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}
