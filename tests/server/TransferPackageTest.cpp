// Release to shipping, undo and cancellation of a transfer order on the server.

#include "ServerFixture.h"

using namespace servertest;

namespace {

// In all three routines $1 is the order's id. The second argument of the release ends up after the
// user name in usuario_liberacao_expedicao; that of the cancellation is the reason.
const char *kLiberar = "SELECT korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia($1, $2)";
const char *kDesfazer = "SELECT korva_pcp.pkg_ordem_transferencia__desfazer_ordem_transferencia($1)";
const char *kCancelar = "SELECT korva_pcp.pkg_ordem_transferencia__cancelar_ordem_transferencia($1, $2)";

// Adds to the server fixture a standard pending order and a scripted race between two sessions,
// with the superuser's connection as the observer.
class TransferPackageTest : public ServerTest
{
protected:
    // Two sessions act on one order at once: the second waits for the first
    // one's row lock and then sees the new situation, so exactly one succeeds.
    void concurrentCalls(PGconn *first, PGconn *second, const std::string &call,
                         const std::vector<Text> &firstParams, const std::vector<Text> &secondParams,
                         const std::string &expectedRefusal)
    {
        // Without an open transaction the first call would commit at once and drop its row lock,
        // and the second session would have nothing to wait for.
        must(first, "BEGIN");
        must(first, call, firstParams);

        // Must not be run(): that would block this thread, and the COMMIT that frees the second
        // session would never be reached.
        send(second, call, secondParams);
        // Committing before this point could let the calls run one after the other, which would
        // not test the overlap.
        ASSERT_TRUE(waitsForLock(admin(), second));

        must(first, "COMMIT");

        const Outcome out = finish(second);
        EXPECT_FALSE(out.ok);
        EXPECT_NE(out.error.find(expectedRefusal), std::string::npos) << out.error;
    }

