// A lost connection, from the user's side: the module tells it in words,
// offers to reconnect, keeps what is on screen, and writes nothing twice or
// half. The backend is ended in the middle of a save and of a release, and
// the whole server is restarted.
#include "ModuleFixture.h"

#include <data/Database.h>
#include <data/Field.h>
#include <data/Query.h>
#include <data/UpdateSql.h>
#include <frame/DataModule_Library.h>
#include <frame/DatabaseAlias.h>
#include <framework/TF_DetailGrid5.h>
#include <transfer/TF_OrdemTransferencia.h>
#include <widgets/SpeedButton.h>
#include <widgets/ErrorRouting.h>

#include <QCheckBox>

#include <memory>

namespace {

// Starts each test with a synced module and one fresh order. Questions for which a test queued no
// answer are declined, so a reconnect happens only where a Yes was queued.
class Reconnect : public ModuleFixture
{
protected:
    Reconnect()
        : ModuleFixture(testsupport::MessageBoxes::Unasked::Decline)
    {
        module::DBSync(db.connection());
        order = newOrder();
    }

    // A pending order of company 2 for company 1 with two items.
    QString newOrder()
    {
        const QString id = db.scalar(QStringLiteral(
            "insert into korva_pcp.ordem_transferencia (id_ordem_transferencia, codigo_empresa, "
            "codigo_empresa_destino, data_embarque, operacao, situacao) values "
            "(nextval('korva_pcp.sq_ordem_transferencia'), 2, 1, current_date, 'T', 'P') "
            "returning id_ordem_transferencia"));
        // Inserts one item for each of the two products, both with quantity 10, the starting point
        // of the "10,10" and "11,11" checks.
        db.exec(QStringLiteral("insert into korva_pcp.ordem_transferencia_item (id_ordem_transferencia_item, "
                               "id_ordem_transferencia, sequencial_produto, tipo_unidade, quantidade, valor_unitario) "
                               "select nextval('korva_pcp.sq_ordem_transferencia_item'), %1, p.sequencial_produto, "
                               "'U', 10, 15 from korva_ven.produto p where p.codigo_produto in ('1005', '1006')")
                    .arg(id));
        return id;
    }

    // The order's items as the editor holds them: cached, stored in one transaction.
    std::unique_ptr<data::Query> itemsOnScreen()
    {
        auto q = std::make_unique<data::Query>();
        q->setDatabaseName(frame::databaseAlias());
        q->setSql({QStringLiteral("select ID_ORDEM_TRANSFERENCIA_ITEM, QUANTIDADE from KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM"),
                   QStringLiteral("where ID_ORDEM_TRANSFERENCIA = ") + order + QStringLiteral(" order by 1")});
        // Posted changes stay in the query until the save, which is why they can outlive a lost
        // connection.
        q->setCachedUpdates(true);
        // The OLD_ parameter carries the key as it was read, so the update finds the row it came
        // from.
        updates.setModifySql({QStringLiteral("update KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM set QUANTIDADE = :QUANTIDADE"),
                              QStringLiteral("where ID_ORDEM_TRANSFERENCIA_ITEM = :OLD_ID_ORDEM_TRANSFERENCIA_ITEM")});
        // The query keeps using this object after the method returns, so it is a member of the
        // fixture and not a local.
        q->setUpdateObject(&updates);
        q->open();
        // Raises each quantity from 10 to 11 on screen only; the table still holds 10.
        for (q->first(); !q->eof(); q->next()) {
            q->edit();
            q->fieldByName(QStringLiteral("QUANTIDADE"))->setValue(q->fieldByName(QStringLiteral("QUANTIDADE"))->asFloat() + 1);
            q->post();
        }
        return q;
    }

    // What the editor's save button does: the record editor's save, with what
    // escapes it routed to the error dialog.
    bool save(data::Query &items)
    {
        // The editor lives for one save, while the query and its pending changes belong to the
        // caller and are there for the next attempt.
        framework::TF_DetailGrid5 editor;
        editor.MainTable = &items;
        // False means that an exception escaped the save and went to the error dialog.
        return widgets::ErrorRouting::guard([&] { editor.Grava(); });
    }

