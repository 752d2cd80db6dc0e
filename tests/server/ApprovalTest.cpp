// The order's approval flag: kept by the server from the stored items (an item
// priced above its limit), and handed by the release to the sales order.

#include "ServerFixture.h"

using namespace servertest;

namespace {

class ApprovalTest : public ServerTest
{
protected:
    // Company 2 prices with table 12 (product 1005: maximum 20.47) under a
    // category that needs approval.
    int order() { return newOrder(2, 1, "P", {{"1006", "U", "12", "16.46"}}); }

    std::string flag(int id) { return orderColumn(id, "necessita_aprovacao"); }

    std::string addItem(PGconn *c, int id, const std::string &valor)
    {
        return must(c, "INSERT INTO korva_pcp.ordem_transferencia_item"
                       " (id_ordem_transferencia_item, id_ordem_transferencia, sequencial_produto, tipo_unidade,"
                       "  quantidade, valor_unitario)"
                       " VALUES (nextval('korva_pcp.sq_ordem_transferencia_item'), $1, 5, 'P', 50, $2)"
                       " RETURNING id_ordem_transferencia_item",
                    {std::to_string(id), valor})
            .value();
    }
};

TEST_F(ApprovalTest, AnItemAboveTheMaximumSetsTheFlagAndTheReleaseCopiesIt)
{
    const int id = order();
    PGconn *user = as("ot_admin");
    EXPECT_EQ(flag(id), "0");

    const std::string item = addItem(user, id, "25");
    EXPECT_EQ(flag(id), "1");
    must(user, "DELETE FROM korva_pcp.ordem_transferencia_item WHERE id_ordem_transferencia_item = $1", {item});
    EXPECT_EQ(flag(id), "0");

    addItem(user, id, "25");
    must(user, "SELECT korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia($1, 'T')", {std::to_string(id)});
    EXPECT_EQ(sql("SELECT pe.necessita_aprovacao FROM korva_ven.pedido pe JOIN korva_pcp.ordem_transferencia ot"
                  "    ON ot.transf_sequencial_pedido = pe.sequencial_pedido"
                  " WHERE ot.id_ordem_transferencia = $1", {std::to_string(id)}).value(),
              "1");

    // Without such an item the sales order needs no approval.
    const int plain = order();
    must(user, "SELECT korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia($1, 'T')",
         {std::to_string(plain)});
    EXPECT_EQ(sql("SELECT necessita_aprovacao FROM korva_ven.pedido WHERE id_ordem_transferencia = $1",
                  {std::to_string(plain)}).value(),
              "0");
}

// The limit is the maximum price unless a released price at least as high as
// the unit value exists; both are compared rounded to 4 decimals.
TEST_F(ApprovalTest, TheLimitFollowsTheItemValidation)
{
    // A released price of 30.00 for the destination's customer (1001).
    sql("INSERT INTO korva_ven.liberacao_preco (id_liberacao_preco, sequencial_tabela_preco, sequencial_produto,"
        " codigo_empresa, codigo_representante, codigo_cliente, rede, data_vencimento, data_vencimento_final,"
        " sequencial_condicao_pagamento, preco_liberado)"
        " VALUES (900, 12, 5, 2, 502, 1001, 0, CAST(current_date AS timestamp(0)) - interval '1 day',"
        "         CAST(current_date AS timestamp(0)) + interval '1 day', NULL, 30)");
    const int id = order();
    PGconn *user = as("ot_filial");
    const std::string item = addItem(user, id, "10");

    const struct
    {
        const char *valor;
        const char *flag;
    } cases[] = {
        {"10", "0"},      {"20.47", "0"},   // at most the maximum
        {"20.4701", "0"}, {"30", "0"},      // above the maximum, not above the released price
        {"30.0001", "1"},                   // above both
        {"0", "0"},                         // no value
    };
    for (const auto &c : cases) {
        must(user, "UPDATE korva_pcp.ordem_transferencia_item SET valor_unitario = $2"
                   " WHERE id_ordem_transferencia_item = $1",
             {item, std::string(c.valor)});
        EXPECT_EQ(flag(id), c.flag) << c.valor;
    }

    // Another destination has another customer, for whom the price is not released.
    must(user, "UPDATE korva_pcp.ordem_transferencia_item SET valor_unitario = 25 WHERE id_ordem_transferencia_item = $1",
         {item});
    EXPECT_EQ(flag(id), "0");
    must(user, "UPDATE korva_pcp.ordem_transferencia SET codigo_empresa_destino = 3 WHERE id_ordem_transferencia = $1",
         {std::to_string(id)});
    EXPECT_EQ(flag(id), "1");

    // Without price rules nothing is above a limit.
    sql("UPDATE korva.config_korva SET utiliza_tabela_preco = 0");
    must(user, "UPDATE korva_pcp.ordem_transferencia_item SET valor_unitario = 26 WHERE id_ordem_transferencia_item = $1",
         {item});
    EXPECT_EQ(flag(id), "0");
}

} // namespace
