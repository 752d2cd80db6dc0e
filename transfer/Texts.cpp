#include "Texts.h"

#include <QCoreApplication>

namespace transfer {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("transfer::Texts", text);
}

} // namespace

QString Texts::informeDataInicial()
{
    return tr("ATENÇÃO! É necessário informar a Data Inicial. Por favor verifique.");
}

QString Texts::informeDataFinal()
{
    return tr("ATENÇÃO! É necessário informar a Data Final. Por favor verifique.");
}

QString Texts::periodoInvalido()
{
    return tr("ATENÇÃO! A Data Inicial deverá ser menor ou igual a Data Final. Por favor verifique.");
}

QString Texts::somenteExcluiPendente()
{
    return tr("ATENÇÃO! Somente é possivel excluir uma Ordem de Transferencia que esteja Pendente.");
}

QString Texts::semParametrosTransferencia()
{
    return tr("ATENÇÃO! Não existe Parâmetros de Transferência cadastro para esta empresa. Por favor verifique!");
}

QString Texts::destinoNaoParametrizado(const QString &destino, const QString &origem)
{
    return tr("ATENÇÃO! A empresa: %1 não esta parametrizada como destino da empresa origem %2. \r\n"
              " Por favor, configure os Parâmetros de Transferência para a empresa selecionada!")
        .arg(destino, origem);
}

QString Texts::empresaSemParametros(const QString &origem)
{
    return tr("Não há Parametros de Transferência cadastrados para a empresa: %1. \r\n"
              "Por favor, configure os Parâmetros de Transferência para a empresa selecionada!")
        .arg(origem);
}

QString Texts::destinoSemParametros(const QString &destino, const QString &origem)
{
    return tr("A empresa: %1 não esta parametrizada como destino da empresa origem %2. \r\n"
              "Por favor, configure os Parâmetros de Transferência para a empresa selecionada!")
        .arg(destino, origem);
}

QString Texts::motivoCancelamentoCurto()
{
    return tr("ATENÇÃO! O Motivo Cancelamento deverá conter no mínimo 10 caracteres. Por favor verifique.");
}

} // namespace transfer
