/*
 * Exercises a query that keeps edits in memory until they are applied through the insert, update
 * and delete statements of an UpdateSql. Fields change the current record, post and deleteRecord
 * put the change in the cache, applyUpdates sends the cache to the server, and commitUpdates or
 * cancelUpdates ends the pending state. The query and the checks share one connection, so stored()
 * sees whatever has been sent, committed or not. The later tests cover refused applies, which must
 * leave no partial work, and the mode without a cache.
 */
#include "DataFixture.h"

#include <data/Abort.h>
#include <data/DatabaseError.h>
#include <data/Field.h>
#include <data/Messages.h>
#include <data/UpdateSql.h>

#include <functional>

using data::Abort;
using data::DatabaseError;
using data::Query;

namespace {

// Three stored items, a query over them with cached updates, and the update
// statements of the screens' kind (the modify statement finds the row by its
// old key, so the key itself can change).
class CachedUpdates : public DataFixture
{
protected:
    CachedUpdates()
    {
        db.exec(QStringLiteral("create table item (id int primary key, nome varchar(20), qtd numeric(10,3));"
                               "insert into item values (1, 'um', 1), (2, 'dois', 2), (3, 'tres', 3)"));
        upd.setInsertSql({QStringLiteral("insert into item (id, nome, qtd)"),
                          QStringLiteral("values (:ID, :NOME, :QTD)")});
        // An OLD_ parameter takes the field's old value and the others the current one: changing
        // key 1 to 10 sends id = 10 where id = 1.
        upd.setModifySql({QStringLiteral("update item set id = :ID, nome = :NOME, qtd = :QTD"),
                          QStringLiteral(" where id = :OLD_ID")});
        // Oracle accepts delete without from and PostgreSQL does not, so this text has to be
        // adapted before the server can run it.
        upd.setDeleteSql({QStringLiteral("delete item where id = :OLD_ID")});
        q = query({QStringLiteral("select id, nome, qtd from item order by id")});
        q->setCachedUpdates(true);
        q->setUpdateObject(&upd);
        q->open();
    }

    // Joins the whole table into one text in key order, so a single comparison catches a missing,
    // extra or renamed row.
    QString stored() { return db.scalar(QStringLiteral("select string_agg(id || ':' || nome, ',' order by id) from item")); }
    // Speaks of the record the query stands on at the time of the call, so a move in between
    // changes which row is read or written.
    data::Field *f(const char *name) { return q->fieldByName(QString::fromLatin1(name)); }

    // Changes row 1 (key and name), deletes row 2, appends row 4.
    void changeEverything()
    {
        q->first();
        f("ID")->setValue(10);
        f("NOME")->setValue(QStringLiteral("dez"));
        q->post();
        // Moves from the changed row to row 2, which the next line deletes.
        q->next();
        q->deleteRecord();
        q->append();
        f("ID")->setValue(4);
        f("NOME")->setValue(QStringLiteral("quatro"));
        f("QTD")->setValue(4.5);
        q->post();
    }

    // The save of the record editors: transaction, post, apply, hook, commit;
    // on failure roll back and let the failure go on.
    void save(const std::function<void()> &hook)
    {
        // A transaction already open is joined, and the commit or rollback below then ends that
        // one.
        if (!database.inTransaction())
            database.startTransaction();
        try {
            // Takes in a record still being edited. In the key test the record was posted before
            // the save, so the call must also do no harm when nothing is being edited.
            q->post();
            q->applyUpdates();
            // Runs with the statements already sent but not committed, so an exception from it
            // undoes them as well.
            hook();
            database.commit();
        } catch (...) {
            database.rollback();
            throw;
        }
        // Comes after the database commit and is not reached on failure: the changes stay cached,
        // and the old keys still match the rows on the server.
        q->commitUpdates();
    }

    // Declared before q, and so destroyed after it, because the query is given its address.
    data::UpdateSql upd;
    std::unique_ptr<Query> q;
};

} // namespace

