/*
 * Runs the item part of the order editor: adding, changing and deleting products, and checking
 * each row before it is posted. A button or menu entry leads to a check that may refuse, then to
 * executaAcaoItem, which stores the header, makes the item dialog and afterwards reads the items
 * and the list row again. The dialog works on the same Q_OrdemTransferenciaItem rows as the grid,
 * so the query's event handlers here serve it too.
 */
#include "TF_OrdemTransferenciaDetalhe.h"

#include "ScreenSupport.h"
#include "Statements.h"
#include "TF_OrdemTransferencia.h"
#include "TF_OrdemTransferenciaDetalheProduto.h"
#include "Texts.h"

#include <core/Recusa.h>
#include <core/ServerNames.h>
#include <core/Texts.h>
#include <core/ValidacaoItem.h>
#include <data/Abort.h>
#include <data/Field.h>
#include <frame/GlobalFunctions.h>
#include <widgets/ButtonAction.h>
#include <widgets/CellDrawContext.h>
#include <widgets/CellStyle.h>
#include <widgets/DBEdit.h>
#include <widgets/DisplayFormat.h>
#include <widgets/ErrorRouting.h>
#include <widgets/GridBandedTableView.h>
#include <widgets/MessageService.h>
#include <widgets/SpeedButton.h>

#include <QAction>
#include <QLabel>

#include <memory>
#include <tuple>
#include <utility>

