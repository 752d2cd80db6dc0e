#pragma once

#include <QString>

namespace transfer {

// Texts the transfer-order screens show in message boxes, translatable
// (context "transfer::Texts"); the rules' refusals are core::Texts, in the
// same context. Codes are passed as plain numbers ("12").
class Texts
{
public:
    // Deleting an order that is not pending.
    static QString somenteExcluiPendente();
    // What a header needs before it is stored.
    static QString informeDestino();
    static QString informeDataEmbarque();
    static QString origemIgualDestino();
    static QString previsaoAntesDoEmbarque();

    // The editor, while the user chooses the companies.
    static QString empresaSemParametros(const QString &origem);
    static QString destinoSemParametros(const QString &destino, const QString &origem);

    // Which order a cancellation cancels.
    static QString ordemCancelada(const QString &ordem);

    // The editor's notice of another user's change of the order while the
    // user types: who and what, and that saving will be refused.
    static QString alteradaPorOutro(const QString &quemEOQue);
    static QString releOrdem();
    static QString releOrdemDica();

    // The product checks of the item dialog.
    static QString produtoForaDoAgente();
    // Where the proposed unit value came from, with the table price.
    static QString origemPrecoLiberado(const QString &precoTabela);
    static QString origemPrecoPromocional(const QString &precoTabela);

    // Shown in the editor while an item's price needs approval.
    static QString pedidoNecessitaAprovacao();
};

} // namespace transfer
