#include <core/PriceRules.h>

#include <gtest/gtest.h>

using namespace core::PriceRules;

TEST(PriceRules, RoundingOfProposedValuesAndTotals)
{
    struct Case
    {
        double value, proposed, total;
    };
    const Case cases[] = {
        {2.345, 2.35, 2.35},   // the nearest double lies below 2.345: the proposal still rounds up
        {2.3449, 2.34, 2.34},
        {0.125, 0.13, 0.12},   // totals round halves to the even cent
        {0.375, 0.38, 0.38},
        {12.345, 12.35, 12.34}, // a total has no 0.0001 nudge: 12.345 lies below the half
        {23.6455, 23.65, 23.65},
        {7, 7, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_DOUBLE_EQ(arredondaValor(c.value), c.proposed);
        EXPECT_DOUBLE_EQ(arredonda2(c.value), c.total);
    }
    EXPECT_DOUBLE_EQ(arredonda4(18.1599), 18.1599);
}

TEST(PriceRules, ProductPromotions)
{
    struct Case
    {
        double desconto, valorDesconto, price;
    };
    const Case cases[] = {
        {10, 0, 18.0},    // a percentage off
        {10, 1.5, 0},     // both given: no promotional price
        {0, 1.5, 18.5},   // a value off
        {0, 0, 0},        // nothing off
        {0, 25, 0},       // more off than the price: never negative
        {150, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.desconto << " / " << c.valorDesconto);
        EXPECT_DOUBLE_EQ(precoPromocaoProduto(20, c.desconto, c.valorDesconto), c.price);
    }
    EXPECT_DOUBLE_EQ(precoPromocaoLinha(24.89, 5), 23.65);
    EXPECT_DOUBLE_EQ(precoPromocaoLinha(10, 120), 0);
}

TEST(PriceRules, ItemValueByUnitOfMeasure)
{
    EXPECT_DOUBLE_EQ(valorItem(10, 8.5, 1.2, QStringLiteral("U"), QStringLiteral("KG")), 102.0);
    EXPECT_DOUBLE_EQ(valorItem(10, 8.5, 1.2, QStringLiteral("P"), QStringLiteral("KG")), 85.0);
    EXPECT_DOUBLE_EQ(valorItem(10, 8.5, 1.2, QStringLiteral("U"), QStringLiteral("CX")), 85.0);
    EXPECT_DOUBLE_EQ(valorItem(10, 3, 2.5, QStringLiteral("U"), QStringLiteral("KG")), 75.0);
}

TEST(PriceRules, MaximumPrice)
{
    struct Case
    {
        double unitario, liberado, maximo;
        bool acima;
        double limite;
    };
    const Case cases[] = {
        {0, 0, 0, false, 0},          // a zero unit value always passes
        {10, 0, 10, false, 0},        // up to the maximum
        {10.0001, 0, 10, true, 10},
        {5, 0, 0, true, 0},           // no price row: a positive value is above a maximum of zero
        {12, 12, 10, false, 0},       // a released price at least as high allows it
        {13, 12, 10, true, 12},       // above both: the released price is the limit
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.unitario << " / " << c.liberado << " / " << c.maximo);
        const PrecoMaximo r = verificaPrecoMaximo(c.unitario, c.liberado, c.maximo);
        EXPECT_EQ(r.acima, c.acima);
        if (c.acima) {
            EXPECT_DOUBLE_EQ(r.limite, c.limite);
        }
    }
}
