/*
 * Creates transfer orders straight in the tables and describes their state as text for the callers
 * to compare. The two check functions return an empty text when they find nothing and sentences
 * joined by semicolons otherwise; a failed query also gives a text, so it cannot pass for a good
 * result. The fingerprint is meant only to be compared with another one of the same order. All
 * functions work through the connection they are given and read what that session can see.
 */
#include "Orders.h"

#include "Pg.h"

namespace Orders {

// Returns the new order's id as text. The order is pending (P) and not linked to a sales order,
// the starting point for a release.
QString create(Pg &pg, int items)
{
    const QString id = pg.value(QStringLiteral(
        "insert into korva_pcp.ordem_transferencia (id_ordem_transferencia, codigo_empresa, codigo_empresa_destino, "
        "data_embarque, previsao_chegada, operacao, situacao) values (nextval('korva_pcp.sq_ordem_transferencia'), "
        "2, 1, current_date, current_date + 2, 'T', 'P') returning id_ordem_transferencia"));
    // Item i gets quantity 10 + i and product code 1005 + i, so three items are 10, 11 and 12 of
    // products 1005 to 1007; runKills relies on these quantities. The insert selects from the
    // product table, so a code that does not exist there adds no item and raises no error.
    for (int i = 0; i < items; ++i) {
        pg.run(QStringLiteral("insert into korva_pcp.ordem_transferencia_item (id_ordem_transferencia_item, "
                              "id_ordem_transferencia, sequencial_produto, tipo_unidade, quantidade, valor_unitario) "
                              "select nextval('korva_pcp.sq_ordem_transferencia_item'), $1, p.sequencial_produto, "
                              "'U', $2, 15 from korva_ven.produto p where p.codigo_produto = $3"),
               {id, QString::number(10 + i), QString::number(1005 + i)});
    }
    return id;
}

// Checks that order and sales order agree. For an id without an order, the first four checks have
// nothing to look at and stay silent.
QString problems(Pg &pg, const QString &order)
{
    // Each case gives a sentence or null, and concat_ws leaves out nulls, so a consistent state
    // yields an empty text. The first four cases concern the given order; the last three search
    // the whole tables and can report rows of other orders. Items are compared both ways: each
    // order item needs its equal in the sales order, and each sales-order item must be linked from
    // an order item. The unit is compared with "is not distinct from", so two nulls count as
    // equal.
    static const QString check = QStringLiteral(R"(
with o as (select * from korva_pcp.ordem_transferencia where id_ordem_transferencia = $1),
     its as (select * from korva_pcp.ordem_transferencia_item where id_ordem_transferencia = $1),
     live as (select * from korva_ven.pedido where id_ordem_transferencia = $1 and situacao <> 'C')
select concat_ws('; ',
  case when exists (select 1 from o where situacao in ('P', 'C')) and exists (select 1 from live)
       then 'an order that is not released has a live sales order' end,
  case when exists (select 1 from o where situacao = 'P')
        and (exists (select 1 from o where transf_sequencial_pedido is not null)
             or exists (select 1 from its where sequencial_item_pedido is not null))
       then 'a pending order keeps a link to a sales order' end,
  case when exists (select 1 from o where situacao not in ('P', 'C'))
        and ((select count(*) from live) <> 1
             or not exists (select 1 from live l join o on l.sequencial_pedido = o.transf_sequencial_pedido))
       then 'a released order has not exactly its own live sales order' end,
  case when exists (select 1 from o where situacao not in ('P', 'C'))
        and (exists (select 1 from its i cross join o
                      where not exists (select 1 from korva_ven.pedido_item pi
                                         where pi.sequencial_item_pedido = i.sequencial_item_pedido
                                           and pi.sequencial_pedido = o.transf_sequencial_pedido
                                           and pi.sequencial_produto = i.sequencial_produto
                                           and pi.tipo_unidade is not distinct from i.tipo_unidade
                                           and pi.quantidade = i.quantidade
                                           and pi.valor_unitario = i.valor_unitario))
             or exists (select 1 from korva_ven.pedido_item pi join o on pi.sequencial_pedido = o.transf_sequencial_pedido
                         where not exists (select 1 from its i where i.sequencial_item_pedido = pi.sequencial_item_pedido)))
       then 'the sales order''s items do not match the order''s items' end,
  case when exists (select 1 from korva_ven.pedido p
                     where p.id_ordem_transferencia is not null
                       and not exists (select 1 from korva_pcp.ordem_transferencia x
                                        where x.id_ordem_transferencia = p.id_ordem_transferencia))
       then 'a sales order of a missing order' end,
  case when exists (select 1 from korva_ven.pedido_item pi
                     where not exists (select 1 from korva_ven.pedido p where p.sequencial_pedido = pi.sequencial_pedido))
       then 'a sales-order item of a missing sales order' end,
  case when exists (select 1 from korva_pcp.ordem_transferencia_item i
                     where i.sequencial_item_pedido is not null
                       and not exists (select 1 from korva_ven.pedido_item pi
                                        where pi.sequencial_item_pedido = i.sequencial_item_pedido))
       then 'an order item linked to a missing sales-order item' end))");
    const Pg::Outcome o = pg.run(check, {order});
    // A query that fails returns a text too, and callers that test for an empty result then see a
    // problem.
    if (!o.ok)
        return QStringLiteral("check failed: ") + o.error;
    return o.row.value(0);
}

// Replays the order's history and compares the outcome with the rows as they are now, then checks
// that items and their insert and delete entries fit together.
QString historyProblems(Pg &pg, const QString &order)
{
    // Rows are unfolded through to_jsonb, so a column added to the table is checked without a
    // change here. For each column the newest update entry counts, else the value in the inserted
    // row: inserted with quantity 10 and later updated to 11, the history tells 11. An item's
    // updates count only after its latest INSERT, so entries from before a deletion and new insert
    // under the same id are ignored. Rows with a null item id belong to the header. An empty
    // string_agg is null and drops out of the result.
    static const QString check = QStringLiteral(R"(
with h as (select * from korva_pcp.ordem_transferencia_historico where id_ordem_transferencia = $1),
-- What the history says each column of the header and of each item holds
-- now: its last update's new value, else the inserted row's value.
head as (select k.key, k.value #>> '{}' as atual
           from korva_pcp.ordem_transferencia o, jsonb_each(to_jsonb(o)) k
          where o.id_ordem_transferencia = $1),
head_told as (
  select c.key, c.atual,
         case when exists (select 1 from h where h.id_ordem_transferencia_item is null and h.coluna = c.key)
              then (select h.valor_novo from h where h.id_ordem_transferencia_item is null and h.coluna = c.key
                     order by h.id_historico desc limit 1)
              else (select h.valor_novo::jsonb ->> c.key from h
                     where h.id_ordem_transferencia_item is null and h.operacao = 'INSERT'
                     order by h.id_historico desc limit 1) end as contado
    from head c),
items as (select i.id_ordem_transferencia_item as item, k.key, k.value #>> '{}' as atual
            from korva_pcp.ordem_transferencia_item i, jsonb_each(to_jsonb(i)) k
           where i.id_ordem_transferencia = $1),
items_told as (
  select c.item, c.key, c.atual,
         case when exists (select 1 from h where h.id_ordem_transferencia_item = c.item and h.coluna = c.key
                             and h.id_historico > (select max(x.id_historico) from h x
                                                    where x.id_ordem_transferencia_item = c.item and x.operacao = 'INSERT'))
              then (select h.valor_novo from h where h.id_ordem_transferencia_item = c.item and h.coluna = c.key
                     order by h.id_historico desc limit 1)
              else (select h.valor_novo::jsonb ->> c.key from h
                     where h.id_ordem_transferencia_item = c.item and h.operacao = 'INSERT'
                     order by h.id_historico desc limit 1) end as contado
    from items c),
last_op as (select distinct on (h.id_ordem_transferencia_item) h.id_ordem_transferencia_item as item, h.operacao
              from h where h.id_ordem_transferencia_item is not null
             order by h.id_ordem_transferencia_item, h.id_historico desc)
select concat_ws('; ',
  (select 'the header''s ' || string_agg(key || ' is ' || coalesce(atual, 'null') || ', its history says '
                                         || coalesce(contado, 'null'), ', ')
     from head_told where contado is distinct from atual),
  (select 'item ' || string_agg(item || ' ' || key || ' is ' || coalesce(atual, 'null') || ', its history says '
                                || coalesce(contado, 'null'), ', ')
     from items_told where contado is distinct from atual),
  (select 'items whose history ends deleted or has no insert: ' || string_agg(i.id_ordem_transferencia_item::text, ',')
     from korva_pcp.ordem_transferencia_item i
    where i.id_ordem_transferencia = $1
      and not exists (select 1 from last_op l where l.item = i.id_ordem_transferencia_item and l.operacao <> 'DELETE')),
  (select 'items gone without a deletion in their history: ' || string_agg(l.item::text, ',')
     from last_op l
    where l.operacao <> 'DELETE'
      and not exists (select 1 from korva_pcp.ordem_transferencia_item i where i.id_ordem_transferencia_item = l.item))))");
    const Pg::Outcome o = pg.run(check, {order});
    // As in problems, an error must not look like an empty, clean answer.
    if (!o.ok)
        return QStringLiteral("history check failed: ") + o.error;
    return o.row.value(0);
}

// Two equal texts mean that the listed columns did not change. A change elsewhere, such as in an
// item's unit price, does not show.
QString fingerprint(Pg &pg, const QString &order)
{
    // Three parts: the header's columns, the items, and the sales orders with the number of their
    // items, cancelled ones included. Both lists are sorted by id, because without a fixed order
    // the same state could give two different texts.
    return pg.value(QStringLiteral(R"(
select concat_ws(' | ',
  (select concat_ws(',', situacao, transf_sequencial_pedido, observacao_expedicao, motivo_cancelamento)
     from korva_pcp.ordem_transferencia where id_ordem_transferencia = $1),
  (select string_agg(concat_ws(',', id_ordem_transferencia_item, quantidade, sequencial_item_pedido), ';'
                     order by id_ordem_transferencia_item)
     from korva_pcp.ordem_transferencia_item where id_ordem_transferencia = $1),
  (select string_agg(concat_ws(',', p.sequencial_pedido, p.situacao,
                               (select count(*) from korva_ven.pedido_item pi where pi.sequencial_pedido = p.sequencial_pedido)),
                     ';' order by p.sequencial_pedido)
     from korva_ven.pedido p where p.id_ordem_transferencia = $1)))"),
                    {order});
}

} // namespace Orders
