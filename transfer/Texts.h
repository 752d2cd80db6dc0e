#pragma once

#include <QString>

namespace transfer {

// Texts the transfer-order screens show in message boxes, translatable
// (context "transfer::Texts"). Codes are passed as plain numbers ("12").
class Texts
{
public:
    // The list's search.
    static QString informeDataInicial();
    static QString informeDataFinal();
    static QString periodoInvalido();
    // Deleting an order that is not pending.
    static QString somenteExcluiPendente();
    // The check of the transfer parameters before a header is stored.
    static QString semParametrosTransferencia();
    static QString destinoNaoParametrizado(const QString &destino, const QString &origem);
    // What a header needs before it is stored.
    static QString informeDestino();
    static QString informeDataEmbarque();
    static QString origemIgualDestino();
    static QString previsaoAntesDoEmbarque();

    // The editor, while the user chooses the companies.
    static QString empresaSemParametros(const QString &origem);
    static QString destinoSemParametros(const QString &destino, const QString &origem);

    // The cancellation reason, and which order it cancels.
    static QString motivoCancelamentoCurto();
    static QString ordemCancelada(const QString &ordem);

    // The item actions of the editor.
    static QString semTabelaPrecoInclusao();
    static QString semParametrosVenda();
    static QString semTabelaPrecoAlteracao();
    static QString itemComCaixasExpedidas();

    // The product checks of the item dialog.
    static QString produtoForaDaTabela();
    static QString produtoNaoLiberado();
    static QString produtoForaDoAgente();
    static QString materialBloqueado();
    // Where the proposed unit value came from, with the table price.
    static QString origemPrecoLiberado(const QString &precoTabela);
    static QString origemPrecoPromocional(const QString &precoTabela);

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
    // Shown in the editor while an item's price needs approval.
    static QString pedidoNecessitaAprovacao();

    // Release to shipping and its undo.
    static QString perguntaLiberar(const QString &ordem);
    static QString liberado();
    static QString problemaLiberar(const QString &erro);
    static QString perguntaDesfazer(const QString &ordem);
    static QString desfeito();
    static QString problemaDesfazer(const QString &erro);
    // The release or undo was stored but the order could not be read again.
    static QString releituraFalhou(const QString &erro);
    // The order the editor stood on no longer exists.
    static QString ordemNaoEncontrada(const QString &ordem);
};

} // namespace transfer
