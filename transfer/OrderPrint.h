#pragma once

#include <framework/GridListing.h>

#include <QCoreApplication>

#include <memory>

namespace transfer {

class TF_OrdemTransferencia;
class TF_OrdemTransferenciaDetalhe;

// The printed transfer orders, in the session's language: the list as it
// shows its orders, and one order with its items. The actions preview them;
// either can be written to a PDF file directly (renderToPdf).
class OrderPrint
{
    Q_DECLARE_TR_FUNCTIONS(transfer::OrderPrint)
public:
    // Every order the list's last search found (read to the last row), in
    // its order, with the list's visible columns; the filter of that search
    // under the title; the number of orders and the totals at the end.
    static std::unique_ptr<framework::GridListing> listagem(TF_OrdemTransferencia &lista);
    // The editor's order: its header under the title, its items and their totals.
    static std::unique_ptr<framework::GridListing> ordem(TF_OrdemTransferenciaDetalhe &editor);
    // The filter of the list's last search in words.
    static QString filtro(const TF_OrdemTransferencia &lista);
};

} // namespace transfer
