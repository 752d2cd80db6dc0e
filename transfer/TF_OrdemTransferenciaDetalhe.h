#pragma once

#include <core/AlteracoesOrdens.h>
#include <core/OrdemEmEdicao.h>
#include <core/Recusa.h>
#include <core/Situation.h>
#include <data/Query.h>
#include <data/UpdateSql.h>
#include <framework/TF_DetailGrid5.h>
#include <widgets/DataSource.h>

#include <QDateTime>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>

class QLabel;
class QTabWidget;
class QToolButton;

namespace core {
class Liberacao;
}

namespace widgets {
class DBDateEdit;
class DBLookupComboBox;
class DBMemo;
class DBText;
class GridBandedTableView;
class SpeedButton;
struct CellDrawContext;
struct CellStyle;
struct GridColumnTable;
}

namespace transfer {

using core::Situation;

namespace Ui {
class TF_OrdemTransferenciaDetalhe;
}

class TF_OrdemTransferencia;
class TF_OrdemTransferenciaDetalheProduto;
class TF_OrdemTransferenciaHistorico;

// The editor of one transfer order: its header (origin, destination, dates,
// shipping remark, and what shipping and reception wrote back) and the grid
// of its items. The header is the current row of the list's MainTable; every
// header control is bound to the list's DS_MainTable and the base's Grava
// stores it through the list's update statements.
//
// The header, its summary and the items are laid out in the form
// TF_OrdemTransferenciaDetalhe.ui; the grid's bands and columns, the bindings
// and the handlers are made here.
//
// The situation of the order decides what can be edited: only a pending
// order has an editable header and item buttons. The release button offers
// "&Liberar" or "&Desfazer" as the order has a sales order or not.
class TF_OrdemTransferenciaDetalhe : public framework::TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TF_OrdemTransferenciaDetalhe(TF_OrdemTransferencia *lista);
    ~TF_OrdemTransferenciaDetalhe() override;

    // The controls others drive or read (the rest by their object names).
    widgets::SpeedButton *B_LiberarExpedicao() const; // toolbar, placed by posicionaBotoes
    widgets::SpeedButton *B_ImprimirOrdem() const;    // toolbar, after the exit; Ctrl+P
    widgets::SpeedButton *B_Historico() const;        // toolbar, after the print; Ctrl+H (Historico1)
    QAction *Historico1() const;
    widgets::DBText *txtOrdemTransferencia() const;
    widgets::DBLookupComboBox *cmbEmpresa() const;
    widgets::DBLookupComboBox *cmbDestino() const;
    QWidget *pnlDataAbate() const; // the slaughter date, only for operation A
    widgets::DBDateEdit *edtDataAbate() const;
    widgets::DBDateEdit *edtDataExpedicao() const;
    widgets::DBDateEdit *editPrevisaoChegada() const;
    widgets::DBMemo *edtObservacaoExpedicao() const;
    widgets::DBText *txtSituacao() const;
    // Shown while an item's price sends the order for approval.
    QLabel *lblAprovacao() const;
    QTabWidget *PageControl1() const;
    QWidget *tabProduto() const;
    widgets::GridBandedTableView *cxGridProdutoDBBandedTableView() const;
    widgets::SpeedButton *btnAdicionaProduto() const;
    widgets::SpeedButton *btnAlteraProduto() const;
    widgets::SpeedButton *btnExcluirProduto() const;

    // Queries of the header.
    data::Query Q_Empresa;
    widgets::DataSource DS_Empresa;
    data::Query Q_EmpresaDestino;
    widgets::DataSource DS_EmpresaDestino;
    data::Query Q_DiasTransito;
    // The order's items.
    data::Query Q_OrdemTransferenciaItem;
    data::UpdateSql UPD_OrdemTransferenciaItem;
    widgets::DataSource DS_OrdemTransferenciaItem;

    // The origin company before and after the user chose it.
    double oldEmpresa = 0;
    double newEmpresa = 0;

    // The order being edited: which one, its customer, agent and transfer
    // parameters, kept from one order to the next.
    core::OrdemEmEdicao &ordem() { return m_ordem; }
    const core::OrdemEmEdicao &ordem() const { return m_ordem; }

    // The list this editor belongs to.
    TF_OrdemTransferencia *lista() const { return m_lista; }

    // Handlers and routines of the header.
    virtual void cmbEmpresaEnter();
    virtual void cmbEmpresaExit();
    virtual void cmbDestinoExit(QObject *Sender = nullptr);
    virtual void cmbDestinoCloseUp();
    // F3 on the destination: the company lookup; the company picked there
    // passes the same check as one picked from the list.
    virtual void cmbDestinoPesquisa();
    virtual void edtDataExpedicaoExit();
    // The customer standing for the destination, the origin's agent, the
    // customer's sales region and collection kind (zero when not found).
    void buscaDadosPedido();
    // The transfer parameters of the header's origin into the order's parametros.
    void abreParametros();
    // What the order's situation allows: the header, the item actions and
    // the release button; an unknown situation changes nothing.
    void aplicaSituacao(Situation situacao);
    void ajustaBotaoLiberar(double sequencialPedido);
    void posicionaBotoes();

    // Releases the order to shipping, or undoes its release, and brings the
    // list and the editor up to date with what the server stored.
    virtual void B_LiberarExpedicaoClick();
    // Previews the order with its items (OrderPrint::ordem).
    virtual void B_ImprimirOrdemClick();
    // Opens the stored order's history beside the editor (or brings it up).
    virtual void B_HistoricoClick();
    // The history window while it is open (null otherwise).
    TF_OrdemTransferenciaHistorico *historico() const;

