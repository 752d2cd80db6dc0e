/*
 * Drives the release button of the order editor both ways, release and undo, with Yes and No as
 * answers and with the server refusing. A click stores the header, asks, and on Yes calls the
 * server; the list's filter is then widened where needed so that the editor can stay on the order.
 * The tests therefore check the table through stored(), the boxes and errors shown, and the editor
 * itself, whose button changes caption, width and hint with the order's situation. Answers are
 * queued before each click, because the question comes up inside it.
 */
#include "ItemFixture.h"

#include <core/Texts.h>
#include <transfer/Texts.h>

#include <widgets/DBDateEdit.h>
#include <widgets/DBMemo.h>
#include <widgets/DBText.h>

using transfer::Texts;

namespace {

class Release : public ItemFixture
{
protected:
    // Reads the table itself, so what it returns has reached the server and is not just on the
    // screen. The column goes into the SQL as text and has to be a plain column name.
    QString stored(const QString &column, int order)
    {
        return db.scalar(QStringLiteral("select %1 from korva_pcp.ordem_transferencia where id_ordem_transferencia = %2")
                             .arg(column)
                             .arg(order));
    }

    // The sales order's items against the order's items: "product:unit type:quantity:unit value".
    QString salesOrderItems(int order)
    {
        // The sales order is found by the transfer order's id, and the items are sorted so the
        // text is stable. The float8 casts drop trailing zeros, so a quantity kept as 12.000 reads
        // 12. With no items string_agg gives null, which the undo test compares with an empty
        // QString.
        return db.scalar(QStringLiteral(
                             "select string_agg(pi.sequencial_produto || ':' || pi.tipo_unidade || ':' || pi.quantidade::float8"
                             " || ':' || pi.valor_unitario::float8, ';' order by pi.sequencial_produto)"
                             " from korva_ven.pedido_item pi join korva_ven.pedido p on p.sequencial_pedido = pi.sequencial_pedido"
                             " where p.id_ordem_transferencia = %1")
                             .arg(order));
    }

    // Callers pass plain ASCII: fromLatin1() would garble accented letters from a UTF-8 source.
    void expectButton(transfer::TF_OrdemTransferenciaDetalhe &e, const char *caption, int width, const char *hint)
    {
        EXPECT_EQ(e.B_LiberarExpedicao()->text(), QString::fromLatin1(caption));
        EXPECT_EQ(e.B_LiberarExpedicao()->width(), width);
        EXPECT_EQ(e.B_LiberarExpedicao()->toolTip(), QString::fromLatin1(hint));
    }
};

} // namespace

