/*
 * Drives the cancel dialog of the transfer order list and compares the outcome with the row in the
 * database. The fixture opens the list, catches the dialog while it is modal, and collects message
 * boxes in boxes and routed failures in errors. A test first registers with whileModal what to do
 * in the dialog and then clicks B_Cancelar, since the callback must be in place before the dialog
 * opens. Afterwards modalRan tells whether the dialog came up at all.
 */
#include "TransferFixture.h"

#include <transfer/TF_OrdemTransferenciaCancelamento.h>
#include <core/Texts.h>
#include <transfer/Texts.h>

#include <framework/Form.h>
#include <widgets/SpeedButton.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using transfer::TF_OrdemTransferenciaCancelamento;
using transfer::Texts;

namespace {

// Adds to the shared fixture the whole trip through the dialog (cancel) and the order's state as
// the database holds it (stored).
class TransferCancel : public TransferFixture
{
protected:
    void SetUp() override
    {
        attach();
        openList();
    }

    // Presses "&Cancelar" on the order and answers the dialog with reason
    // ("&Cancela" when reason is null).
    void cancel(int order, const QString &reason, bool pressCancel = false)
    {
        ASSERT_TRUE(moveToOrder(order));
        whileModal([&](QWidget *window) {
            auto *dialog = qobject_cast<TF_OrdemTransferenciaCancelamento *>(window);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Cancelamento Ordem Transferência"));
            EXPECT_TRUE(dialog->edtMotivoCancelamento->toPlainText().isEmpty());
            // It says which order it cancels.
            EXPECT_EQ(dialog->lblOrdem->text(), QStringLiteral("Ordem Transferência: %1").arg(order));
            EXPECT_TRUE(dialog->lblOrdem->isVisible());
            dialog->edtMotivoCancelamento->setPlainText(reason);
            (pressCancel ? dialog->SpeedButton1() : dialog->SpeedButton2())->click();
            // After a refusal the dialog is still open and would keep its modal loop running, so
            // it is closed with the other button once the checks are done.
            if (dialog->isVisible()) { // refused: the reason box keeps the focus
                EXPECT_EQ(QApplication::focusWidget(), dialog->edtMotivoCancelamento);
                EXPECT_EQ(dialog->edtMotivoCancelamento->toPlainText(), reason);
                dialog->SpeedButton1()->click();
            }
        });
        framework::Form::performClick(list->B_Cancelar());
        ASSERT_TRUE(modalRan);
    }

    // Gives the situation, followed by a slash and the reason if there is one: "P" for a pending
    // order, "C/abcdefghij" for a cancelled one. In SQL a NULL reason makes the joined text NULL,
    // which coalesce turns into an empty string.
    QString stored(int order)
    {
        return db.scalar(QStringLiteral("select situacao || coalesce('/' || motivo_cancelamento, '')"
                                        " from korva_pcp.ordem_transferencia where id_ordem_transferencia = %1")
                             .arg(order));
    }
};

} // namespace