    // A pending order 2 -> 1 (company 2 posts no accounting on-line).
    int pendingOrder()
    {
        // The values make an order of 982.52: 50 x 15.70 = 785.00 plus 12 x 16.46 = 197.52. The
        // release test checks this total.
        return newOrder(2, 1, "P", {{"1005", "P", "50", "15.70"}, {"1006", "U", "12", "16.46"}});
    }
};

// Checks the release from both sides: the order's own columns first, then the sales order found
// through the key stored in it.
TEST_F(TransferPackageTest, ReleaseCreatesTheSalesOrderAndSetsReleased)
{
    const int id = pendingOrder();
    PGconn *user = as("ot_admin");
    must(user, kLiberar, {std::to_string(id), "ESTACAO07"});

    const Outcome ot = sql("SELECT situacao, transf_sequencial_pedido, usuario_liberacao_expedicao,"
                           "       data_liberacao_expedicao IS NOT NULL"
                           "  FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia = $1",
                           {std::to_string(id)});
    EXPECT_EQ(ot.value(0, 0), "L");
    // The login is stored in upper case, followed by the second argument of the call.
    EXPECT_EQ(ot.value(0, 2), "OT_ADMIN / ESTACAO07");
    EXPECT_EQ(ot.value(0, 3), "t");
    const std::string pedido = ot.value(0, 1);
    // Stops here when there is no key, since the queries below look up the sales order by it.
    ASSERT_FALSE(pedido.empty());

    // The sales order belongs to the customer that stands for the destination,
    // and each order item is linked to its sales-order item.
    const Outcome pe = sql("SELECT pe.codigo_cliente, pe.codigo_empresa, pe.id_ordem_transferencia, pe.valor_total"
                           "  FROM korva_ven.pedido pe WHERE pe.sequencial_pedido = $1",
                           {pedido});
    EXPECT_EQ(pe.value(0, 0), "1001");
    EXPECT_EQ(pe.value(0, 1), "2");
    EXPECT_EQ(pe.value(0, 2), std::to_string(id));
    EXPECT_EQ(pe.value(0, 3), "982.52"); // 50 x 15.70 + 12 x 16.46
    // The left join keeps items without a match, so count(*) counts the order's items and the
    // second count just those whose linked item agrees in sales order, product and quantity. One
    // wrong link would give 2 and 1.
    const Outcome links = sql("SELECT count(*), count(pi.sequencial_item_pedido)"
                              "  FROM korva_pcp.ordem_transferencia_item it"
                              "  LEFT JOIN korva_ven.pedido_item pi"
                              "    ON pi.sequencial_item_pedido = it.sequencial_item_pedido"
                              "   AND pi.sequencial_pedido = $2"
                              "   AND pi.sequencial_produto = it.sequencial_produto"
                              "   AND pi.quantidade = it.quantidade"
                              " WHERE it.id_ordem_transferencia = $1",
                              {std::to_string(id), pedido});
    EXPECT_EQ(links.value(0, 0), "2");
    EXPECT_EQ(links.value(0, 1), "2");
}

TEST_F(TransferPackageTest, UndoRemovesTheSalesOrderAndSetsPending)
{
    const int id = pendingOrder();
    PGconn *user = as("ot_admin");
    must(user, kLiberar, {std::to_string(id), "T1"});
    // Has to be read before the undo, which clears this column; the key is needed afterwards to
    // look for the deleted sales order.
    const std::string pedido = orderColumn(id, "transf_sequencial_pedido");

    must(user, kDesfazer, {std::to_string(id)});

    const Outcome ot = sql("SELECT situacao, transf_sequencial_pedido, data_liberacao_expedicao,"
                           "       usuario_liberacao_expedicao"
                           "  FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia = $1",
                           {std::to_string(id)});
    EXPECT_EQ(ot.value(0, 0), "P");
    // Uses isNull() because value() would return the same empty text for NULL and for an empty
    // string. It is also true for a missing row, which the check of the situation above rules out.
    EXPECT_TRUE(ot.isNull(0, 1));
    EXPECT_TRUE(ot.isNull(0, 2));
    EXPECT_TRUE(ot.isNull(0, 3));
    EXPECT_EQ(sql("SELECT count(*) FROM korva_ven.pedido WHERE sequencial_pedido = $1", {pedido}).value(), "0");
    // count() of a column skips NULLs, so 0 means that no item still points to a sales-order item.
    EXPECT_EQ(sql("SELECT count(sequencial_item_pedido) FROM korva_pcp.ordem_transferencia_item"
                  " WHERE id_ordem_transferencia = $1", {std::to_string(id)}).value(), "0");

    // Released again, it gets a new sales order.
    must(user, kLiberar, {std::to_string(id), "T1"});
    EXPECT_EQ(orderColumn(id, "situacao"), "L");
}

// The reason has blanks at both ends, blanks before a line break and a second line, so trimming or
// joining lines on the server would make the comparison fail.
TEST_F(TransferPackageTest, CancelStoresTheReasonExactlyAndWho)
{
    const int id = pendingOrder();
    const std::string motivo = "  Cliente desistiu da carga  \nsegunda linha";
    must(as("ot_filial"), kCancelar, {std::to_string(id), motivo});

    const Outcome ot = sql("SELECT situacao, motivo_cancelamento, usuario_cancelamento, data_cancelamento IS NOT NULL"
                           "  FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia = $1",
                           {std::to_string(id)});
    EXPECT_EQ(ot.value(0, 0), "C");
    EXPECT_EQ(ot.value(0, 1), motivo);
    EXPECT_EQ(ot.value(0, 2), "OT_FILIAL");
    EXPECT_EQ(ot.value(0, 3), "t");
}

// Unlike the undo, a cancellation keeps the sales order and its link: the join goes through
// transf_sequencial_pedido and would find no row if either were gone.
TEST_F(TransferPackageTest, CancelOfAReleasedOrderCancelsItsSalesOrder)
{
    const int id = pendingOrder();
    PGconn *user = as("ot_admin");
    must(user, kLiberar, {std::to_string(id), "T1"});
    must(user, kCancelar, {std::to_string(id), "Carga desviada para outra filial"});
    EXPECT_EQ(sql("SELECT pe.situacao FROM korva_ven.pedido pe JOIN korva_pcp.ordem_transferencia ot"
                  "    ON ot.transf_sequencial_pedido = pe.sequencial_pedido"
                  " WHERE ot.id_ordem_transferencia = $1", {std::to_string(id)}).value(), "C");
}

// Each refusal: the routine, the order's situation (and operation) before the
// call, a piece of the message, and the situation the order keeps.
struct Refusal
{
    // Becomes part of the test's name, so gtest needs it unique and made of letters and digits.
    const char *name;
    const char *call;
    const char *situacao;
    const char *operacao;
    // False leaves the order without items, for the refusal that depends on it.
    bool withItems;
    const char *message;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Refusal.
// Without it a failure would print the bytes of the struct.
void PrintTo(const Refusal &c, std::ostream *os)
{
    *os << c.name;
}

// Takes the helpers from the fixture and the case from WithParamInterface, which supplies
// GetParam().
class TransferRefusalTest : public TransferPackageTest, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(TransferRefusalTest, RefusesWithAClearMessageAndChangesNothing)
{
    const Refusal &c = GetParam();
    std::vector<Item> items;
    if (c.withItems)
        items = {{"1005", "P", "50"}};
    // The situation is written straight into the table without calling a routine, so even a
    // released or shipped order has no sales order here. That is why the count at the end is 0 in
    // each case.
    const int id = newOrder(2, 1, c.situacao, items, c.operacao);

