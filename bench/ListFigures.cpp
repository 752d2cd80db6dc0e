#include "Figures.h"

#include "Report.h"
#include "ScreenTimings.h"
#include "ServerTimings.h"

namespace bench {

void listFigures(Bench &b)
{
    struct Period
    {
        const char *name;
        int days;
    };
    const Period periods[] = {{"30 days", 30}, {"one year", 365}, {"whole range", 0}};
    for (const Period &p : periods) {
        const ListStatement statement = listStatement(b.server, p.days);
        Samples page, first, full, serverFirst, serverAll, stockAll;
        ListTiming t;
        FetchTiming all;
        interleave(
            b.runs,
            [&] {
                t = b.screen->list(p.days);
                page.add(t.firstPageMs);
                first.add(t.firstPaintMs);
                full.add(t.fullLoadMs);
            },
            [&] {
                serverFirst.add(fetchFirst(b.server, statement, 100).ms);
                serverAll.add((all = fetchAll(b.server, statement)).ms);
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
    const FetchTiming text = fetchAll(b.server, listStatement(b.server, 0));
    Samples perRow, textPerRow;
    int rows = 0;
    interleave(
        b.runs, [&] { perRow.add(b.screen->bytesPerRow(0, &rows)); },
        [&] { textPerRow.add(text.rows ? double(text.textBytes) / text.rows : 0); });
    Report::section("memory (whole range, %d rows; resident set as the process holds it)", rows);
    Report::ratio("resident bytes per held list row", perRow, "B", "the row's values as text", textPerRow, 3);
}

void freshConnectionFigure(Bench &b)
{
    const ListStatement statement = listStatement(b.server, 30);
    Samples module, psql;
    interleave(
        b.runs,
        [&] {
            PGconn *fresh = connect(b.db);
            b.screen->attach(fresh);
            PQfinish(b.module);
            b.module = fresh;
            module.add(b.screen->list(30).firstPaintMs);
        },
        [&] {
            PGconn *fresh = connect(b.db);
            psql.add(fetchFirst(fresh, statement, 100).ms);
            PQfinish(fresh);
        });
    Report::section("list, 30 days, the first search on a fresh connection (connecting not counted)");
    Report::ratio("first screenful painted", module, "ms", "first 100 rows, cursor, fresh session", psql, 2);
}

void stallFigure(Bench &b)
{
    Samples stall;
    for (int i = 0; i < b.runs; ++i)
        stall.add(b.screen->longestStallAtEnd());
    Report::section("list, whole range loading in pages, Ctrl+End in the grid at once");
    Report::bound("longest gap of a 10 ms timer", stall, "ms", 100);
}

} // namespace bench
