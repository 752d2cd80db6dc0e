#pragma once

#include <QString>

namespace transfer {

// Texts the transfer-order screens show in message boxes, translatable
// (context "transfer::Texts"). Codes are passed as plain numbers ("12").
class Texts
{
public:
    // The list's search.
    static QString informeDataInicial();
    static QString informeDataFinal();
    static QString periodoInvalido();
    // Deleting an order that is not pending.
    static QString somenteExcluiPendente();
    // The check of the transfer parameters before a header is stored.
    static QString semParametrosTransferencia();
    static QString destinoNaoParametrizado(const QString &destino, const QString &origem);

    // The editor, while the user chooses the companies.
    static QString empresaSemParametros(const QString &origem);
    static QString destinoSemParametros(const QString &destino, const QString &origem);

    // The cancellation reason.
    static QString motivoCancelamentoCurto();
};

} // namespace transfer
