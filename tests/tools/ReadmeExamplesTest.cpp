// The README's commands that run against the private cluster work as printed,
// from a fresh shell (no PG* variables), whoever runs them: only the cluster's
// socket and the database are this test's own.
#include <TestDatabase.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The README's example lines that run a program of the build.
QStringList buildCommands()
{
    QFile readme(QStringLiteral(OT_SOURCE_DIR "/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    QStringList commands;
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("    ")) && line.contains(QLatin1String("build/bin/"))
            && line.contains(QLatin1String(".pg/run")))
            commands << line.trimmed();
    }
    return commands;
}

} // namespace

TEST(ReadmeExamples, RunAsPrintedFromAFreshShell)
{
    testsupport::TestDatabase db;
    const testsupport::TestCluster &cluster = testsupport::TestCluster::get();
    const QStringList commands = buildCommands();
    ASSERT_FALSE(commands.isEmpty());
    for (QString command : commands) {
        SCOPED_TRACE(command.toStdString());
        command.replace(QLatin1String("build/bin/"), QStringLiteral(OT_BIN_DIR "/"));
        command.replace(QLatin1String("$PWD/.pg/run"), cluster.host);
        command.replace(QRegularExpression(QStringLiteral("dbname=\\w+")), QStringLiteral("dbname=") + db.name());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &name : env.keys())
            if (name.startsWith(QLatin1String("PG")))
                env.remove(name);
        QProcess shell;
        shell.setProcessEnvironment(env);
        shell.start(QStringLiteral("bash"), {QStringLiteral("-c"), command});
        ASSERT_TRUE(shell.waitForFinished(60000));
        const QString err = QString::fromUtf8(shell.readAllStandardError());
        EXPECT_EQ(shell.exitCode(), 0) << err.toStdString();
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
        EXPECT_FALSE(shell.readAllStandardOutput().isEmpty());
    }
}
