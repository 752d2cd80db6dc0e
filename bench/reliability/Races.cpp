#include "Races.h"

#include "Orders.h"
#include "Pg.h"

#include <data/Database.h>
#include <data/DatabaseError.h>
#include <data/Messages.h>

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <array>

namespace {

struct Action
{
    int weight;
    bool itemWrite; // locks the order row first, as the module's item writes do
    const char *sql; // $1 is the order
};

// What the screens send for each action, as PostgreSQL receives it. Each runs
// in a transaction of its own with the module's bound on lock waits.
const std::array<Action, 7> kActions{{
    {3, false, "select korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia($1, 'CORRIDA')"},
    {3, false, "select korva_pcp.pkg_ordem_transferencia__desfazer_ordem_transferencia($1)"},
    {1, false, "select korva_pcp.pkg_ordem_transferencia__cancelar_ordem_transferencia($1, 'corrida')"},
    {2, false, "update korva_pcp.ordem_transferencia set observacao_expedicao = 'gravado ' || clock_timestamp() "
               "where id_ordem_transferencia = $1"},
    {2, true, "insert into korva_pcp.ordem_transferencia_item (id_ordem_transferencia_item, id_ordem_transferencia, "
              "sequencial_produto, tipo_unidade, quantidade, valor_unitario) select "
              "nextval('korva_pcp.sq_ordem_transferencia_item'), $1, p.sequencial_produto, 'U', 7, 15 "
              "from korva_ven.produto p where p.codigo_produto in ('1005', '1006', '1007', '1008') and not exists "
              "(select 1 from korva_pcp.ordem_transferencia_item i where i.id_ordem_transferencia = $1 "
              "and i.sequencial_produto = p.sequencial_produto) order by p.codigo_produto limit 1"},
    {2, true, "update korva_pcp.ordem_transferencia_item set quantidade = quantidade + 1 where id_ordem_transferencia_item = "
              "(select min(id_ordem_transferencia_item) from korva_pcp.ordem_transferencia_item "
              "where id_ordem_transferencia = $1)"},
    {1, true, "delete from korva_pcp.ordem_transferencia_item where id_ordem_transferencia_item = "
              "(select max(id_ordem_transferencia_item) from korva_pcp.ordem_transferencia_item "
              "where id_ordem_transferencia = $1)"},
}};

// The module's item writes lock the order row before the item.
const char *const kLockOrder =
    "select id_ordem_transferencia from korva_pcp.ordem_transferencia where id_ordem_transferencia = $1 for key share";

const Action &pick(QRandomGenerator &random)
{
    int total = 0;
    for (const Action &a : kActions)
        total += a.weight;
    int n = static_cast<int>(random.bounded(total));
    for (const Action &a : kActions) {
        if (n < a.weight)
            return a;
        n -= a.weight;
    }
    return kActions.front();
}

// The action as one transaction: its statements with the order's id (a
// number this run made) in their text, so that they go in one round trip.
QString transaction(const Action &a, const QString &order)
{
    QString text = QStringLiteral("begin; set local lock_timeout = %1; ").arg(data::Database::DefaultLockTimeoutMs);
    if (a.itemWrite)
        text += QString::fromLatin1(kLockOrder) + QStringLiteral("; ");
    text += QString::fromLatin1(a.sql) + QStringLiteral("; commit");
    return text.replace(QStringLiteral("$1"), order);
}

// The text the user reads for a refusal: the module's own words for the
// server's SQLSTATE, or the server's text as it came.
QString shownText(const Pg::Outcome &o)
{
    return data::DatabaseError::fromServer(o.error, o.state, o.error, {}, {}).message();
}

// Refusals the user reads in words: the rules of the package and of the
// guards (raised in words), what the module words itself (a lock conflict;
// the item dialog's duplicate product, when another session stored the same
// product on the order meanwhile).
bool worded(const Pg::Outcome &o)
{
    const bool duplicateProduct = o.state == QLatin1String("23505")
        && o.error.contains(QLatin1String("uk_ordem_transferencia_item_produto"));
    return o.state == QLatin1String("P0001") || duplicateProduct || shownText(o) != o.error;
}

} // namespace

RaceFigures runRaces(const QString &conninfo, int rounds, int steps, quint32 seed)
{
    RaceFigures f;
    QRandomGenerator random(seed);
    // The two sessions are a user's, as the module's are: the server judges
    // them by their login (the owner's writes are the package routines').
    const QString user = conninfo + QStringLiteral(" user=ot_admin");
    Pg setup(conninfo), first(user), second(user);
    for (int round = 0; round < rounds; ++round) {
        const QString order = Orders::create(setup, 1 + static_cast<int>(random.bounded(3)));
        for (int step = 0; step < steps; ++step) {
            const Action &a = pick(random);
            const Action &b = pick(random);
            PQsendQuery(first.handle(), transaction(a, order).toUtf8().constData());
            PQsendQuery(second.handle(), transaction(b, order).toUtf8().constData());
            for (Pg *session : {&first, &second}) {
                ++f.actions;
                const Pg::Outcome o = session->finish();
                if (PQtransactionStatus(session->handle()) != PQTRANS_IDLE)
                    session->run(QStringLiteral("rollback"));
                if (o.ok)
                    continue;
                ++f.refused;
                if (o.state == QLatin1String("40P01"))
                    ++f.deadlocks;
                else if (!worded(o))
                    ++f.raw;
                else
                    continue;
                if (f.firstRaw.isEmpty())
                    f.firstRaw = o.state + QStringLiteral(" ") + o.error;
            }
        }
        ++f.rounds;
        QString problem = Orders::problems(setup, order);
        if (problem.isEmpty())
            problem = Orders::historyProblems(setup, order);
        if (problem.isEmpty())
            ++f.consistent;
        else if (f.firstProblem.isEmpty())
            f.firstProblem = QStringLiteral("order ") + order + QStringLiteral(": ") + problem;
    }
    return f;
}

FrozenFigures runFrozen(const QString &conninfo)
{
    FrozenFigures f;
    const QString user = conninfo + QStringLiteral(" user=ot_admin");
    Pg setup(conninfo), frozen(user), writer(user);
    const qint64 inTime = data::Database::DefaultLockTimeoutMs + 2000;
    for (const Action &a : kActions) {
        const QString order = Orders::create(setup, 2);
        frozen.run(QStringLiteral("begin"));
        frozen.run(QStringLiteral("select 1 from korva_pcp.ordem_transferencia where id_ordem_transferencia = $1 "
                                  "for update"),
                   {order});
        const QString before = Orders::fingerprint(setup, order);
        QElapsedTimer took;
        took.start();
        PQsendQuery(writer.handle(), transaction(a, order).toUtf8().constData());
        const Pg::Outcome o = writer.finish();
        const qint64 ms = took.elapsed();
        if (PQtransactionStatus(writer.handle()) != PQTRANS_IDLE)
            writer.run(QStringLiteral("rollback"));
        frozen.run(QStringLiteral("rollback"));

        ++f.writes;
        f.longestMs = std::max(f.longestMs, ms);
        const QString what = QString::fromLatin1(a.sql).left(60);
        if (o.ok)
            f.notes << what + QStringLiteral(": not stopped by the lock");
        else if (shownText(o) != data::Messages::lockConflict())
            f.notes << what + QStringLiteral(": ") + shownText(o);
        else if (ms > inTime)
            f.notes << what + QStringLiteral(": told after %1 ms").arg(ms);
        else if (Orders::fingerprint(setup, order) != before)
            f.notes << what + QStringLiteral(": something of it was done");
        else
            ++f.toldInTime;
    }
    return f;
}
