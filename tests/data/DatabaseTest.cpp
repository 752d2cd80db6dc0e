/*
 * Checks the connection object of the data layer against a live server: its parameters and alias,
 * who owns and closes the handle, transactions, binding of values, prepared statements, the SQL
 * trace and recovery from a lost session. In the fixture's tests the Database has adopted the
 * connection of the test database, so db can look from outside at what database did, on the same
 * session. That sharing is what lets the tests count prepared statements, read session settings
 * and see that a handle outlives the object that borrowed it.
 */
#include "DataFixture.h"

#include <data/DatabaseError.h>
#include <data/Params.h>
#include <data/SqlTrace.h>
#include <data/TransactionGuard.h>

#include <QLoggingCategory>

#include <stdexcept>

using data::Database;
using data::DatabaseError;
using data::Params;

namespace {

// Adds nothing to DataFixture but a suite name; the two suites on parameters and aliases use no
// fixture, as they need no connection.
class DatabaseTest : public DataFixture
{
};

// The C++ type put in each QVariant matters, since the tests on binding and preparing depend on
// it.
Params params(std::initializer_list<std::pair<const char *, QVariant>> list)
{
    Params p;
    for (const auto &[name, value] : list)
        p.add(QString::fromLatin1(name), value);
    return p;
}

} // namespace

