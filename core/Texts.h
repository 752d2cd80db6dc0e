#pragma once

#include <QString>

namespace core {

// Texts of the transfer rules' refusals and outcomes, translatable (context
// "transfer::Texts", the screens' texts). Codes are passed as plain numbers.
class Texts
{
public:
    // The list's search.
    static QString informeDataInicial();
    static QString informeDataFinal();
    static QString periodoInvalido();

    // The transfer parameters of an order's origin and destination.
    static QString semParametrosTransferencia();
    static QString destinoNaoParametrizado(const QString &destino, const QString &origem);

    // What adding or altering an item needs of the transfer parameters.
    static QString semTabelaPrecoInclusao();
    static QString semParametrosVenda();
    static QString semTabelaPrecoAlteracao();

    // The cancellation reason.
    static QString motivoCancelamentoCurto();

    // The product checks of an item.
    static QString produtoForaDaTabela();
    static QString produtoNaoLiberado();
    static QString materialBloqueado();

    // An item that shipping started cannot be deleted.
    static QString itemComCaixasExpedidas();

    // The validation of an item's save.
    static QString quantidadeInvalida();
    static QString valorUnitarioInvalido();
    static QString produtoForaDoRepresentante();
    static QString produtoSemPesoLiquido();
    static QString produtoDuplicado();
    static QString produtoForaDaTabelaBase(const QString &produto, const QString &tabela);
    static QString valorAbaixoDoMinimo(const QString &preco);
    static QString valorAbaixoDoLiberado(const QString &preco);
    static QString valorAcimaDoMaximo(const QString &limite);
    static QString valorAcimaDoMaximoAprovacao(const QString &limite);

    // Release to shipping and its undo.
    static QString perguntaLiberar(const QString &ordem);
    static QString liberado();
    static QString problemaLiberar(const QString &erro);
    static QString perguntaDesfazer(const QString &ordem);
    static QString desfeito();
    static QString problemaDesfazer(const QString &erro);
    // The release or undo was stored but the order could not be read again.
    static QString releituraFalhou(const QString &erro);
    // The order no longer exists.
    static QString ordemNaoEncontrada(const QString &ordem);
};

} // namespace core
