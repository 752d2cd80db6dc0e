/*
 * Makes one order the current row, adjusting the filter shown to admit it. It tries refreshing
 * that single row first and falls back to a full search.
 */
#include "TF_OrdemTransferencia.h"

#include <data/Field.h>

namespace transfer {

bool TF_OrdemTransferencia::mostraOrdem(double id, std::initializer_list<Situation> situacoes)
{
    mostraFiltro(filtro().mostrando(situacoes));

    const QString chave = QStringLiteral("ID_ORDEM_TRANSFERENCIA");
    // The tests run in this order: a row is refreshed only in an open table whose search matches
    // the filter now shown.
    if (MainTable.isOpen() && filtro().buscadoEm(MainTable.params())
        && MainTable.refreshRow({id}) == data::Query::RowRefresh::Updated) {
        // Usually the current row already: no scan of the rows held.
        return MainTable.fieldByName(chave)->asFloat() == id || MainTable.locate(chave, {id});
    }
    return buscaOrdem(id);
}

bool TF_OrdemTransferencia::buscaOrdem(double id)
{
    const std::optional<core::OrdemNoFiltro> ordem = core::localizaOrdem(sessao(), id);
    if (!ordem)
        return false;
    mostraFiltro(filtro().mostrando(*ordem));
    B_LocalizaClick();
    return MainTable.locate(QStringLiteral("ID_ORDEM_TRANSFERENCIA"), {id});
}

} // namespace transfer
