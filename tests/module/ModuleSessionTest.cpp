/*
 * Checks how the module starts from a host's connection or its own, and what it takes over from
 * the session table. Most tests write rows to korva_session, call DBSync and look at the
 * parameters and the active language of the shared data module. DBSync uses up the rows it reads,
 * so each further sync sees only what was written since. The tests also cover what must stay
 * untouched: the host's connection, its session settings and the channels listened to.
 */
#include "ModuleFixture.h"

#include <frame/DataModule_Library.h>
#include <data/Field.h>
#include <data/Query.h>
#include <QDeadlineTimer>
#include <frame/DatabaseAlias.h>
#include <frame/GlobalFunctions.h>
#include <lookup/LookupDialogs.h>
#include <framework/CriteriaValue.h>
#include <transfer/TF_OrdemTransferencia.h>
#include <widgets/SpeedButton.h>

using frame::DataModule_Library;

namespace {

const QString kLanguage = QStringLiteral("*BDE*LANGUAGE");

// Valid only once DBSync or EnsureStarted has run, because the data module is reached through a
// global pointer.
data::Database &database()
{
    return DataModule_Library->Database1;
}

} // namespace

using ModuleSession = ModuleFixture;

TEST_F(ModuleSession, SessionRowsBecomeTheParameterListInOrderAndAreConsumed)
{
    // Written out of order on purpose: the parameter list must follow the number in the row, not
    // the order of insertion.
    writeSessionRow(QStringLiteral("*BDE*USER NAME"), 2, QStringLiteral("ot_admin"));
    writeSessionRow(kLanguage, 1, QStringLiteral("3"));
    // The marker is taken out wherever it stands, which leaves SERVERNAME as the name. The value
    // has equals signs of its own, so a lookup may split the parameter only at the first one.
    writeSessionRow(QStringLiteral("*BDE*SERVER*BDE*NAME"), 3, QStringLiteral("host=a dbname=b=c"));
    writeSessionRow(QStringLiteral("language"), 4, QStringLiteral("2")); // not a *BDE* row: left alone

    module::DBSync(db.connection());

    EXPECT_EQ(database().params(),
              (QStringList{QStringLiteral("LANGUAGE=3"), QStringLiteral("USER NAME=ot_admin"),
                           QStringLiteral("SERVERNAME=host=a dbname=b=c")}));
    EXPECT_EQ(database().paramValue(QStringLiteral("servername")), QStringLiteral("host=a dbname=b=c"));
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 3);
    // Of the four rows the three marked ones are gone.
    EXPECT_EQ(sessionRowCount(), 1);
}

TEST_F(ModuleSession, ALookupTakesTheLowerOrderWhateverTheCase)
{
    writeSessionRow(QStringLiteral("*BDE*language"), 2, QStringLiteral("3"));
    writeSessionRow(kLanguage, 1, QStringLiteral("2"));
    writeSessionRow(kLanguage, 3, QStringLiteral("3"));

    module::DBSync(db.connection());

    // Rows that differ only in case are all kept in the list; the lookup then settles on the one
    // with the lowest number, here the value 2.
    EXPECT_EQ(database().params().size(), 3);
    EXPECT_EQ(database().paramValue(QStringLiteral("Language")), QStringLiteral("2"));
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 2);
}

TEST_F(ModuleSession, LanguageFallsBackToPortuguese)
{
    // Neither a text that is no number nor a number without a language may stop the start-up. Each
    // pass uses up its row, so the next value stands alone.
    for (const QString &value : {QStringLiteral("abc"), QStringLiteral(""), QStringLiteral("9")}) {
        writeSessionRow(kLanguage, 1, value);
        module::DBSync(db.connection());
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 1) << value.toStdString();
    }
}

TEST_F(ModuleSession, ASecondSyncWithoutNewRowsEmptiesTheParameters)
{
    writeSessionRow(kLanguage, 1, QStringLiteral("3"));
    module::DBSync(db.connection());
    ASSERT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 3);

    // The row is gone since the first sync, so this one must clear the old parameters instead of
    // keeping them.
    module::DBSync(db.connection());
    EXPECT_TRUE(database().params().isEmpty());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 1);
}