    // Another session changed this order: read again when the user has not
    // typed anything, else the notice pnlAlteracao (null until first shown)
    // says who changed what and offers to read the order again.
    void alteradaPorOutro(const core::AlteracaoOrdem &alteracao);
    QWidget *pnlAlteracao() const;

    // Items: add, alter and delete through the item dialog, each item stored
    // in its own transaction after the header.
    virtual void btnAdicionaProdutoClick();
    virtual void btnAlteraProdutoClick();
    virtual void btnExcluirProdutoClick();
    virtual void cxGridProdutoDBBandedTableViewCellDblClick();
    // The item dialog of the action under way (null between actions).
    TF_OrdemTransferenciaDetalheProduto *detalheProduto() const;
    virtual void Q_OrdemTransferenciaItemBeforePost(data::Query &DataSet);
    virtual void Q_OrdemTransferenciaItemAfterInsert(data::Query &DataSet);
    virtual void Q_OrdemTransferenciaItemAfterOpen(data::Query &DataSet);
    virtual void cxGridProdutoDBBandedTableViewCustomDrawCell(const widgets::CellDrawContext &ACanvas,
                                                              widgets::CellStyle &AStyle);

protected:
    void FormShow() override;
    void retranslateUi() override;
    // The history window closes with the editor.
    void hideEvent(QHideEvent *event) override;
    // Stores the header; the list then shows the order as stored.
    void Grava() override;

private:
    void FormCreate();
    // Binds the header's controls to the list's row and connects their handlers.
    void ligaCabecalho();
    // The destination takes a typed company code and F3 besides the list.
    void ligaDestino();
    void alinhaRotulos();
    void criaGrade();
    static const widgets::GridColumnTable &colunasDaGrade();
    void preparaBotoesItem();
    // The situation of the order in the header row.
    Situation situacao() const;
    void setHeaderEditable(bool editable);
    // The item buttons and menu entries: what the order's situation and the
    // user's rights allow, never for a slaughter operation, delete only with
    // an item selected.
    void atualizaAcoesItem();
    // Whether the user may store this header (insert or update permission and,
    // for a stored order, a company the user may use as its origin).
    bool podeGravar() const;
    void ligaAcoesItem();
    // Adds or alters an item through the dialog once the parameters passed.
    void editaItem(const widgets::SpeedButton *button, core::OrdemEmEdicao::AcaoItem acao,
                   void (TF_OrdemTransferenciaDetalheProduto::*operacao)(data::Query &));
    // The rules' checks before an item is added or altered; false after
    // their refusal was shown.
    bool verificaParametrosItem(core::OrdemEmEdicao::AcaoItem acao);
    // The header saved (a new order is stored here), a dialog made for the
    // action, then the items read again whatever happened.
    void executaAcaoItem(const std::function<void(TF_OrdemTransferenciaDetalheProduto &)> &acao);
    void gravaCabecalho();
    void reabreItens();
    void mostraAprovacao();
    // The history is offered for a stored order; an open history reads again.
    void atualizaHistorico();
    // The item dialog's control of a field a check refused (null without the dialog).
    QWidget *campoDoItem(core::Recusa::Campo campo) const;
    void liberaOuDesfaz();
    // Runs the release (or undo), reads the items again and says how it went.
    void chamaPacote(const core::Liberacao &liberacao);
    void atualizaListaEEditor(std::initializer_list<Situation> situacoes = {Situation::Pending, Situation::Released});
    // Typing not yet stored: the header's or an item dialog's.
    bool temDigitacao();
    // Drops the typing and shows the order as stored now.
    void releOrdem();
    void mostraAvisoAlteracao(const core::AlteracaoOrdem &alteracao);
    void traduzAvisoAlteracao();
    // The list shows the order as stored now, on its current row (the
    // editor's header); false when the order is gone.
    bool mostraNaLista(std::initializer_list<Situation> situacoes = {});
    // The same once the header or an item was stored; a header with typing
    // not yet stored stays as it is. The editor closes when the order is gone.
    void mostraGravadaNaLista();

    TF_OrdemTransferencia *m_lista;
    core::OrdemEmEdicao m_ordem;
    std::unique_ptr<Ui::TF_OrdemTransferenciaDetalhe> ui;
    widgets::SpeedButton *m_liberarExpedicao = nullptr;
    widgets::SpeedButton *m_imprimirOrdem = nullptr;
    widgets::SpeedButton *m_historico = nullptr;
    QAction *m_historicoMenu = nullptr;
    QPointer<TF_OrdemTransferenciaHistorico> m_janelaHistorico;
    QPointer<TF_OrdemTransferenciaDetalheProduto> m_detalheProduto;
    QWidget *m_pnlAlteracao = nullptr;
    QLabel *m_lblAlteracao = nullptr;
    QToolButton *m_btnReleOrdem = nullptr;
    core::AlteracaoOrdem m_avisoAlteracao; // the change the notice tells of
    double m_pedido = 0; // the sales order the release button was last set for
    bool m_itensEditaveis = false; // the situation and the rights allow item changes
    QDateTime m_embarqueVisto;     // the shipping date the forecast follows
};

// The latest order editor while it exists (null otherwise).
extern TF_OrdemTransferenciaDetalhe *F_OrdemTransferenciaDetalhe;

} // namespace transfer