TEST_F(Release, AddAnItemReleaseAndUndo)
{
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // pending, 1 -> 2, no items
        inItemDialog(e, e.btnAdicionaProduto(), [&](Dialog &d) {
            type(d.edtProduto(), QStringLiteral("1001"));
            type(d.edtQuantidade(), QStringLiteral("12"));
            d.B_Grava()->click();
        });
        ASSERT_EQ(storedItems(3), QStringLiteral("1001:P:12:13.88"));

        boxes.answers.push_back(QMessageBox::Yes);
        e.B_LiberarExpedicao()->click();
        EXPECT_EQ(boxes.texts(), (QStringList{core::Texts::perguntaLiberar(QStringLiteral("3")), core::Texts::liberado()}));
        EXPECT_EQ(boxes.shown.back().kind, Kind::Information);
        EXPECT_EQ(stored(QStringLiteral("situacao"), 3), QStringLiteral("L"));
        // Read before the undo, so the sales order can still be looked up by its own number
        // afterwards.
        const QString pedido = stored(QStringLiteral("transf_sequencial_pedido"), 3);
        EXPECT_FALSE(pedido.isEmpty());
        // 1001 is the code typed and 1 the same product's sequencial_produto, under which the
        // sales order keeps it; unit type, quantity and value carry over unchanged.
        EXPECT_EQ(salesOrderItems(3), QStringLiteral("1:P:12:13.88"));
        EXPECT_EQ(header().fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->asInteger(), 3);
        EXPECT_EQ(header().state(), data::Query::Edit);
        EXPECT_EQ(e.txtSituacao()->text(), QStringLiteral("Liberado Expedição"));
        EXPECT_FALSE(e.btnAdicionaProduto()->isEnabled());
        expectButton(e, "&Desfazer", 130, "Desfazer Processo");

        boxes.shown.clear();
        boxes.answers.push_back(QMessageBox::Yes);
        e.B_LiberarExpedicao()->click();
        EXPECT_EQ(boxes.texts(), (QStringList{core::Texts::perguntaDesfazer(QStringLiteral("3")), core::Texts::desfeito()}));
        EXPECT_EQ(stored(QStringLiteral("situacao"), 3), QStringLiteral("P"));
        EXPECT_EQ(salesOrderItems(3), QString());
        // The empty item list above would also result if the sales order had merely lost its items
        // or its link; this count by its own key shows the row is gone.
        EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from korva_ven.pedido where sequencial_pedido = %1").arg(pedido)),
                  QStringLiteral("0"));
        EXPECT_TRUE(e.btnAdicionaProduto()->isEnabled());
        expectButton(e, "&Liberar", 120, "Liberar");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Release, NoToEitherQuestionCallsNothingButRefreshesTheList)
{
    // Unticked before the search so that the refresh can be seen below: it ticks
    // chkLiberadoExpedicao again even after a No, and leaves chkExpedido alone.
    list->chkLiberadoExpedicao()->setChecked(false);
    list->chkExpedido()->setChecked(false);
    list->B_Localiza()->click();
    onOrder(1, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        e.edtObservacaoExpedicao()->setFocus();
        QApplication::processEvents();
        // Selected first, so the typing replaces the stored note and the comparison below can be
        // exact.
        e.edtObservacaoExpedicao()->selectAll();
        QTest::keyClicks(e.edtObservacaoExpedicao(), QStringLiteral("CONFERIR LACRES"));
        boxes.answers.push_back(QMessageBox::No);
        e.B_LiberarExpedicao()->click();
        EXPECT_EQ(boxes.texts(), QStringList{core::Texts::perguntaLiberar(QStringLiteral("1"))});
        // the header was stored before the question
        EXPECT_EQ(stored(QStringLiteral("observacao_expedicao"), 1), QStringLiteral("CONFERIR LACRES"));
        EXPECT_EQ(stored(QStringLiteral("situacao"), 1), QStringLiteral("P"));
        EXPECT_TRUE(list->chkPendente()->isChecked());
        EXPECT_TRUE(list->chkLiberadoExpedicao()->isChecked());
        EXPECT_FALSE(list->chkExpedido()->isChecked()); // as the last search left it
        EXPECT_EQ(header().fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->asInteger(), 1);
    });
    boxes.shown.clear();
    onOrder(11, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // released
        boxes.answers.push_back(QMessageBox::No);
        e.B_LiberarExpedicao()->click();
        EXPECT_EQ(boxes.texts(), QStringList{core::Texts::perguntaDesfazer(QStringLiteral("11"))});
        EXPECT_EQ(stored(QStringLiteral("situacao"), 11), QStringLiteral("L"));
        expectButton(e, "&Desfazer", 130, "Desfazer Processo");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Release, ARefusedReleaseIsOneMessageAndTheEditorStaysAsItWas)
{
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // no items: the server refuses
        boxes.answers.push_back(QMessageBox::Yes);
        e.B_LiberarExpedicao()->click();
        EXPECT_EQ(boxes.texts(), QStringList{core::Texts::perguntaLiberar(QStringLiteral("3"))}); // no information box
        ASSERT_EQ(errors.size(), 1);
        // A refused release reaches errors as one message: a fixed heading, a line break, then the
        // server's reason. A refused undo, tested next, comes as an error box instead.
        EXPECT_TRUE(errors.front().startsWith(QStringLiteral("Problemas ao Liberar a Ordem de Transferência !\n")));
        EXPECT_TRUE(errors.front().contains(QStringLiteral("não possui itens"))) << errors.front().toStdString();
        EXPECT_EQ(stored(QStringLiteral("situacao"), 3), QStringLiteral("P"));
        expectButton(e, "&Liberar", 120, "Liberar");
        EXPECT_EQ(header().state(), data::Query::Edit);
    });
}

