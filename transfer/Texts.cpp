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

QString Texts::semTabelaPrecoInclusao()
{
    return tr("ATENÇÃO! É necessário informar a Tabela de Preço, cadastro de Parâmetros de Transferência. Por favor verifique!.");
}

QString Texts::semParametrosVenda()
{
    return tr("ATENÇÃO! Não existe Parâmetros Venda cadastro para esta empresa. Por favor verifiquei.");
}

QString Texts::semTabelaPrecoAlteracao()
{
    return tr("ATENÇÃO! É necessário informar a Tabela de Preço, cadastro de Parâmetros de Transferência. Por favor verifique!");
}

QString Texts::itemComCaixasExpedidas()
{
    return tr("ATENÇÃO! Não será possível excluir o item pois existem caixas expedidas. Faça o estorno das mesmas antes de excluir o item.");
}

QString Texts::produtoForaDaTabela()
{
    return tr("ATENÇÃO! Este produto não pertence à tabela de preço selecionada. Por favor verifique.");
}

QString Texts::produtoNaoLiberado()
{
    return tr("ATENÇÃO! Este produto não está liberado na tabela de preço. Por favor verifique.");
}

QString Texts::produtoForaDoAgente()
{
    return tr("ATENÇÃO! Este produto não pode ser vendido pelo agente selecionado. Por favor verifique.");
}

QString Texts::materialBloqueado()
{
    return tr("ATENÇÃO! Não é possível realizar esta operação com um material bloqueado. Por favor verifique.");
}

QString Texts::origemPrecoLiberado(const QString &precoTabela)
{
    return tr("(*Preço Liberado*) - Valor Tabela: ") + precoTabela;
}

QString Texts::origemPrecoPromocional(const QString &precoTabela)
{
    return tr("(*Preço Promocional*) - Valor Tabela: ") + precoTabela;
}

QString Texts::quantidadeInvalida()
{
    return tr("ATENÇÃO! A quantidade do item deverá ser maior que ZERO. Por favor verifique.");
}

QString Texts::valorUnitarioInvalido()
{
    return tr("ATENÇÃO! O valor unitário do item deverá ser informado e não pode ser negativo. Por favor verifique.");
}

QString Texts::produtoForaDoRepresentante()
{
    return tr("ATENÇÃO! Este produto não pode ser vendido pelo Representante informado nos Parâmetros de Transferência! ");
}

QString Texts::produtoSemPesoLiquido()
{
    return tr("ATENÇÃO! Produto sem Peso Líquido Cadastrado. Por favor verifique.");
}

QString Texts::produtoDuplicado()
{
    return tr("ATENÇÃO! Este produto já foi Informado Anteriormente nessa Ordem de Transferência. Não pode ser lançado novamente. Por favor verifique.");
}

QString Texts::produtoForaDaTabelaBase(const QString &produto, const QString &tabela)
{
    return tr("ATENÇÃO! O Produto %1 não está informado na Tabela Base %2 .Verifique!").arg(produto, tabela);
}

QString Texts::valorAbaixoDoMinimo(const QString &preco)
{
    return tr("Valor unitário não pode ser menor que %1 !").arg(preco);
}

QString Texts::valorAbaixoDoLiberado(const QString &preco)
{
    return tr("ATENÇÃO! Valor unitário não pode ser menor que %1 !").arg(preco);
}

QString Texts::valorAcimaDoMaximo(const QString &limite)
{
    return tr("O valor máximo permitido é de %1").arg(limite);
}

QString Texts::valorAcimaDoMaximoAprovacao(const QString &limite)
{
    return tr("O valor máximo permitido é de %1. O Pedido será enviado para Aprovação!").arg(limite);
}

QString Texts::pedidoNecessitaAprovacao()
{
    return tr("Pedido será enviado para Aprovação");
}

QString Texts::perguntaLiberar(const QString &ordem)
{
    return tr("Deseja liberar a Ordem de Transferência %1 ?").arg(ordem);
}

QString Texts::liberado()
{
    return tr("Liberação da Ordem de Transferência realizado com sucesso ! !");
}

QString Texts::problemaLiberar(const QString &erro)
{
    return tr("Problemas ao Liberar a Ordem de Transferência !") + QLatin1Char('\n') + erro;
}

QString Texts::perguntaDesfazer(const QString &ordem)
{
    return tr("Deseja cancelar a liberação da Ordem de Transferência %1 ?").arg(ordem);
}

QString Texts::desfeito()
{
    return tr("Cancelado a liberação da Ordem de Transferência com sucesso !");
}

QString Texts::problemaDesfazer(const QString &erro)
{
    return tr("Problemas ao cancelar a liberação da Ordem de Transferência!") + QLatin1Char('\n') + erro;
}

QString Texts::releituraFalhou(const QString &erro)
{
    return tr("A operação foi gravada, mas não foi possível ler novamente a Ordem de Transferência.") + QLatin1Char('\n')
        + erro;
}

QString Texts::ordemNaoEncontrada(const QString &ordem)
{
    return tr("A Ordem de Transferência %1 não foi encontrada.").arg(ordem);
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

} // namespace transfer
