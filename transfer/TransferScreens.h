#pragma once

#include <memory>

namespace transfer {

class TF_OrdemTransferencia;

// Creates a transfer-order list form with its editor; it becomes
// F_OrdemTransferencia. The caller shows it and decides when it goes.
TF_OrdemTransferencia *CreateTransferOrderList();

// Shows a transfer-order list. Modal: returns when the user has closed it,
// and the form (with its editor) is destroyed. Modeless: returns at once; the
// form destroys itself when the user closes it. Errors escaping the display
// reach the error routing.
void ShowTransferOrderList(std::unique_ptr<TF_OrdemTransferencia> form, bool modal);
// Creates and shows a new transfer-order list.
void OpenTransferOrderList(bool modal);

} // namespace transfer
