/*
 * Computes item prices and totals from the numbers passed in, keeping no state. Promotion prices
 * go through arredondaValor, which rounds halves up, while arredonda4 and arredonda2 take halves
 * to the even neighbour. The two ways differ on exact halves, so one cannot stand in for the
 * other.
 */
#include "PriceRules.h"

#include <cmath>

namespace core::PriceRules {

namespace {

// Rounds to the nearest whole number, halves to the even one.
double metadeParaPar(double x)
{
    return std::nearbyint(x); // the default rounding mode is to nearest, ties to even
}

} // namespace

double arredondaValor(double x)
{
    const double f = x - std::trunc(x);
    const double w = x - f;
    // The small addition lifts a half that is stored slightly low: for 2.345, b is about 34.5001,
    // c is 34 and d is 5, which gives 0.34 + 2 + 0.01 = 2.35.
    const double b = f * 100 + 0.0001;
    const double c = std::trunc(b);
    const double d = std::trunc((b - std::trunc(b)) * 10);
    return c / 100 + w + (d >= 5 ? 0.01 : 0);
}

double arredonda4(double x)
{
    return metadeParaPar(x * 10000) / 10000;
}

double arredonda2(double x)
{
    return metadeParaPar(x * 100) / 100;
}

double valorItem(double quantidade, double valorUnitario, double pesoLiquido, const QString &tipoUnidade,
                 const QString &unidadeMedida)
{
    if (tipoUnidade != QLatin1String("P") && unidadeMedida == QLatin1String("KG"))
        return quantidade * valorUnitario * pesoLiquido;
    return quantidade * valorUnitario;
}

double precoPromocaoProduto(double precoTabela, double desconto, double valorDesconto)
{
    double preco = 0;
    if (desconto != 0 && valorDesconto == 0)
        preco = arredondaValor(precoTabela - desconto * precoTabela / 100);
    else if (desconto == 0 && valorDesconto != 0)
        preco = arredondaValor(precoTabela - valorDesconto);
    return preco < 0 ? 0 : preco;
}

double precoPromocaoLinha(double precoTabela, double desconto)
{
    const double preco = arredondaValor(precoTabela - desconto * precoTabela / 100);
    return preco < 0 ? 0 : preco;
}

PrecoMaximo verificaPrecoMaximo(double unitario, double liberado, double maximo)
{
    // With a maximum of 10 and a released price of 12, a unit value of 11 passes and 12.5 is
    // above, with limit 12. Without a released price, 11 is above, with limit 10.
    if (unitario == 0 || maximo >= unitario)
        return {};
    if (liberado > 0)
        return {liberado < unitario, liberado};
    return {true, maximo};
}

} // namespace core::PriceRules
