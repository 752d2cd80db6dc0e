// The order totals of the transfer-order list (boxes, net weight, value),
// computed over the stored items with the list's formulas.

#include "ServerFixture.h"

using namespace servertest;

namespace {

// The list's three totals for one order, in PostgreSQL form.
const char *kTotals = R"SQL(
SELECT (SELECT SUM(CASE WHEN COALESCE(i.quantidade_expedido, 0) IS NOT DISTINCT FROM 0 THEN
                          CASE WHEN (i.tipo_unidade = 'U') THEN i.quantidade
                               WHEN (i.tipo_unidade = 'P') THEN
                                 trunc(round((i.quantidade /
                                   CASE WHEN pr.peso_liquido IS NOT DISTINCT FROM 0 THEN 1 ELSE pr.peso_liquido END), 1))
                          END
                     ELSE i.quantidade_expedido END)
          FROM korva_pcp.ordem_transferencia_item i, korva_ven.produto pr
         WHERE i.id_ordem_transferencia = ot.id_ordem_transferencia
           AND i.sequencial_produto = pr.sequencial_produto)::float8::text AS qtde_caixas,
       (SELECT SUM(CASE WHEN COALESCE(it.peso_expedido, 0) IS NOT DISTINCT FROM 0 THEN
                          CASE WHEN (it.tipo_unidade = 'U') THEN
                                 round((it.quantidade *
                                   CASE WHEN pr.peso_liquido IS NOT DISTINCT FROM 0 THEN 1 ELSE pr.peso_liquido END), 3)
                               WHEN (it.tipo_unidade = 'P') THEN round((it.quantidade), 3)
                          END
                     ELSE it.peso_expedido END)
          FROM korva_pcp.ordem_transferencia_item it, korva_ven.produto pr
         WHERE it.id_ordem_transferencia = ot.id_ordem_transferencia
           AND it.sequencial_produto = pr.sequencial_produto)::float8::text AS peso,
       COALESCE((SELECT SUM(CASE WHEN COALESCE(it.quantidade_expedido, 0) IS NOT DISTINCT FROM 0 THEN
                                   CASE WHEN (it.tipo_unidade = 'U') THEN it.quantidade
                                        WHEN (it.tipo_unidade = 'P') THEN round(it.quantidade, 3) END
                              ELSE
                                   CASE WHEN (it.tipo_unidade = 'U') THEN it.quantidade_expedido
                                        WHEN (it.tipo_unidade = 'P') THEN round(it.peso_expedido, 3) END
                              END * it.valor_unitario)
                   FROM korva_pcp.ordem_transferencia_item it, korva_ven.produto pr
                  WHERE it.sequencial_produto = pr.sequencial_produto
                    AND it.id_ordem_transferencia = ot.id_ordem_transferencia), 0)::float8::text AS valor_total
  FROM korva_pcp.ordem_transferencia ot
 WHERE ot.id_ordem_transferencia = $1
)SQL";

// Adds nothing to ServerTest; it only gives these tests a suite name of their own, while
// newOrder() and sql() come from the base class.
class OrderTotalsTest : public ServerTest
{
};

// Stores an order for each case, runs kTotals on it and compares the three columns as text. The
// float8 cast in the query drops trailing zeros, so 299.600 must be expected as "299.6".
TEST_F(OrderTotalsTest, BoxesWeightAndValue)
{
    struct Case
    {
        const char *name;
        // Fields by position: product code, unit (P by weight, U by piece), ordered quantity, unit
        // price, then optionally shipped quantity and shipped weight. An omitted or nullopt
        // shipped figure makes the query fall back to the ordered one.
        std::vector<Item> items;
        // With no items SUM yields NULL, which reads back as "" for boxes and weight; only the
        // value has an outer COALESCE and gives "0".
        std::string caixas, peso, valor; // "" = empty
    };
    // 1001 weighs 10 kg net, 1003 12 kg, 1016 nothing (0).
    const Case cases[] = {
        {"25 kg of a 10 kg product: 2.5 boxes cut to 2", {{"1001", "P", "25", "4"}}, "2", "25", "100"},
        {"29.96 kg: 2.996 rounded to 3.0 first", {{"1001", "P", "29.96", "10"}}, "3", "29.96", "299.6"},
        {"net weight 0 counts as 1", {{"1016", "U", "7", "3"}}, "7", "7", "21"},
        {"units weigh quantity x net weight", {{"1003", "U", "4", "2.5"}}, "4", "48", "10"},
        {"shipped figures replace the ordered ones",
         {{"1001", "P", "30", "2", std::string("3"), std::string("30.4")},
          {"1003", "U", "4", "5", std::string("5"), std::string("47.9")}},
         "8", "78.3", "85.8"},
        {"shipped weight alone changes only the weight",
         {{"1001", "P", "25", "4", std::nullopt, std::string("26.5")}}, "2", "26.5", "100"},
        {"no items", {}, "", "", "0"},
    };
    // The query filters by order id, so orders left by earlier cases don't affect later sums.
    for (const Case &c : cases) {
        // The order stays pending even in the cases with shipped figures: the totals depend on the
        // item columns, not on the order's situation.
        const int id = newOrder(1, 2, "P", c.items);
        const Outcome out = sql(kTotals, {std::to_string(id)});
        // Rounding to one decimal comes before the cut: 29.96 / 10 = 2.996 becomes 3.0, hence 3
        // boxes, where cutting directly would give 2.
        EXPECT_EQ(out.value(0, 0), c.caixas) << c.name;
        EXPECT_EQ(out.value(0, 1), c.peso) << c.name;
        // A shipped P item is priced by its shipped weight, a U item by its shipped quantity: 30.4
        // x 2 + 5 x 5 = 85.8. The switch depends on the shipped quantity alone, so a shipped
        // weight of 26.5 without one still gives 25 x 4 = 100.
        EXPECT_EQ(out.value(0, 2), c.valor) << c.name;
    }
}

} // namespace
