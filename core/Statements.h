#pragma once

#include <data/NamedStatement.h>

#include <QStringList>

#include <vector>

namespace core {

// The SQL texts the transfer rules send, line by line, in the dialect the
// data layer translates. Parameters are bound by name.
class Statements
{
public:
    // The transfer parameters of the order's origin.
    static const QStringList &parametros();
    // The origin's transfer parameters, and the destination among the
    // origin's destinations (checked before a header is stored).
    static const QStringList &parametrosOrigem();
    static const QStringList &parametrosDestino();
    // The customer standing for the destination, the origin's agent, and the
    // customer's collection kinds.
    static const QStringList &dadosPedido();
    static const QStringList &especieCobranca();

    // Release to shipping and its undo.
    static const QStringList &liberaOrdem();
    static const QStringList &desfazLiberacao();
    // Where an order stands in the list's filter: its companies and shipping date.
    static const QStringList &filtroOrdem();
    // Cancellation.
    static const QStringList &cancelaOrdem();

    // The checks of an item's save.
    // The product's line when the agent sells it.
    static const QStringList &representante();
    // What an item copies from its product.
    static const QStringList &dadosProduto();
    // The prices of the item's product from the server's price function.
    static const QStringList &precos();
    // Another item of the order with the same product.
    static const QStringList &duplicado();
    // The order category of the transfer parameters.
    static const QStringList &categoria();
    // The product checks repeated when an item is saved: in the price table,
    // released for sale there, its material blocked by the latest entry.
    static const QStringList &situacaoProduto();

    // Every statement above, with the configuration the rules ask, by name.
    static const std::vector<data::NamedStatement> &all();
};

} // namespace core
