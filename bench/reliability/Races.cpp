#include "Races.h"

#include "Orders.h"
#include "Pg.h"

#include <QRandomGenerator>

#include <array>

namespace {

struct Action
{
    int weight;
    const char *sql; // $1 is the order
};

// What the screens send for each action, as PostgreSQL receives it.
const std::array<Action, 7> kActions{{
    {3, "select korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia($1, 'CORRIDA')"},
    {3, "select korva_pcp.pkg_ordem_transferencia__desfazer_ordem_transferencia($1)"},
    {1, "select korva_pcp.pkg_ordem_transferencia__cancelar_ordem_transferencia($1, 'corrida')"},
    {2, "update korva_pcp.ordem_transferencia set observacao_expedicao = 'gravado ' || clock_timestamp() "
        "where id_ordem_transferencia = $1"},
    {2, "insert into korva_pcp.ordem_transferencia_item (id_ordem_transferencia_item, id_ordem_transferencia, "
        "sequencial_produto, tipo_unidade, quantidade, valor_unitario) select "
        "nextval('korva_pcp.sq_ordem_transferencia_item'), $1, p.sequencial_produto, 'U', 7, 15 "
        "from korva_ven.produto p where p.codigo_produto in ('1005', '1006', '1007', '1008') and not exists "
        "(select 1 from korva_pcp.ordem_transferencia_item i where i.id_ordem_transferencia = $1 "
        "and i.sequencial_produto = p.sequencial_produto) order by p.codigo_produto limit 1"},
    {2, "update korva_pcp.ordem_transferencia_item set quantidade = quantidade + 1 where id_ordem_transferencia_item = "
        "(select min(id_ordem_transferencia_item) from korva_pcp.ordem_transferencia_item "
        "where id_ordem_transferencia = $1)"},
    {1, "delete from korva_pcp.ordem_transferencia_item where id_ordem_transferencia_item = "
        "(select max(id_ordem_transferencia_item) from korva_pcp.ordem_transferencia_item "
        "where id_ordem_transferencia = $1)"},
}};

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
            first.send(QString::fromLatin1(a.sql), {order});
            second.send(QString::fromLatin1(b.sql), {order});
            for (Pg *session : {&first, &second}) {
                ++f.actions;
                if (!session->finish().ok)
                    ++f.refused;
            }
        }
        ++f.rounds;
        const QString problem = Orders::problems(setup, order);
        if (problem.isEmpty())
            ++f.consistent;
        else if (f.firstProblem.isEmpty())
            f.firstProblem = QStringLiteral("order ") + order + QStringLiteral(": ") + problem;
    }
    return f;
}