namespace transfer {

TF_OrdemTransferenciaDetalheProduto *TF_OrdemTransferenciaDetalhe::detalheProduto() const
{
    return m_detalheProduto;
}

void TF_OrdemTransferenciaDetalhe::ligaAcoesItem()
{
    using Acao = void (TF_OrdemTransferenciaDetalhe::*)();
    const std::tuple<widgets::SpeedButton *, QAction *, Acao> acoes[] = {
        {btnAdicionaProduto(), Adiciona1(), &TF_OrdemTransferenciaDetalhe::btnAdicionaProdutoClick},
        {btnAlteraProduto(), Modifica1(), &TF_OrdemTransferenciaDetalhe::btnAlteraProdutoClick},
        {btnExcluirProduto(), Exclui1(), &TF_OrdemTransferenciaDetalhe::btnExcluirProdutoClick},
    };
    // Only the menu entry is connected to the action; the button is bound to the entry, so both
    // share one path. The init capture copies the member pointer for use after the loop has ended.
    for (const auto &[button, entry, acao] : acoes) {
        connect(entry, &QAction::triggered, this,
                [this, acao = acao] { widgets::ErrorRouting::guard([this, acao] { (this->*acao)(); }); });
        widgets::ButtonAction::bind(button, entry);
    }
    connect(cxGridProdutoDBBandedTableView(), &widgets::GridTableView::cellDoubleClicked, this,
            [this] { widgets::ErrorRouting::guard([this] { cxGridProdutoDBBandedTableViewCellDblClick(); }); });
}

bool TF_OrdemTransferenciaDetalhe::verificaParametrosItem(core::OrdemEmEdicao::AcaoItem acao)
{
    try {
        m_ordem.verificaParametrosItem(m_lista->sessao(), *MainTable, acao);
    } catch (const core::Recusa &recusa) {
        mostraRecusa(recusa, this);
        return false;
    }
    return true;
}

void TF_OrdemTransferenciaDetalhe::abreParametros()
{
    m_ordem.abreParametros(m_lista->sessao(), *MainTable);
}

void TF_OrdemTransferenciaDetalhe::gravaCabecalho()
{
    // Outside insert and edit there is no header typing to store. Otherwise the header is stored
    // and put back in edit, so the user can go on typing in it after the item action.
    const data::Query::State state = MainTable->state();
    if (state != data::Query::Edit && state != data::Query::Insert)
        return;
    ExecutaOnExit(); // what the user typed in the focused box belongs to the header
    TF_DetailGrid5::Grava(); // the action that follows shows the order in the list
    MainTable->edit();
}

void TF_OrdemTransferenciaDetalhe::Grava()
{
    // Whether there is anything to store is asked first, because storing clears the signs tested
    // here.
    const bool grava = MainTable
        && (MainTable->state() == data::Query::Insert || MainTable->isModified() || MainTable->updatesPending());
    TF_DetailGrid5::Grava();
    if (grava)
        mostraGravadaNaLista();
}

void TF_OrdemTransferenciaDetalhe::mostraGravadaNaLista()
{
    // A header with changes still to store is left alone; only a stored order is shown in the
    // list.
    if (!MainTable || !MainTable->isOpen() || MainTable->state() == data::Query::Insert || MainTable->isModified()
        || MainTable->updatesPending())
        return;
    // mostraNaLista cancels an edit without changes, so the state is noted now and edit is entered
    // again at the end.
    const bool editando = MainTable->state() == data::Query::Edit;
    m_ordem.id = MainTable->fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->asFloat();
    // Without its row in the list the order cannot be edited further: the editor closes, and the
    // Abort keeps the callers from going on.
    if (!mostraNaLista()) {
        widgets::MessageService::error(core::Texts::ordemNaoEncontrada(textoCodigo(m_ordem.id)), this);
        reject();
        throw data::Abort();
    }
    if (editando)
        MainTable->edit();
}

void TF_OrdemTransferenciaDetalhe::reabreItens()
{
    frame::ReabreMantendoPosicao(Q_OrdemTransferenciaItem); // the row the user was on stays selected
    atualizaAcoesItem();
    mostraAprovacao();
    atualizaHistorico();
}

void TF_OrdemTransferenciaDetalhe::mostraAprovacao()
{
    // Read by its own query after each reload of the items, so the label follows the stored order
    // and not the header on screen.
    const auto ordem = novaConsulta(Statements::aprovacaoOrdem());
    ordem->paramByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA")).setValue(m_ordem.id);
    ordem->open();
    lblAprovacao()->setVisible(numero(*ordem, QStringLiteral("NECESSITA_APROVACAO")) == 1);
}

// The dialog lives for one action only. On success and on failure alike it is destroyed first,
// then the items and the list row are read again.
void TF_OrdemTransferenciaDetalhe::executaAcaoItem(
    const std::function<void(TF_OrdemTransferenciaDetalheProduto &)> &acao)
{
    std::unique_ptr<TF_OrdemTransferenciaDetalheProduto> dialogo;
    const auto fim = [&] {
        dialogo.reset();
        reabreItens();
        mostraGravadaNaLista(); // the order's totals
    };
    try {
        // A new order has to be stored before an item can refer to it. If storing fails, no dialog
        // is made and the error goes on to the caller.
        gravaCabecalho();
        dialogo = std::make_unique<TF_OrdemTransferenciaDetalheProduto>(this);
        m_detalheProduto = dialogo.get();
        acao(*dialogo);
    } catch (...) {
        // A second failure during the cleanup is dropped, so that the caller gets the first error,
        // the one that stopped the action.
        try {
            fim();
        } catch (...) {
        }
        throw;
    }
    fim();
}

void TF_OrdemTransferenciaDetalhe::btnAdicionaProdutoClick()
{
    editaItem(btnAdicionaProduto(), core::OrdemEmEdicao::AcaoItem::Inclusao,
              &TF_OrdemTransferenciaDetalheProduto::NovoRegistro);
}

void TF_OrdemTransferenciaDetalhe::btnAlteraProdutoClick()
{
    editaItem(btnAlteraProduto(), core::OrdemEmEdicao::AcaoItem::Alteracao,
              &TF_OrdemTransferenciaDetalheProduto::AlteraRegistro);
}

void TF_OrdemTransferenciaDetalhe::editaItem(const widgets::SpeedButton *button, core::OrdemEmEdicao::AcaoItem acao,
                                             void (TF_OrdemTransferenciaDetalheProduto::*operacao)(data::Query &))
{
    // A double click on the grid arrives here without going through the button, so the button's
    // enabled state is tested again.
    if (!button->isEnabled() || !verificaParametrosItem(acao))
        return;
    executaAcaoItem([this, operacao](TF_OrdemTransferenciaDetalheProduto &dialogo) {
        (dialogo.*operacao)(Q_OrdemTransferenciaItem);
    });
}

void TF_OrdemTransferenciaDetalhe::btnExcluirProdutoClick()
{
    if (!btnExcluirProduto()->isEnabled() || !Q_OrdemTransferenciaItem.isOpen() || Q_OrdemTransferenciaItem.isEmpty())
        return;
    try {
        // Checked before executaAcaoItem, so a refused deletion neither stores the header nor
        // makes a dialog.
        core::ValidacaoItem::verificaExclusao(Q_OrdemTransferenciaItem);
    } catch (const core::Recusa &recusa) {
        widgets::MessageService::warning(recusa.texto(), this);
        return;
    }
    executaAcaoItem([this](TF_OrdemTransferenciaDetalheProduto &dialogo) {
        dialogo.ExcluiRegistro(Q_OrdemTransferenciaItem, true, 0);
    });
}

void TF_OrdemTransferenciaDetalhe::cxGridProdutoDBBandedTableViewCellDblClick()
{
    btnAlteraProdutoClick();
}

void TF_OrdemTransferenciaDetalhe::Q_OrdemTransferenciaItemBeforePost(data::Query &DataSet)
{
    // The messages belong to the item dialog while it is open.
    QWidget *janela = m_detalheProduto ? static_cast<QWidget *>(m_detalheProduto) : this;
    const core::Sessao sessao = m_lista->sessao();
    core::ValidacaoItem validacao(sessao, m_ordem, *MainTable,
                                  {&widgets::DisplayFormat::formatFloat4,
                                   [](double limite) { return widgets::DisplayFormat::formatCurrency(limite, 4); }});
    try {
        // A returned text is only a notice and the post goes on; a Recusa is what stops it.
        const QString aviso = validacao.valida(DataSet);
        if (!aviso.isEmpty())
            widgets::MessageService::warning(aviso, janela);
    } catch (const core::Recusa &recusa) {
        widgets::MessageService::warning(recusa.texto(), janela);
        focaSePuder(campoDoItem(recusa.campo()));
        throw data::Abort(); // the row stays in insert or edit
    }
}

// Gives the box to focus for a refusal, or null when no dialog is open or the refusal concerns
// another field.
QWidget *TF_OrdemTransferenciaDetalhe::campoDoItem(core::Recusa::Campo campo) const
{
    const TF_OrdemTransferenciaDetalheProduto *dialogo = m_detalheProduto;
    if (!dialogo)
        return nullptr;
    switch (campo) {
    case core::Recusa::Campo::Produto:
        return dialogo->edtProduto();
    case core::Recusa::Campo::Quantidade:
        return dialogo->edtQuantidade();
    case core::Recusa::Campo::ValorUnitario:
        return dialogo->edtValorUnitario();
    default:
        return nullptr;
    }
}

void TF_OrdemTransferenciaDetalhe::Q_OrdemTransferenciaItemAfterInsert(data::Query &DataSet)
{
    // The key is drawn on insert, so the row has its identity before it is posted.
    DataSet.fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA_ITEM"))
        ->setValue(frame::ProximoSequencial(core::ServerNames::sequenciaItem()));
    DataSet.fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))
        ->setValue(MainTable->fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->value());
}