TEST_F(ModuleSession, TheHostConnectionOutlivesTheModule)
{
    module::DBSync(db.connection());
    // Two queries through the module show that it really worked on the host's connection before it
    // is taken down.
    EXPECT_EQ(frame::NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_GT(frame::EmpresaAtual(), 0);
    module::LibExit();

    // The connection belongs to the host: LibExit may let go of it but not close it. The fixture
    // calls LibExit once more at the end.
    ASSERT_EQ(PQstatus(db.connection()), CONNECTION_OK);
    EXPECT_EQ(db.scalar(QStringLiteral("select 1")), QStringLiteral("1"));
}

// A host that connects anew hands the module its new connection: what the
// open screens listened to goes on, and they learn that announcements may
// have been missed meanwhile.
TEST_F(ModuleSession, WhatTheModuleListenedToGoesOnOnTheHostsNewConnection)
{
    const QString channel = QStringLiteral("korva_ordem_transferencia");
    module::DBSync(db.connection());
    ASSERT_TRUE(database().listen(channel));
    int resumed = 0;
    QStringList payloads;
    // Connected before the second sync, so the test also relies on the same Database object living
    // on with another connection under it.
    QObject::connect(&database(), &data::Database::listeningResumed, [&] { ++resumed; });
    QObject::connect(&database(), &data::Database::notified,
                     [&](const QString &, const QString &payload, int) { payloads << payload; });

    module::DBSync(db.connectAs({}));
    EXPECT_EQ(database().listenedChannels(), QStringList{channel});
    EXPECT_EQ(resumed, 1);

    // One limit of 20 seconds for both waits together.
    const QDeadlineTimer bound(20000);
    const QString listening = QStringLiteral("select count(*) from pg_stat_activity where datname = current_database()"
                                             " and query like 'LISTEN%'");
    // A notification reaches only sessions that already listen, so NOTIFY has to wait until the
    // new connection has run its LISTEN. The polling session shows its own select as latest
    // statement and is not counted.
    while (db.scalar(listening).toInt() == 0 && !bound.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    db.exec(QStringLiteral("NOTIFY korva_ordem_transferencia, 'depois'"));
    while (payloads.isEmpty() && !bound.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(payloads, QStringList{QStringLiteral("depois")});
    database().unlisten(channel);
}

TEST_F(ModuleSession, WithoutAHostConnectionTheModuleConnectsAndRunsItsAfterConnectSteps)
{
    // Read when the module starts, and removed right afterwards so that later tests don't inherit
    // them.
    qputenv("OT_SERVER_NAME", db.conninfo().toUtf8());
    qputenv("OT_ROLE", "KORVA_USER");
    module::EnsureStarted();
    qunsetenv("OT_SERVER_NAME");
    qunsetenv("OT_ROLE");
    QStringList params = database().params();
    // Changed before anything has connected. Company 4 below therefore shows that the steps after
    // connecting take the company from the parameters as they are at that moment.
    params.replaceInStrings(QStringLiteral("DEFAULT COMPANY=1"), QStringLiteral("DEFAULT COMPANY=4"));
    database().setParams(params);

    EXPECT_EQ(frame::EmpresaAtual(), 4); // the first query connects
    EXPECT_FALSE(database().isAttached());
    // Asks on the module's own connection, since the test's connection has another role and other
    // settings.
    PGresult *r = PQexec(database().handle(), "select current_user, current_setting('DateStyle')");
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "korva_user");
    EXPECT_STREQ(PQgetvalue(r, 0, 1), "SQL, DMY");
    PQclear(r);
}

TEST_F(ModuleSession, AdoptingLeavesTheHostsSessionAsTheHostSetIt)
{
    // Joins seven settings into one text, so a single comparison notices a change in any of them.
    const QString settings = QStringLiteral(
        "select current_setting('standard_conforming_strings') || '|' || current_setting('DateStyle') || '|' || "
        "current_setting('client_encoding') || '|' || current_setting('jit') || '|' || "
        "current_setting('plan_cache_mode') || '|' || current_setting('lc_numeric') || '|' || "
        "current_setting('TimeZone')");
    db.exec(QStringLiteral("set standard_conforming_strings = off; set DateStyle = 'ISO, MDY'; "
                           "set client_encoding = 'LATIN1'; set jit = on; set plan_cache_mode = auto; "
                           "set TimeZone = 'America/Sao_Paulo'"));
    // Read back rather than written out, because the server may report a value in another spelling
    // than it was set with.
    const QString hostChose = db.scalar(settings);
    module::DBSync(db.connection());
    EXPECT_EQ(db.scalar(settings), hostChose);

    // A quoted criteria value stays one text, backslash and all, under the
    // host's old standard_conforming_strings = off.
    data::Query q;
    q.setDatabaseName(frame::databaseAlias());
    // With standard_conforming_strings off, a backslash in a plain literal escapes the quote after
    // it. A wrongly quoted value could end early and let "or 1=1" count every order; the count of
    // 0 shows that it stayed one text.
    q.setSql({QStringLiteral("select count(*) N from KORVA_PCP.ORDEM_TRANSFERENCIA where MOTIVO_CANCELAMENTO = ")
              + framework::CriteriaValue::text(QStringLiteral("x\\' or 1=1 --"))});
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("N"))->asInteger(), 0);
    EXPECT_EQ(db.scalar(settings), hostChose);
}

TEST_F(ModuleSession, StartUpMakesTheLookupDialogs)
{
    module::DBSync(db.connection());
    EXPECT_NE(lookup::F_PesquisaGlobal, nullptr);
    EXPECT_NE(lookup::F_PesquisaGlobal2, nullptr);
    EXPECT_NE(lookup::F_PesquisaGlobal5, nullptr);
    EXPECT_NE(lookup::F_PesquisaGlobal5Report, nullptr);
    module::LibExit();
    // The global pointers must not dangle after the module is gone.
    EXPECT_EQ(lookup::F_PesquisaGlobal5, nullptr);
}

TEST_F(ModuleSession, TheSessionLanguageReachesTheWindowsAlsoThoseOpen)
{
    auto openList = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *list = qobject_cast<transfer::TF_OrdemTransferencia *>(w); list && list->isVisible())
                return list;
        // The cast gives both returns the same type, which the deduced return type of the lambda
        // requires.
        return static_cast<transfer::TF_OrdemTransferencia *>(nullptr);
    };
    writeSessionRow(kLanguage, 1, QStringLiteral("3"));
    module::DBSync(db.connection());
    module::Ex_F_OrdemTransferencia(false);
    transfer::TF_OrdemTransferencia *list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Transfer Order"));
    EXPECT_EQ(list->B_Novo()->text(), QStringLiteral("&New"));

    // The same window is checked through all three languages without being opened again, so the
    // texts have to change in place.
    writeSessionRow(kLanguage, 1, QStringLiteral("2"));
    module::DBSync(db.connection());
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Orden de Transferencia"));
    EXPECT_EQ(list->B_Novo()->text(), QStringLiteral("&Nuevo"));

    module::DBSync(db.connection()); // no rows: Portuguese
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Ordem de Transferência"));
    EXPECT_EQ(list->B_Novo()->text(), QStringLiteral("&Novo"));
}
