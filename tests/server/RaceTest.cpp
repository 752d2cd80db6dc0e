// Two sessions acting on one order at once. In each round one session holds
// its work uncommitted while the other waits for it (seen in
// pg_stat_activity), in both orders; afterwards the order, its items and its
// sales order must agree.

#include "ServerFixture.h"

using namespace servertest;

namespace {

const char *kLiberar = "SELECT korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia($1, 'T')";
const char *kDesfazer = "SELECT korva_pcp.pkg_ordem_transferencia__desfazer_ordem_transferencia($1)";

// Enough rounds for every item write in both orders, twice.
constexpr int kRounds = 12;

struct Statement
{
    std::string sql;
    std::vector<Text> params;
};

class RaceTest : public ServerTest
{
protected:
    // A pending order 2 -> 1 with two items (products 1005 and 1006).
    int pendingOrder() { return newOrder(2, 1, "P", {{"1005", "P", "50", "15.70"}, {"1006", "U", "12", "16.46"}}); }

    // Runs `first` in a transaction of its own session, starts `second` on the
    // other session, lets it wait for the first, commits the first and returns
    // the outcome of the second.
    Outcome race(PGconn *firstSession, const Statement &first, PGconn *secondSession, const Statement &second)
    {
        must(firstSession, "BEGIN");
        const Outcome firstOutcome = run(firstSession, first.sql, first.params);
        EXPECT_TRUE(firstOutcome.ok) << first.sql << "\n" << firstOutcome.error;
        send(secondSession, second.sql, second.params);
        EXPECT_TRUE(waitsForLock(admin(), secondSession)) << second.sql << "\ndid not wait for the first session";
        must(firstSession, "COMMIT");
        return finish(secondSession);
    }

    // Empty when the order agrees with its sales order (a deleted order has
    // none), else what disagrees.
    std::string disagreement(int id)
    {
        const Outcome o = sql(
            "SELECT ot.id_ordem_transferencia IS NOT NULL,"
            "       ot.transf_sequencial_pedido IS NOT NULL,"
            "       (SELECT count(*) FROM korva_ven.pedido pe WHERE pe.id_ordem_transferencia = x.id),"
            "       (SELECT count(*) FROM korva_pcp.ordem_transferencia_item it WHERE it.id_ordem_transferencia = x.id),"
            "       (SELECT count(*) FROM korva_ven.pedido_item pi WHERE pi.sequencial_pedido = ot.transf_sequencial_pedido),"
            "       (SELECT count(*) FROM korva_pcp.ordem_transferencia_item it"
            "          JOIN korva_ven.pedido_item pi"
            "            ON pi.sequencial_item_pedido = it.sequencial_item_pedido"
            "           AND pi.sequencial_pedido = ot.transf_sequencial_pedido"
            "           AND pi.sequencial_produto = it.sequencial_produto"
            "           AND pi.tipo_unidade = it.tipo_unidade"
            "           AND pi.quantidade = it.quantidade"
            "           AND pi.valor_unitario = it.valor_unitario"
            "         WHERE it.id_ordem_transferencia = x.id),"
            "       (SELECT count(*) FROM korva_pcp.ordem_transferencia_item it"
            "         WHERE it.id_ordem_transferencia = x.id AND it.sequencial_item_pedido IS NOT NULL)"
            "  FROM (SELECT CAST($1 AS integer) AS id) x"
            "  LEFT JOIN korva_pcp.ordem_transferencia ot ON ot.id_ordem_transferencia = x.id",
            {std::to_string(id)});
        const bool exists = o.value(0, 0) == "t";
        const bool released = o.value(0, 1) == "t";
        const std::string pedidos = o.value(0, 2), itens = o.value(0, 3), itensPedido = o.value(0, 4),
                          iguais = o.value(0, 5), ligados = o.value(0, 6);
        const std::string figures = " (sales orders " + pedidos + ", items " + itens + ", sales-order items "
                                    + itensPedido + ", matching " + iguais + ", linked " + ligados + ")";
        if (!exists)
            return pedidos == "0" ? "" : "orphan sales order" + figures;
        if (!released)
            return pedidos == "0" && ligados == "0" ? "" : "pending order with a sales order" + figures;
        if (pedidos != "1" || itensPedido != itens || iguais != itens)
            return "sales order differs from the items" + figures;
        return "";
    }
};

// Item writes of another session: each refused after a release, each taken
// into the sales order when the release comes after it.
TEST_F(RaceTest, ItemWriteAgainstRelease)
{
    PGconn *releasing = as("ot_admin");
    PGconn *writing = as("ot_admin");
    const std::vector<std::string> writes = {
        "INSERT INTO korva_pcp.ordem_transferencia_item"
        " (id_ordem_transferencia_item, id_ordem_transferencia, sequencial_produto, tipo_unidade, quantidade, valor_unitario)"
        " VALUES (nextval('korva_pcp.sq_ordem_transferencia_item'), $1, 8, 'U', 3, 16)",
        "UPDATE korva_pcp.ordem_transferencia_item SET quantidade = 77, valor_unitario = 15.9"
        " WHERE id_ordem_transferencia = $1 AND sequencial_produto = 5",
        "DELETE FROM korva_pcp.ordem_transferencia_item WHERE id_ordem_transferencia = $1 AND sequencial_produto = 6",
    };
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int id = pendingOrder();
        const Statement release{kLiberar, {std::to_string(id)}};
        const Statement write{writes[round % writes.size()], {std::to_string(id)}};
        if (round % 2 == 0) {
            const Outcome refused = race(releasing, release, writing, write);
            EXPECT_FALSE(refused.ok);
            EXPECT_EQ(refused.sqlState, "P0001");
            EXPECT_NE(refused.error.find("só podem ser incluídos, alterados ou excluídos enquanto ela estiver Pendente"),
                      std::string::npos)
                << refused.error;
        } else {
            const Outcome released = race(writing, write, releasing, release);
            EXPECT_TRUE(released.ok) << released.error;
        }
        EXPECT_EQ(orderColumn(id, "situacao"), "L");
        EXPECT_EQ(disagreement(id), "");
    }
}

