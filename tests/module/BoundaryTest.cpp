// No exception crosses the exports: run under a host that catches nothing.
#include <TestDatabase.h>

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What is left of one run of the host: how it ended and all it printed.
struct HostRun
{
    // Stays -1 when the host was ended by a signal, so a crash can't be mistaken for a normal exit
    // with status 0.
    int exitCode = -1;
    QString out, err;
};

// With a display, the offscreen platform stands for it; without one, the
// host may still name an X display that nothing answers on.
HostRun runBareHost(const QStringList &arguments, bool display = true, const QString &deadDisplay = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (display) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        // The child inherits the environment of the test run, so each variable that could lead Qt
        // to a display is taken out.
        for (const QString &name : {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"),
                                    QStringLiteral("WAYLAND_DISPLAY")})
            env.remove(name);
        // Comes after the loop, which would otherwise remove the name again.
        if (!deadDisplay.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), deadDisplay);
    }
    // Static, so that all runs share one directory and it lasts until the test program ends.
    static QTemporaryDir runtimeDir;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    // Without a host connection the module connects by itself; this address makes that attempt
    // fail quickly instead of reaching a real server.
    env.insert(QStringLiteral("OT_SERVER_NAME"), QStringLiteral("host=/nonexistent/socket-dir connect_timeout=1"));
    p.setProcessEnvironment(env);
    // The host expects the module's path as its first argument and the mode as its second.
    p.start(QStringLiteral(OT_BARE_HOST), QStringList{QStringLiteral(OT_MODULE_LIBRARY)} + arguments);
    p.waitForFinished(120000);
    HostRun r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

TEST(ModuleBoundary, EveryFailureReachesTheUserAndTheHostGoesOn)
{
    // The cluster's postgres database has none of the module's tables, so the start-up query on
    // korva_session fails although the connection is good.
    const QString bareDatabase = testsupport::TestCluster::get().conninfo(QStringLiteral("postgres"));
    const HostRun r = runBareHost({QStringLiteral("windows"), bareDatabase});
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    // Fragments in the order they must appear. A window line precedes the status of its call,
    // because the window is read and closed before the call returns. The modal open is listed
    // without a number, so its status is left free.
    const QStringList expected{
        QStringLiteral("window: A conexão recebida não está aberta."),
        QStringLiteral("DBSync(null) = 1"),
        QStringLiteral("window: A conexão recebida não está aberta."),
        QStringLiteral("DBSync(closed) = 1"),
        QStringLiteral("korva.korva_session\" does not exist"),
        QStringLiteral("DBSync(bare database) = 1"),
        QStringLiteral("Ex_F_OrdemTransferencia(modal) = "),
        QStringLiteral("LibExit = 0"),
        QStringLiteral("LibExit(again) = 0"),
        QStringLiteral("host: went on to the end"),
    };
    qsizetype from = 0;
    for (const QString &line : expected) {
        const qsizetype at = r.out.indexOf(line, from);
        EXPECT_GE(at, 0) << "missing, in order: " << line.toStdString() << "\n" << r.out.toStdString();
        // The next search starts at this match. Once "DBSync(null) = 1" is found, the first window
        // line lies behind, so the repeated text has to match a second window. A missing line
        // leaves the position alone and the rest is still checked.
        if (at >= 0)
            from = at;
    }
}

TEST(ModuleBoundary, WithoutWindowsAFailureIsALineOnStandardError)
{
    const HostRun r = runBareHost({QStringLiteral("console")});
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("DBSync(null) = 1"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Ex_F_OrdemTransferencia(modeless) = 1")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("host: went on to the end")));
    // Keeps just the module's own lines, since Qt and other libraries may write to standard error
    // too.
    const QStringList lines = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QStringLiteral("ordemtransferencia: "));
    // The two DBSync calls and the open fail; neither LibExit adds a line. The exact count also
    // guards the indexes below.
    ASSERT_EQ(lines.size(), 3) << r.err.toStdString(); // one per failed call
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("ordemtransferencia: DBSync: O módulo precisa de uma aplicação")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("ordemtransferencia: Ex_F_OrdemTransferencia: ")));
}

TEST(ModuleBoundary, WithoutADisplayTheExportsFailAndTheHostGoesOn)
{
    // No display at all, and an X display nothing answers on.
    for (const QString &display : {QString(), QStringLiteral(":97")}) {
        SCOPED_TRACE(display.toStdString());
        const HostRun r = runBareHost({QStringLiteral("none")}, false, display);
        ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("DBSync(null) = 1"))) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("Ex_F_OrdemTransferencia(modeless) = 1")));
        EXPECT_TRUE(r.out.contains(QStringLiteral("host: went on to the end")));
        const QStringList lines =
            r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QStringLiteral("ordemtransferencia: "));
        // A lower bound is enough here, as only the first line is read.
        ASSERT_GE(lines.size(), 2) << r.err.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("ordemtransferencia: DBSync: O módulo precisa de uma tela")))
            << r.err.toStdString();
    }
}