TEST_F(CachedUpdates, ChangesReachTheServerOnlyWhenApplied)
{
    const QString before = QStringLiteral("1:um,2:dois,3:tres");
    changeEverything();
    EXPECT_TRUE(q->updatesPending());
    // Three rows read, one deleted and one appended.
    EXPECT_EQ(q->recordCount(), 3);
    EXPECT_EQ(stored(), before);

    q->first();
    EXPECT_EQ(f("ID")->oldValue().toInt(), 1);
    EXPECT_EQ(f("ID")->value().toInt(), 10);

    q->applyUpdates(); // no transaction open: one of its own
    EXPECT_FALSE(database.inTransaction());
    // Sorted as numbers, which puts 10 last.
    EXPECT_EQ(stored(), QStringLiteral("3:tres,4:quatro,10:dez"));
    // The column has three decimals, so 4.5 is stored as 4.500.
    EXPECT_EQ(db.scalar(QStringLiteral("select qtd from item where id = 4")), QStringLiteral("4.500"));
    EXPECT_TRUE(q->updatesPending()); // until the caller commits them
    // Had the caller rolled back, another apply would still need id 1 to find the row, so the old
    // value waits for commitUpdates.
    EXPECT_EQ(f("ID")->oldValue().toInt(), 1);

    q->commitUpdates();
    EXPECT_FALSE(q->updatesPending());
    EXPECT_EQ(f("ID")->oldValue().toInt(), 10);
    EXPECT_EQ(q->recordCount(), 3);
}

// A saved row is found by its new key and no longer by its old one, also
// when the rows were found by key between the post and the save.
TEST_F(CachedUpdates, ASavedRowIsFoundByItsNewKey)
{
    q->setKeyFields(QStringLiteral("ID"));
    q->first();
    f("ID")->setValue(10);
    q->post();
    // Makes the query look a row up by key while the change from 1 to 10 is still pending.
    EXPECT_EQ(q->refreshRow({3}), Query::RowRefresh::Updated);
    save([] {});

    // The query holds this row under 10 now, so key 1 must find nothing.
    EXPECT_EQ(q->refreshRow({1}), Query::RowRefresh::NotHeld);
    EXPECT_EQ(q->refreshRow({10}), Query::RowRefresh::Updated);
    EXPECT_EQ(q->recordCount(), 3);
    EXPECT_EQ(stored(), QStringLiteral("2:dois,3:tres,10:um"));
}

TEST_F(CachedUpdates, CancelUpdatesRestoresWhatWasRead)
{
    changeEverything();
    q->first();
    // Not posted, so cancelUpdates meets an open edit on top of a cached change, deletion and
    // insertion.
    f("NOME")->setValue(QStringLiteral("em edição"));
    q->cancelUpdates();
    EXPECT_EQ(q->state(), Query::Browse);
    EXPECT_FALSE(q->updatesPending());
    QStringList rows;
    for (q->first(); !q->eof(); q->next()) {
        rows << f("ID")->asString() + QLatin1Char(':') + f("NOME")->asString();
        EXPECT_EQ(f("NOME")->value(), f("NOME")->oldValue());
    }
    // Row 2 is back in its old place, row 4 is gone and key 10 is 1 again.
    EXPECT_EQ(rows.join(QLatin1Char(',')), QStringLiteral("1:um,2:dois,3:tres"));
    EXPECT_EQ(stored(), QStringLiteral("1:um,2:dois,3:tres"));
}