// An item UPDATE locks its item row before the order; a release locks the
// order before the items. When they meet that way the item write is the one
// stopped, with a message in words, and the release goes on.
TEST_F(RaceTest, ItemWriteMeetingAReleaseInTheOtherLockOrder)
{
    PGconn *releasing = as("ot_admin");
    PGconn *writing = as("ot_admin");
    const std::string id = std::to_string(pendingOrder());
    const char *item = " WHERE id_ordem_transferencia = $1 AND sequencial_produto = 5";

    must(releasing, "BEGIN");
    must(releasing, "SELECT 1 FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia = $1 FOR UPDATE", {id});
    send(writing, std::string("UPDATE korva_pcp.ordem_transferencia_item SET quantidade = 77") + item, {id});
    ASSERT_TRUE(waitsForLock(admin(), writing));
    send(releasing, std::string("UPDATE korva_pcp.ordem_transferencia_item SET quantidade_expedido = 0") + item, {id});

    const Outcome stopped = finish(writing);
    EXPECT_FALSE(stopped.ok);
    EXPECT_EQ(stopped.sqlState, "P0001");
    EXPECT_NE(stopped.error.find("não foram gravados"), std::string::npos) << stopped.error;
    const Outcome goesOn = finish(releasing);
    EXPECT_TRUE(goesOn.ok) << goesOn.error;
    must(releasing, "ROLLBACK");
}

// A plain DELETE either deletes a still pending order (the release then finds
// no order) or is refused after the release.
TEST_F(RaceTest, PlainDeleteAgainstRelease)
{
    PGconn *releasing = as("ot_admin");
    PGconn *deleting = as("ot_admin");
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int id = pendingOrder();
        const Statement release{kLiberar, {std::to_string(id)}};
        const Statement remove{"DELETE FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia = $1",
                               {std::to_string(id)}};
        if (round % 2 == 0) {
            const Outcome refused = race(releasing, release, deleting, remove);
            EXPECT_FALSE(refused.ok);
            EXPECT_NE(refused.error.find("não pode ser excluída"), std::string::npos) << refused.error;
            EXPECT_EQ(orderColumn(id, "situacao"), "L");
        } else {
            const Outcome refused = race(deleting, remove, releasing, release);
            EXPECT_FALSE(refused.ok);
            EXPECT_NE(refused.error.find("não encontrada"), std::string::npos) << refused.error;
        }
        EXPECT_EQ(disagreement(id), "");
    }
    EXPECT_EQ(sql("SELECT count(*) FROM korva_ven.pedido pe WHERE NOT EXISTS (SELECT 1 FROM"
                  " korva_pcp.ordem_transferencia ot WHERE ot.id_ordem_transferencia = pe.id_ordem_transferencia)")
                  .value(),
              "0");
}

// Release against release and undo against undo: exactly one wins.
TEST_F(RaceTest, ReleaseAgainstReleaseAndUndoAgainstUndo)
{
    PGconn *first = as("ot_admin");
    PGconn *second = as("ot_filial");
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int id = pendingOrder();
        const Statement call{round % 2 == 0 ? kLiberar : kDesfazer, {std::to_string(id)}};
        if (round % 2 == 1)
            sql(kLiberar, {std::to_string(id)});
        const Outcome loser = race(first, call, second, call);
        EXPECT_FALSE(loser.ok);
        EXPECT_EQ(loser.sqlState, "P0001");
        EXPECT_EQ(orderColumn(id, "situacao"), round % 2 == 0 ? "L" : "P");
        EXPECT_EQ(sql("SELECT count(*) FROM korva_ven.pedido WHERE id_ordem_transferencia = $1", {std::to_string(id)})
                      .value(),
                  round % 2 == 0 ? "1" : "0");
        EXPECT_EQ(disagreement(id), "");
    }
}

// Two sessions adding one product to one order: the second waits for the
// first one's uncommitted item and is then refused by the order+product key.
TEST_F(RaceTest, SameProductAddedTwice)
{
    PGconn *first = as("ot_admin");
    PGconn *second = as("ot_filial");
    const int id = pendingOrder();
    const Statement add{"INSERT INTO korva_pcp.ordem_transferencia_item"
                        " (id_ordem_transferencia_item, id_ordem_transferencia, sequencial_produto, tipo_unidade,"
                        "  quantidade, valor_unitario)"
                        " VALUES (nextval('korva_pcp.sq_ordem_transferencia_item'), $1, 8, 'U', 3, 16)",
                        {std::to_string(id)}};
    const Outcome refused = race(first, add, second, add);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.sqlState, "23505");
    EXPECT_EQ(refused.constraint, "uk_ordem_transferencia_item_produto");
    EXPECT_EQ(sql("SELECT count(*) FROM korva_pcp.ordem_transferencia_item"
                  " WHERE id_ordem_transferencia = $1 AND sequencial_produto = 8", {std::to_string(id)}).value(),
              "1");
}

} // namespace