    bool release()
    {
        // Guarded like the save, so a lost connection leads to the same question and a false
        // result.
        return widgets::ErrorRouting::guard([&] {
            data::Query q;
            q.setDatabaseName(frame::databaseAlias());
            q.setSql({QStringLiteral(
                "BEGIN KORVA_PCP.PKG_ORDEM_TRANSFERENCIA.LIBERAR_ORDEM_TRANSFERENCIA(:ID, :TERMINAL); END;")});
            q.paramByName(QStringLiteral("ID")).setValue(order.toDouble());
            q.paramByName(QStringLiteral("TERMINAL")).setValue(QStringLiteral("TESTE"));
            q.execSql();
        });
    }

    // A second connection holds the order's last item row until it commits.
    PGconn *lockLastItem()
    {
        // Items are saved in ascending order of their id, so with the last one locked the first
        // update goes through and the second waits. That holds the save in the middle of its
        // transaction. The caller has to commit on the returned connection, or a repeated save
        // would wait on the lock too.
        PGconn *locker = db.connectAs({});
        PQclear(PQexec(locker, "begin"));
        PQclear(PQexec(locker, QStringLiteral("select 1 from korva_pcp.ordem_transferencia_item where "
                                              "id_ordem_transferencia = %1 order by id_ordem_transferencia_item desc "
                                              "limit 1 for update")
                                   .arg(order)
                                   .toUtf8()
                                   .constData()));
        return locker;
    }

    QString quantities()
    {
        // The cast to int drops the decimals, so a quantity reads as 10 whatever scale the column
        // has.
        return db.scalar(QStringLiteral("select string_agg(quantidade::int::text, ',' order by 1) from "
                                        "korva_pcp.ordem_transferencia_item where id_ordem_transferencia = ")
                         + order);
    }

    // Runs on the host's (re-established) connection: the settings the session
    // no longer has as it started with, and the company the module set again.
    QString sessionSettings()
    {
        // Gives the names of changed settings, a bar and the company: "|1" means no setting
        // differs and company 1 is active. Without coalesce, string_agg over no rows would be null
        // and turn the whole text null.
        return db.scalar(QStringLiteral("select coalesce(string_agg(name, ','), '') || '|' || korva.pkg_korva__get_empresa()"
                                        " from pg_settings where setting is distinct from reset_val"
                                        " and name in ('DateStyle', 'standard_conforming_strings', 'client_encoding',"
                                        " 'jit', 'plan_cache_mode', 'lc_numeric', 'TimeZone')"));
    }

    data::UpdateSql updates;
    QString order;
};

} // namespace

TEST_F(Reconnect, ASaveCutInItsMiddleWritesNothingAndSavesOnceAfterReconnecting)
{
    auto items = itemsOnScreen();
    // The lock must be in place before the save, which otherwise would finish without ever
    // waiting.
    PGconn *locker = lockLastItem();
    // The save blocks this thread, so another one has to end the backend once it hangs on the
    // lock. The process id is read here, while the connection is still good.
    std::thread killer = db.terminateWhenBlocked(PQbackendPID(db.connection()));
    boxes.answers.push_back(QMessageBox::Yes);

    EXPECT_FALSE(save(*items));
    // A thread must be joined before its object is destroyed.
    killer.join();
    // Frees the locked item for the second save.
    PQclear(PQexec(locker, "commit"));

    // One question and one confirmation. The count is asserted because both entries are read by
    // index.
    ASSERT_EQ(boxes.shown.size(), 2u) << boxes.texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("perdida durante a operação")));
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("nada dela foi gravado")));
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("Deseja reconectar")));
    EXPECT_TRUE(boxes.shown[1].text.contains(QStringLiteral("restabelecida")));
    // The first item had already been updated when the connection broke, so this shows that its
    // change was rolled back with the rest.
    EXPECT_EQ(quantities(), QStringLiteral("10,10")); // nothing half written
    EXPECT_TRUE(items->updatesPending());              // nothing typed lost
    EXPECT_EQ(sessionSettings(), QStringLiteral("|1"));

    // Nothing is typed again: the same pending changes go out over the new connection.
    EXPECT_TRUE(save(*items));
    EXPECT_FALSE(items->updatesPending());
    EXPECT_EQ(quantities(), QStringLiteral("11,11"));
}

