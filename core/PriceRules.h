#pragma once

#include <QString>

namespace core {

// The arithmetic of an item's prices and totals, free of any query.
namespace PriceRules {

// Half up to two decimals, as the unit value proposals round: 2.345 -> 2.35
// although its nearest double lies below 2.345; 2.3449 -> 2.34.
double arredondaValor(double x);

// Four decimals, halves to the even neighbour.
double arredonda4(double x);

// Two decimals, halves to the even neighbour (an item's total): 0.125 -> 0.12,
// 0.375 -> 0.38.
double arredonda2(double x);

// The value of an item before shipping: a product priced by the kilogram but
// counted in units ("U" with unit of measure "KG") is quantity x unit value
// x net weight; every other item quantity x unit value.
double valorItem(double quantidade, double valorUnitario, double pesoLiquido, const QString &tipoUnidade,
                 const QString &unidadeMedida);

// The unit value a product promotion gives from the table price: a
// percentage or a value off, never both; 0 when none applies or when the
// discount would leave a negative price.
double precoPromocaoProduto(double precoTabela, double desconto, double valorDesconto);

// The unit value a line promotion gives (a percentage off); 0 when the
// discount would leave a negative price.
double precoPromocaoLinha(double precoTabela, double desconto);

// Whether a unit value is above what the price table allows, all three
// already rounded to four decimals: a zero unit value never is; the
// maximum allows up to itself; a released price above zero raises the limit
// to itself. limite is the price the message names.
struct PrecoMaximo
{
    bool acima = false;
    double limite = 0;
};
PrecoMaximo verificaPrecoMaximo(double unitario, double liberado, double maximo);

} // namespace PriceRules

} // namespace core
