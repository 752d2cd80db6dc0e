/*
 * Drives the module's connection into a row lock held by a second PostgreSQL session and checks
 * that the wait ends in a DatabaseError with a fixed wording and no open transaction. The fixture
 * sets the bound before the first test statement, and the tests share one table whose single row
 * is both the thing locked and the thing counted. A server function that raises a chosen SQLSTATE
 * stands in for deadlocks and timeouts, and the keepalive options are read back from libpq, not
 * from the Database.
 */
#include "DataFixture.h"

#include <data/DatabaseError.h>
#include <data/Messages.h>
#include <data/Params.h>
#include <data/TransactionGuard.h>

#include <functional>

using data::Database;
using data::DatabaseError;

namespace {

void run(PGconn *conn, const char *sql)
{
    PGresult *r = PQexec(conn, sql);
    const ExecStatusType st = PQresultStatus(r);
    EXPECT_TRUE(st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) << sql << ": " << PQresultErrorMessage(r);
    // Comes after the check, since the error text belongs to the result and goes with it.
    PQclear(r);
}

QString option(PGconn *conn, const char *keyword)
{
    QString value;
    PQconninfoOption *options = PQconninfo(conn);
    // The array ends at an entry with a null keyword, and PQconninfo gives null for a null
    // connection, so both are tested.
    for (PQconninfoOption *o = options; o && o->keyword; ++o) {
        if (qstrcmp(o->keyword, keyword) == 0 && o->val)
            value = QString::fromUtf8(o->val);
    }
    PQconninfoFree(options);
    return value;
}

class BoundedWait : public DataFixture
{
protected:
    BoundedWait()
    {
        db.exec(QStringLiteral("create table espera (id int primary key, valor int not null);"
                               "insert into espera values (1, 0)"));
        // In milliseconds. The tests release the lock only after the write has returned, so each
        // refused write costs this wait.
        database.setLockTimeout(200);
    }

    // Reads over the same connection the Database has adopted, so an aborted transaction left open
    // there would make this fail too.
    QString stored() { return scalar(QStringLiteral("select valor from espera where id = 1")); }

    // Another session that took the row's lock and sits idle in its transaction.
    PGconn *freeze()
    {
        PGconn *other = db.connectAs({});
        run(other, "begin");
        // Takes the row lock without changing valor, so ending the transaction leaves the count at
        // 0.
        run(other, "select * from espera where id = 1 for update");
        return other;
    }
};

} // namespace

TEST_F(BoundedWait, AWriteThatMeetsAHeldLockIsRefusedInWordsWithNothingLeftOpen)
{
    // The first write opens its transaction through the guard, the second has none around it; both
    // must end the same way.
    const std::pair<const char *, std::function<void()>> writes[] = {
        {"a transaction of the module",
         [&] {
             data::TransactionGuard transaction(database);
             database.execute(QStringLiteral("update espera set valor = valor + 1 where id = 1"));
             transaction.commit();
         }},
        {"an anonymous block",
         [&] { database.execute(QStringLiteral("BEGIN update espera set valor = valor + 1 where id = 1; END;")); }},
    };
    for (const auto &[name, write] : writes) {
        SCOPED_TRACE(name);
        PGconn *frozen = freeze();
        try {
            write();
            ADD_FAILURE() << "the write did not meet the lock";
        } catch (const DatabaseError &e) {
            EXPECT_TRUE(e.isLockConflict());
            EXPECT_EQ(e.message(), data::Messages::lockConflict());
            // The server's own text stays readable beside the fixed wording.
            EXPECT_TRUE(e.primary().contains(QLatin1String("lock timeout"))) << e.primary().toStdString();
        }
        EXPECT_FALSE(database.inTransaction());
        // Asks libpq as well, so a transaction the object had forgotten but the session still held
        // would show.
        EXPECT_EQ(PQtransactionStatus(db.connection()), PQTRANS_IDLE);
        EXPECT_EQ(stored(), QStringLiteral("0"));

        run(frozen, "rollback"); // the same action, repeated, is done once
        write();
        // From 0 to 1: a 2 would mean the refused attempt had been kept as well.
        EXPECT_EQ(stored(), QStringLiteral("1"));
        // Back to 0, because the next case starts from the same expectations.
        db.exec(QStringLiteral("update espera set valor = 0"));
    }
}

