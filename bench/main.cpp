// ot-bench: measures the transfer-order module on a database scaled to the
// group's volume (bench/generate.sql, bench/orders.sql) and prints each
// figure beside a reference (what the server takes for the same statement,
// fetched the way psql fetches it, or a plain Qt window), with min / median /
// max of --runs runs of each, the ratio of the medians and its target.
#include "Figures.h"
#include "Report.h"
#include "ScreenTimings.h"
#include "ServerTimings.h"
#include "StartupTimings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <functional>
#include <utility>

using namespace bench;

namespace bench {

void reportMessages(Bench &b, const char *figure)
{
    // Printed to stderr under the name of the figure being measured, so a message from the module
    // can be traced to it. It needs b.screen, which runBenchmark() sets before any group runs.
    for (const QString &text : b.screen->takeMessages())
        std::fprintf(stderr, "ot-bench: during %s the module said: %s\n", figure, text.toUtf8().constData());
}

} // namespace bench

namespace {

int runBenchmark(const QString &db, const QString &owner, const QString &withoutHistory, const QString &demo,
                 const QString &modulePath, int runs, const QStringList &only)
{
    // An empty list means every group. A name that matches no group selects nothing and is not
    // reported.
    const auto wanted = [&](const char *group) { return only.isEmpty() || only.contains(QLatin1String(group)); };
    Bench b;
    b.db = db;
    b.runs = runs;
    // b.server and b.stock reach the same database; only the first is given the text of
    // modulePlanSettings(), so figures can be compared with and without those settings.
    b.server = connect(db, modulePlanSettings("SET").constData());
    b.stock = connect(db);
    b.owner = connect(owner);
    b.withoutHistory = withoutHistory;
    b.module = connect(db);
    ScreenTimings screen(b.module);
    // b.screen points to a local object, so it is valid only until this function returns. The
    // groups below hold references to locals as well and are called within it.
    b.screen = &screen;

    Report::header(runs);
    const std::pair<const char *, std::function<void()>> groups[] = {
        {"list", [&] { listFigures(b); }},
        {"memory", [&] { memoryFigure(b); }},
        {"fresh", [&] { freshConnectionFigure(b); }},
        {"stall", [&] { stallFigure(b); }},
        {"export", [&] { exportFigure(b); }},
        {"editor", [&] { editorFigures(b); }},
        {"item", [&] { itemSaveFigure(b); }},
        {"actions", [&] { actionFigures(b); }},
        {"server", [&] { serverReleaseFigure(b); }},
        {"history", [&] { historyFigures(b); }},
        {"live", [&] { liveListFigure(b); }},
        {"startup", [&] { startupFigures(runs, demo, db, modulePath); }},
    };
    // The groups run in the order of the table, whatever order --only names them in.
    for (const auto &[group, figures] : groups)
        if (wanted(group))
            figures();

    for (PGconn *conn : {b.server, b.stock, b.owner})
        PQfinish(conn);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The program also serves as its own child process. These modes are handled before the
    // QApplication and the parser exist, because the parser does not know --child and would end
    // the process with an error. A missing argument gives exit code 2.
    if (argc >= 3 && QByteArray(argv[1]) == "--child") {
        if (QByteArray(argv[2]) == "text")
            return runTextChild();
        if (QByteArray(argv[2]) == "memory")
            return argc >= 4 ? runMemoryChild(QString::fromLocal8Bit(argv[3])) : 2;
        if (QByteArray(argv[2]) == "export")
            return argc >= 4 ? runExportChild(QString::fromLocal8Bit(argv[3])) : 2;
        // Any other word after --child leads here and needs two more arguments, one more than the
        // memory and export modes.
        return argc >= 5 ? runModuleChild(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4])) : 2;
    }
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Benchmark of the transfer-order module."));
    parser.addHelpOption();
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("The scaled database, as the module's user."),
                                QStringLiteral("conninfo"));
    const QCommandLineOption owner(QStringLiteral("owner"),
                                   QStringLiteral("The scaled database, as the owner of its objects."),
                                   QStringLiteral("conninfo"));
    const QCommandLineOption withoutHistory(
        QStringLiteral("without-history"),
        QStringLiteral("A copy of the scaled database without the history's triggers, as the owner of its objects."),
        QStringLiteral("conninfo"));
    const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("The demo database (start-up)."),
                                  QStringLiteral("conninfo"));
    const QCommandLineOption module(QStringLiteral("module"), QStringLiteral("The loadable module."),
                                    QStringLiteral("path"));
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("Runs per figure."), QStringLiteral("n"),
                                  QStringLiteral("5"));
    const QCommandLineOption only(QStringLiteral("only"), QStringLiteral("Only these groups of figures (comma-separated)."),
                                  QStringLiteral("groups"));
    parser.addOptions({db, owner, withoutHistory, demo, module, runs, only});
    parser.process(app);
    // Without --module the library is looked for beside the executable, not in the current
    // directory.
    const QString modulePath = parser.isSet(module)
        ? parser.value(module)
        : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libordemtransferencia.so"));
    try {
        // An option that was not given yields an empty string. For --only, SkipEmptyParts turns
        // that into an empty list, which selects all groups; without it the list would hold one
        // empty name and match none. A --runs value that is not a number converts to 0 and is
        // raised to 1.
        return runBenchmark(parser.value(db), parser.value(owner), parser.value(withoutHistory), parser.value(demo),
                            modulePath,
                            std::max(1, parser.value(runs).toInt()),
                            parser.value(only).split(QLatin1Char(','), Qt::SkipEmptyParts));
    } catch (const std::exception &e) {
        // An exception from any group ends the whole benchmark: the groups after it do not run,
        // and the exit code is 1.
        std::fprintf(stderr, "ot-bench: %s\n", e.what());
        return 1;
    }
}
