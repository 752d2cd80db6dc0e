/*
 * Builds the messages and labels of the transfer screens, translated at the moment of each call
 * and with the caller's values put in. The Portuguese source text is itself the key of the
 * translation, under one shared context, so changing a character of it, line breaks included,
 * loses the existing translations until they are updated.
 */
#include "Texts.h"

#include <QCoreApplication>

namespace transfer {

namespace {

// Free function for this file that fixes the context; the same context string is written out where
// translate is called directly.
QString tr(const char *text)
{
    return QCoreApplication::translate("transfer::Texts", text);
}

} // namespace

QString Texts::somenteExcluiPendente()
{
    return tr("ATENÇÃO! Somente é possivel excluir uma Ordem de Transferencia que esteja Pendente.");
}

QString Texts::empresaSemParametros(const QString &origem)
{
    return tr("Não há Parametros de Transferência cadastrados para a empresa: %1. \r\n"
              "Por favor, configure os Parâmetros de Transferência para a empresa selecionada!")
        .arg(origem);
}

QString Texts::destinoSemParametros(const QString &destino, const QString &origem)
{
    // Both values go in with a single arg call, so a %2 inside the first name would not be taken
    // for a placeholder.
    return tr("A empresa: %1 não esta parametrizada como destino da empresa origem %2. \r\n"
              "Por favor, configure os Parâmetros de Transferência para a empresa selecionada!")
        .arg(destino, origem);
}

QString Texts::produtoForaDoAgente()
{
    return tr("ATENÇÃO! Este produto não pode ser vendido pelo agente selecionado. Por favor verifique.");
}

QString Texts::origemPrecoLiberado(const QString &precoTabela)
{
    // The price is appended after translation, so the translated text must end with its own
    // separating blank.
    return tr("(*Preço Liberado*) - Valor Tabela: ") + precoTabela;
}

QString Texts::origemPrecoPromocional(const QString &precoTabela)
{
    return tr("(*Preço Promocional*) - Valor Tabela: ") + precoTabela;
}

QString Texts::pedidoNecessitaAprovacao()
{
    return tr("Pedido será enviado para Aprovação");
}

QString Texts::informeDestino()
{
    return tr("ATENÇÃO! É necessário informar o Destino. Por favor verifique.");
}

QString Texts::informeDataEmbarque()
{
    return tr("ATENÇÃO! É necessário informar a Data Embarque. Por favor verifique.");
}

QString Texts::origemIgualDestino()
{
    return tr("ATENÇÃO! A empresa de origem e a de destino devem ser diferentes. Por favor verifique.");
}

QString Texts::previsaoAntesDoEmbarque()
{
    return tr("ATENÇÃO! A Previsão Chegada não pode ser anterior à Data Embarque. Por favor verifique.");
}

QString Texts::ordemCancelada(const QString &ordem)
{
    return tr("Ordem Transferência: %1").arg(ordem);
}

QString Texts::alteradaPorOutro(const QString &quemEOQue)
{
    // The caller's text goes between the parentheses unchanged.
    return QCoreApplication::translate("transfer::Texts",
                                       "Outro usuário alterou esta ordem (%1). A gravação das suas alterações será recusada.")
        .arg(quemEOQue);
}

QString Texts::releOrdem()
{
    // The & marks the shortcut key, and each translation chooses its own letter.
    return QCoreApplication::translate("transfer::Texts", "&Reler a Ordem");
}

QString Texts::releOrdemDica()
{
    return QCoreApplication::translate("transfer::Texts", "Descartar o que foi digitado e ler a ordem como está gravada");
}

} // namespace transfer