TEST(DatabaseParams, LookupIgnoresCaseTheFirstLineWinsAndTheValueKeepsEquals)
{
    Database d;
    // A line is split at its first equals sign, so SERVER NAME keeps "host=x port=5" whole, and of
    // the two user names ana is the one found.
    d.setParams({QStringLiteral("LANGUAGE=3"), QStringLiteral("User Name=ana"), QStringLiteral("user name=bob"),
                 QStringLiteral("SERVER NAME=host=x port=5"), QStringLiteral("EMPTY="), QStringLiteral("NOEQUALS")});
    // EMPTY and NOEQUALS both read as an empty value; hasParam is what tells them apart, as a line
    // without an equals sign counts as absent.
    const struct { const char *name; const char *value; bool present; } cases[] = {
        {"language", "3", true},
        {"USER NAME", "ana", true},
        {"server name", "host=x port=5", true},
        {"EMPTY", "", true},
        {"NOEQUALS", "", false},
        {"MISSING", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(d.paramValue(QString::fromLatin1(c.name)), QString::fromLatin1(c.value));
        EXPECT_EQ(d.hasParam(QString::fromLatin1(c.name)), c.present);
    }
}

TEST(DatabaseAlias, IsFoundInAnyCaseWhileTheDatabaseLives)
{
    {
        Database d;
        d.setAlias(QStringLiteral("Alias_Test"));
        EXPECT_EQ(Database::byAlias(QStringLiteral("ALIAS_TEST")), &d);
        EXPECT_EQ(Database::byAlias(QStringLiteral("alias_test")), &d);
    }
    // The destructor has to take the alias out of the register, or the lookup would hand back a
    // pointer to a dead object.
    EXPECT_EQ(Database::byAlias(QStringLiteral("Alias_Test")), nullptr);
}

TEST_F(DatabaseTest, AnAttachedHandleIsNeverClosedAndAttachingRunsNoAfterConnect)
{
    // The fixture has attached already; this makes room to attach again with the routine in place.
    database.detach();
    bool ran = false;
    database.setAfterConnect([&](Database &) { ran = true; });
    database.attach(db.connection());
    EXPECT_TRUE(database.isAttached());
    EXPECT_FALSE(ran);

    // The fixture names the database DATA_BASE here and registered it as Data_Base, so opening
    // also relies on the lookup ignoring case.
    auto q = query({QStringLiteral("select 1 as one from dual")});
    q->open();
    // Parameters are refused while a connection is in use; the same call is accepted after the
    // detach at the end.
    EXPECT_THROW(database.setParams({QStringLiteral("USER NAME=x")}), DatabaseError);

    database.close(); // closes the data sets, then only detaches
    EXPECT_FALSE(q->isOpen());
    EXPECT_FALSE(database.isConnected());
    // Asks libpq directly, because the Database has let go of the handle and can no longer tell.
    EXPECT_EQ(PQstatus(db.connection()), CONNECTION_OK);
    EXPECT_EQ(db.scalar(QStringLiteral("select 2")), QStringLiteral("2"));

    {
        Database other;
        // Two objects now know the one connection in turn, and the destruction of this one must
        // leave it usable.
        other.attach(db.connection());
        other.execute(QStringLiteral("select 1 from dual"));
    } // destroyed while attached
    EXPECT_EQ(db.scalar(QStringLiteral("select 3")), QStringLiteral("3"));

    database.attach(db.connection());
    database.detach();
    EXPECT_EQ(db.scalar(QStringLiteral("select 4")), QStringLiteral("4"));
    EXPECT_NO_THROW(database.setParams({QStringLiteral("USER NAME=x")}));
    EXPECT_FALSE(ran);
}

TEST_F(DatabaseTest, ConnectsByItselfFromItsParametersAndRunsTheAfterConnectRoutine)
{
    Database own;
    own.setAlias(QStringLiteral("Own_Db"));
    // The server name carries a whole libpq connection string, and the company line is there for
    // the routine below to read back.
    own.setParams({QStringLiteral("SERVER NAME=") + db.conninfo(), QStringLiteral("DEFAULT COMPANY=7")});
    int runs = 0;
    // Gets the database already connected, so it can run statements on it.
    own.setAfterConnect([&](Database &d) {
        ++runs;
        // The false makes the setting last for the session and not just the transaction, so the
        // query opened afterwards can read it.
        d.execute(QStringLiteral("select set_config('application_name', :NAME, false) from dual"),
                  params({{"NAME", QStringLiteral("empresa_") + d.paramValue(QStringLiteral("default company"))}}));
    });

    data::Query q; // a query on a closed database opens it
    q.setDatabaseName(QStringLiteral("own_db"));
    q.setSql({QStringLiteral("select current_setting('application_name') as app from dual")});
    q.open();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(own.isConnected());
    EXPECT_FALSE(own.isAttached());
    // The 7 comes from the DEFAULT COMPANY line; seeing it in the very query that caused the
    // connection shows that the routine ran before the query's own statement.
    EXPECT_EQ(q.fieldByName(QStringLiteral("APP"))->asString(), QStringLiteral("empresa_7"));

    // The query was opened through this database, so it is closed along with it.
    own.close();
    EXPECT_FALSE(q.isOpen());
    EXPECT_FALSE(own.isConnected());
    // Unlike an attached handle, this one was opened here and is given up on close.
    EXPECT_EQ(own.handle(), nullptr);
}

TEST_F(DatabaseTest, AFailedConnectOrAfterConnectLeavesTheDatabaseClosed)
{
    Database bad;
    // A socket directory that does not exist, so the failure does not depend on a running server
    // or on the network.
    bad.setParams({QStringLiteral("SERVER NAME=host=/nonexistent/socket-dir connect_timeout=1")});
    try {
        bad.open();
        FAIL() << "connected to nowhere";
    } catch (const DatabaseError &e) {
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_FALSE(bad.isConnected());

    Database refusing;
    refusing.setParams({QStringLiteral("SERVER NAME=") + db.conninfo()});
    refusing.setAfterConnect([](Database &) { throw std::runtime_error("refused"); });
    // The routine's exception arrives with its own type, and the connection that had already
    // succeeded is closed again.
    EXPECT_THROW(refusing.open(), std::runtime_error);
    EXPECT_FALSE(refusing.isConnected());
}

TEST_F(DatabaseTest, TransactionsCommitRollBackAndAFailedOneCannotCommit)
{
    db.exec(QStringLiteral("create table tx (id int primary key)"));
    EXPECT_FALSE(database.inTransaction());
    database.startTransaction();
    EXPECT_TRUE(database.inTransaction());
    // There is no nesting, and the refusal does not harm the open transaction, which takes the
    // next insert.
    EXPECT_THROW(database.startTransaction(), DatabaseError);
    database.execute(QStringLiteral("insert into tx values (1)"));
    database.rollback();
    EXPECT_FALSE(database.inTransaction());
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from tx")), QStringLiteral("0"));

    database.startTransaction();
    database.execute(QStringLiteral("insert into tx values (2)"));
    database.commit();
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from tx")), QStringLiteral("1"));

    database.startTransaction();
    database.execute(QStringLiteral("insert into tx values (3)"));
    // The key 2 is already stored, and in PostgreSQL this error spoils the whole transaction, the
    // 3 included.
    EXPECT_THROW(database.execute(QStringLiteral("insert into tx values (2)")), DatabaseError);
    // PostgreSQL answers the commit of a failed transaction with a rollback and no error, so the
    // caller would take the work for saved if this did not throw.
    EXPECT_THROW(database.commit(), DatabaseError); // the server rolled it back
    // The refused commit still ends the transaction, so no separate rollback is needed.
    EXPECT_FALSE(database.inTransaction());
    EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(id::text, ',') from tx")), QStringLiteral("2"));
}

// A unit of work under a guard: a commit keeps it, leaving the scope without
// one undoes it, and a transaction already open is the one the guard answers for.
TEST_F(DatabaseTest, ATransactionGuardKeepsOnlyCommittedWork)
{
    db.exec(QStringLiteral("create table tx (id int primary key)"));
    {
        data::TransactionGuard transaction(database);
        EXPECT_TRUE(database.inTransaction());
        database.execute(QStringLiteral("insert into tx values (1)"));
        transaction.commit();
    }
    {
        // No commit in this scope, so the guard's destructor undoes the 2.
        data::TransactionGuard transaction(database);
        database.execute(QStringLiteral("insert into tx values (2)"));
    }
    EXPECT_FALSE(database.inTransaction());

    database.startTransaction();
    database.execute(QStringLiteral("insert into tx values (3)"));
    {
        // Finds a transaction already open and takes it over, so its commit also keeps the 3
        // inserted before the guard existed.
        data::TransactionGuard transaction(database);
        database.execute(QStringLiteral("insert into tx values (4)"));
        transaction.commit();
    }
    // The guard's commit ended the transaction started by hand, so nobody else has to commit it.
    EXPECT_FALSE(database.inTransaction());

    {
        data::TransactionGuard transaction(database);
        database.execute(QStringLiteral("insert into tx values (5)"));
        EXPECT_THROW(database.execute(QStringLiteral("insert into tx values (1)")), DatabaseError);
        // The refused commit leaves the guard to be destroyed with nothing to keep, and the 5 is
        // lost.
        EXPECT_THROW(transaction.commit(), DatabaseError); // the server rolled it back
    }
    EXPECT_FALSE(database.inTransaction());
    // The 2 went with its scope and the 5 with the failed commit.
    EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(id::text, ',' order by id) from tx")), QStringLiteral("1,3,4"));
}

TEST_F(DatabaseTest, AnAnonymousBlockIsAtomic)
{
    db.exec(QStringLiteral("create table blk (id int primary key)"));
    // Fails only when a key collides; the same text is used further down with two free keys and
    // then succeeds.
    const QString failing = QStringLiteral("BEGIN\n  INSERT INTO blk VALUES (:A);\n  INSERT INTO blk VALUES (:B);\nEND;");

    // On its own: its own transaction.
    EXPECT_THROW(database.execute(failing, params({{"A", 1}, {"B", 1}})), DatabaseError);
    EXPECT_FALSE(database.inTransaction());
    // The first insert of 1 was fine on its own, but the second one takes it along.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from blk")), QStringLiteral("0"));

    // Inside an open transaction: undone alone, the transaction goes on.
    database.startTransaction();
    database.execute(QStringLiteral("insert into blk values (:ID)"), params({{"ID", 5}}));
    // The 6 goes in, then the 5 collides with the row inserted before the block. Both the 6 and
    // the error must be undone without touching that earlier row.
    EXPECT_THROW(database.execute(failing, params({{"A", 6}, {"B", 5}})), DatabaseError);
    EXPECT_TRUE(database.inTransaction());
    // Would be refused by the server if the failed block had left the transaction in its aborted
    // state.
    database.execute(failing, params({{"A", 7}, {"B", 8}}));
    database.commit();
    // The 6 is missing and the 5 from before the failed block is kept.
    EXPECT_EQ(db.scalar(QStringLiteral("select string_agg(id::text, ',' order by id) from blk")),
              QStringLiteral("5,7,8"));
}

TEST_F(DatabaseTest, AServerErrorCarriesTheServerReport)
{
    // Sets detail and code by hand, so each part of the report has a known value to compare.
    db.exec(QStringLiteral("create function falha() returns int language plpgsql as $$ begin "
                           "raise exception 'Sem estoque' using detail = 'linha 3', errcode = 'P0001'; end $$"));
    try {
        database.execute(QStringLiteral("select falha() from dual"));
        FAIL() << "no error";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("P0001"));
        EXPECT_EQ(e.primary(), QStringLiteral("Sem estoque"));
        EXPECT_EQ(e.detail(), QStringLiteral("linha 3"));
        // PL/pgSQL names the function that raised the error in the context.
        EXPECT_TRUE(e.context().contains(QStringLiteral("falha")));
        // The layout is libpq's own, with two spaces after the severity.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("ERROR:  Sem estoque\nDETAIL:  linha 3")));
        // libpq ends its messages with a line break, which must not reach the user.
        EXPECT_EQ(e.message(), e.message().trimmed());
        EXPECT_STREQ(e.what(), e.message().toUtf8().constData());
    }
}

TEST_F(DatabaseTest, ValuesAreBoundAsTheServerExpectsThem)
{
    db.exec(QStringLiteral("create table v (n numeric, t varchar(30), d timestamp(0))"));
    // The stored text is the point here: 0.1 must not arrive as its longer binary expansion, 12.50
    // keeps its last zero, true becomes 1 because the column is numeric, and a date without a time
    // is stored at midnight.
    const struct { const char *column; QVariant value; const char *stored; } cases[] = {
        {"t", QString(), "<null>"},
        {"t", QStringLiteral(""), "<null>"}, // Oracle's empty text is NULL
        {"t", QStringLiteral("São Paulo"), "São Paulo"},
        {"n", 0.1, "0.1"},
        {"n", 1e20, "100000000000000000000"},
        {"n", 12, "12"},
        {"n", -2.5, "-2.5"},
        {"n", QStringLiteral("12.50"), "12.50"},
        {"n", true, "1"},
        {"d", QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7)), "2024-02-29 13:45:07"},
        {"d", QDate(2024, 3, 1), "2024-03-01 00:00:00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString() + " into " + c.column);
        db.exec(QStringLiteral("delete from v"));
        // A column name cannot be a parameter, so it goes into the text, while the value is bound.
        database.execute(QStringLiteral("insert into v (%1) values (:VAL)").arg(QLatin1String(c.column)),
                         params({{"VAL", c.value}}));
        // The marker makes a null visible, so it cannot be mistaken for an empty text.
        EXPECT_EQ(db.scalar(QStringLiteral("select coalesce(%1::text, '<null>') from v").arg(QLatin1String(c.column))),
                  QString::fromUtf8(c.stored));
    }
    // A text key compared to a number column takes the column's type.
    db.exec(QStringLiteral("insert into v (n) values (12)"));
    // Numeric has no comparison with text, so a parameter declared as text would be refused by the
    // server.
    const auto r = database.execute(QStringLiteral("select count(*) as c from v where n = :K"),
                                    params({{"K", QStringLiteral("12")}}));
    EXPECT_EQ(r.value(0, 0).toInt(), 1);
}

