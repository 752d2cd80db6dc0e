// What other sessions commit reaches the open screens without a search: the
// list reads the changed rows in place, an untouched editor reads its order
// again, an editor with typing keeps it and says who changed what.

#include "ItemFixture.h"

#include <widgets/DBMemo.h>
#include <widgets/GridTableView.h>

#include <QAbstractItemView>
#include <QDeadlineTimer>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

class OtherSessions : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        other = db.connectAs({});
        // The list listens on a session of its own, made once it is shown.
        waitUntil([] { return frame::DataModule_Library->Database1.isListening(); });
    }

    // Another session commits a statement.
    void commitElsewhere(const QString &sql)
    {
        PGresult *res = PQexec(other, sql.toUtf8().constData());
        ASSERT_EQ(PQresultStatus(res), PGRES_COMMAND_OK) << PQerrorMessage(other);
        PQclear(res);
    }

    // Runs the event loop until done (a generous bound, so a slow machine
    // fails only when the change never comes).
    static bool waitUntil(const std::function<bool()> &done)
    {
        const QDeadlineTimer bound(10000);
        while (!done() && !bound.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }

    // The ids listed, the list left on its row.
    QList<int> listedNow()
    {
        const int current = header().recNo();
        const QList<int> ids = listedIds();
        header().setRecNo(current);
        return ids;
    }

    QString observacaoOf(int id)
    {
        const int current = header().recNo();
        const int at = listedNow().indexOf(id) + 1;
        header().setRecNo(at);
        const QString text = field("OBSERVACAO_EXPEDICAO")->asString();
        header().setRecNo(current);
        return text;
    }

    PGconn *other = nullptr;
};

} // namespace

