#include "Texts.h"

#include <QCoreApplication>

namespace errors {

QString Texts::impressoraIndisponivel()
{
    return QCoreApplication::translate("errors::Texts", "Não foi possível imprimir: nenhuma impressora disponível.");
}

} // namespace errors
