// The fixed words the transfer-order statements write into their rows and
// the list's new row, listed for the translation catalogue (context
// "DataTexts"); the list and the editor show them through widgets::DataTexts.
// The situations' texts are listed with the situations (Situation.cpp).
#include <QtGlobal>

namespace transfer {
namespace {

[[maybe_unused]] const char *const receptionTexts[] = {
    // the incoming invoice and the reception (SITUACAO_ENTRADA, SITUACAO_RECEPCAO)
    QT_TRANSLATE_NOOP("DataTexts", "AGUARDANDO RECEPÇÃO"),
    QT_TRANSLATE_NOOP("DataTexts", "Aguardando Recepção"),
    QT_TRANSLATE_NOOP("DataTexts", "ENTRADA:"),
    QT_TRANSLATE_NOOP("DataTexts", "DATA:"),
    QT_TRANSLATE_NOOP("DataTexts", "SITUAÇÃO:"),
    QT_TRANSLATE_NOOP("DataTexts", "ABERTA"),
    QT_TRANSLATE_NOOP("DataTexts", "CANCELADA"),
    QT_TRANSLATE_NOOP("DataTexts", "DENEGADA"),
    QT_TRANSLATE_NOOP("DataTexts", "DIVERGÊNCIAS"),
    QT_TRANSLATE_NOOP("DataTexts", "ADVERTÊNCIAS"),
    QT_TRANSLATE_NOOP("DataTexts", "FECHADA"),
    QT_TRANSLATE_NOOP("DataTexts", "ENCERRADA"),
};

// the unit an item is counted in (DESCRICAO_UNIDADE of the item dialog)
[[maybe_unused]] const char *const unitTexts[] = {
    QT_TRANSLATE_NOOP("DataTexts", "UNIDADE"),
    QT_TRANSLATE_NOOP("DataTexts", "QUILOS"),
};

// the columns of an order and of an item in words, as the order's history
// names them (korva_pcp.nome_coluna_historico); the events are listed with
// the history window
[[maybe_unused]] const char *const historyColumnTexts[] = {
    QT_TRANSLATE_NOOP("DataTexts", "Situação"),
    QT_TRANSLATE_NOOP("DataTexts", "Pedido de Venda"),
    QT_TRANSLATE_NOOP("DataTexts", "Data da Liberação"),
    QT_TRANSLATE_NOOP("DataTexts", "Usuário da Liberação"),
    QT_TRANSLATE_NOOP("DataTexts", "Data do Cancelamento"),
    QT_TRANSLATE_NOOP("DataTexts", "Motivo do Cancelamento"),
    QT_TRANSLATE_NOOP("DataTexts", "Usuário do Cancelamento"),
    QT_TRANSLATE_NOOP("DataTexts", "Necessita Aprovação"),
    QT_TRANSLATE_NOOP("DataTexts", "Empresa Origem"),
    QT_TRANSLATE_NOOP("DataTexts", "Empresa Destino"),
    QT_TRANSLATE_NOOP("DataTexts", "Data de Embarque"),
    QT_TRANSLATE_NOOP("DataTexts", "Previsão de Chegada"),
    QT_TRANSLATE_NOOP("DataTexts", "Data de Abate"),
    QT_TRANSLATE_NOOP("DataTexts", "Operação"),
    QT_TRANSLATE_NOOP("DataTexts", "Observação da Expedição"),
    QT_TRANSLATE_NOOP("DataTexts", "Nota Fiscal de Saída"),
    QT_TRANSLATE_NOOP("DataTexts", "Romaneio"),
    QT_TRANSLATE_NOOP("DataTexts", "Emissão da Nota Fiscal"),
    QT_TRANSLATE_NOOP("DataTexts", "Transportadora"),
    QT_TRANSLATE_NOOP("DataTexts", "Placa do Veículo"),
    QT_TRANSLATE_NOOP("DataTexts", "Nota Fiscal de Entrada"),
    QT_TRANSLATE_NOOP("DataTexts", "Data de Entrada da Nota"),
    QT_TRANSLATE_NOOP("DataTexts", "Situação da Nota de Entrada"),
    QT_TRANSLATE_NOOP("DataTexts", "Recepção"),
    QT_TRANSLATE_NOOP("DataTexts", "Data da Recepção"),
    QT_TRANSLATE_NOOP("DataTexts", "Situação da Recepção"),
    QT_TRANSLATE_NOOP("DataTexts", "Ordem de Transferência"),
    QT_TRANSLATE_NOOP("DataTexts", "Produto"),
    QT_TRANSLATE_NOOP("DataTexts", "Tipo de Unidade"),
    QT_TRANSLATE_NOOP("DataTexts", "Quantidade"),
    QT_TRANSLATE_NOOP("DataTexts", "Valor Unitário"),
    QT_TRANSLATE_NOOP("DataTexts", "Carregar Produção do Dia"),
    QT_TRANSLATE_NOOP("DataTexts", "Item do Pedido de Venda"),
    QT_TRANSLATE_NOOP("DataTexts", "Quantidade Expedida"),
    QT_TRANSLATE_NOOP("DataTexts", "Peso Expedido"),
    QT_TRANSLATE_NOOP("DataTexts", "Quantidade Recebida"),
    QT_TRANSLATE_NOOP("DataTexts", "Peso Recebido"),
};

} // namespace
} // namespace transfer