TEST_F(BoundedWait, TheBoundIsTheTransactionsOwnAndTheSessionKeepsItsSetting)
{
    db.exec(QStringLiteral("set lock_timeout = '7s'")); // the host's own setting
    const QString show = QStringLiteral("select current_setting('lock_timeout') from dual");
    {
        data::TransactionGuard transaction(database);
        // The 200 ms of the fixture's constructor, as the server itself sees them inside the
        // transaction.
        EXPECT_EQ(database.execute(show).value(0, 0).toString(), QStringLiteral("200ms"));
        transaction.commit();
    }
    // With the guard's transaction over, the session's 7s are back; a bound set for the whole
    // session would still read 200ms.
    EXPECT_EQ(database.execute(show).value(0, 0).toString(), QStringLiteral("7s"));
    EXPECT_EQ(Database().lockTimeout(), Database::DefaultLockTimeoutMs);
}

TEST_F(BoundedWait, AnotherSessionInTheWayOrAStatementPastItsBoundIsWorded)
{
    // Raises whatever SQLSTATE it is given, so no real deadlock or timeout has to be arranged.
    db.exec(QStringLiteral("create function falha(estado text) returns int language plpgsql as $$"
                           " begin raise exception 'texto do servidor %', estado using errcode = estado; end $$"));
    const struct
    {
        const char *state;
        bool worded;
        bool tooLong = false;
    } cases[] = {
        {"55P03", true},  // lock_not_available
        {"40P01", true},  // deadlock_detected
        {"40001", true},  // serialization_failure
        {"P0001", false}, // a refusal the server words itself
        {"23505", false},
        {"57014", false, true}, // query_canceled: statement_timeout
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.state);
        const QString state = QString::fromLatin1(c.state);
        try {
            // The lambda is called on the spot, so the parameters are built inside the argument.
            database.execute(QStringLiteral("select falha(:ESTADO) from dual"), [&] {
                data::Params p;
                p.add(QStringLiteral("ESTADO"), state);
                return p;
            }());
            ADD_FAILURE() << "no error";
        } catch (const DatabaseError &e) {
            EXPECT_EQ(e.sqlState(), state);
            EXPECT_EQ(e.isLockConflict(), c.worded);
            EXPECT_EQ(e.message() == data::Messages::lockConflict(), c.worded) << e.message().toStdString();
            EXPECT_EQ(e.message() == data::Messages::statementTooLong(), c.tooLong) << e.message().toStdString();
            // Holds also where message() was replaced: for 40P01 the primary text is still "texto
            // do servidor 40P01".
            EXPECT_EQ(e.primary(), QStringLiteral("texto do servidor ") + state);
        }
    }
}

TEST_F(BoundedWait, AConnectionOfItsOwnNoticesADeadPeerUnlessItsServerNameSaysOtherwise)
{
    // With nothing said in the server name the idle time is 60; a keepalives_idle=5 written there
    // wins over it.
    const std::pair<QString, const char *> cases[] = {
        {db.conninfo(), "60"},
        {db.conninfo() + QStringLiteral(" keepalives_idle=5"), "5"},
    };
    for (const auto &[server, idle] : cases) {
        SCOPED_TRACE(idle);
        Database own;
        own.setParams({QStringLiteral("SERVER NAME=") + server});
        own.open();
        EXPECT_EQ(option(own.handle(), "keepalives"), QStringLiteral("1"));
        EXPECT_EQ(option(own.handle(), "keepalives_idle"), QString::fromLatin1(idle));
        EXPECT_EQ(option(own.handle(), "keepalives_interval"), QStringLiteral("10"));
        EXPECT_EQ(option(own.handle(), "keepalives_count"), QStringLiteral("6"));
    }
    // An adopted connection is the host's: its options stay as the host set them.
    EXPECT_EQ(option(db.connection(), "keepalives"), QString());
}