TEST_F(DatabaseTest, AStatementIsPreparedOncePerTextAndParameterTypes)
{
    const QString sql = QStringLiteral("select :A as v from dual");
    // The view lists the statements of the current session, which works because db and database
    // share one. The text is the one the server received: the name became $1 and "from dual" is
    // gone.
    const QString count = QStringLiteral("select count(*) from pg_prepared_statements where statement = 'select $1 as v'");
    EXPECT_EQ(database.execute(sql, params({{"A", 1}})).value(0, 0).toString(), QStringLiteral("1"));
    EXPECT_EQ(database.execute(sql, params({{"A", QStringLiteral("x")}})).value(0, 0).toString(), QStringLiteral("x"));
    // The integer and the text went out under the same signature, so the second call reused the
    // first statement.
    EXPECT_EQ(db.scalar(count), QStringLiteral("1"));
    database.execute(sql, params({{"A", QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))}}));
    EXPECT_EQ(db.scalar(count), QStringLiteral("2")); // typed timestamp: another signature

    // Texts built anew each time (criteria) do not pile up on the session.
    for (int i = 0; i < 450; ++i)
        database.execute(QStringLiteral("select %1 as n from dual").arg(i));
    // Far fewer than the 450 may remain, which means older ones are released on the server as new
    // ones come.
    EXPECT_LE(db.scalar(QStringLiteral("select count(*) from pg_prepared_statements")).toInt(), 200);
    // Prepared before the 450 others, so it may have been released by now; it must run all the
    // same.
    EXPECT_EQ(database.execute(sql, params({{"A", 3}})).value(0, 0).toString(), QStringLiteral("3"));
}

