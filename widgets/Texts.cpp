/*
 * Translates each Portuguese source text at the moment of the call, so the result follows the
 * installed translators; without a matching translation the source text is used.
 */
#include "Texts.h"

#include <QCoreApplication>

namespace widgets {

QString Texts::invalidDate()
{
    return QCoreApplication::translate("widgets::Texts", "Data inválida");
}

QString Texts::invalidNumber(const QString &text)
{
    return QCoreApplication::translate("widgets::Texts", "'%1' não é um valor numérico válido").arg(text);
}

QString Texts::unknownError()
{
    return QCoreApplication::translate("widgets::Texts", "Erro desconhecido");
}

QString Texts::noData()
{
    return QCoreApplication::translate("widgets::Texts", "<Sem dados para exibir>");
}

} // namespace widgets
