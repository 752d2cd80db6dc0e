/*
 * Creates the transfer-order list form and shows it under the error guard; the open call chains
 * the two steps.
 */
#include "TransferScreens.h"

#include "TF_OrdemTransferencia.h"

#include <widgets/ErrorRouting.h>

#include <memory>

namespace transfer {

TF_OrdemTransferencia *CreateTransferOrderList()
{
    return new TF_OrdemTransferencia();
}

void ShowTransferOrderList(std::unique_ptr<TF_OrdemTransferencia> form, bool modal)
{
    if (modal) {
        widgets::ErrorRouting::guard([&] { form->exec(); });
        return;
    }
    form->setAttribute(Qt::WA_DeleteOnClose);
    // release() gives up ownership here, since from now on closing the form deletes it.
    widgets::ErrorRouting::guard([&] { form.release()->show(); });
}

void OpenTransferOrderList(bool modal)
{
    ShowTransferOrderList(std::unique_ptr<TF_OrdemTransferencia>(CreateTransferOrderList()), modal);
}

} // namespace transfer
