#pragma once

#include <data/NamedStatement.h>

#include <QStringList>

#include <vector>

namespace transfer {

// The SQL texts of the item dialog and of the validation of an item's save,
// line by line, in the dialect the data layer translates.
class ItemStatements
{
public:
    // The product's row in the order's price table.
    static const QStringList &produtoTabelaPreco();
    // The line of a product.
    static const QStringList &produtoLinha();
    // The unit type and unit of measure a new item of a product starts with.
    static const QStringList &produtoUnidade();
    // The product when the agent sells its line.
    static const QStringList &produtoAgente();
    // The block history of the product's material, latest first.
    static const QStringList &produtoBloqueioMaterial();
    // The product's price in a price table.
    static const QStringList &produtoPrecoTabela();
    // Released prices of the product for the order's customer or its network, best first.
    static const QStringList &liberacaoPreco();
    // Promotions on the product's line.
    static const QStringList &promocaoLinha();
    // Promotions on the product.
    static const QStringList &promocaoProduto();
    // The net weight of a product.
    static const QStringList &pesoLiquido();
    // Locks the order row before any of its items is written, as a release,
    // undo or cancellation locks it before the items: an item write waits at
    // the order instead of holding its item while a release waits for it.
    static const QStringList &bloqueiaOrdem();
    // The product lookup: the products of the agent's lines in the price table.
    static QString pesquisaProduto();

    // Every statement above as the screens send it, with those the screens
    // send through the lookup and the global query functions, by name.
    static const std::vector<data::NamedStatement> &all();
};

} // namespace transfer