TEST_F(CachedUpdates, AFailedSaveLeavesNothingOnTheServer)
{
    // A row that vanished must give the worded DatabaseError, while the hook's Abort must come
    // through as itself; changedByOthers tells which catch below is the right one.
    const struct {
        const char *what;
        std::function<void(testsupport::TestDatabase &)> prepare; // before the save
        std::function<void()> hook;                    // inside the save, after the apply
        bool changedByOthers;
    } cases[] = {
        {"a row another user deleted", [](testsupport::TestDatabase &d) { d.exec(QStringLiteral("delete from item where id = 3")); },
         [] {}, true},
        {"a row another user changed the key of",
         [](testsupport::TestDatabase &d) { d.exec(QStringLiteral("update item set id = 30 where id = 3")); }, [] {}, true},
        {"a hook that aborts", [](testsupport::TestDatabase &) {}, [] { throw Abort(); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        db.exec(QStringLiteral("delete from item; insert into item values (1, 'um', 1), (2, 'dois', 2), (3, 'tres', 3)"));
        // Reads the restored rows again; the case before ended with its changes still cached.
        q->close();
        q->open();
        const QString before = stored();
        q->first();
        f("NOME")->setValue(QStringLiteral("UM")); // applied first: must be undone
        q->post();
        q->last();
        // Left in edit, since save posts it.
        f("NOME")->setValue(QStringLiteral("TRES"));
        // Done after the query has read row 3, so the save looks for a key the server no longer
        // has.
        c.prepare(db);
        // Taken after the other user's change, which must survive the rollback: for the first case
        // it is 1:um,2:dois.
        const QString expected = stored();
        try {
            save(c.hook);
            ADD_FAILURE() << "the save succeeded";
        } catch (const DatabaseError &e) {
            EXPECT_TRUE(c.changedByOthers) << e.message().toStdString();
            EXPECT_EQ(e.message(), data::Messages::recordChangedByOthers());
            // Pins the exact text the user reads, which the comparison with the constant alone
            // would not.
            EXPECT_EQ(e.message(), QStringLiteral("O registro foi alterado ou excluído por outro usuário. "
                                                  "Nenhuma alteração foi gravada."));
        } catch (const Abort &) {
            EXPECT_FALSE(c.changedByOthers);
        }
        EXPECT_FALSE(database.inTransaction());
        EXPECT_EQ(stored(), expected);
        EXPECT_NE(stored(), QString()) << before.toStdString();
        EXPECT_TRUE(q->updatesPending()); // still cached: the user may try again
    }
}

TEST_F(CachedUpdates, AnApplyOfItsOwnIsAtomicToo)
{
    q->first();
    f("NOME")->setValue(QStringLiteral("UM"));
    q->last();
    f("NOME")->setValue(QStringLiteral("TRES"));
    db.exec(QStringLiteral("delete from item where id = 3"));
    // Row 3 is still in edit, so the apply has to take that edit in to notice that the row is
    // gone.
    EXPECT_THROW(q->applyUpdates(), DatabaseError);
    EXPECT_FALSE(database.inTransaction());
    // The update of row 1 could have succeeded alone, but the refusal of row 3 undoes the whole
    // apply.
    EXPECT_EQ(stored(), QStringLiteral("1:um,2:dois"));
}

TEST_F(CachedUpdates, AnUpdateParameterThatNamesNoFieldIsAnError)
{
    upd.setModifySql({QStringLiteral("update item set nome = :NOME where id = :OLD_CODIGO")});
    f("NOME")->setValue(QStringLiteral("x"));
    try {
        q->applyUpdates();
        FAIL() << "applied";
    } catch (const DatabaseError &e) {
        // The message has to name the parameter, so whoever wrote the statement can find it.
        EXPECT_TRUE(e.message().contains(QStringLiteral("OLD_CODIGO")));
    }
    EXPECT_EQ(stored(), QStringLiteral("1:um,2:dois,3:tres"));
}

TEST_F(CachedUpdates, WithoutCachingPostAndDeleteApplyAtOnce)
{
    q->setCachedUpdates(false);
    q->first();
    f("NOME")->setValue(QStringLiteral("UM"));
    q->post();
    EXPECT_EQ(stored(), QStringLiteral("1:UM,2:dois,3:tres"));
    // The old value follows at once, without a commitUpdates.
    EXPECT_EQ(f("NOME")->oldValue(), QVariant(QStringLiteral("UM")));
    // The query still stands on row 1 after the post, so that is the row deleted.
    q->deleteRecord();
    EXPECT_EQ(stored(), QStringLiteral("2:dois,3:tres"));
    q->append();
    f("ID")->setValue(5);
    f("NOME")->setValue(QStringLiteral("cinco"));
    q->post();
    EXPECT_EQ(stored(), QStringLiteral("2:dois,3:tres,5:cinco"));
    EXPECT_FALSE(q->updatesPending());

    db.exec(QStringLiteral("delete from item where id = 2"));
    // The query still holds row 2, although the server has just lost it.
    q->first();
    f("NOME")->setValue(QStringLiteral("DOIS"));
    // An update that matches no row is an error here, not a quiet success.
    EXPECT_THROW(q->post(), DatabaseError);
    EXPECT_EQ(q->state(), Query::Edit); // the user's change is kept
    EXPECT_EQ(f("NOME")->asString(), QStringLiteral("DOIS"));
    q->cancel();
    EXPECT_THROW(q->deleteRecord(), DatabaseError);
    // The refused deletion leaves the row in the query, so rows 2, 3 and 5 are still counted.
    EXPECT_EQ(q->recordCount(), 3);
}