TEST_F(DatabaseTest, TheTraceLogsStatementsWithValuesButNoPassword)
{
    qputenv("OT_SQL_TRACE", "1");
    testing::internal::CaptureStderr();
    database.execute(QStringLiteral("select :SENHA as s, :CODIGO as c from dual"),
                     params({{"SENHA", QStringLiteral("segredo123")}, {"CODIGO", QStringLiteral("abc")}}));
    const std::string log = testing::internal::GetCapturedStderr();
    qunsetenv("OT_SQL_TRACE");
    // The trace shows the text as sent, with numbered parameters and without dual.
    EXPECT_NE(log.find("select $1 as s, $2 as c"), std::string::npos) << log;
    // The values are listed under the names the caller used, since $2 alone would not tell which
    // parameter it was.
    EXPECT_NE(log.find("CODIGO='abc'"), std::string::npos) << log;
    EXPECT_NE(log.find("1 rows"), std::string::npos) << log;
    // The value bound to SENHA must stay out of the log, although the one of CODIGO is shown.
    EXPECT_EQ(log.find("segredo123"), std::string::npos) << log;

    testing::internal::CaptureStderr();
    database.execute(QStringLiteral("select 1 from dual"));
    // The variable is gone by now, so the switch has to be looked at again and not remembered from
    // the first statement.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string()); // off again
}