TEST_F(Release, ARefusedUndoIsShownAndTheListRefreshedAllTheSame)
{
    // Renaming the function makes the undo call fail on the server while the order itself stays
    // released.
    db.exec(QStringLiteral("alter function korva_pcp.pkg_ordem_transferencia__desfazer_ordem_transferencia(numeric)"
                           " rename to desfazer_indisponivel"));
    // Unticked so that finding it ticked after the failed undo proves the refresh ran.
    list->chkPendente()->setChecked(false);
    list->B_Localiza()->click();
    onOrder(11, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        boxes.answers.push_back(QMessageBox::Yes);
        e.B_LiberarExpedicao()->click();
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown.back().kind, Kind::Error);
        EXPECT_TRUE(boxes.shown.back().text.startsWith(QStringLiteral("Problemas ao cancelar a liberação da Ordem de Transferência!\n")));
        EXPECT_TRUE(list->chkPendente()->isChecked());
        expectButton(e, "&Desfazer", 130, "Desfazer Processo");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Release, TheEditorStaysOnAnOrderThatFellOutOfTheListsPeriod)
{
    list->chkPeriodo()->setChecked(true);
    list->edtDataInicial()->setDate(QDate::currentDate().addDays(-5));
    list->edtDataFinal()->setDate(QDate::currentDate());
    list->B_Localiza()->click();
    onOrder(1, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        // The period ends today, so a shipping date 40 days ahead puts the order outside it as
        // soon as the header is stored.
        const QDateTime later(QDate::currentDate().addDays(40), QTime(0, 0));
        header().fieldByName(QStringLiteral("DATA_EMBARQUE"))->setValue(later);
        // Setting the field in code is not the user leaving the date edit, so its exit handler is
        // called by hand.
        e.edtDataExpedicaoExit(); // the forecast follows
        boxes.answers.push_back(QMessageBox::Yes);
        e.B_LiberarExpedicao()->click();
        EXPECT_EQ(stored(QStringLiteral("situacao"), 1), QStringLiteral("L"));
        EXPECT_EQ(header().fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->asInteger(), 1);
        EXPECT_EQ(e.txtOrdemTransferencia()->text(), QStringLiteral("1"));
        EXPECT_EQ(header().state(), data::Query::Edit);
        // The end date moves from today to today plus 40, just far enough to take in the new
        // shipping date.
        EXPECT_EQ(list->edtDataFinal()->date(), later.date()); // the period grew to hold the order
        expectButton(e, "&Desfazer", 130, "Desfazer Processo");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// The list's period would refuse the search that follows the release: the
// editor shows what the server stored all the same, and no refusal is shown.
TEST_F(Release, TheEditorShowsTheReleaseWhenTheListsPeriodIsIncomplete)
{
    onOrder(1, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        // Ticked only once the editor is open: order 1 had to be found first, while the search
        // after the release meets a period with no dates.
        list->chkPeriodo()->setChecked(true); // clears both dates
        boxes.answers.push_back(QMessageBox::Yes);
        e.B_LiberarExpedicao()->click();
        EXPECT_EQ(stored(QStringLiteral("situacao"), 1), QStringLiteral("L"));
        EXPECT_FALSE(boxes.texts().contains(core::Texts::informeDataInicial())) << boxes.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(header().fieldByName(QStringLiteral("SITUACAO"))->asString(), QStringLiteral("L"));
        EXPECT_EQ(e.txtSituacao()->text(), QStringLiteral("Liberado Expedição"));
        expectButton(e, "&Desfazer", 130, "Desfazer Processo");
        EXPECT_FALSE(e.btnAdicionaProduto()->isEnabled());
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}
