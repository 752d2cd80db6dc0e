/*
 * Drives item edits, releases, undos and cancellations against a transfer order whose row a second
 * connection keeps locked. Every test runs the same cycle: freeze() takes the lock, the action is
 * clicked on the screen, expectRefusedInWords() checks the message and empties the error list,
 * thaw() lets the row go and the action is clicked again. The database must be unchanged after the
 * first click and changed after the second.
 */
#include "ItemFixture.h"

#include <transfer/TF_OrdemTransferenciaCancelamento.h>
#include <transfer/Texts.h>

#include <data/Messages.h>
#include <data/SqlTrace.h>
#include <framework/Form.h>

#include <QPlainTextEdit>

using transfer::Texts;

namespace {

// Another session holds an order's row and sits idle in its transaction
// (a frozen client, a release under way): the module's writes on that order
// wait a bounded time, then the user reads it in words, nothing is stored and
// the same action succeeds once the other session is gone.
class LockConflict : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // Without a bound the first blocked click would hang the test, as the thaw() that frees
        // the row comes later on the same thread.
        frame::DataModule_Library->Database1.setLockTimeout(200);
    }

    // FOR UPDATE is the one row lock that also blocks FOR KEY SHARE, so a weaker lock here would
    // let the item writes through. The transaction stays open after the select, which keeps the
    // lock until thaw(). frozen is overwritten on each call, so thaw() has to come before the next
    // freeze().
    void freeze(int order)
    {
        frozen = db.connectAs({});
        run(QStringLiteral("begin"));
        run(QStringLiteral("select 1 from korva_pcp.ordem_transferencia where id_ordem_transferencia = %1 for update")
                .arg(order));
    }

    void thaw() { run(QStringLiteral("rollback")); }

    void run(const QString &sql)
    {
        PGresult *r = PQexec(frozen, sql.toUtf8().constData());
        EXPECT_NE(PQresultStatus(r), PGRES_FATAL_ERROR) << PQresultErrorMessage(r);
        PQclear(r);
    }

    // The worded refusal, and nothing left open on the module's session.
    void expectRefusedInWords()
    {
        EXPECT_EQ(errors, QStringList{data::Messages::lockConflict()});
        // An error inside a transaction leaves the session in PQTRANS_INERROR until a rollback, so
        // idle shows that the module has ended it.
        EXPECT_EQ(PQtransactionStatus(db.connection()), PQTRANS_IDLE);
        errors.clear();
    }

    QString situation(int order)
    {
        // A plain select is not held up by a row lock in PostgreSQL, so this can be read while the
        // order is still frozen.
        return db.scalar(
            QStringLiteral("select situacao from korva_pcp.ordem_transferencia where id_ordem_transferencia = %1").arg(order));
    }

    PGconn *frozen = nullptr;
};

// The statement that met the other session's lock.
QString waitedAt(const QList<data::SqlTrace::Entry> &entries)
{
    // The first entry with an error wins. Case and blanks are evened out so the SQL can be
    // compared as text; with no failed statement the result is empty and the caller's check fails.
    for (const data::SqlTrace::Entry &e : entries) {
        if (!e.error.isEmpty())
            return e.sql.simplified().toUpper();
    }
    return {};
}

} // namespace

