/*
 * Starts the ot-host program as a child process through ToolRun::run and judges it by its exit
 * code and by what it printed. Two of the tests clone a TestDatabase and pass its connection
 * string after --db; the other two need no server. A failure the host reports itself starts with
 * ot-host:, so the tests look for that prefix or for its absence.
 */
#include "ToolProcess.h"

#include <TestDatabase.h>

#include <gtest/gtest.h>

// --quit-after ends the host also when the time is up before the list's
// window exists (1 ms) or while the rows still arrive.
TEST(ReferenceHost, RunsTheModuleOnTheDemoDatabaseAndQuitsWhenTold)
{
    testsupport::TestDatabase db;
    for (const char *ms : {"500", "1"}) {
        SCOPED_TRACE(ms);
        const ToolRun r = ToolRun::run(QStringLiteral("ot-host"),
                                       {QStringLiteral("--db"), db.conninfo(QStringLiteral("ot_admin")),
                                        QStringLiteral("--language"), QStringLiteral("3"),
                                        QStringLiteral("--quit-after"), QString::fromLatin1(ms)});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("ot-host:"))) << r.err.toStdString();
    }
}

TEST(ReferenceHost, AConnectionFailureIsOneLineWithoutThePassword)
{
    // libpq takes a host that starts with a slash as a socket directory, so the connection fails
    // without any network.
    const ToolRun r = ToolRun::run(QStringLiteral("ot-host"),
                                   {QStringLiteral("--db"),
                                    QStringLiteral("host=/nonexistent/dir dbname=x user=u password=SegredoDoHost")});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("ot-host: cannot connect to the database: "))) << r.err.toStdString();
    // trimmed() drops the last line end, so a count of 0 means a single line.
    EXPECT_EQ(r.err.trimmed().count(QLatin1Char('\n')), 0);
    EXPECT_FALSE(r.err.contains(QStringLiteral("SegredoDoHost")));
}

TEST(ReferenceHost, AModuleThatCannotBeLoadedIsReported)
{
    testsupport::TestDatabase db;
    // The database can be reached here, which leaves the module path as the cause of the failure.
    const ToolRun r = ToolRun::run(QStringLiteral("ot-host"),
                                   {QStringLiteral("--db"), db.conninfo(), QStringLiteral("--module"),
                                    QStringLiteral("/nonexistent/libordemtransferencia.so")});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("ot-host: cannot load the module: "))) << r.err.toStdString();
}

TEST(ReferenceHost, HelpNeedsNoDisplay)
{
    for (const char *option : {"--help", "-h"}) {
        const ToolRun r = ToolRun::run(QStringLiteral("ot-host"), {QString::fromLatin1(option)}, {}, false);
        EXPECT_EQ(r.exitCode, 0) << option << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("--language"))) << r.out.toStdString();
    }
}
