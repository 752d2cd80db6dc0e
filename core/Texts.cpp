/*
 * Turns each refusal, question or outcome of the transfer rules into a finished sentence for the
 * user. The functions keep no state: each call looks its Portuguese source text up in the
 * installed translations and falls back to that text when none matches, so a language change shows
 * at the next call. The source text is itself the lookup key, together with the context, so
 * changing even a space or a full stop in it loses its translations until the catalogues follow.
 * Values are put in only after the lookup, which lets a translation move the placeholders.
 */
#include "Texts.h"

#include <QCoreApplication>

// The texts keep the translation context of the screens that showed them
// first ("transfer::Texts"), so that the catalogues translate them as before.
namespace core {

QString Texts::informeDataInicial()
{
    return QCoreApplication::translate("transfer::Texts", "ATENÇÃO! É necessário informar a Data Inicial. Por favor verifique.");
}

QString Texts::informeDataFinal()
{
    return QCoreApplication::translate("transfer::Texts", "ATENÇÃO! É necessário informar a Data Final. Por favor verifique.");
}

QString Texts::periodoInvalido()
{
    // The wording accepts equal dates, so it fits only a start date later than the end date.
    return QCoreApplication::translate("transfer::Texts", "ATENÇÃO! A Data Inicial deverá ser menor ou igual a Data Final. Por favor verifique.");
}

QString Texts::semParametrosTransferencia()
{
    return QCoreApplication::translate("transfer::Texts", "ATENÇÃO! Não existe Parâmetros de Transferência cadastro para esta empresa. Por favor verifique!");
}

QString Texts::destinoNaoParametrizado(const QString &destino, const QString &origem)
{
    // The line break and the space after it belong to the lookup key. Both values go in with one
    // arg call, which fills %1 and %2 in a single pass, so a percent sign inside the first value
    // is not taken for a placeholder. With destination 12 and origin 3 the text names company 12
    // as missing among the destinations of origin 3.
    return QCoreApplication::translate("transfer::Texts",
                                       "ATENÇÃO! A empresa: %1 não esta parametrizada como destino da empresa origem %2. \r\n"
                                       " Por favor, configure os Parâmetros de Transferência para a empresa selecionada!")
        .arg(destino, origem);
}

QString Texts::semTabelaPrecoInclusao()
{
    // This text differs from the one in semTabelaPrecoAlteracao only by its final full stop, which
    // still makes them two catalogue entries: a translation of one does not serve the other.
    return QCoreApplication::translate("transfer::Texts", "ATENÇÃO! É necessário informar a Tabela de Preço, cadastro de Parâmetros de Transferência. Por favor verifique!.");
}

QString Texts::semParametrosVenda()
{
    return QCoreApplication::translate("transfer::Texts", "ATENÇÃO! Não existe Parâmetros Venda cadastro para esta empresa. Por favor verifiquei.");
}

QString Texts::semTabelaPrecoAlteracao()
{
    return QCoreApplication::translate("transfer::Texts", "ATENÇÃO! É necessário informar a Tabela de Preço, cadastro de Parâmetros de Transferência. Por favor verifique!");
}

QString Texts::motivoCancelamentoCurto()
{
    // The minimum of 10 is written into the text and not passed in, so it does not follow a limit
    // changed elsewhere.
    return QCoreApplication::translate("transfer::Texts", "ATENÇÃO! O Motivo Cancelamento deverá conter no mínimo 10 caracteres. Por favor verifique.");
}

QString Texts::produtoForaDaTabela()
{
    return QCoreApplication::translate("transfer::Texts", "ATENÇÃO! Este produto não pertence à tabela de preço selecionada. Por favor verifique.");
}

QString Texts::produtoNaoLiberado()
{
    return QCoreApplication::translate("transfer::Texts", "ATENÇÃO! Este produto não está liberado na tabela de preço. Por favor verifique.");
}

QString Texts::materialBloqueado()
{
    return QCoreApplication::translate("transfer::Texts", "ATENÇÃO! Não é possível realizar esta operação com um material bloqueado. Por favor verifique.");
}

QString Texts::itemComCaixasExpedidas()
{
    // ValidacaoItem::verificaExclusao refuses with this as soon as either the shipped quantity or
    // the shipped weight is above zero.
    return QCoreApplication::translate("transfer::Texts", "ATENÇÃO! Não será possível excluir o item pois existem caixas expedidas. Faça o estorno das mesmas antes de excluir o item.");
}

QString Texts::quantidadeInvalida()
{
    return QCoreApplication::translate("transfer::Texts", "ATENÇÃO! A quantidade do item deverá ser maior que ZERO. Por favor verifique.");
}

QString Texts::valorUnitarioInvalido()
{
    // Shown for a missing value as well as a negative one; a unit value of zero does not lead
    // here.
    return QCoreApplication::translate("transfer::Texts", "ATENÇÃO! O valor unitário do item deverá ser informado e não pode ser negativo. Por favor verifique.");
}

QString Texts::produtoForaDoRepresentante()
{
    return QCoreApplication::translate("transfer::Texts", "ATENÇÃO! Este produto não pode ser vendido pelo Representante informado nos Parâmetros de Transferência! ");
}

QString Texts::produtoSemPesoLiquido()
{
    return QCoreApplication::translate("transfer::Texts", "ATENÇÃO! Produto sem Peso Líquido Cadastrado. Por favor verifique.");
}

QString Texts::produtoDuplicado()
{
    return QCoreApplication::translate("transfer::Texts", "ATENÇÃO! Este produto já foi Informado Anteriormente nessa Ordem de Transferência. Não pode ser lançado novamente. Por favor verifique.");
}

QString Texts::produtoForaDaTabelaBase(const QString &produto, const QString &tabela)
{
    // The order of the arguments matters: the product code fills %1 and the number of the base
    // table fills %2.
    return QCoreApplication::translate("transfer::Texts", "ATENÇÃO! O Produto %1 não está informado na Tabela Base %2 .Verifique!").arg(produto, tabela);
}

QString Texts::valorAbaixoDoMinimo(const QString &preco)
{
    // Serves two limits in ValidacaoItem::verificaPrecoMinimo, the minimum price and the promotion
    // price. The price arrives already formatted, so no number formatting happens here.
    return QCoreApplication::translate("transfer::Texts", "Valor unitário não pode ser menor que %1 !").arg(preco);
}

QString Texts::valorAbaixoDoLiberado(const QString &preco)
{
    return QCoreApplication::translate("transfer::Texts", "ATENÇÃO! Valor unitário não pode ser menor que %1 !").arg(preco);
}

QString Texts::valorAcimaDoMaximo(const QString &limite)
{
    return QCoreApplication::translate("transfer::Texts", "O valor máximo permitido é de %1").arg(limite);
}

QString Texts::valorAcimaDoMaximoAprovacao(const QString &limite)
{
    // Returned by ValidacaoItem::validaPrecoMaximo as a warning on an accepted item, whereas
    // valorAcimaDoMaximo is thrown as a refusal for the same excess.
    return QCoreApplication::translate("transfer::Texts", "O valor máximo permitido é de %1. O Pedido será enviado para Aprovação!").arg(limite);
}

QString Texts::perguntaLiberar(const QString &ordem)
{
    return QCoreApplication::translate("transfer::Texts", "Deseja liberar a Ordem de Transferência %1 ?").arg(ordem);
}

QString Texts::liberado()
{
    return QCoreApplication::translate("transfer::Texts", "Liberação da Ordem de Transferência realizado com sucesso ! !");
}

QString Texts::problemaLiberar(const QString &erro)
{
    // The error is joined after the translation and not through a placeholder, so it stays out of
    // the lookup key and appears on its own line exactly as received.
    return QCoreApplication::translate("transfer::Texts", "Problemas ao Liberar a Ordem de Transferência !") + QLatin1Char('\n') + erro;
}

QString Texts::perguntaDesfazer(const QString &ordem)
{
    return QCoreApplication::translate("transfer::Texts", "Deseja cancelar a liberação da Ordem de Transferência %1 ?").arg(ordem);
}

QString Texts::desfeito()
{
    return QCoreApplication::translate("transfer::Texts", "Cancelado a liberação da Ordem de Transferência com sucesso !");
}

QString Texts::problemaDesfazer(const QString &erro)
{
    return QCoreApplication::translate("transfer::Texts", "Problemas ao cancelar a liberação da Ordem de Transferência!") + QLatin1Char('\n') + erro;
}

QString Texts::releituraFalhou(const QString &erro)
{
    return QCoreApplication::translate("transfer::Texts", "A operação foi gravada, mas não foi possível ler novamente a Ordem de Transferência.") + QLatin1Char('\n')
        + erro;
}

QString Texts::ordemNaoEncontrada(const QString &ordem)
{
    return QCoreApplication::translate("transfer::Texts", "A Ordem de Transferência %1 não foi encontrada.").arg(ordem);
}

} // namespace core
