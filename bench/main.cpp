// ot-bench: measures the transfer-order module on a database scaled to the
// group's volume (bench/generate.sql) and prints each figure beside what the
// server takes for the same statement, fetched the way psql fetches it, with
// the ratio and its target. Medians of --runs runs.
#include "ScreenTimings.h"
#include "ServerTimings.h"
#include "StartupTimings.h"
#include "Stats.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <cstdio>
#include <exception>
#include <functional>
#include <libpq-fe.h>

using namespace bench;

namespace {

PGconn *connect(const QString &conninfo, const char *settings)
{
    PGconn *conn = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK)
        throw std::runtime_error(PQerrorMessage(conn));
    if (settings)
        run(conn, settings);
    return conn;
}

double medianOf(int runs, const std::function<double()> &measure)
{
    std::vector<double> values;
    for (int i = 0; i < runs; ++i)
        values.push_back(measure());
    return median(values);
}

// The first column of the first row as a whole number; 0 without a row.
int firstNumber(PGconn *conn, const char *sql)
{
    PGresult *r = PQexec(conn, sql);
    const int value = PQntuples(r) ? QByteArray(PQgetvalue(r, 0, 0)).toInt() : 0;
    PQclear(r);
    return value;
}

void row(const char *what, double module, const char *unit, const char *against, double reference,
         const char *target = "")
{
    std::printf("%-38s %10.1f %-3s %-34s %10.1f %-3s %6.2fx  %s\n", what, module, unit, against, reference, unit,
                reference > 0 ? module / reference : 0.0, target);
}