// The trace is the category ot.sql at debug level, so the host's message
// handler takes it: turned on by the environment switch or by the logging
// rules, and off without either.
TEST_F(DatabaseTest, TheTraceReachesTheMessageHandlerWhenItsCategoryIsOn)
{
    struct Case {
        const char *name;
        bool environment;
        const char *rules;
        bool logged;
    };
    // Each way of turning the trace on is tried without the other, and the last row shows that
    // another category's debug rule is not enough.
    const Case cases[] = {
        {"environment switch", true, "", true},
        {"logging rules", false, "ot.sql.debug=true", true},
        {"neither", false, "", false},
        {"rules turn only other categories on", false, "ot.other.debug=true", false},
    };
    struct Message {
        QtMsgType type;
        QString category, text;
    };
    // Static because the handler is a plain function pointer: its lambda cannot capture, but it
    // can reach a static local.
    static QList<Message> messages;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        if (c.environment)
            qputenv("OT_SQL_TRACE", "1");
        // Set for each case, so an empty text also clears whatever rules the case before had.
        QLoggingCategory::setFilterRules(QString::fromLatin1(c.rules));
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
                messages.append({type, QString::fromLatin1(context.category), text});
            });
        database.execute(QStringLiteral("select :CODIGO as c from dual"), params({{"CODIGO", QStringLiteral("abc")}}));
        // Handler, variable and rules are put back before the ASSERT below, which would otherwise
        // leave the test with them still changed.
        qInstallMessageHandler(previous);
        qunsetenv("OT_SQL_TRACE");
        QLoggingCategory::setFilterRules(QString());

        // Stops the test on a wrong count, because the checks that follow read the first message.
        ASSERT_EQ(messages.size(), c.logged ? 1 : 0);
        if (c.logged) {
            EXPECT_EQ(messages[0].type, QtDebugMsg);
            EXPECT_EQ(messages[0].category, QStringLiteral("ot.sql"));
            EXPECT_TRUE(messages[0].text.contains(QStringLiteral("select $1 as c"))) << messages[0].text.toStdString();
            EXPECT_TRUE(messages[0].text.contains(QStringLiteral("CODIGO='abc'"))) << messages[0].text.toStdString();
        }
    }
}

