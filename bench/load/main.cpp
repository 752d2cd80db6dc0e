// ot-load: the transfer-order module under many users at once, on the scaled
// database (bench/load/run builds and runs it).
//
//   ot-load --db CONNINFO --admin CONNINFO [--users 1,20,50] [--seconds 60]
//           [--think-min 2000] [--think-max 5000] [--seed 1]
//
// --db is the users' login (a user with every right), --admin a login that
// reads every row, for choosing the orders and for the consistency check.
// The levels run in the order given; the first one's medians are the
// reference of the others (so give 1 first). Exits with 0 when no action met
// an error and the database is consistent afterwards.
#include "Actions.h"
#include "Consistency.h"
#include "Level.h"
#include "Pg.h"
#include "Session.h"
#include "Stats.h"

#include <data/DatabaseError.h>
#include <transfer/ItemStatements.h>
#include <transfer/Statements.h>

#include <QDate>
#include <QMap>

#include <cstdio>

namespace {

void line(const QString &text = {})
{
    std::printf("%s\n", text.toUtf8().constData());
    // Flushed line by line so that progress shows at once even when the output goes to a file or a
    // pipe.
    std::fflush(stdout);
}

QString option(const QStringList &args, const QString &name, const QString &fallback)
{
    // The value is the argument right after the first occurrence of the name. A name that is
    // missing, or stands last with nothing after it, gives the fallback.
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

QStringList column(Pg &pg, const QString &sql)
{
    QStringList values;
    // A failed query gives an empty list, the same as one without rows; main() stops when any list
    // of the fixture is empty. The result is cleared in both cases.
    PGresult *res = PQexec(pg.handle(), sql.toUtf8().constData());
    if (PQresultStatus(res) == PGRES_TUPLES_OK)
        for (int r = 0; r < PQntuples(res); ++r)
            values << QString::fromUtf8(PQgetvalue(res, r, 0));
    PQclear(res);
    return values;
}

QList<double> numbers(const QStringList &texts)
{
    QList<double> values;
    for (const QString &t : texts)
        values << t.toDouble();
    return values;
}

// The orders the users share: pending orders of the company in the list's
// 30 days, with items and a destination, but not ot-bench's own orders
// (bench/orders.sql); and the products an item may take.
Fixture makeFixture(Pg &pg, int company)
{
    Fixture f;
    f.company = company;
    // The server's date, not this machine's, so that it agrees with the current_date in the query
    // for the orders below.
    f.today = QDate::fromString(pg.value(QStringLiteral("select current_date")), Qt::ISODate);
    const QString c = QString::number(company);
    // At most 400 orders, the highest ids first. The users of every level draw on this same list,
    // which is what makes them meet on the same orders.
    f.orders = numbers(column(
        pg,
        QStringLiteral(
            "select o.id_ordem_transferencia from korva_pcp.ordem_transferencia o where o.codigo_empresa = %1 "
            "and o.situacao = 'P' and o.data_embarque >= current_date - 30 and o.codigo_empresa_destino is not null "
            "and o.id_ordem_transferencia not between 900001 and 900999 "
            "and exists (select 1 from korva_pcp.ordem_transferencia_item i where i.id_ordem_transferencia = "
            "o.id_ordem_transferencia) "
            "order by o.id_ordem_transferencia desc limit 400")
            .arg(c)));
    // A product qualifies when it has a weight, a released price in the table set for the
    // company's transfers, and a line of the representative set there. Of its blocking history
    // only the newest row counts: 'B' excludes it, and a product without any row is taken as 'D'
    // and stays in.
    f.products = column(pg, QStringLiteral(
        "select p.codigo_produto from korva_ven.produto p "
        "join korva_pcp.parametros_transferencia t on t.codigo_empresa = %1 "
        "join korva_ven.item_preco i on i.sequencial_produto = p.sequencial_produto "
        " and i.sequencial_tabela_preco = t.sequencial_tabela_preco_ot and i.venda_liberada = 1 "
        "join korva_ven.linha_representante l on l.sequencial_linha = p.sequencial_linha "
        " and l.codigo_representante = t.codigo_representante_ot "
        "where p.peso_liquido > 0 and coalesce((select h.tipo from korva_mat.historico_bloqueio_material h "
        " where h.codigo_material = p.codigo_material order by h.data desc limit 1), 'D') <> 'B' "
        "order by p.codigo_produto limit 60").arg(c));
    f.destinations = numbers(column(pg, QStringLiteral(
        "select d.codigo_empresa_destino from korva_pcp.parametros_transf_destino d "
        "join korva_pcp.parametros_transferencia p on d.id_parametros_transferencia = p.id_parametro_transferencia "
        "where p.codigo_empresa = %1 order by 1").arg(c)));
    return f;
}

// Items the users added and left (their order was released by another user
// when they came to delete them), deleted as the editor deletes an item.
void deleteItemsLeft(const QString &conninfo, const Fixture &f, const QList<std::pair<double, double>> &items)
{
    // Returns before a connection is opened when there is nothing to delete.
    if (items.isEmpty())
        return;
    Session session(conninfo, f.company);
    for (const auto &[order, item] : items) {
        data::Params lock, remove;
        lock.add(QStringLiteral("ID_ORDEM_TRANSFERENCIA"), order);
        remove.add(QStringLiteral("OLD_ID_ORDEM_TRANSFERENCIA_ITEM"), item);
        // The order is locked before its item is deleted, both in one transaction. Each item has a
        // transaction of its own, so one that cannot be deleted does not undo the others.
        try {
            session.begin();
            session.run(transfer::ItemStatements::bloqueiaOrdem(), lock);
            session.run(transfer::Statements::excluiItem(), remove);
            session.commit();
        } catch (const data::DatabaseError &e) {
            // A failed statement leaves the transaction aborted until it is rolled back; without
            // this the next item could not be processed on the same session.
            session.rollback();
            line(QStringLiteral("  item %1 of order %2 left: %3").arg(item).arg(order).arg(e.message()));
        }
    }
}

QString ms(double value)
{
    return QString::number(value, 'f', 1);
}

// A count by kind under its title; returns the total.
int printKinds(const QString &title, const QMap<QString, int> &byKind)
{
    // The kinds are printed in the order of their text, as QMap keeps its keys sorted, and a title
    // with no kinds still prints its total of 0. report() uses the returned total to judge the
    // level.
    int total = 0;
    for (int n : byKind)
        total += n;
    line(QStringLiteral("  %1: %2").arg(title).arg(total));
    for (auto it = byKind.cbegin(); it != byKind.cend(); ++it)
        line(QStringLiteral("    %1  %2").arg(it.value(), 5).arg(it.key()));
    return total;
}

// The figures of a level; the reference medians come from the first level
// (filled by it).
bool report(int users, const LevelSettings &s, const LevelResult &r, QMap<int, double> &reference)
{
    // Samples are sorted by action and outcome. Those of the warm-up feed only the last column,
    // and stay out of the counts and percentiles of the timed period. Only actions that were done
    // give times: a quick refusal would otherwise pull the median down.
    std::map<int, std::vector<double>> times, newSession;
    QMap<QString, int> refusals, errors;
    int timed = 0;
    for (const Sample &sample : r.samples) {
        if (sample.newSession) {
            if (sample.outcome.isEmpty())
                newSession[int(sample.action)].push_back(sample.ms);
            continue;
        }
        ++timed;
        // The offsets 9 and 7 are the lengths of "refused: " and "error: ", the prefixes set in
        // Level.cpp; a changed prefix must be changed here as well.
        if (sample.outcome.isEmpty())
            times[int(sample.action)].push_back(sample.ms);
        else if (sample.outcome.startsWith(QLatin1String("refused: ")))
            ++refusals[sample.outcome.mid(9)];
        else
            ++errors[sample.outcome.mid(7)];
    }
    // Must be read before the loop below fills the map. If no action was done in the first level,
    // the map stays empty and the next level becomes the reference.
    const bool first = reference.isEmpty();
    // The rate divides by the length asked for the timed period, while the time in brackets also
    // covers starting the users, their warm-up and their clean-up, so it is the longer of the two.
    line(QStringLiteral("%1 user%2: %3 actions in %4 s, %5 actions/s (level took %6 s)")
             .arg(users)
             .arg(users == 1 ? QStringLiteral(", the reference (a tenth of the think time)") : QStringLiteral("s"))
             .arg(timed)
             .arg(s.seconds)
             .arg(double(timed) / s.seconds, 0, 'f', 2)
             .arg(r.seconds, 0, 'f', 1));
    line(QStringLiteral("  %1 %2 %3 %4 %5 %6 %7  %8  %9")
             .arg(QStringLiteral("action (done)"), -30)
             .arg(QStringLiteral("count"), 6)
             .arg(QStringLiteral("p50 ms"), 9)
             .arg(QStringLiteral("p95 ms"), 9)
             .arg(QStringLiteral("p99 ms"), 9)
             .arg(QStringLiteral("1-user p50"), 11)
             .arg(QStringLiteral("p95/1-user"), 11)
             .arg(QStringLiteral("target"), -12)
             .arg(QStringLiteral("new session p50")));
    for (int a = 0; a < ActionCount; ++a) {
        const std::vector<double> &t = times[a];
        if (t.empty())
            continue;
        // The percentiles cover this level only, whereas the base below comes from the reference
        // level.
        const double p50 = bench::percentile(t, 50), p95 = bench::percentile(t, 95);
        if (first)
            reference[a] = p50;
        // An action that was not done in the reference level gives 0 here, and the line then shows
        // "-" and no verdict. With a base of 40 ms, a p95 of 70 ms prints 1.75x and ok, and one of
        // 90 ms prints 2.25x and MISSED. In the reference level itself the base is its own p50.
        const double base = reference.value(a);
        const QString ratio = base > 0 ? QString::number(p95 / base, 'f', 2) + QLatin1Char('x') : QStringLiteral("-");
        const QString verdict = base <= 0 ? QString() : p95 <= 2 * base ? QStringLiteral("<= 2x ok")
                                                                        : QStringLiteral("<= 2x MISSED");
        const std::vector<double> &firsts = newSession[a];
        line(QStringLiteral("  %1 %2 %3 %4 %5 %6 %7  %8  %9")
                 .arg(QString::fromLatin1(actionName(Action(a))), -30)
                 .arg(t.size(), 6)
                 .arg(ms(p50), 9)
                 .arg(ms(p95), 9)
                 .arg(ms(bench::percentile(t, 99)), 9)
                 .arg(base > 0 ? ms(base) : QStringLiteral("-"), 11)
                 .arg(ratio, 11)
                 .arg(verdict, -12)
                 .arg(firsts.empty() ? QStringLiteral("-") : ms(bench::percentile(firsts, 50)), 15));
    }
    printKinds(QStringLiteral("refusals (intended)"), refusals);
    const int failed = printKinds(QStringLiteral("errors"), errors);
    for (const QString &f : r.failures)
        line(QStringLiteral("  failure: ") + f);
    // Only errors and failed users count against the level. Refusals are expected under load, and
    // a missed target is printed without changing the result.
    return failed == 0 && r.failures.isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    LevelSettings s;
    s.conninfo = option(args, QStringLiteral("--db"), QString());
    const QString admin = option(args, QStringLiteral("--admin"), QString());
    s.seconds = option(args, QStringLiteral("--seconds"), QStringLiteral("60")).toInt();
    s.thinkMinMs = option(args, QStringLiteral("--think-min"), QStringLiteral("2000")).toInt();
    s.thinkMaxMs = option(args, QStringLiteral("--think-max"), QStringLiteral("5000")).toInt();
    s.seed = option(args, QStringLiteral("--seed"), QStringLiteral("1")).toUInt();
    QList<int> levels;
    for (const QString &n : option(args, QStringLiteral("--users"), QStringLiteral("1,20,50")).split(QLatin1Char(',')))
        levels << n.toInt();
    // Text that is not a number converts to 0, so a mistyped --seconds or an entry such as the x
    // in "1,x" ends here with the usage line instead of starting a level without users.
    if (s.conninfo.isEmpty() || admin.isEmpty() || s.seconds <= 0 || s.thinkMinMs < 0 || s.thinkMaxMs < s.thinkMinMs
        || levels.contains(0)) {
        line(QStringLiteral("usage: ot-load --db CONNINFO --admin CONNINFO [--users 1,20,50] [--seconds 60] "
                            "[--think-min MS] [--think-max MS] [--seed N]"));
        return 2;
    }

    // This connection serves the fixture and the two consistency checks. It stays open while
    // runLevel() forks, but the users do not use it: each opens its own from the --db login.
    Pg pg(admin);
    if (!pg.ok()) {
        line(QStringLiteral("ot-load: cannot connect: ") + QString::fromUtf8(PQerrorMessage(pg.handle())).trimmed());
        return 1;
    }
    const Fixture fixture = makeFixture(pg, 1);
    if (fixture.orders.isEmpty() || fixture.products.isEmpty() || fixture.destinations.isEmpty()) {
        line(QStringLiteral("ot-load: the database has no pending orders, products or destinations of company 1"));
        return 1;
    }
    line(QStringLiteral("ot-load: company %1, %2 pending orders and %3 products shared by the users; think time "
                        "%4-%5 ms; %6 s per level; seed %7")
             .arg(fixture.company)
             .arg(fixture.orders.size())
             .arg(fixture.products.size())
             .arg(s.thinkMinMs)
             .arg(s.thinkMaxMs)
             .arg(s.seconds)
             .arg(s.seed));

    // Taken before the first level, so that what the scaled data already contains can be told
    // apart from what the run caused.
    const QList<Inconsistency> before = inconsistencies(pg);
    bool clean = true;
    QMap<int, double> reference;
    for (int users : levels) {
        line();
        s.users = users;
        // The single user's reference: the same actions, more of them (a
        // tenth of the think time), so that each has a median of its own.
        LevelSettings level = s;
        // Only the copy is changed, so the next level has the full think time again: 2000 to 5000
        // ms becomes 200 to 500 ms for the single user.
        if (users == 1) {
            level.thinkMinMs /= 10;
            level.thinkMaxMs /= 10;
        }
        const LevelResult result = runLevel(level, fixture);
        // report() stands on the left of && so that it runs and prints even when an earlier level
        // has already failed.
        clean = report(users, s, result, reference) && clean;
        // Done after each level, so the items one level left behind are not carried into the next.
        deleteItemsLeft(s.conninfo, fixture, result.itemsLeft);
    }

    line();
    // The second check runs after the last clean-up. Only findings that are new against the first
    // one affect the exit code; the earlier ones are printed for information.
    const QStringList found = newFindings(before, inconsistencies(pg));
    if (found.isEmpty())
        line(QStringLiteral("consistency: clean"));
    for (const QString &f : found)
        line(QStringLiteral("consistency: ") + f);
    for (const QString &f : findings(before))
        line(QStringLiteral("  already before the run (the scaled data's own): ") + f);
    return clean && found.isEmpty() ? 0 : 1;
}
