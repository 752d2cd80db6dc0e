/*
 * Measures what a user's actions on transfer orders cost and sets each beside a reference made of
 * plain SQL. The screen side goes through b.screen, which clicks the real buttons; the references
 * send the routine, or an equivalent statement, to the server and roll it back. Order of calls
 * matters throughout: the screens really change an order's situation, so a figure either brings
 * the order back to pending or moves on to a fresh one. Samples collect the times of both sides
 * and Report prints the ratio of their medians. The orders must exist in the expected state before
 * a run starts.
 */
#include "Figures.h"

#include "Report.h"
#include "ScreenTimings.h"
#include "ServerTimings.h"

#include <stdexcept>

namespace bench {

namespace {

// Builds the call as text. The order is an int turned into digits, so it needs no quoting: 900004
// gives "...liberar_ordem_transferencia(900004, 'BENCH')".
QByteArray releaseCall(int order)
{
    return "select korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia(" + QByteArray::number(order)
        + ", 'BENCH')";
}

QByteArray undoCall(int order)
{
    return "select korva_pcp.pkg_ordem_transferencia__desfazer_ordem_transferencia(" + QByteArray::number(order) + ")";
}

// The reason given here is the text ScreenTimings::cancel types into the dialog, so the reference
// and the screen store the same one. Keep the two equal.
QByteArray cancelCall(int order)
{
    return "select korva_pcp.pkg_ordem_transferencia__cancelar_ordem_transferencia(" + QByteArray::number(order)
        + ", 'PEDIDO DESISTIDO PELA UNIDADE DE DESTINO')";
}

// Returns an empty array when the order has no row or the query fails, since PQntuples is 0 for
// both. Callers compare with "P", so such an order counts as not pending.
QByteArray situationOf(PGconn *conn, int order)
{
    PGresult *r = PQexec(conn, "select situacao from korva_pcp.ordem_transferencia where id_ordem_transferencia = "
                                   + QByteArray::number(order));
    // The value is copied into a QByteArray before PQclear, which frees the memory PQgetvalue
    // points into.
    const QByteArray situation = PQntuples(r) ? QByteArray(PQgetvalue(r, 0, 0)) : QByteArray();
    PQclear(r);
    return situation;
}

// The same rows the release writes for an order, into the same tables, in
// two INSERT ... SELECT statements: the sales order and its items.
QByteArray setBasedRelease(int order)
{
    const QByteArray id = QByteArray::number(order);
    // Both statements must run in this order in one session: the items take their order number
    // from currval, which the first insert's nextval has just set. The total is summed over the
    // items and rounded once at the end: 3 at 1.25 and 2 at 0.10 give 3.95.
    return "insert into korva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante,"
           "  sequencial_tabela_preco, sequencial_condicao_pagamento, id_especie_cobranca,"
           "  sequencial_categoria_pedido, id_ordem_transferencia, data_pedido, data_entrega, situacao, usuario,"
           "  necessita_aprovacao, valor_total)"
           " select nextval('korva_ven.sq_pedido'), o.codigo_empresa,"
           "  (select min(c.codigo_cliente) from korva_fin.cliente c join korva_fis.empresa e on e.cgc = c.cgc"
           "    where e.codigo_empresa = o.codigo_empresa_destino),"
           "  p.codigo_representante_ot, p.sequencial_tabela_preco_ot, p.sequencial_condicao_pagto_ot,"
           "  p.id_especie_cobranca_ot, p.sequencial_categoria_pedido_ot, o.id_ordem_transferencia,"
           "  localtimestamp(0), o.previsao_chegada, 'A', 'BENCH', o.necessita_aprovacao,"
           "  (select round(sum(it.quantidade * it.valor_unitario), 2) from korva_pcp.ordem_transferencia_item it"
           "    where it.id_ordem_transferencia = o.id_ordem_transferencia)"
           " from korva_pcp.ordem_transferencia o"
           " join korva_pcp.parametros_transferencia p on p.codigo_empresa = o.codigo_empresa"
           " where o.id_ordem_transferencia = "
        + id
        + ";"
          " insert into korva_ven.pedido_item (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
          "  tipo_unidade, quantidade, valor_unitario)"
          " select nextval('korva_ven.sq_pedido_item'), currval('korva_ven.sq_pedido'), it.sequencial_produto,"
          "  it.tipo_unidade, it.quantidade, it.valor_unitario"
          " from korva_pcp.ordem_transferencia_item it where it.id_ordem_transferencia = "
        + id + " order by it.id_ordem_transferencia_item";
}

} // namespace

void actionFigures(Bench &b)
{
    // The screen has one button for release and undo, so on an order already released the loop
    // below would time each action under the other's name. Stopping here also covers an order that
    // does not exist.
    if (situationOf(b.server, orders::Pending8) != "P")
        throw std::runtime_error("order " + std::to_string(orders::Pending8)
                                 + " is not pending: run bench/run, which makes the benchmark's orders again");
    const ListStatement statement = listStatement(b.server, 30);
    // The list has to be loaded before the actions: releaseOrUndo looks the order up in it and
    // throws when it is not there.
    b.screen->list(30);
    // The references run on the module's own connection, between its
    // actions, with the plans its list's cursor uses: on a shared machine two
    // server processes can differ in speed by half and more, one process's
    // statements do not.
    const auto reference = [&](const QByteArray &routine) {
        // The reference opens and rolls back a transaction of its own. Inside one the module had
        // left open, that rollback would take the module's work with it.
        if (PQtransactionStatus(b.module) != PQTRANS_IDLE)
            throw std::runtime_error("the module's connection is in a transaction: its references cannot run on it");
        const QByteArray begin = beginWithModulePlans();
        // The screen's time covers the action and the list read again, so the reference adds the
        // two parts: 12 ms for the routine and 5 ms for the first 100 rows make 17 ms, and a
        // target of 1.5 allows 25.5 ms.
        return msRolledBack(b.module, routine, begin) + fetchFirst(b.module, statement, 100, begin).ms;
    };

    Samples release, releaseReference, undo, undoReference;
    for (int i = 0; i < b.runs; ++i) {
        // The four steps depend on their order. The release reference needs a pending order and
        // rolls back, so the screen can then release it for real; the undo reference needs that
        // released order, and the screen's undo leaves it pending for the next run.
        releaseReference.add(reference(releaseCall(orders::Pending8)));
        release.add(b.screen->releaseOrUndo(orders::Pending8));
        undoReference.add(reference(undoCall(orders::Pending8)));
        undo.add(b.screen->releaseOrUndo(orders::Pending8));
    }
    // Looked at once, after the last undo. A different situation does not drop the figures; it
    // only adds a remark to their heading.
    const bool pendingAgain = situationOf(b.server, orders::Pending8) == "P";
    Report::section("actions on order %d (8 items) in its editor, the 30-day list open behind it%s", orders::Pending8,
                    pendingAgain ? "" : "; the order did not come back to pending");
    Report::ratio("released, editor and list painted", release, "ms", "the release + one first page", releaseReference,
                  1.5);
    Report::ratio("undone, editor and list painted", undo, "ms", "the undo + one first page", undoReference, 1.5);
    reportMessages(b, "the release and undo");

    Samples cancel, cancelReference;
    // Not reset between runs: a cancelled order is no longer pending, so each cancellation uses
    // one up.
    int order = orders::FirstToCancel;
    for (int i = 0; i < b.runs; ++i) {
        // Skips orders that are no longer pending, including the one the previous run cancelled.
        // The range 900011 to 900040 holds 30 numbers; when they run out the loop ends early and
        // the figure has fewer samples than b.runs.
        while (order <= orders::LastToCancel && situationOf(b.server, order) != "P")
            ++order;
        if (order > orders::LastToCancel)
            break;
        // The reference comes first because it is rolled back and leaves the order pending; after
        // the screen's cancellation the routine would meet a cancelled order.
        cancelReference.add(reference(cancelCall(order)));
        cancel.add(b.screen->cancel(order));
    }
    Report::section("cancellation from the 30-day list (orders of 3 items, one per run)");
    Report::ratio("cancelled, list painted", cancel, "ms", "the cancellation + one first page", cancelReference, 1.5);
    reportMessages(b, "the cancellation");
}

// Both in the owner's server process, the routine as the module's user (see
// the action figures' references).
void serverReleaseFigure(Bench &b)
{
    // Made once and handed to each run of the routine. The INSERT ... SELECT is given no such
    // beginning.
    const QByteArray asUser = beginAs(b.owner, PQuser(b.server));
    Samples routine, setBased;
    // Both sides are rolled back, so one pending order serves all the runs and neither side finds
    // the other's rows.
    interleave(
        b.runs, [&] { routine.add(msRolledBack(b.owner, releaseCall(orders::Pending1000), asUser)); },
        [&] { setBased.add(msRolledBack(b.owner, setBasedRelease(orders::Pending1000))); });
    Report::section("release of order %d (1,000 items) on the server, rolled back", orders::Pending1000);
    Report::ratio("the release routine", routine, "ms", "INSERT ... SELECT of the same rows", setBased, 2);
}

// The change is made on b.server while the list lives on the module's connection, so the news has
// to cross from one session to the other. The run's index goes into the text written.
// otherSessionsChange stops waiting after 10 seconds, so a change that never arrives shows as
// about 10,000 ms and misses the 1,000 ms bound.
void liveListFigure(Bench &b)
{
    b.screen->list(30);
    Samples live;
    for (int i = 0; i < b.runs; ++i)
        live.add(b.screen->otherSessionsChange(b.server, i));
    Report::section("another session's change of an order the 30-day list shows");
    Report::bound("from its commit to the list repainted", live, "ms", 1000);
    reportMessages(b, "the change of another session");
}

// The order's history: each statement on the database, and again on its copy
// without the history's triggers, each in a session that keeps its plans as
// a user's does.
void historyFigures(Bench &b)
{
    const QByteArray order = QByteArray::number(orders::Pending500);
    // A sample of a statement of a millisecond is the mean of a batch of
    // them: one alone is within the machine's noise.
    const struct
    {
        // The label printed at the start of the row.
        const char *what;
        // The updates compute a new value from the clock or the stored one, so they do not merely
        // write the same value back.
        QByteArray sql;
        // How many executions make up one sample: 25 of them taking 30 ms together are recorded as
        // 1.2 ms.
        int batch;
    } statements[] = {
        {"header saved",
         "update korva_pcp.ordem_transferencia set observacao_expedicao = 'DOCA ' || clock_timestamp(),"
         " previsao_chegada = previsao_chegada + 1 where id_ordem_transferencia = "
             + order,
         25},
        {"item saved",
         "update korva_pcp.ordem_transferencia_item set quantidade = quantidade + 1"
         " where id_ordem_transferencia_item = (select min(id_ordem_transferencia_item)"
         " from korva_pcp.ordem_transferencia_item where id_ordem_transferencia = "
             + order + ")",
         25},
        {"release of the 500 items", releaseCall(orders::Pending500), 2},
        {"release of the 1,000 items", releaseCall(orders::Pending1000), 2},
    };
    // Tested before the second connection is opened, so there is nothing to close when it throws.
    if (b.withoutHistory.isEmpty())
        throw std::runtime_error("the history's figures need --without-history: run bench/run, which makes that copy");
    PGconn *withoutHistory = connect(b.withoutHistory);
    // Each execution is rolled back on its own, so the batch repeats the statement on the same
    // stored rows.
    const auto batchMs = [](PGconn *conn, const QByteArray &sql, int batch) {
        double total = 0;
        for (int i = 0; i < batch; ++i)
            total += msRolledBack(conn, sql);
        return total / batch;
    };
    Report::section("the order's history on the server (order %d, rolled back)", orders::Pending500);
    for (const auto &statement : statements) {
        // A checkpoint now rather than in the middle of the runs; the
        // sessions' first runs compile and plan what later runs reuse, and
        // write the pages the checkpoint asks to write whole again.
        run(b.owner, "checkpoint");
        batchMs(b.owner, statement.sql, statement.batch);
        batchMs(withoutHistory, statement.sql, statement.batch);
        Samples with, without;
        interleave(
            b.runs, [&] { with.add(batchMs(b.owner, statement.sql, statement.batch)); },
            [&] { without.add(batchMs(withoutHistory, statement.sql, statement.batch)); });
        Report::ratio(statement.what, with, "ms", "the same without the history", without, 1.3);
    }
    PQfinish(withoutHistory);

    // The same as a user sees it: the screens' actions, the history switched
    // off for everyone during the reference's runs. Each switch drops the
    // plans of every session, so one untimed round follows it.
    b.screen->list(30);
    // Chosen once, so that the runs with and without the history save the same item.
    const int item = storableItem(b, orders::Pending500);
    // Counts across timed and untimed rounds alike, so each header save writes a remark different
    // from the one before: "DOCA 1", then "DOCA 2".
    int saves = 0;
    // One user's session: save the header, save an item, release. The last call is not timed; it
    // undoes the release so that the next round starts from a pending order again.
    const auto round = [&](Samples &header, Samples &saved, Samples &released) {
        header.add(b.screen->headerSave(orders::Pending500, ++saves));
        saved.add(b.screen->itemSave(orders::Pending500, item).savedMs);
        released.add(b.screen->releaseOrUndo(orders::Pending500));
        b.screen->releaseOrUndo(orders::Pending500);
    };
    // Altering a table needs its owner, hence b.owner, and the trigger's state holds for all
    // sessions, the module's included. The untimed round puts its three figures into one Samples
    // that is thrown away.
    const auto switchHistory = [&](bool on) {
        const char *state = on ? "enable" : "disable";
        const QByteArray sql = QByteArray("alter table korva_pcp.ordem_transferencia ") + state
            + " trigger tg_ordem_transferencia_historico; alter table korva_pcp.ordem_transferencia_item " + state
            + " trigger tg_ordem_transferencia_item_historico_upd";
        run(b.owner, sql.constData());
        Samples untimed;
        round(untimed, untimed, untimed);
    };
    Samples header, headerWithout, saved, savedWithout, released, releasedWithout;
    interleave(
        b.runs, [&] { round(header, saved, released); },
        [&] {
            // The history is switched on again within the same reference run, because the module's
            // next run must have it. With the untimed round after each switch, one reference run
            // costs three rounds.
            switchHistory(false);
            round(headerWithout, savedWithout, releasedWithout);
            switchHistory(true);
        });
    Report::section("the order's history as the editor's user sees it (order %d, 500 items)", orders::Pending500);
    Report::ratio("header saved and the list painted", header, "ms", "the same without the history",
                  headerWithout, 1.3);
    Report::ratio("item saved and the items read again", saved, "ms", "the same without the history", savedWithout, 1.3);
    Report::ratio("released, editor and list painted", released, "ms", "the same without the history", releasedWithout,
                  1.3);
    reportMessages(b, "the history's figures");
}

} // namespace bench
