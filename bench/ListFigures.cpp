/*
 * Measures the order list: time to its first rows and to all of them, memory per row, the first
 * search on a new connection, and how long the event loop is blocked while rows load. Its
 * references are the list's own statement run directly on the server's connections. Memory is
 * taken in child processes that print their result on one line. freshConnectionFigure also
 * replaces the module's connection in the shared Bench, so figures run later use the new one.
 */
#include "Figures.h"

#include "Report.h"
#include "ScreenTimings.h"
#include "ServerTimings.h"

#include <QApplication>
#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <stdexcept>

namespace bench {

void listFigures(Bench &b)
{
    struct Period
    {
        const char *name;
        int days;
    };
    // Zero days means no limit on dates: setPeriod unticks the period for it.
    const Period periods[] = {{"30 days", 30}, {"one year", 365}, {"whole range", 0}};
    for (const Period &p : periods) {
        const ListStatement statement = listStatement(b.server, p.days);
        Samples page, first, full, serverFirst, serverAll, stockAll;
        ListTiming t;
        FetchTiming all;
        interleave(
            b.runs,
            [&] {
                // One search yields three times counted from the same click, so the references
                // below share the same run of the list.
                t = b.screen->list(p.days);
                page.add(t.firstPageMs);
                first.add(t.firstPaintMs);
                full.add(t.fullLoadMs);
            },
            [&] {
                serverFirst.add(fetchFirst(b.server, statement, 100).ms);
                // The assignment keeps the last fetch for the heading's bytes per row while its
                // time goes into the samples.
                serverAll.add((all = fetchAll(b.server, statement)).ms);
                // The stock session is compared for 30 days alone; for the other periods stockAll
                // stays empty and is not read.
                if (p.days == 30)
                    stockAll.add(fetchAll(b.stock, statement).ms);
            });
        Report::section("list, %s (%d rows; %.0f bytes of text per row; first page held after %.1f ms, median)",
                        p.name, t.rows, all.rows ? double(all.textBytes) / all.rows : 0.0, page.median());
        Report::ratio("first screenful painted", first, "ms", "first 100 rows through a cursor", serverFirst, 2);
        if (p.days == 30) {
            Report::ratio("first screenful painted", first, "ms", "every row, settings and indexes", serverAll, 1.2);
            Report::ratio("first screenful painted", first, "ms", "every row, stock session (JIT on)", stockAll, 0.3);
        }
        Report::ratio("every row held and painted", full, "ms", "every row, settings and indexes", serverAll, 1.3);
    }
}

void memoryFigure(Bench &b)
{
    // Fetched once, as it is a size and not a time; each reference sample repeats the same value.
    // 12,000,000 bytes in 60,000 rows are 200 B per row, and the target of 3 allows 600 B held.
    const FetchTiming text = fetchAll(b.server, listStatement(b.server, 0));
    Samples perRow, textPerRow;
    int rows = 0;
    interleave(
        b.runs,
        [&] {
            // A process of its own each time: heap that an earlier list freed
            // and the process kept would hold the rows at no cost.
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--child"), QStringLiteral("memory"), b.db});
            // The child gets two minutes to load the whole range.
            if (!child.waitForFinished(120000) || child.exitCode() != 0)
                throw std::runtime_error("the memory child failed: " + child.readAllStandardError().toStdString());
            const QList<QByteArray> out = child.readAllStandardOutput().trimmed().split(' ');
            // value() gives an empty array for a missing field, which converts to 0, where at()
            // would be out of range.
            perRow.add(out.value(0).toDouble());
            rows = out.value(1).toInt();
        },
        [&] { textPerRow.add(text.rows ? double(text.textBytes) / text.rows : 0); });
    Report::section("memory (whole range, %d rows; resident set as the process holds it)", rows);
    Report::ratio("resident bytes per held list row", perRow, "B", "the row's values as text", textPerRow, 3);
}

// The child's side: loads the whole range once and prints the bytes per row and the rows, in the
// order memoryFigure reads them.
int runMemoryChild(const QString &conninfo)
{
    int argc = 1;
    char name[] = "ot-bench";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    PGconn *conn = connect(conninfo);
    int rows = 0;
    double perRow = 0;
    {
        // Scoped so that the screens are gone before their connection is closed.
        ScreenTimings screen(conn);
        perRow = screen.bytesPerRow(0, &rows);
    }
    PQfinish(conn);
    std::printf("%.1f %d\n", perRow, rows);
    return 0;
}

void freshConnectionFigure(Bench &b)
{
    const ListStatement statement = listStatement(b.server, 30);
    // Only the fetch is timed: connecting and closing stay outside the returned value.
    const auto firstPageFresh = [&](const char *settings) {
        PGconn *fresh = connect(b.db, settings);
        const double elapsed = fetchFirst(fresh, statement, 100).ms;
        PQfinish(fresh);
        return elapsed;
    };
    Samples module, psql, psqlNoJit;
    int rows = 0;
    interleave(
        b.runs,
        [&] {
            PGconn *fresh = connect(b.db);
            // The screens move to the new connection before the old one is closed, as they would
            // otherwise hold a closed one. b.module follows, because references and later figures
            // run on it.
            b.screen->attach(fresh);
            PQfinish(b.module);
            b.module = fresh;
            const ListTiming t = b.screen->list(30);
            module.add(t.firstPaintMs);
            rows = t.rows;
        },
        [&] {
            psql.add(firstPageFresh(nullptr));
            psqlNoJit.add(firstPageFresh("SET jit = off"));
        });
    Report::section("list, 30 days (%d rows), the first search on a fresh connection (connecting not counted)", rows);
    Report::ratio("first screenful painted", module, "ms", "first 100 rows, cursor, fresh session", psql, 2);
    Report::ratio("first screenful painted", module, "ms", "the same, fresh session, JIT off", psqlNoJit, 2);
}

void stallFigure(Bench &b)
{
    // Both are gaps between ticks of a 10 ms timer, so even an idle event loop gives about 10 ms,
    // not 0.
    Samples paging, atEnd;
    interleave(
        b.runs, [&] { atEnd.add(b.screen->longestStall(true)); }, [&] { paging.add(b.screen->longestStall(false)); });
    Report::section("list, whole range loading in pages: the longest gap of a 10 ms timer until every row is held");
    Report::bound("Ctrl+End in the grid at once", atEnd, "ms", 100);
    Report::bound("no key pressed (paging alone)", paging, "ms", 100);
}

} // namespace bench
