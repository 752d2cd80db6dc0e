/*
 * Creates and destroys the one global error dialog, and installs a handler that looks the dialog
 * up at each error, so either may be set up first.
 */
#include "ErrorHandler.h"

#include "TF_Erro.h"

#include <widgets/ErrorRouting.h>

namespace errors {

void CreateErrorDialog()
{
    if (!F_Erro)
        F_Erro = new TF_Erro;
}

void FreeErrorDialog()
{
    TF_Erro *dialog = F_Erro;
    F_Erro = nullptr;
    delete dialog;
}

void InstallErrorHandler()
{
    widgets::ErrorRouting::setHandler([](std::exception_ptr error) {
        if (F_Erro)
            F_Erro->Translate(error);
        else
            widgets::ErrorRouting::showDefault(error);
    });
}

} // namespace errors