TEST_F(OtherSessions, TheListReadsTheChangedRowsInPlaceAndKeepsTheUsersRow)
{
    list->chkCancelado()->setChecked(false);
    list->B_Localiza()->click();
    const QList<int> before = listedIds();
    ASSERT_GE(before.size(), 3);
    const int changed = before.at(0);
    const int mine = before.at(2);
    ASSERT_TRUE(moveToOrder(mine));
    auto *view = list->cxGridPrincipalDBTableView();

    StatementTrace trace;
    commitElsewhere(QStringLiteral("update korva_pcp.ordem_transferencia set observacao_expedicao = 'DOCA 9' "
                                   "where id_ordem_transferencia = %1").arg(changed));
    ASSERT_TRUE(waitUntil([&] { return observacaoOf(changed) == QStringLiteral("DOCA 9"); }));
    EXPECT_EQ(trace.listReads(), 1); // that row, not the list
    EXPECT_EQ(listedNow(), before);
    EXPECT_EQ(field("ID_ORDEM_TRANSFERENCIA")->asInteger(), mine);
    EXPECT_EQ(view->currentIndex().row(), before.indexOf(mine));

    // An order the filter now shows comes after the others; one it no longer
    // shows leaves; the user's row stays current.
    commitElsewhere(QStringLiteral("update korva_pcp.ordem_transferencia set situacao = 'C' "
                                   "where id_ordem_transferencia = %1").arg(changed));
    ASSERT_TRUE(waitUntil([&] { return !listedNow().contains(changed); }));
    EXPECT_EQ(field("ID_ORDEM_TRANSFERENCIA")->asInteger(), mine);
    EXPECT_EQ(view->currentIndex().row(), listedNow().indexOf(mine));
    commitElsewhere(QStringLiteral("update korva_pcp.ordem_transferencia set situacao = 'P' "
                                   "where id_ordem_transferencia = %1").arg(changed));
    ASSERT_TRUE(waitUntil([&] { return listedNow().contains(changed); }));
    EXPECT_EQ(listedNow().last(), changed);
    EXPECT_EQ(field("ID_ORDEM_TRANSFERENCIA")->asInteger(), mine);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// The module's own change is announced before the other session's, which
// comes after it: only the other's row is read.
TEST_F(OtherSessions, TheModulesOwnChangesAreNotReadAgain)
{
    const QList<int> ids = listedNow();
    const int mine = ids.at(0);
    const int theirs = ids.at(1);
    StatementTrace trace;
    db.exec(QStringLiteral("update korva_pcp.ordem_transferencia set observacao_expedicao = 'MINHA' "
                           "where id_ordem_transferencia = %1").arg(mine));
    commitElsewhere(QStringLiteral("update korva_pcp.ordem_transferencia set observacao_expedicao = 'DELES' "
                                   "where id_ordem_transferencia = %1").arg(theirs));
    ASSERT_TRUE(waitUntil([&] { return observacaoOf(theirs) == QStringLiteral("DELES"); }));
    EXPECT_EQ(trace.listReads(), 1);
    EXPECT_NE(observacaoOf(mine), QStringLiteral("MINHA"));
}

TEST_F(OtherSessions, AnUntouchedEditorReadsItsOrderAgain)
{
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        commitElsewhere(QStringLiteral("update korva_pcp.ordem_transferencia set observacao_expedicao = 'DOCA 7' "
                                       "where id_ordem_transferencia = 3"));
        EXPECT_TRUE(waitUntil([&] { return e.edtObservacaoExpedicao()->toPlainText() == QStringLiteral("DOCA 7"); }));
        EXPECT_TRUE(!e.pnlAlteracao() || e.pnlAlteracao()->isHidden());
        EXPECT_EQ(field("ID_ORDEM_TRANSFERENCIA")->asInteger(), 3);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(OtherSessions, AnEditorWithTypingKeepsItAndSaysWhoChangedWhat)
{
    onOrder(4, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        e.edtObservacaoExpedicao()->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(e.edtObservacaoExpedicao(), QStringLiteral("MEU TEXTO"));
        // Another user's item change is read at once: the header's typing stays.
        const QString quantity = QStringLiteral("select quantidade::numeric(12,3)::text from "
                                                "korva_pcp.ordem_transferencia_item where id_ordem_transferencia_item = %1");
        e.Q_OrdemTransferenciaItem.first();
        const int item = e.Q_OrdemTransferenciaItem.fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA_ITEM"))->asInteger();
        commitElsewhere(QStringLiteral("update korva_pcp.ordem_transferencia_item set quantidade = quantidade + 1 "
                                       "where id_ordem_transferencia_item = %1").arg(item));
        EXPECT_TRUE(waitUntil([&] {
            return e.Q_OrdemTransferenciaItem.locate(QStringLiteral("ID_ORDEM_TRANSFERENCIA_ITEM"), {item})
                && e.Q_OrdemTransferenciaItem.fieldByName(QStringLiteral("QUANTIDADE"))->asFloat()
                == db.scalar(quantity.arg(item)).toDouble();
        }));
        EXPECT_TRUE(!e.pnlAlteracao() || e.pnlAlteracao()->isHidden());
        EXPECT_TRUE(e.edtObservacaoExpedicao()->toPlainText().contains(QStringLiteral("MEU TEXTO")));

        commitElsewhere(QStringLiteral("update korva_pcp.ordem_transferencia set previsao_chegada = "
                                       "previsao_chegada + 1 where id_ordem_transferencia = 4"));
        ASSERT_TRUE(waitUntil([&] { return e.pnlAlteracao() && e.pnlAlteracao()->isVisible(); }));
        const QString notice = e.pnlAlteracao()->findChild<QLabel *>(QStringLiteral("lblAlteracao"))->text();
        EXPECT_TRUE(notice.contains(QStringLiteral("postgres alterou o cabeçalho"))) << notice.toStdString();
        EXPECT_TRUE(e.edtObservacaoExpedicao()->toPlainText().contains(QStringLiteral("MEU TEXTO")));
        EXPECT_TRUE(QApplication::activeModalWidget() == &e); // no box over the editor

        // Reading again drops the typing and shows the order as stored.
        e.pnlAlteracao()->findChild<QToolButton *>(QStringLiteral("B_ReleOrdem"))->click();
        EXPECT_FALSE(e.edtObservacaoExpedicao()->toPlainText().contains(QStringLiteral("MEU TEXTO")));
        EXPECT_FALSE(e.pnlAlteracao()->isVisible());
        EXPECT_EQ(field("PREVISAO_CHEGADA")->asDateTime().date(),
                  QDate::fromString(db.scalar(QStringLiteral("select previsao_chegada::date from "
                                                             "korva_pcp.ordem_transferencia where id_ordem_transferencia = 4")),
                                    Qt::ISODate));
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}
