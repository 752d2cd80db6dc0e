/*
 * Measures start-up by running this same program again as a child process and waiting for its
 * "painted" line. startupFigures alternates a child that opens the module's list with one that
 * shows a plain text window, for each of two databases. In both children a PaintProbe calls
 * reportPaintedAndEnd, which prints the processor time used and ends the process; startup reads
 * that line and takes the elapsed time from outside.
 */
#include "StartupTimings.h"

#include "Figures.h"
#include "PaintProbe.h"
#include "Report.h"
#include "Stats.h"
#include "TextWindow.h"

#include "../host/ModuleLibrary.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>
#include <functional>
#include <libpq-fe.h>
#include <sys/resource.h>
#include <unistd.h>

namespace bench {

namespace {

// Adds user and system time, each converted to milliseconds: 1 s and 250000 µs give 1250.0.
void reportPaintedAndEnd()
{
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    std::printf("painted %.1f\n", ms(used.ru_utime) + ms(used.ru_stime));
    // _exit skips the flushing of stdio buffers, so without this the line could be lost when
    // stdout is a pipe. It also skips destructors and exit handlers, so closing down costs the
    // measurement nothing.
    std::fflush(stdout);
    _exit(0);
}

} // namespace

Startup startup(const QString &program, const QStringList &arguments)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(program, arguments);
    QByteArray output;
    // The 30 seconds limit each wait for output, not the whole run. Output can arrive in pieces,
    // so reading goes on until the line is complete and its number is not cut short.
    while (child.waitForReadyRead(30000)) {
        output += child.readAll();
        if (output.contains("painted") && output.endsWith('\n'))
            break;
    }
    Startup s;
    // Taken before waiting for the child to finish, so its ending is not counted.
    s.ms = ms(timer);
    const qsizetype at = output.indexOf("painted ");
    if (at >= 0)
        s.processorMs = output.mid(at + 8).trimmed().split('\n').value(0).toDouble();
    // The number follows the 8 characters of "painted ", so "painted 412.5" gives 412.5. Without
    // that word processorMs stays 0.
    child.waitForFinished(5000);
    return s;
}

int runModuleChild(const QString &conninfo, const QString &modulePath)
{
    // QApplication keeps references to argc and argv, so both must live as long as app does.
    int argc = 1;
    char name[] = "ot-bench";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    // Set up before the list is opened, so that its first painting with rows is seen.
    PaintProbe probe([](QObject *o) { return PaintProbe::gridWithRows(o, "cxGridPrincipalDBTableView"); },
                     &reportPaintedAndEnd);

    PGconn *conn = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK)
        return 1;
    const char *rows[][3] = {{"*BDE*LANGUAGE", "1", "1"},
                             {"*BDE*DEFAULT COMPANY", "2", "1"},
                             {"*BDE*USER NAME", "3", PQuser(conn)}};
    for (const auto &row : rows)
        PQclear(PQexecParams(conn, "insert into korva.korva_session (name, n_value, c_value) values ($1, $2, $3)", 3,
                             nullptr, row, nullptr, nullptr, 0));
    ModuleLibrary module;
    QString error;
    if (!module.load(modulePath, &error))
        return 1;
    module.DBSync(nullptr, conn, nullptr);
    module.Ex_F_OrdemTransferencia(nullptr, 0);
    // The list is opened modeless, so the event loop has to run for it to paint; the probe's
    // callback then ends the process from inside exec.
    return app.exec();
}

int runTextChild()
{
    int argc = 1;
    char name[] = "ot-bench";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    PaintProbe probe([](QObject *o) { return PaintProbe::gridWithRows(o, TextWindow::GridName); },
                     &reportPaintedAndEnd);
    // The list's first page: 100 rows of its 12 columns.
    TextWindow window(QSize(1016, 560), 100, 12, 10);
    window.show();
    return app.exec();
}

void startupFigures(int runs, const QString &demo, const QString &db, const QString &modulePath)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString child = QStringLiteral("--child");
    const QStringList text = {child, QStringLiteral("text")};
    struct Database
    {
        const char *name;
        QString conninfo;
    };
    // The text window needs no database but is measured anew for each one, so its samples come
    // from the same moments as the module's.
    for (const Database &d : {Database{"the demo database", demo}, Database{"the scaled database", db}}) {
        Samples module, reference, moduleProcessor, referenceProcessor, waited;
        interleave(
            runs,
            [&] {
                const Startup s = startup(self, {child, QStringLiteral("module"), d.conninfo, modulePath});
                module.add(s.ms);
                moduleProcessor.add(s.processorMs);
                // Elapsed time less processor time: 400 ms with 250 ms of processor time leaves
                // 150 ms of waiting.
                waited.add(s.ms - s.processorMs);
            },
            [&] {
                const Startup s = startup(self, text);
                reference.add(s.ms);
                referenceProcessor.add(s.processorMs);
            });
        Report::section("start-up on %s (process start to the list's rows painted)", d.name);
        Report::ratio("start-up", module, "ms", "a Qt window painting as much text", reference, 1.5);
        Report::compare("  of it, processor time", moduleProcessor, "ms", "the text window's processor time",
                        referenceProcessor);
        Report::compare("  of it, waiting for the server", waited, "ms", "the text window's start-up",
                        reference);
    }
}

} // namespace bench