int runBenchmark(const QString &db, const QString &demo, const QString &modulePath, int runs)
{
    const char *tuned = "SET jit = off; SET plan_cache_mode = force_custom_plan";
    PGconn *server = connect(db, tuned);
    PGconn *stock = connect(db, nullptr);
    PGconn *moduleConn = connect(db, nullptr);

    struct Period
    {
        const char *name;
        int days;
    };
    const Period periods[] = {{"30 days", 30}, {"one year", 365}, {"whole range", 0}};

    std::printf("ot-bench: medians of %d runs; company 1, every situation\n\n", runs);
    std::printf("%-38s %14s %-34s %14s %7s  %s\n", "What", "module", "psql (same statement)", "", "ratio",
                "target");

    ScreenTimings screen(moduleConn);
    for (const Period &p : periods) {
        const ListStatement statement = listStatement(server, p.days);
        FetchTiming all;
        const double serverAll = medianOf(runs, [&] { return (all = fetchAll(server, statement)).ms; });
        const double serverFirst = medianOf(runs, [&] { return fetchFirst(server, statement, 100).ms; });
        const double stockAll = medianOf(p.days == 30 ? runs : 1, [&] { return fetchAll(stock, statement).ms; });
        std::vector<double> page, first, full;
        int rows = 0;
        for (int i = 0; i < runs; ++i) {
            const ListTiming t = screen.list(p.days);
            page.push_back(t.firstPageMs);
            first.push_back(t.firstPaintMs);
            full.push_back(t.fullLoadMs);
            rows = t.rows;
        }
        std::printf("\nlist, %s (%d rows; %.0f bytes of text per row; first page held after %.1f ms)\n", p.name,
                    rows, all.rows ? double(all.textBytes) / all.rows : 0.0, median(page));
        row("  first screenful painted", median(first), "ms", "first 100 rows through a cursor", serverFirst,
            "<= 2x");
        if (p.days == 30) {
            row("  first screenful painted", median(first), "ms", "every row, settings and indexes", serverAll,
                "<= 1.2x");
            row("  first screenful painted", median(first), "ms", "every row, stock session (JIT on)", stockAll,
                "<= 0.3x");
        }
        row("  every row held and painted", median(full), "ms", "every row, settings and indexes", serverAll);
        if (p.days != 30)
            row("  every row held and painted", median(full), "ms", "every row, stock session (1 run)", stockAll);
    }

    int rows = 0;
    const double perRow = screen.bytesPerRow(0, &rows);
    const FetchTiming text = fetchAll(server, listStatement(server, 0));
    std::printf("\nmemory\n");
    row("  resident bytes per held list row", perRow, "B", "the row's values as text", double(text.textBytes) / text.rows,
        "<= 3x");

    const int order = firstNumber(server,
                                  "select i.id_ordem_transferencia from korva_pcp.ordem_transferencia_item i"
                                  " join korva_pcp.ordem_transferencia o using (id_ordem_transferencia)"
                                  " where 1 in (o.codigo_empresa, o.codigo_empresa_destino)"
                                  " group by 1 having count(*) >= 500 order by 1 desc limit 1");
    std::vector<double> painted, statements;
    int statementCount = 0;
    for (int i = 0; i < runs && order; ++i) {
        const EditorTiming t = screen.editor(order);
        painted.push_back(t.paintedMs);
        statements.push_back(t.statementsMs);
        statementCount = t.statements;
    }
    const double empty = medianOf(runs, &ScreenTimings::emptyWindowMs);
    std::printf("\neditor of order %d (500 items; %d statements, %.1f ms of them; empty window %.1f ms)\n", order,
                statementCount, median(statements), empty);
    row("  editor painted", median(painted), "ms", "its statements + an empty window", median(statements) + empty,
        "<= 1.2x");
    const int pendingOrder =
        firstNumber(server, "select o.id_ordem_transferencia from korva_pcp.ordem_transferencia o"
                            " join korva_pcp.ordem_transferencia_item i using (id_ordem_transferencia)"
                            " join korva_pcp.parametros_transferencia p on p.codigo_empresa = o.codigo_empresa"
                            " join korva_pcp.parametros_transf_destino d"
                            "   on d.id_parametros_transferencia = p.id_parametro_transferencia"
                            "  and d.codigo_empresa_destino = o.codigo_empresa_destino and d.operacao <> 'A'"
                            " where o.situacao = 'P' and o.codigo_empresa = 1"
                            " group by 1 order by count(*) desc, 1 desc limit 1");
    // An item whose product the origin's agent sells, so that the save is stored.
    const QByteArray itemQuery = "select i.id_ordem_transferencia_item from korva_pcp.ordem_transferencia_item i"
                                 " join korva_pcp.ordem_transferencia o using (id_ordem_transferencia)"
                                 " join korva_pcp.parametros_transferencia p on p.codigo_empresa = o.codigo_empresa"
                                 " join korva_ven.produto pr using (sequencial_produto)"
                                 " join korva_ven.linha_representante l"
                                 "   on l.codigo_representante = p.codigo_representante_ot"
                                 "  and l.sequencial_linha = pr.sequencial_linha"
                                 " where i.id_ordem_transferencia = "
        + QByteArray::number(pendingOrder) + " order by 1 limit 1";
    const int pendingItem = pendingOrder ? firstNumber(server, itemQuery.constData()) : 0;
    std::vector<double> saved, saveStatements;
    int saveStatementCount = 0;
    bool stored = true;
    for (int i = 0; i < runs && pendingItem; ++i) {
        const ItemSaveTiming t = screen.itemSave(pendingOrder, pendingItem);
        saved.push_back(t.savedMs);
        saveStatements.push_back(t.statementsMs);
        saveStatementCount = t.statements;
        stored = stored && t.stored;
    }
    std::printf("\none item of pending order %d saved (%d statements, %.1f ms of them%s)\n", pendingOrder,
                saveStatementCount, median(saveStatements), stored ? "" : "; the checks refused it");
    row("  item saved and the items read again", median(saved), "ms", "its statements", median(saveStatements), "");

    const QString self = QCoreApplication::applicationFilePath();
    const double moduleStart =
        medianOf(runs, [&] { return startupMs(self, {QStringLiteral("--child"), QStringLiteral("module"), demo, modulePath}); });
    const double emptyStart =
        medianOf(runs, [&] { return startupMs(self, {QStringLiteral("--child"), QStringLiteral("empty")}); });
    std::printf("\nstart-up on the demo database (process start to the list painted with its rows)\n");
    row("  start-up", moduleStart, "ms", "an empty Qt window", emptyStart, "<= 1.5x");

    PQfinish(server);
    PQfinish(stock);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && QByteArray(argv[1]) == "--child") {
        if (QByteArray(argv[2]) == "empty")
            return runEmptyChild();
        return argc >= 5 ? runModuleChild(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4])) : 2;
    }
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Benchmark of the transfer-order module."));
    parser.addHelpOption();
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("The scaled database."), QStringLiteral("conninfo"));
    const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("The demo database (start-up)."),
                                  QStringLiteral("conninfo"));
    const QCommandLineOption module(QStringLiteral("module"), QStringLiteral("The loadable module."),
                                    QStringLiteral("path"));
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("Runs per figure."), QStringLiteral("n"),
                                  QStringLiteral("5"));
    parser.addOptions({db, demo, module, runs});
    parser.process(app);
    const QString modulePath = parser.isSet(module)
        ? parser.value(module)
        : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libordemtransferencia.so"));
    try {
        return runBenchmark(parser.value(db), parser.value(demo), modulePath, std::max(1, parser.value(runs).toInt()));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "ot-bench: %s\n", e.what());
        return 1;
    }
}
