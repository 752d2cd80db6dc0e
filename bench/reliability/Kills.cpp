/*
 * Breaks off four kinds of write by ending their server session while they wait for a row, then
 * checks the order and repeats the write. Several sessions share the work: one prepares and
 * inspects orders, one holds the row, one carries the write, and a thread opens its own to end
 * that last one. The order of steps matters: the state is recorded first, then the row locked, the
 * thread started and the write run. The row is let go only after the thread has finished.
 */
#include "Kills.h"

#include "Orders.h"
#include "Pg.h"

#include <data/Database.h>
#include <data/DatabaseError.h>
#include <data/Field.h>
#include <data/Query.h>
#include <data/UpdateSql.h>
#include <frame/DatabaseAlias.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace {

// Ends the session `pid` as soon as it waits for a lock (30 s at most).
std::thread terminateWhenBlocked(const QString &conninfo, int pid)
{
    // Everything is captured by value, as the thread runs beside its caller. It needs a connection
    // of its own because the victim's is busy with the waiting write.
    return std::thread([conninfo, pid] {
        Pg killer(conninfo);
        // The condition gives a row only while the session waits for a lock; until then nothing is
        // ended and the loop tries again. The second argument makes the server wait up to 10
        // seconds for the session to be gone before it answers.
        const QString sql = QStringLiteral("select pg_terminate_backend(pid, 10000) from pg_stat_activity "
                                           "where pid = $1 and wait_event_type = 'Lock'");
        for (int tries = 0; tries < 3000; ++tries) {
            if (!killer.run(sql, {QString::number(pid)}).row.isEmpty())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
}

void callPackage(const QString &block, const QString &order)
{
    data::Query q;
    q.setDatabaseName(frame::databaseAlias());
    q.setSql({block});
    q.paramByName(QStringLiteral("ID")).setValue(order.toDouble());
    // The blocks differ in their parameters, so each optional one is set only when its name occurs
    // in the text; :ID is expected in all of them.
    if (block.contains(QLatin1String(":MOTIVO")))
        q.paramByName(QStringLiteral("MOTIVO")).setValue(QStringLiteral("interrompido"));
    if (block.contains(QLatin1String(":TERMINAL")))
        q.paramByName(QStringLiteral("TERMINAL")).setValue(QStringLiteral("QUEDA"));
    q.execSql();
}

const QString kRelease = QStringLiteral(
    "BEGIN KORVA_PCP.PKG_ORDEM_TRANSFERENCIA.LIBERAR_ORDEM_TRANSFERENCIA(:ID, :TERMINAL); END;");
const QString kUndo = QStringLiteral("BEGIN KORVA_PCP.PKG_ORDEM_TRANSFERENCIA.DESFAZER_ORDEM_TRANSFERENCIA(:ID); END;");
const QString kCancel = QStringLiteral(
    "BEGIN KORVA_PCP.PKG_ORDEM_TRANSFERENCIA.CANCELAR_ORDEM_TRANSFERENCIA(:ID, :MOTIVO); END;");

// The record editor's save: every cached change of the items in one
// transaction, rolled back on failure, the changes kept for another try.
class ItemsEditor
{
public:
    // Reads the order's items and raises each quantity by one in the cache. Nothing reaches the
    // server before save, so the object can be built ahead of the lock.
    explicit ItemsEditor(const QString &order)
    {
        m_items.setDatabaseName(frame::databaseAlias());
        m_items.setSql({QStringLiteral("select ID_ORDEM_TRANSFERENCIA_ITEM, QUANTIDADE from "
                                       "KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM where ID_ORDEM_TRANSFERENCIA = :ID order by 1")});
        m_items.paramByName(QStringLiteral("ID")).setValue(order.toDouble());
        // Set before the rows are opened and edited, so that post keeps each change locally.
        m_items.setCachedUpdates(true);
        m_updates.setModifySql({QStringLiteral("update KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM set QUANTIDADE = :QUANTIDADE"),
                                QStringLiteral("where ID_ORDEM_TRANSFERENCIA_ITEM = :OLD_ID_ORDEM_TRANSFERENCIA_ITEM")});
        m_items.setUpdateObject(&m_updates);
        m_items.open();
        for (m_items.first(); !m_items.eof(); m_items.next()) {
            m_items.edit();
            data::Field *q = m_items.fieldByName(QStringLiteral("QUANTIDADE"));
            // An order from Orders::create with three items holds 10, 11 and 12, which become 11,
            // 12 and 13.
            q->setValue(q->asFloat() + 1);
            m_items.post();
        }
    }

    void save()
    {
        data::Database *db = m_items.database();
        db->startTransaction();
        try {
            m_items.applyUpdates();
            db->commit();
        } catch (...) {
            // With the session ended, the rollback can fail too. Its error is swallowed so that
            // the `throw` below passes on the first one, which tells runKills whether the
            // connection was lost.
            try {
                db->rollback();
            } catch (...) {
            }
            throw;
        }
        // Reached only after a successful commit. On failure the cached changes stay, and a second
        // save on the same object sends them again.
        m_items.commitUpdates();
    }

private:
    data::Query m_items;
    data::UpdateSql m_updates;
};

// One kind of write and how to stop it.
struct Write
{
    // Also decides in runKills whether an editor is built and which result is expected.
    const char *name;
    bool released;  // the order is released before the write
    bool holdsItem; // stopped at the order's last item row, else at its sales order row
    // Only "save" uses the editor; the other writes need just the order's id.
    std::function<void(const QString &order, std::unique_ptr<ItemsEditor> &editor)> run;
};

} // namespace

KillFigures runKills(const QString &conninfo, int perWrite)
{
    KillFigures f;
    // Takes the highest item id, which is the last row in the order ItemsEditor reads them.
    const QString lockLastItem = QStringLiteral(
        "select 1 from korva_pcp.ordem_transferencia_item where id_ordem_transferencia = $1 "
        "order by id_ordem_transferencia_item desc limit 1 for update");
    const QString lockSalesOrder = QStringLiteral(
        "select 1 from korva_ven.pedido where id_ordem_transferencia = $1 for update");
    // Undo and cancel start from a released order, because only that has a sales order row to
    // lock; save and release start from a pending one.
    const std::vector<Write> writes{
        {"save", false, true,
         [](const QString &, std::unique_ptr<ItemsEditor> &editor) {
             editor->save();
         }},
        {"release", false, true, [](const QString &order, auto &) { callPackage(kRelease, order); }},
        {"undo", true, false, [](const QString &order, auto &) { callPackage(kUndo, order); }},
        {"cancel", true, false, [](const QString &order, auto &) { callPackage(kCancel, order); }},
    };

    Pg setup(conninfo), locker(conninfo), victim(conninfo);
    data::Database database;
    database.setAlias(frame::databaseAlias());
    // The data layer works on the victim's connection, so the process id handed to the killer is
    // that of the session doing the write.
    database.attach(victim.handle());

    for (const Write &w : writes) {
        const QString name = QString::fromLatin1(w.name);
        for (int i = 0; i < perWrite; ++i) {
            const QString order = Orders::create(setup, 3);
            if (w.released)
                setup.run(QStringLiteral("select korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia($1, 'PREPARO')"),
                          {order});
            // Taken after the preparing release, so it shows the order just as the write finds it.
            const QString before = Orders::fingerprint(setup, order);
            std::unique_ptr<ItemsEditor> editor;
            // The editor reads through the victim's session, so it must be ready before that
            // session is ended.
            if (name == QLatin1String("save"))
                editor = std::make_unique<ItemsEditor>(order);

            // A row lock lasts until its transaction ends; without `begin` it would be gone as
            // soon as the select finished.
            locker.run(QStringLiteral("begin"));
            locker.run(w.holdsItem ? lockLastItem : lockSalesOrder, {order});
            // The process id is asked for in each round, since a reconnect starts another server
            // process.
            std::thread killer = terminateWhenBlocked(conninfo, victim.pid());
            bool stopped = false;
            try {
                w.run(order, editor);
            } catch (const data::DatabaseError &e) {
                // Only a lost connection counts as stopped. Another database error is noted here
                // and then counted as missed.
                stopped = e.isConnectionLost();
                if (!stopped)
                    f.notes << name + QStringLiteral(": ") + e.message();
            }
            // The thread must be done before the commit: releasing the row first would let the
            // write go on and finish.
            killer.join();
            locker.run(QStringLiteral("commit"));
            ++f.kills;
            if (!stopped) {
                ++f.missed;
                f.notes << name + QStringLiteral(": the write was not stopped");
                // Leaves this order unchecked and gives the next round a new session.
                database.reconnect();
                continue;
            }

            const QString problem = Orders::problems(setup, order);
            // Read through the setup session, as the victim's is gone. The fingerprint shows a
            // change to this order, and the checks also find broken links between the tables.
            if (Orders::fingerprint(setup, order) != before || !problem.isEmpty()) {
                ++f.halfWritten;
                f.notes << name + QStringLiteral(" left something of itself: order ") + order + QLatin1Char(' ')
                               + problem;
            }

            // The user reconnects and does it again: once, and whole.
            try {
                database.reconnect();
                // The same editor is used, still holding its unsaved changes. If this fails, the
                // comparison below finds the old state and counts the retry as wrong.
                w.run(order, editor);
            } catch (const std::exception &e) {
                f.notes << name + QStringLiteral(" again failed: ") + QString::fromUtf8(e.what());
            }
            const QString after = Orders::fingerprint(setup, order);
            const QString situation = setup.value(
                QStringLiteral("select situacao from korva_pcp.ordem_transferencia where id_ordem_transferencia = $1"),
                {order});
            const QString quantities = setup.value(
                QStringLiteral("select string_agg(quantidade::int::text, ',' order by id_ordem_transferencia_item) "
                               "from korva_pcp.ordem_transferencia_item where id_ordem_transferencia = $1"),
                {order});
            // A save shows in the quantities: 10, 11 and 12 each raised once. The other writes
            // show in the order's status: L after release, P after undo, C after cancellation.
            const QString expected = name == QLatin1String("save")      ? QStringLiteral("11,12,13")
                                     : name == QLatin1String("release") ? QStringLiteral("L")
                                     : name == QLatin1String("undo")    ? QStringLiteral("P")
                                                                        : QStringLiteral("C");
            const QString got = name == QLatin1String("save") ? quantities : situation;
            // An unchanged fingerprint means that the repeated write did nothing, even if the
            // order raises no other complaint.
            if (got != expected || !Orders::problems(setup, order).isEmpty() || after == before) {
                ++f.wrongAfterRetry;
                f.notes << name + QStringLiteral(" again: order ") + order + QStringLiteral(" shows ") + got;
            }
        }
    }
    return f;
}