    std::vector<Text> params = {std::to_string(id)};
    // The undo takes one parameter, the other two routines take two. The text must not be blank,
    // or a cancellation could be refused for its missing reason instead of the order's situation.
    if (std::string(c.call) != kDesfazer)
        params.push_back(std::string("Motivo suficiente"));
    // run() and not must(), because the statement is expected to fail.
    const Outcome out = run(as("ot_admin"), c.call, params);

    ASSERT_FALSE(out.ok);
    // P0001 is the code PL/pgSQL gives a plain RAISE EXCEPTION, so a constraint or permission
    // error with a similar text would not pass.
    EXPECT_EQ(out.sqlState, "P0001");
    EXPECT_NE(out.error.find(c.message), std::string::npos) << out.error;
    EXPECT_EQ(orderColumn(id, "situacao"), c.situacao);
    EXPECT_EQ(sql("SELECT count(*) FROM korva_ven.pedido WHERE id_ordem_transferencia = $1",
                  {std::to_string(id)}).value(), "0");
}

// Situation and operation count together: the undo of a shipped order (E) is refused here for
// operation T, while a separate test expects it to succeed for operation A.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransferRefusalTest,
    ::testing::Values(
        Refusal{"ReleaseOfReleased", kLiberar, "L", "T", true, "somente uma Ordem de Transferência Pendente pode ser liberada"},
        Refusal{"ReleaseOfCancelled", kLiberar, "C", "T", true, "Situação atual: Cancelado."},
        Refusal{"ReleaseWithoutItems", kLiberar, "P", "T", false, "não possui itens"},
        Refusal{"UndoOfPending", kDesfazer, "P", "T", true, "não pode ser desfeita"},
        Refusal{"UndoOfShippedOrdinary", kDesfazer, "E", "T", true, "Situação atual: Expedido."},
        Refusal{"UndoOfInTransit", kDesfazer, "T", "A", true, "não pode ser desfeita"},
        Refusal{"CancelOfCancelled", kCancelar, "C", "T", true, "já está cancelada"}),
    [](const ::testing::TestParamInfo<Refusal> &info) { return std::string(info.param.name); });

TEST_F(TransferPackageTest, UndoOfAShippedSlaughterOrderIsAllowed)
{
    // Demo order 17 (1 -> 4, operation A) was released and then shipped.
    const Outcome row = sql("SELECT id_ordem_transferencia FROM korva_pcp.ordem_transferencia"
                            " WHERE situacao = 'E' AND operacao = 'A' ORDER BY 1 LIMIT 1");
    // The order comes from the demo data and not from newOrder(), so its presence is checked
    // before the id is used.
    ASSERT_EQ(row.rows.size(), 1u);
    const std::string id = row.value();
    must(as("ot_admin"), kDesfazer, {id});
    EXPECT_EQ(orderColumn(std::stoi(id), "situacao"), "P");
    // value() turns NULL into an empty text, so this expects the link to the sales order to be
    // gone.
    EXPECT_EQ(orderColumn(std::stoi(id), "transf_sequencial_pedido"), "");
}

TEST_F(TransferPackageTest, MissingOrderAndMissingReasonAreRefused)
{
    PGconn *user = as("ot_admin");
    Outcome out = run(user, kLiberar, {std::string("999999"), std::string("T")});
    EXPECT_NE(out.error.find("Ordem de Transferência 999999 não encontrada."), std::string::npos) << out.error;
    // A key no order can have: a fraction of an existing one, or past the key's range.
    const int id = pendingOrder();
    // With order 42 the first key is 42.5, which must not be rounded to a real order. The second,
    // 1000000000000, exceeds a 32-bit integer, and the expected answer is still the ordinary
    // message and not a range error.
    for (const std::string &key : {std::to_string(id) + ".5", std::string("1e12")}) {
        out = run(user, kLiberar, {key, std::string("T")});
        EXPECT_NE(out.error.find("não encontrada."), std::string::npos) << key << ": " << out.error;
    }

    // A reason made of blanks counts as missing.
    out = run(user, kCancelar, {std::to_string(id), std::string("   ")});
    EXPECT_NE(out.error.find("Informe o motivo do cancelamento"), std::string::npos) << out.error;
    // Also shows that the fractional key above did not release this order.
    EXPECT_EQ(orderColumn(id, "situacao"), "P");
}

TEST_F(TransferPackageTest, TwoSessionsReleasingOneOrderOnlyOneSucceeds)
{
    const int id = pendingOrder();
    const std::string sid = std::to_string(id);
    // Different users and second arguments make it visible whose call won: the stored text must be
    // the first session's, OT_ADMIN / A.
    concurrentCalls(as("ot_admin"), as("ot_filial"), kLiberar, {sid, std::string("A")},
                    {sid, std::string("B")}, "somente uma Ordem de Transferência Pendente pode ser liberada");

    EXPECT_EQ(orderColumn(id, "situacao"), "L");
    EXPECT_EQ(orderColumn(id, "usuario_liberacao_expedicao"), "OT_ADMIN / A");
    // A second sales order would mean that both releases had passed the check of the situation.
    EXPECT_EQ(sql("SELECT count(*) FROM korva_ven.pedido WHERE id_ordem_transferencia = $1", {sid}).value(), "1");
}

TEST_F(TransferPackageTest, TwoSessionsCancellingOneOrderOnlyOneSucceeds)
{
    const int id = pendingOrder();
    const std::string sid = std::to_string(id);
    concurrentCalls(as("ot_filial"), as("ot_admin"), kCancelar, {sid, std::string("Primeiro motivo")},
                    {sid, std::string("Segundo motivo")}, "já está cancelada");

    // The waiting session must not overwrite the reason or the user once it gets the lock.
    EXPECT_EQ(orderColumn(id, "motivo_cancelamento"), "Primeiro motivo");
    EXPECT_EQ(orderColumn(id, "usuario_cancelamento"), "OT_FILIAL");
}

} // namespace