TEST_F(LockConflict, AnItemWriteWaitsAtItsOrderBeforeTouchingAnItem)
{
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // pending, no items
        // The statement that met the lock read the order's row with a lock.
        const auto expectWaitedAtTheOrder = [](data::SqlTraceCapture &capture, const char *lock) {
            const QString sql = waitedAt(capture.stop());
            // The blank after the table name keeps ORDEM_TRANSFERENCIA_ITEM from matching, so a
            // wait at the item's own row would fail here.
            EXPECT_TRUE(sql.contains(QLatin1String(" FROM KORVA_PCP.ORDEM_TRANSFERENCIA "))
                        && sql.endsWith(QLatin1String(lock)))
                << sql.toStdString();
        };

        inItemDialog(e, e.btnAdicionaProduto(), [&](Dialog &d) {
            type(d.edtProduto(), QStringLiteral("1001"));
            type(d.edtQuantidade(), QStringLiteral("25"));
            freeze(3);
            data::SqlTraceCapture capture;
            d.B_Grava()->click();
            expectWaitedAtTheOrder(capture, "FOR KEY SHARE");
            expectRefusedInWords();
            EXPECT_TRUE(d.isVisible()); // what was typed is still there
            EXPECT_EQ(storedItems(3), QString());
            thaw();
            // Nothing is typed again: the 25 stored below comes from what the dialog kept through
            // the refusal.
            d.B_Grava()->click();
        });
        EXPECT_EQ(storedItems(3), QStringLiteral("1001:P:25:13.88"));

        inItemDialog(e, e.btnAlteraProduto(), [&](Dialog &d) {
            type(d.edtQuantidade(), QStringLiteral("30,5"));
            freeze(3);
            data::SqlTraceCapture capture;
            d.B_Grava()->click();
            expectWaitedAtTheOrder(capture, "FOR KEY SHARE");
            expectRefusedInWords();
            EXPECT_EQ(storedItems(3), QStringLiteral("1001:P:25:13.88"));
            thaw();
            d.B_Grava()->click();
        });
        EXPECT_EQ(storedItems(3), QStringLiteral("1001:P:30.5:13.88"));

        freeze(3);
        boxes.answers.push_back(QMessageBox::Yes);
        {
            data::SqlTraceCapture capture;
            e.btnExcluirProduto()->click(); // the header holds nothing to store: the delete locks the order
            expectWaitedAtTheOrder(capture, "FOR KEY SHARE");
        }
        expectRefusedInWords();
        EXPECT_EQ(storedItems(3), QStringLiteral("1001:P:30.5:13.88"));
        EXPECT_EQ(e.Q_OrdemTransferenciaItem.recordCount(), 1);
        thaw();
        boxes.answers.push_back(QMessageBox::Yes);
        e.btnExcluirProduto()->click();
        EXPECT_EQ(storedItems(3), QString());
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(LockConflict, AReleaseOrUndoThatMeetsAHeldOrderIsToldInWordsAndCanBeRepeated)
{
    // The same button releases a pending order and undoes a released one: 1 goes from P to L, 11
    // from L to P.
    const struct
    {
        int order;
        QString before, after;
    } cases[] = {
        {1, QStringLiteral("P"), QStringLiteral("L")},
        {11, QStringLiteral("L"), QStringLiteral("P")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.order);
        onOrder(c.order, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
            freeze(c.order);
            boxes.shown.clear();
            boxes.answers.push_back(QMessageBox::Yes);
            e.B_LiberarExpedicao()->click();
            expectRefusedInWords();
            for (const Message &m : boxes.shown) // no word of success
                EXPECT_EQ(m.kind, Kind::Question);
            EXPECT_EQ(situation(c.order), c.before);

            thaw();
            boxes.answers.push_back(QMessageBox::Yes);
            e.B_LiberarExpedicao()->click();
            EXPECT_EQ(situation(c.order), c.after);
        });
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(LockConflict, ACancellationThatMeetsAHeldOrderIsToldInWordsAndCanBeRepeated)
{
    const auto cancel = [&] {
        ASSERT_TRUE(moveToOrder(2));
        // Registered before the click, because the click does not return until the modal dialog is
        // closed. modalRan then tells a dialog that never opened from one that was handled.
        whileModal([](QWidget *window) {
            auto *dialog = qobject_cast<transfer::TF_OrdemTransferenciaCancelamento *>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->edtMotivoCancelamento->setPlainText(QStringLiteral("produto avariado"));
            dialog->SpeedButton2()->click();
        });
        framework::Form::performClick(list->B_Cancelar());
        ASSERT_TRUE(modalRan);
    };
    freeze(2);
    cancel();
    expectRefusedInWords();
    EXPECT_EQ(situation(2), QStringLiteral("P"));
    thaw();
    cancel();
    EXPECT_EQ(situation(2), QStringLiteral("C"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}