void TF_OrdemTransferenciaDetalhe::Q_OrdemTransferenciaItemAfterOpen(data::Query &DataSet)
{
    // Decimals differ by column: 2.5 shows three in QUANTIDADE, four in VALOR_UNITARIO and two in
    // VALOR_TOTAL. The item query has to return each column named here.
    const std::pair<const char *, const char *> formats[] = {
        {"QUANTIDADE", "###,###,##0.000"},     {"VALOR_UNITARIO", "###,###,##0.0000"},
        {"VALOR_TOTAL", "###,###,##0.00"},     {"QUANTIDADE_EXPEDIDO", "###,###,##0"},
        {"PESO_EXPEDIDO", "###,###,##0.000"},  {"PESO_RECEBIDO", "###,###,##0.000"},
        {"QUANTIDADE_RECEBIDA", "###,###,##0"},
    };
    for (const auto &[field, format] : formats)
        DataSet.fieldByName(QString::fromLatin1(field))->setDisplayFormat(QString::fromLatin1(format));
}

void TF_OrdemTransferenciaDetalhe::cxGridProdutoDBBandedTableViewCustomDrawCell(const widgets::CellDrawContext &ACanvas,
                                                                               widgets::CellStyle &AStyle)
{
    // Selected cells get fixed colours; the others keep the style they came with.
    if (ACanvas.selected) {
        AStyle.textColor = Qt::white;
        AStyle.backgroundColor = QColor(10, 36, 106);
    }
}

} // namespace transfer