TEST_F(DatabaseTest, ACaptureTakesTheTraceInsteadOfStandardError)
{
    testing::internal::CaptureStderr();
    // Collects from its construction until stop(), with neither the variable nor a logging rule
    // set.
    data::SqlTraceCapture capture;
    database.execute(QStringLiteral("select :CODIGO as c from dual"), params({{"CODIGO", QStringLiteral("abc")}}));
    // A failing statement is recorded too, and the capture does not swallow its exception.
    EXPECT_THROW(database.execute(QStringLiteral("select 1 from nowhere")), DatabaseError);
    const QList<data::SqlTrace::Entry> entries = capture.stop();
    database.execute(QStringLiteral("select 2 from dual")); // after the capture: off again
    // Covers the captured statements as well as the one after: neither kind may leak to standard
    // error.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string());

    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].sql, QStringLiteral("select $1 as c"));
    EXPECT_TRUE(entries[0].params.join(QLatin1Char(' ')).contains(QStringLiteral("CODIGO='abc'")));
    EXPECT_EQ(entries[0].rows, 1);
    EXPECT_TRUE(entries[0].error.isEmpty());
    // The error text is what tells a failed entry from a good one, whose error is empty.
    EXPECT_FALSE(entries[1].error.isEmpty());
    EXPECT_TRUE(entries[1].text().startsWith(QStringLiteral("[sql "))) << entries[1].text().toStdString();
}

TEST_F(DatabaseTest, ALostConnectionIsToldUntilItIsReestablishedOnTheSameHandle)
{
    db.exec(QStringLiteral("create table lost (id int primary key)"));
    int reconnects = 0;
    // The settings of a session die with it, so this routine is where they are made again after a
    // reconnect.
    database.setAfterReconnect([&](Database &d) {
        ++reconnects;
        d.execute(QStringLiteral("select set_config('application_name', 'de_novo', false) from dual"));
    });
    PGconn *handle = db.connection();
    // Kept to prove later that a different server process answers.
    const int pid = PQbackendPID(handle);

    database.startTransaction();
    database.execute(QStringLiteral("insert into lost values (1)"));
    // Ends the server side alone; the client learns of it when it next uses the connection.
    db.terminateBackend(pid);

    // The statement that meets the loss, and every later one, says so in words
    // and tells that the transaction under way was not done.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            database.execute(QStringLiteral("insert into lost values (2)"));
            FAIL() << "ran on a lost connection";
        } catch (const DatabaseError &e) {
            EXPECT_TRUE(e.isConnectionLost());
            EXPECT_TRUE(e.interrupted());
            // libpq's own text for this speaks of the server closing the connection, so the word
            // must not show through the layer's wording.
            EXPECT_FALSE(e.message().contains(QStringLiteral("server")));
        }
    }
    // The transaction died with the session: a commit must not pass for done.
    EXPECT_TRUE(database.inTransaction());
    EXPECT_THROW(database.commit(), DatabaseError);
    // The failed commit closes the matter, and reconnecting starts without a transaction.
    EXPECT_FALSE(database.inTransaction());

    database.reconnect();
    // Whoever else holds this pointer can go on using it: the session behind it is new, but the
    // handle is the same.
    EXPECT_EQ(database.handle(), handle);
    EXPECT_EQ(PQstatus(handle), CONNECTION_OK);
    EXPECT_NE(PQbackendPID(handle), pid);
    // One loss, one run of the routine, however many statements had failed in between.
    EXPECT_EQ(reconnects, 1);
    EXPECT_FALSE(database.inTransaction());
    // A new session would not have this name by itself, so the value shows that the routine worked
    // on the restored connection.
    EXPECT_EQ(database.execute(QStringLiteral("select current_setting('application_name') app from dual"))
                  .value(0, 0)
                  .toString(),
              QStringLiteral("de_novo"));
    // The 1 was never committed and both attempts at the 2 failed; reconnecting must not run any
    // of them again.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from lost")), QStringLiteral("0"));

    database.reconnect(); // a live connection is left alone
    EXPECT_EQ(reconnects, 1);
}
