#pragma once

#include <core/FiltroLista.h>
#include <core/Sessao.h>
#include <core/Situation.h>
#include <data/Query.h>
#include <framework/TF_EntryGrid5.h>
#include <widgets/DataSource.h>

#include <QColor>
#include <QList>
#include <QPointer>

#include <initializer_list>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;

namespace widgets {
class DBDateEdit;
class DBLookupComboBox;
class GridTableView;
class SpeedButton;
struct CellDrawContext;
struct CellStyle;
struct GridColumnTable;
}

namespace core {
class AlteracoesOrdens;
struct AlteracaoOrdem;
}

namespace transfer {

using core::Situation;

class TF_OrdemTransferenciaDetalhe;

// The transfer-order list: orders filtered by company (as origin or
// destination), shipping period and situation, each row in the colour of its
// situation. New, alter and delete go through the one order editor the list
// owns; "&Cancelar" asks for a reason and has the server cancel the order.
//
// MainTable's current row is the header the editor edits: every header
// control of the editor is bound to DS_MainTable, and the header is stored
// through UPD_MainTable after the transfer parameters were checked.
class TF_OrdemTransferencia : public framework::TF_EntryGrid5
{
    Q_OBJECT
public:
    explicit TF_OrdemTransferencia(QWidget *parent = nullptr);
    ~TF_OrdemTransferencia() override;

    // The filter panel's controls.
    QWidget *pnlFiltro() const { return m_pnlFiltro; }
    QLabel *lblEmpresa() const { return m_lblEmpresa; }
    widgets::DBLookupComboBox *cmbEmpresa() const { return m_cmbEmpresa; }
    QCheckBox *chkPendente() const { return m_chkPendente; }
    QCheckBox *chkLiberadoExpedicao() const { return m_chkLiberadoExpedicao; }
    QCheckBox *chkExpedido() const { return m_chkExpedido; }
    QCheckBox *chkEmTransito() const { return m_chkEmTransito; }
    QCheckBox *chkRecepcionado() const { return m_chkRecepcionado; }
    QCheckBox *chkFechado() const { return m_chkFechado; }
    QCheckBox *chkCancelado() const { return m_chkCancelado; }
    QCheckBox *chkPeriodo() const { return m_chkPeriodo; }
    widgets::DBDateEdit *edtDataInicial() const { return m_edtDataInicial; }
    widgets::DBDateEdit *edtDataFinal() const { return m_edtDataFinal; }

    // The grid of orders.
    QWidget *cxGridPrincipal() const { return m_cxGridPrincipal; }
    widgets::GridTableView *cxGridPrincipalDBTableView() const { return m_cxGridPrincipalDBTableView; }

    // Beside the base's (hidden) print button; Ctrl+P and the grid's menu
    // entry Imprimir1 (in place of the base's Imprime1, hidden) click it.
    widgets::SpeedButton *B_Imprimir() const { return m_imprimir; }
    QAction *Imprimir1() const { return m_imprimirMenu; }
    // After a divider, at the end of the toolbar.
    QWidget *Separator_Cancelar() const { return m_separadorCancelar; }
    widgets::SpeedButton *B_Cancelar() const { return m_cancelar; }

    // The companies offered in the filter.
    data::Query Q_Empresa;
    widgets::DataSource DS_Empresa;

    // The order editor, created with the list and released when it closes
    // (made again if the list is shown once more).
    TF_OrdemTransferenciaDetalhe *detalhe();

    // The transfer parameters of the header's origin and destination: false
    // (after a warning or error box) when the header may not be stored.
    bool ValidaParametros();
    // Refuses (with the data layer's message) to store or delete a header
    // that another session changed or deleted since this list read it; the
    // stored row stays locked until the transaction of the save ends. The
    // editor's save runs it first in its transaction; a delete, before it.
    void verificaOrdemGravada();

    // Origin and destination differ: false after a warning.
    bool ValidaEmpresas();
    // What every stored header needs (a destination, a shipping date, a
    // forecast not before it): false after a warning.
    bool ValidaCabecalho();

    // Whether the user may change an order leaving this company: the rights
    // the server enforces (update permission and a company the user may use).
    bool podeAlterarOrdemDe(const QVariant &origem) const;

    // Who acts, for the transfer rules: the list's connection, the session's
    // company, the user, the language and the rights read when it was shown.
    core::Sessao sessao() const;

    // The filter as the panel shows it (company, situations, period): the
    // line above an exported list.
    QString filtroMostrado() const;
    // The grid's titles and a caption for every other field of the list.
    QHash<QString, QString> legendasDosCampos() const override;