TEST_F(TransferCancel, TheReasonNeedsTenCharactersBesideBlanksAndGoesAsTyped)
{
    struct Case
    {
        int order;
        QString reason;
        bool accepted;
    };
    // The first two reasons have three and nine characters once the blanks around them are left
    // out, and the control character \x01 does not make a tenth. The last one has exactly ten and
    // passes.
    const Case cases[] = {
        {1, QStringLiteral("          abc"), false},
        {1, QStringLiteral("\t\n abcdefghi \n\x01"), false},
        {1, QStringLiteral("  produto avariado  "), true}, // sixteen characters inside the blanks
        {2, QStringLiteral("abcdefghij"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        // A refused case leaves its warning behind, which would be counted again in the next one.
        boxes.shown.clear();
        list->B_Localiza()->click();
        const QString before = stored(c.order);
        ASSERT_TRUE(moveToOrder(c.order));
        const int row = list->MainTable.recNo();
        // Begun after the search and the move, so that the reads counted are those of the
        // cancelling alone.
        StatementTrace trace;
        cancel(c.order, c.reason);
        const int listReads = trace.listReads();
        if (c.accepted) {
            EXPECT_TRUE(boxes.shown.empty());
            // Blanks count for nothing in the length check but are stored: order 1 ends as "C/",
            // two blanks, the text and two blanks.
            EXPECT_EQ(stored(c.order), QStringLiteral("C/") + c.reason);
            // Only the cancelled order's row is read again, and the list stays on it.
            EXPECT_EQ(listReads, 1);
            EXPECT_EQ(list->MainTable.recNo(), row);
            EXPECT_EQ(list->MainTable.fieldByName(QStringLiteral("SITUACAO"))->asString(), QStringLiteral("C"));
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown.front().kind, Kind::Warning);
            EXPECT_EQ(boxes.shown.front().text, core::Texts::motivoCancelamentoCurto());
            EXPECT_EQ(stored(c.order), before);
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    // The dialog is a child of the list, so one that was only hidden would still be found here.
    EXPECT_TRUE(list->findChildren<TF_OrdemTransferenciaCancelamento *>().isEmpty()); // released every time
}

TEST_F(TransferCancel, CancelaSendsNothingAndLeavesTheList)
{
    ASSERT_TRUE(moveToOrder(2));
    const int row = list->MainTable.recNo();
    // On the first row, a list that jumped back to its start would look the same as one that
    // stayed.
    ASSERT_GT(row, 1);
    // The reason is long enough to be accepted, so the button alone keeps it from being sent.
    cancel(2, QStringLiteral("motivo suficiente"), true);
    EXPECT_EQ(stored(2), QStringLiteral("P"));
    EXPECT_EQ(list->MainTable.recNo(), row);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TransferCancel, EnterInTheReasonMovesOnInsteadOfStartingALine)
{
    ASSERT_TRUE(moveToOrder(1));
    whileModal([&](QWidget *window) {
        auto *dialog = qobject_cast<TF_OrdemTransferenciaCancelamento *>(window);
        ASSERT_NE(dialog, nullptr);
        QPlainTextEdit *reason = dialog->edtMotivoCancelamento;
        reason->setFocus();
        QTest::keyClicks(reason, QStringLiteral("abc"));
        QTest::keyClick(reason, Qt::Key_Return);
        QTest::keyClicks(reason, QStringLiteral("d"));
        // Had Return started a new line, the text would hold a line break between c and d.
        EXPECT_EQ(reason->toPlainText(), QStringLiteral("abcd"));
        dialog->SpeedButton1()->click();
    });
    list->B_Cancelar()->click();
    ASSERT_TRUE(modalRan);
    EXPECT_EQ(stored(1), QStringLiteral("P"));
}

TEST_F(TransferCancel, ACancelledOrderIsListedOnlyWithTheCancelledBox)
{
    cancel(1, QStringLiteral("cliente desistiu da compra"));
    ASSERT_TRUE(moveToOrder(1));
    EXPECT_EQ(list->MainTable.fieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->asString(), QStringLiteral("Cancelado"));
    EXPECT_FALSE(list->B_Cancelar()->isEnabled());

    // The box acts on the next search, hence the click that follows.
    list->chkCancelado()->setChecked(false);
    list->B_Localiza()->click();
    EXPECT_FALSE(listedIds().contains(1));
    // An empty list would satisfy the check above without proving anything.
    EXPECT_FALSE(listedIds().isEmpty());
}

TEST_F(TransferCancel, AServerRefusalReachesTheErrorRoutingAndTheListStays)
{
    listEveryDate();
    // The reason has more than ten characters, so it passes the dialog's own check and the refusal
    // comes from the server.
    cancel(31, QStringLiteral("cancelar de novo, por favor")); // already cancelled: the server refuses
    ASSERT_EQ(errors.size(), 1);
    EXPECT_FALSE(errors.front().isEmpty());
    EXPECT_EQ(list->MainTable.fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->asInteger(), 31);
    // The reason of the first cancellation is still there, not the one just typed.
    EXPECT_EQ(stored(31), QStringLiteral("C/Ordem lançada em duplicidade, cancelada pelo expedidor."));
    EXPECT_TRUE(list->findChildren<TF_OrdemTransferenciaCancelamento *>().isEmpty());
}

TEST_F(TransferCancel, TheReasonBoxTakesAtMostWhatTheColumnHolds)
{
    const int max = TF_OrdemTransferenciaCancelamento::TamanhoMaximoMotivo;
    // The phrase has 16 characters, so the text is longer than the limit whatever max is: a max of
    // 100 would give 6 + 10 = 16 repeats, 256 characters.
    const QString pasted = QStringLiteral("avaria na carga ").repeated(max / 16 + 10);
    ASSERT_TRUE(moveToOrder(1));
    whileModal([&](QWidget *window) {
        auto *dialog = qobject_cast<TF_OrdemTransferenciaCancelamento *>(window);
        ASSERT_NE(dialog, nullptr);
        QPlainTextEdit *reason = dialog->edtMotivoCancelamento;
        reason->setFocus();
        reason->insertPlainText(pasted);
        EXPECT_EQ(reason->toPlainText(), pasted.left(max));
        QTest::keyClicks(reason, QStringLiteral("xyz")); // typing at the limit changes nothing
        EXPECT_EQ(reason->toPlainText(), pasted.left(max));
        dialog->SpeedButton2()->click();
    });
    list->B_Cancelar()->click();
    ASSERT_TRUE(modalRan);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    // The longest text the box takes arrives whole, so the box's limit and the column agree.
    EXPECT_EQ(stored(1), QStringLiteral("C/") + pasted.left(max));
}
