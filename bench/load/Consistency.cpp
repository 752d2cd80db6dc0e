/*
 * Runs a table of queries, each selecting the keys of rows that break one rule between transfer
 * orders and sales orders, and turns the answers into sentences. inconsistencies() returns one
 * entry per query in the table's order, and newFindings() relies on that order to pair an earlier
 * list with a later one by index. newFindings() and findings() both leave out entries without keys
 * and word the rest through inWords().
 */
#include "Consistency.h"

#include "Pg.h"

namespace {

struct Check
{
    const char *finding;
    const char *offenders; // a query of the offending keys
};

// Only the first column of each query is read, so it must be the key. The item match is tested in
// both directions to find missing and surplus items, and "is not distinct from" lets two null
// units match, where "=" would not.
const Check kChecks[] = {
    {"released orders without their live sales order",
     "select o.id_ordem_transferencia from korva_pcp.ordem_transferencia o where o.situacao = 'L' and not exists "
     "(select 1 from korva_ven.pedido p where p.sequencial_pedido = o.transf_sequencial_pedido "
     "and p.id_ordem_transferencia = o.id_ordem_transferencia and p.situacao <> 'C')"},
    {"released orders whose sales order's items do not match their items",
     "select o.id_ordem_transferencia from korva_pcp.ordem_transferencia o where o.situacao = 'L' and ("
     "exists (select 1 from korva_pcp.ordem_transferencia_item i where i.id_ordem_transferencia = "
     "o.id_ordem_transferencia "
     "and not exists (select 1 from korva_ven.pedido_item pi where pi.sequencial_item_pedido = "
     "i.sequencial_item_pedido "
     "and pi.sequencial_pedido = o.transf_sequencial_pedido and pi.sequencial_produto = i.sequencial_produto "
     "and pi.tipo_unidade is not distinct from i.tipo_unidade and pi.quantidade = i.quantidade "
     "and pi.valor_unitario = i.valor_unitario)) "
     "or exists (select 1 from korva_ven.pedido_item pi where pi.sequencial_pedido = o.transf_sequencial_pedido "
     "and not exists (select 1 from korva_pcp.ordem_transferencia_item i "
     "where i.sequencial_item_pedido = pi.sequencial_item_pedido and i.id_ordem_transferencia = "
     "o.id_ordem_transferencia)))"},
    {"sales-order items without their sales order",
     "select pi.sequencial_item_pedido from korva_ven.pedido_item pi where not exists "
     "(select 1 from korva_ven.pedido p where p.sequencial_pedido = pi.sequencial_pedido)"},
    {"order items without their order",
     "select i.id_ordem_transferencia_item from korva_pcp.ordem_transferencia_item i where not exists "
     "(select 1 from korva_pcp.ordem_transferencia o where o.id_ordem_transferencia = i.id_ordem_transferencia)"},
    {"pending orders that kept a sales order or a link to one",
     "select o.id_ordem_transferencia from korva_pcp.ordem_transferencia o where o.situacao = 'P' and ("
     "o.transf_sequencial_pedido is not null "
     "or exists (select 1 from korva_ven.pedido p where p.id_ordem_transferencia = o.id_ordem_transferencia "
     "and p.situacao <> 'C') "
     "or exists (select 1 from korva_pcp.ordem_transferencia_item i where i.id_ordem_transferencia = "
     "o.id_ordem_transferencia "
     "and i.sequencial_item_pedido is not null))"},
};

} // namespace

QList<Inconsistency> inconsistencies(Pg &pg)
{
    QList<Inconsistency> list;
    for (const Check &check : kChecks) {
        Inconsistency found{QString::fromLatin1(check.finding), {}};
        PGresult *res = PQexec(pg.handle(), check.offenders);
        if (PQresultStatus(res) == PGRES_TUPLES_OK) {
            for (int r = 0; r < PQntuples(res); ++r)
                found.keys.insert(QString::fromLatin1(PQgetvalue(res, r, 0)));
        } else {
            // A failed check gets a key of its own, so that it shows up as a finding instead of
            // looking like a rule nobody breaks.
            found.what
                += QStringLiteral(": the check failed: ") + QString::fromUtf8(PQresultErrorMessage(res)).trimmed();
            found.keys.insert(QStringLiteral("check failed"));
        }
        // libpq leaves the result to the caller, after a failure too; the texts were copied into
        // QStrings before this.
        PQclear(res);
        list << found;
    }
    return list;
}

namespace {

QString inWords(const QString &what, QSet<QString> keys)
{
    // A QSet has no fixed order, so sorting keeps the examples the same from run to run. The order
    // is that of text: "10" comes before "9".
    QStringList examples(keys.cbegin(), keys.cend());
    examples.sort();
    // The three texts go in with one arg() call, so a percent sign inside an error message is not
    // taken for a placeholder. Seven keys show five and then ", ...".
    return QStringLiteral("%1 %2 (%3%4)")
        .arg(keys.size())
        .arg(what, examples.mid(0, 5).join(QStringLiteral(", ")),
             examples.size() > 5 ? QStringLiteral(", ...") : QString());
}

} // namespace

QStringList newFindings(const QList<Inconsistency> &before, const QList<Inconsistency> &after)
{
    QStringList words;
    for (qsizetype i = 0; i < after.size(); ++i) {
        // With keys 12 and 15 before and 12, 15 and 20 after, only 20 is reported. A kind with no
        // counterpart in `before` counts as wholly new.
        QSet<QString> added = after.at(i).keys;
        if (i < before.size())
            added.subtract(before.at(i).keys);
        if (!added.isEmpty())
            words << inWords(after.at(i).what, added);
    }
    return words;
}

QStringList findings(const QList<Inconsistency> &list)
{
    QStringList words;
    for (const Inconsistency &found : list)
        if (!found.keys.isEmpty())
            words << inWords(found.what, found.keys);
    return words;
}