    // The filter as the panel holds it, and the panel showing a filter.
    core::FiltroLista filtro() const;
    void mostraFiltro(const core::FiltroLista &filtro);

    // The warning the search would stop with for the period as typed (empty
    // when the period can be searched).
    QString recusaDoPeriodo() const;

    // Shows an order the user just changed as the server now holds it, as
    // the list's current row: its row is read again in place while the
    // searched filter still shows it; otherwise the filter widens (the given
    // situations, a period the search would refuse, the order's company and
    // shipping date) and one search finds it. False when the order no longer
    // exists or the filter cannot show it.
    bool mostraOrdem(double id, std::initializer_list<Situation> situacoes = {});

    // The search of the show sequence has not run yet: it runs once the
    // window has been painted, so that the window appears before the orders.
    bool buscaInicialPendente() const { return m_buscaInicialPendente; }

    // The text colour of the rows of a situation (its filter box's caption
    // colour); invalid for a code without a box.
    QColor corSituacao(const QString &letra) const;
    QColor corSituacao(Situation situacao) const;
    // The filter box of a situation; null for a situation without one.
    QCheckBox *caixaSituacao(Situation situacao) const;

    // Handlers.
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    virtual void B_CancelarClick();
    // Previews the listing of the orders the list shows (OrderPrint::listagem).
    virtual void B_ImprimirClick();
    virtual void chkPeriodoClick();
    void MainTableAfterOpen(data::Query &DataSet) override;
    virtual void MainTableAfterInsert(data::Query &DataSet);
    virtual void MainTableBeforePost(data::Query &DataSet);
    virtual void MainTableBeforeDelete(data::Query &DataSet);
    virtual void MainTableAfterScroll(data::Query &DataSet);
    virtual void cxGridPrincipalDBTableViewCustomDrawCell(const widgets::CellDrawContext &ACanvas,
                                                          widgets::CellStyle &AStyle);

protected:
    void FormShow() override;
    void FormClose(bool &CanClose) override;
    void retranslateUi() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void FormCreate();
    void criaFiltro();
    void criaGrade();
    static const widgets::GridColumnTable &colunasDaGrade();
    void posicionaEmpresa();
    core::Direitos direitos() const;
    // Widens the filter to the order's company and shipping date and
    // searches; false when the order is gone or not listed.
    bool buscaOrdem(double id);
    // The window the header's messages belong to: the editor while it is open.
    QWidget *janelaDoCabecalho();
    // Other sessions' changes of orders, while the list is shown.
    void escutaAlteracoes();
    void deixaDeEscutar();
    void ordensAlteradas(const QList<core::AlteracaoOrdem> &ordens);
    void aplicaAlteracoesPendentes();

    QWidget *m_pnlFiltro = nullptr;
    QLabel *m_lblEmpresa = nullptr;
    widgets::DBLookupComboBox *m_cmbEmpresa = nullptr;
    QCheckBox *m_chkPendente = nullptr;
    QCheckBox *m_chkLiberadoExpedicao = nullptr;
    QCheckBox *m_chkExpedido = nullptr;
    QCheckBox *m_chkEmTransito = nullptr;
    QCheckBox *m_chkRecepcionado = nullptr;
    QCheckBox *m_chkFechado = nullptr;
    QCheckBox *m_chkCancelado = nullptr;
    QCheckBox *m_chkPeriodo = nullptr;
    widgets::DBDateEdit *m_edtDataInicial = nullptr;
    widgets::DBDateEdit *m_edtDataFinal = nullptr;
    QWidget *m_cxGridPrincipal = nullptr;
    widgets::GridTableView *m_cxGridPrincipalDBTableView = nullptr;
    widgets::SpeedButton *m_imprimir = nullptr;
    QAction *m_imprimirMenu = nullptr;
    QWidget *m_separadorCancelar = nullptr;
    widgets::SpeedButton *m_cancelar = nullptr;

    QPointer<TF_OrdemTransferenciaDetalhe> m_detalhe;
    // The situations' filter boxes, in their order on the panel.
    std::vector<std::pair<Situation, QCheckBox *>> m_caixasSituacao;
    QList<double> m_empresasPermitidas; // the companies offered in the filter
    double m_empresaSessao = 0;
    bool m_buscaInicialPendente = false;
    bool m_buscaAgendada = false;
    core::AlteracoesOrdens *m_alteracoes = nullptr;
    QList<double> m_alteradasPendentes; // read again once the list is browsed
    bool m_releituraPendente = false;   // announcements were lost: search again
};

// The latest list form while it exists (null otherwise).
extern TF_OrdemTransferencia *F_OrdemTransferencia;

} // namespace transfer
