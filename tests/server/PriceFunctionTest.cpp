// korva_ven.pkg_tabela_preco__ppl_tabela_preco over the demo price tables.
// Demo prices: base table 10 has 12 + 0.85 n for product n; table 11 (base
// 10) 8 % more, minimum -5 %, maximum +15 %; table 12 (no base) 5 % more,
// minimum -8 %, maximum +20 %.

#include "ServerFixture.h"

using namespace servertest;

namespace {

struct PriceCase
{
    const char *name;
    // table, product, company, customer, payment condition, days from today, agent
    int tabela, produto, empresa, cliente, condicao, dias, representante;
    // tabela_preco_base, sequencial_produto_base, numero_tabela_base, preco_base,
    // preco_minimo, preco_liberado, preco_promocao, preco_maximo ("" = NULL);
    // no row expected when empty
    std::vector<std::string> expected;
};

void PrintTo(const PriceCase &c, std::ostream *os)
{
    *os << c.name;
}

class PriceFunctionTest : public ServerTest, public ::testing::WithParamInterface<PriceCase>
{
};

TEST_P(PriceFunctionTest, Prices)
{
    const PriceCase &c = GetParam();
    const Outcome out = sql(
        "SELECT PPL.tabela_preco_base::float8::text, PPL.sequencial_produto_base::float8::text,"
        "       PPL.numero_tabela_base::float8::text, PPL.preco_base::float8::text, PPL.preco_minimo::float8::text,"
        "       PPL.preco_liberado::float8::text, PPL.preco_promocao::float8::text, PPL.preco_maximo::float8::text"
        "  FROM korva_ven.pkg_tabela_preco__ppl_tabela_preco($1, $2, $3, $4, $5,"
        "       CAST(current_date AS timestamp(0)) + make_interval(days => $6::integer),"
        "       $7, $8, $9, $10, $11, $12) PPL",
        {std::to_string(c.tabela), std::to_string(c.produto), std::to_string(c.empresa), std::to_string(c.cliente),
         std::to_string(c.condicao), std::to_string(c.dias), std::string("0"), std::string("1"),
         std::to_string(c.representante), std::string("3"), std::string("0"), std::string("250")});
    if (c.expected.empty()) {
        EXPECT_TRUE(out.rows.empty());
        return;
    }
    ASSERT_EQ(out.rows.size(), 1u);
    std::vector<std::string> got;
    for (int i = 0; i < 8; ++i)
        got.push_back(out.value(0, i));
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Demo, PriceFunctionTest,
    ::testing::Values(
        // Released price for the customer itself; no promotion: the floor is the base price.
        PriceCase{"ReleasedForCustomer", 11, 2, 1, 1002, 1, 0, 501,
                  {"10", "2", "100", "13.7", "14.06", "12.345", "13.7", "17.02"}},
        PriceCase{"ReleaseOfAnotherCustomer", 11, 2, 1, 1001, 1, 0, 501,
                  {"10", "2", "100", "13.7", "14.06", "0", "13.7", "17.02"}},
        PriceCase{"ReleaseAfterItsLastDay", 11, 2, 1, 1002, 1, 61, 501,
                  {"10", "2", "100", "13.7", "14.06", "0", "13.7", "17.02"}},
        PriceCase{"ReleaseOfAnotherAgent", 11, 2, 1, 1002, 1, 0, 503,
                  {"10", "2", "100", "13.7", "14.06", "0", "13.7", "17.02"}},
        // Network release: the release for the payment condition comes first.
        PriceCase{"NetworkReleaseForTheCondition", 11, 3, 1, 1002, 1, 0, 501,
                  {"10", "3", "100", "14.55", "14.92", "14.5", "14.55", "18.07"}},
        PriceCase{"NetworkReleaseForAnyCondition", 11, 3, 1, 1002, 2, 0, 501,
                  {"10", "3", "100", "14.55", "14.92", "13.9", "14.55", "18.07"}},
        PriceCase{"OutsideTheNetwork", 11, 3, 1, 2001, 1, 0, 501,
                  {"10", "3", "100", "14.55", "14.92", "0", "14.55", "18.07"}},
        PriceCase{"ExpiredRelease", 11, 4, 1, 1002, 1, 0, 501,
                  {"10", "4", "100", "15.4", "15.8", "0", "15.4", "19.12"}},
        // Company 4 releases prices by negotiated quantity: its releases do not count.
        PriceCase{"CompanyWithNegotiatedQuantities", 11, 2, 4, 1001, 1, 0, 501,
                  {"10", "2", "100", "13.7", "14.06", "0", "13.7", "17.02"}},
        // Line promotion (5 %) of company 1, table 11.
        PriceCase{"LinePromotion", 11, 13, 1, 1002, 1, 0, 501,
                  {"10", "13", "100", "23.05", "23.65", "0", "23.65", "28.62"}},
        PriceCase{"LinePromotionEnded", 11, 13, 1, 1002, 1, 31, 501,
                  {"10", "13", "100", "23.05", "23.65", "0", "23.05", "28.62"}},
        // An inactive line promotion and a product promotion of another agent do not apply...
        PriceCase{"InactiveAndOtherAgentsPromotions", 11, 8, 1, 1002, 1, 0, 501,
                  {"10", "8", "100", "18.8", "19.29", "0", "18.8", "23.35"}},
        // ... but the named agent gets its promotion (7 %).
        PriceCase{"PromotionOfTheNamedAgent", 11, 8, 1, 1002, 1, 0, 504,
                  {"10", "8", "100", "18.8", "19.29", "0", "18.88", "23.35"}},
        // Product promotions of table 12 (no base table): percentage, amount, both (none).
        PriceCase{"ProductPromotionPercentage", 12, 5, 2, 1001, 2, 0, 502,
                  {"0", "", "", "0", "15.7", "0", "15.35", "20.47"}},
        PriceCase{"ProductPromotionAmount", 12, 6, 2, 1001, 2, 0, 502,
                  {"0", "", "", "0", "16.52", "15", "16.46", "21.55"}},
        PriceCase{"ProductPromotionWithBothDiscounts", 12, 7, 2, 1001, 2, 0, 502,
                  {"0", "", "", "0", "17.34", "0", "17.34", "22.62"}},
        PriceCase{"ProductPromotionOfAnotherAgent", 12, 5, 2, 1001, 2, 0, 503,
                  {"0", "", "", "0", "15.7", "0", "15.7", "20.47"}},
        // A product promotion for every agent, above the minimum price.
        PriceCase{"ProductPromotionForEveryAgent", 12, 12, 3, 1001, 2, 0, 503,
                  {"0", "", "", "0", "21.45", "0", "22.14", "27.97"}},
        // A product missing from the base table.
        PriceCase{"NotInTheBaseTable", 11, 17, 1, 1002, 1, 0, 501,
                  {"10", "", "100", "0", "27.14", "0", "27.14", "32.86"}},
        // A product missing from the table: no row.
        PriceCase{"NotInTheTable", 12, 28, 2, 1001, 2, 0, 502, {}}),
    [](const ::testing::TestParamInfo<PriceCase> &info) { return std::string(info.param.name); });

} // namespace