TEST_F(Reconnect, AReleaseCutInItsMiddleLeavesNoSalesOrderAndCanBeRepeated)
{
    // Holds up the release in the same way, so that it is cut off at work and not before it
    // starts.
    PGconn *locker = lockLastItem();
    std::thread killer = db.terminateWhenBlocked(PQbackendPID(db.connection()));
    boxes.answers.push_back(QMessageBox::Yes);

    EXPECT_FALSE(release());
    killer.join();
    PQclear(PQexec(locker, "commit"));

    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("nada dela foi gravado")));
    // Counts the sales orders that point back to this transfer order; the same statement serves
    // before and after the repeat.
    const QString salesOrders = QStringLiteral("select count(*) from korva_ven.pedido where id_ordem_transferencia = ") + order;
    EXPECT_EQ(db.scalar(salesOrders), QStringLiteral("0"));
    EXPECT_EQ(db.scalar(QStringLiteral("select situacao from korva_pcp.ordem_transferencia where "
                                       "id_ordem_transferencia = ") + order),
              QStringLiteral("P"));

    // The repeated release must create exactly one sales order, with both items linked to its
    // lines.
    EXPECT_TRUE(release());
    EXPECT_EQ(db.scalar(salesOrders), QStringLiteral("1"));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from korva_pcp.ordem_transferencia_item i join "
                                       "korva_ven.pedido_item pi on pi.sequencial_item_pedido = "
                                       "i.sequencial_item_pedido where i.id_ordem_transferencia = ") + order),
              QStringLiteral("2"));
}

TEST_F(Reconnect, AfterAServerRestartTheUserMayDeclineAndReconnectAtTheNextAction)
{
    if (!testsupport::TestCluster::get().canRestart())
        GTEST_SKIP() << "the test command did not say where the cluster lives";
    // Loaded and edited before the restart, since the changes have to exist when the connection
    // goes.
    auto items = itemsOnScreen();
    testsupport::TestCluster::get().restart();

    // Used in order: the first save is declined, the second one reconnects. Neither of them stores
    // anything, which is why a third save follows.
    boxes.answers = {QMessageBox::No, QMessageBox::Yes};
    EXPECT_FALSE(save(*items)); // declined: still lost
    EXPECT_FALSE(save(*items)); // asked again: reconnected, told to save again
    // The declined save leaves one box, its question; the second save adds a question and the
    // confirmation.
    ASSERT_EQ(boxes.shown.size(), 3u) << boxes.texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("Deseja reconectar")));
    EXPECT_TRUE(boxes.shown[1].text.contains(QStringLiteral("Deseja reconectar")));
    EXPECT_TRUE(boxes.shown[2].text.contains(QStringLiteral("restabelecida")));

    EXPECT_TRUE(save(*items));
    EXPECT_EQ(quantities(), QStringLiteral("11,11"));
    EXPECT_EQ(sessionSettings(), QStringLiteral("|1"));
}

// After a restart the first action of the screens, whichever statement it
// starts with, offers to reconnect in words; a search keeps the listed rows.
TEST_F(Reconnect, TheFirstActionAfterAServerRestartOffersToReconnect)
{
    if (!testsupport::TestCluster::get().canRestart())
        GTEST_SKIP() << "the test command did not say where the cluster lives";
    module::Ex_F_OrdemTransferencia(false);
    transfer::TF_OrdemTransferencia *list = transfer::F_OrdemTransferencia;
    ASSERT_NE(list, nullptr);
    // The list starts a search of its own when it opens. It is left to finish first, so that its
    // rows don't mix with those of the click below.
    while (list->buscaInicialPendente() || list->MainTable.isFetching())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Without the period filter the result doesn't depend on the dates of the demo orders.
    list->chkPeriodo()->setChecked(false);
    list->B_Localiza()->click();
    const int rows = list->MainTable.recordCount();
    ASSERT_GT(rows, 0);

    testsupport::TestCluster::get().restart();
    boxes.answers = {QMessageBox::Yes};
    // The first statement to meet the restarted server. The reconnect does not repeat the search,
    // so the rows checked below are the old ones.
    list->B_Localiza()->click();
    ASSERT_EQ(boxes.shown.size(), 2u) << boxes.texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("A conexão com o banco de dados foi perdida")))
        << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("Deseja reconectar")));
    EXPECT_TRUE(boxes.shown[1].text.contains(QStringLiteral("restabelecida")));
    // The lost action was a search, so the confirmation must not tell the user to save again.
    EXPECT_FALSE(boxes.shown[1].text.contains(QStringLiteral("Grave")));
    EXPECT_EQ(list->MainTable.recordCount(), rows); // the list is kept
    // Now the search really runs on the new connection and finds the same number of orders.
    list->B_Localiza()->click();
    EXPECT_EQ(list->MainTable.recordCount(), rows);
    list->close();
}
