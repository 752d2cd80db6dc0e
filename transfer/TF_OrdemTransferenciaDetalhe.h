#pragma once

#include <framework/TF_DetailGrid5.h>

#include <data/Query.h>
#include <data/UpdateSql.h>
#include <widgets/DataSource.h>

#include <QString>

class QGroupBox;
class QLabel;
class QTabWidget;

namespace widgets {
class DBDateEdit;
class DBLookupComboBox;
class DBMemo;
class DBText;
class GridBandedTableView;
class SpeedButton;
struct CellDrawContext;
struct CellStyle;
}

namespace transfer {

class TF_OrdemTransferencia;

// The editor of one transfer order: its header (origin, destination, dates,
// shipping remark, and what shipping and reception wrote back) and the grid
// of its items. The header is the current row of the list's MainTable; every
// header control is bound to the list's DS_MainTable and the base's Grava
// stores it through the list's update statements.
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

    // Toolbar: the release button, placed by posicionaBotoes.
    widgets::SpeedButton *B_LiberarExpedicao = nullptr;

    // Header, left part.
    QWidget *pnlCabecalho = nullptr;
    QLabel *lblOrdemTransferencia = nullptr;
    widgets::DBText *txtOrdemTransferencia = nullptr;
    QLabel *lblEmpresa = nullptr;
    widgets::DBLookupComboBox *cmbEmpresa = nullptr;
    QLabel *lblDestino = nullptr;
    widgets::DBLookupComboBox *cmbDestino = nullptr;
    QWidget *pnlDataAbate = nullptr;
    QLabel *lblDataAbate = nullptr;
    widgets::DBDateEdit *edtDataAbate = nullptr;
    QLabel *lblDataExpedicao = nullptr;
    widgets::DBDateEdit *edtDataExpedicao = nullptr;
    QLabel *lblPrevisaoChegada = nullptr;
    widgets::DBDateEdit *editPrevisaoChegada = nullptr;
    QLabel *lblObservacaoExpedicao = nullptr;
    widgets::DBMemo *edtObservacaoExpedicao = nullptr;

    // Header, right part: read-only texts.
    QLabel *lblSituacao = nullptr;
    widgets::DBText *txtSituacao = nullptr;
    QGroupBox *grpNotaTransferencia = nullptr;
    widgets::DBText *DBText1 = nullptr; // invoice
    widgets::DBText *DBText4 = nullptr; // issue date
    widgets::DBText *DBText2 = nullptr; // carrier
    widgets::DBText *DBText3 = nullptr; // plate
    widgets::DBText *DBText6 = nullptr; // loading list
    widgets::DBText *DBText7 = nullptr; // sales order
    QGroupBox *grpRecepcao = nullptr;
    widgets::DBText *txtNotaEntrada = nullptr;
    widgets::DBText *txtRecepcao = nullptr;

    // Items.
    QTabWidget *PageControl1 = nullptr;
    QWidget *tabProduto = nullptr;
    QWidget *cxGridProduto = nullptr;
    widgets::GridBandedTableView *cxGridProdutoDBBandedTableView = nullptr;
    widgets::SpeedButton *btnAdicionaProduto = nullptr;
    widgets::SpeedButton *btnAlteraProduto = nullptr;
    widgets::SpeedButton *btnExcluirProduto = nullptr;

    // Queries of the header.
    data::Query Q_Empresa;
    widgets::DataSource DS_Empresa;
    data::Query Q_EmpresaDestino;
    widgets::DataSource DS_EmpresaDestino;
    data::Query Q_Parametros;
    data::Query Q_DiasTransito;
    // The order's items.
    data::Query Q_OrdemTransferenciaItem;
    data::UpdateSql UPD_OrdemTransferenciaItem;
    widgets::DataSource DS_OrdemTransferenciaItem;

    // State kept from one order to the next (whole codes held as doubles).
    double oldEmpresa = 0;
    double newEmpresa = 0;
    double vIdOrdemTransferencia = 0;
    double vCodigoRepresentante = 0;
    double vCodigoCliente = 0;
    double vSequencialRegiaoVenda = 0;
    double vIdEspecieCobranca = 0;
    double vSequencialLinha = 0;
    bool necessitaAprovacao = false;

    // The list this editor belongs to.
    TF_OrdemTransferencia *lista() const { return m_lista; }

    // Handlers and routines of the header.
    virtual void cmbEmpresaEnter();
    virtual void cmbEmpresaExit();
    virtual void cmbDestinoExit(QObject *Sender = nullptr);
    virtual void cmbDestinoCloseUp();
    virtual void edtDataExpedicaoExit();
    // The customer standing for the destination, the origin's agent, the
    // customer's sales region and collection kind (zero when not found).
    void buscaDadosPedido();
    void aplicaSituacao(const QString &situacao);
    void ajustaBotaoLiberar(double sequencialPedido);
    void posicionaBotoes();

    // Items.
    virtual void Q_OrdemTransferenciaItemAfterInsert(data::Query &DataSet);
    virtual void Q_OrdemTransferenciaItemAfterOpen(data::Query &DataSet);
    virtual void cxGridProdutoDBBandedTableViewCustomDrawCell(const widgets::CellDrawContext &ACanvas,
                                                              widgets::CellStyle &AStyle);

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void FormCreate();
    void criaCabecalho(QWidget *parent);
    void criaResumo(QWidget *parent);
    void criaItens(QWidget *parent);
    void setHeaderEditable(bool editable);
    void setItemActionsEnabled(bool enabled);

    TF_OrdemTransferencia *m_lista;
    double m_pedido = 0; // the sales order the release button was last set for
};

// The latest order editor while it exists (null otherwise).
extern TF_OrdemTransferenciaDetalhe *F_OrdemTransferenciaDetalhe;

} // namespace transfer
