#include "TransferScreens.h"

#include "TF_OrdemTransferencia.h"

#include <widgets/ErrorRouting.h>

#include <memory>

namespace transfer {

TF_OrdemTransferencia *CreateTransferOrderList()
{
    return new TF_OrdemTransferencia();
}

void OpenTransferOrderList(bool modal)
{
    if (modal) {
        const std::unique_ptr<TF_OrdemTransferencia> form(CreateTransferOrderList());
        widgets::ErrorRouting::guard([&] { form->exec(); });
        return;
    }
    TF_OrdemTransferencia *form = CreateTransferOrderList();
    form->setAttribute(Qt::WA_DeleteOnClose);
    widgets::ErrorRouting::guard([&] { form->show(); });
}

} // namespace transfer
