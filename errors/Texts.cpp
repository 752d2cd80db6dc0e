/*
 * Each function looks its text up at the moment of the call, so a change of the installed
 * translation takes effect at the next message without any cached string to refresh.
 */
#include "Texts.h"

#include <QCoreApplication>

namespace errors {

QString Texts::impressoraIndisponivel()
{
    return QCoreApplication::translate("errors::Texts", "Não foi possível imprimir: nenhuma impressora disponível.");
}

QString Texts::perguntaReconectar()
{
    return QCoreApplication::translate("errors::Texts",
                                       "Os dados da tela foram mantidos. Deseja reconectar ao banco de dados agora?");
}

QString Texts::reconectado()
{
    return QCoreApplication::translate("errors::Texts",
                                       "A conexão com o banco de dados foi restabelecida. Repita a operação que "
                                       "não foi concluída.");
}

QString Texts::naoReconectou(const QString &motivo)
{
    // The reason is inserted after the lookup: the source text with its %1 is the translation key,
    // and a translation has to keep the %1 for the reason to appear.
    return QCoreApplication::translate("errors::Texts",
                                       "Não foi possível reconectar ao banco de dados: %1\nOs dados da tela foram "
                                       "mantidos; a próxima operação oferece reconectar de novo.")
        .arg(motivo);
}

} // namespace errors
