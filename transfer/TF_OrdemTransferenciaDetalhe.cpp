/*
 * Builds and drives the editor window of one transfer order: a header bound to the list's current
 * row, and a read-only item grid fed by a query of its own. The constructor prepares queries,
 * toolbar, bindings and grid; FormShow then loads the data in order of dependence: origins,
 * destinations for the origin, items. Handlers on leaving a field write derived values back into
 * the header row. The operation, the situation and the user's rights meet in aplicaSituacao and
 * atualizaAcoesItem, which decide what is enabled. The order id, the pedido number and the last
 * seen shipping date are kept between handlers and set anew by FormShow.
 */
#include "TF_OrdemTransferenciaDetalhe.h"

#include "OrderPrint.h"
#include "ScreenSupport.h"
#include "Statements.h"
#include "TF_OrdemTransferencia.h"
#include "TF_OrdemTransferenciaHistorico.h"
#include "Texts.h"
#include "ui_TF_OrdemTransferenciaDetalhe.h"

#include <data/Field.h>
#include <frame/GlobalFunctions.h>
#include <framework/QueryTextMarkers.h>
#include <widgets/ButtonAction.h>
#include <widgets/CellDrawContext.h>
#include <widgets/CellStyle.h>
#include <widgets/DBDateEdit.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/DBMemo.h>
#include <widgets/DBText.h>
#include <widgets/DataControl.h>
#include <widgets/ErrorRouting.h>
#include <widgets/GridBand.h>
#include <widgets/GridBandedTableView.h>
#include <widgets/GridColumn.h>
#include <widgets/GridColumnTable.h>
#include <widgets/GridStyle.h>
#include <widgets/MessageService.h>
#include <widgets/SpeedButton.h>
#include <widgets/StandardIcon.h>
#include <widgets/ToolbarStrip.h>

#include <QAction>
#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace transfer {

TF_OrdemTransferenciaDetalhe *F_OrdemTransferenciaDetalhe = nullptr;

namespace {

// Gives a query its name, database and text but does not open it. Queries with parameters get
// their values later, just before each open.
void setupQuery(data::Query &query, const char *name, const QStringList &sql)
{
    query.setObjectName(QString::fromLatin1(name));
    query.setDatabaseName(databaseAlias());
    query.setSql(sql);
}

const QColor kNavy(0, 0, 128);

void setTextColour(QWidget *widget, const QColor &colour)
{
    // The palette is copied and only its text role replaced, so the widget keeps its other
    // colours.
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    widget->setPalette(p);
}

// The item actions beside the grid show their glyph alone.
void asItemButton(widgets::SpeedButton *button, const QIcon &glyph)
{
    button->setGlyph(glyph);
    // The style's own disabled glyph of some icons hardly differs from the
    // enabled one: a disabled item action is drawn faded.
    const QPixmap normal = glyph.pixmap(QSize(16, 16));
    // The pixmap's size is in device pixels, so the copy must also take over the pixel ratio.
    // Without it the faded glyph would be drawn at another scale than the normal one on a
    // high-density screen.
    QPixmap faded(normal.size());
    faded.setDevicePixelRatio(normal.devicePixelRatio());
    // A new QPixmap holds undefined content. It has to be cleared before a translucent image is
    // drawn on it, or that content would show through.
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(0.3);
    painter.drawPixmap(0, 0, normal);
    // Painting has to end before the pixmap is handed over, since a pixmap should not be copied
    // while a painter is active on it.
    painter.end();
    button->setDisabledGlyph(faded);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(29, 27);
}

} // namespace

// The order of the steps matters. setupUi creates the controls that all later steps use, the
// toolbar buttons must exist before posicionaBotoes and retranslateUi touch them without a null
// check, and the captions come after the grid's columns are built.
TF_OrdemTransferenciaDetalhe::TF_OrdemTransferenciaDetalhe(TF_OrdemTransferencia *lista)
    : TF_DetailGrid5(lista)
    , m_lista(lista)
    , ui(std::make_unique<Ui::TF_OrdemTransferenciaDetalhe>())
{
    F_OrdemTransferenciaDetalhe = this;
    setObjectName(QStringLiteral("F_OrdemTransferenciaDetalhe"));
    ui->setupUi(Body());
    // The header is checked against the stored row, which stays locked, in
    // the save's transaction (its box-showing checks ran before it).
    BeforeApply = [this](bool excluindo) {
        // Only storing runs the list's check; when the flag says a deletion is under way the step
        // does nothing.
        if (!excluindo)
            m_lista->verificaOrdemGravada();
    };

    setupQuery(Q_Empresa, "Q_Empresa", Statements::empresasOrigem());
    DS_Empresa.setObjectName(QStringLiteral("DS_Empresa"));
    DS_Empresa.setDataSet(&Q_Empresa);
    setupQuery(Q_EmpresaDestino, "Q_EmpresaDestino", Statements::empresasDestino());
    DS_EmpresaDestino.setObjectName(QStringLiteral("DS_EmpresaDestino"));
    DS_EmpresaDestino.setDataSet(&Q_EmpresaDestino);
    setupQuery(Q_DiasTransito, "Q_DiasTransito", Statements::diasTransito());

    // Marked, so that a click on a column title sorts the items.
    setupQuery(Q_OrdemTransferenciaItem, "Q_OrdemTransferenciaItem",
               framework::QueryTextMarkers::enclosed(Statements::itens(), QStringLiteral("ITENS")));
    Q_OrdemTransferenciaItem.setKeyFields(QStringLiteral("ID_ORDEM_TRANSFERENCIA_ITEM"));
    // Changes to items are held in the query's cache and written with the insert, modify and
    // delete statements of the update object. The key field above identifies the row.
    Q_OrdemTransferenciaItem.setCachedUpdates(true);
    Q_OrdemTransferenciaItem.setUpdateObject(&UPD_OrdemTransferenciaItem);
    UPD_OrdemTransferenciaItem.setObjectName(QStringLiteral("UPD_OrdemTransferenciaItem"));
    UPD_OrdemTransferenciaItem.setInsertSql(Statements::insereItem());
    UPD_OrdemTransferenciaItem.setModifySql(Statements::alteraItem());
    UPD_OrdemTransferenciaItem.setDeleteSql(Statements::excluiItem());
    // The lambdas call virtual handlers when the event happens, so a subclass that overrides one
    // of them is reached without setting the events again.
    Q_OrdemTransferenciaItem.afterInsert = [this](data::Query &q) { Q_OrdemTransferenciaItemAfterInsert(q); };
    Q_OrdemTransferenciaItem.afterOpen = [this](data::Query &q) { Q_OrdemTransferenciaItemAfterOpen(q); };
    Q_OrdemTransferenciaItem.beforePost = [this](data::Query &q) { Q_OrdemTransferenciaItemBeforePost(q); };
    DS_OrdemTransferenciaItem.setObjectName(QStringLiteral("DS_OrdemTransferenciaItem"));
    DS_OrdemTransferenciaItem.setDataSet(&Q_OrdemTransferenciaItem);

    // Toolbar: the release button goes between the save buttons and the exit.
    m_liberarExpedicao = Panel_ToolBar()->addButton(QStringLiteral("B_LiberarExpedicao"), {}, {},
                                                  widgets::standardIcon(this, QStyle::SP_DialogApplyButton));
    widgets::ButtonAction::bind(m_liberarExpedicao,
                                addCommand(QStringLiteral("LiberarExpedicao1"), [this] { B_LiberarExpedicaoClick(); }));
    m_imprimirOrdem = Panel_ToolBar()->addButton(QStringLiteral("B_ImprimirOrdem"), {}, {},
                                               widgets::standardIcon(this, QStyle::SP_FileDialogInfoView));
    QAction *imprimir = addCommand(QStringLiteral("ImprimirOrdem1"), [this] { B_ImprimirOrdemClick(); });
    imprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Ctrl+P acts only while the focus is in this editor or one of its children, so it does not
    // compete with the same key elsewhere. For that the action must also be added to the widget,
    // as the next line does.
    imprimir->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(imprimir);
    widgets::ButtonAction::bind(m_imprimirOrdem, imprimir);
    m_historico = Panel_ToolBar()->addButton(QStringLiteral("B_Historico"), {}, {},
                                             widgets::standardIcon(this, QStyle::SP_FileDialogContentsView));
    m_historicoMenu = addMenuItem(PopupMenu1(), QStringLiteral("Historico1"), QKeySequence(Qt::CTRL | Qt::Key_H),
                                  [this] { B_HistoricoClick(); });
    widgets::ButtonAction::bind(m_historico, m_historicoMenu);
    // Stays off until atualizaHistorico finds a stored order.
    m_historicoMenu->setEnabled(false);
    disponivelNaLeitura(m_historicoMenu);

    ligaCabecalho();
    criaGrade();
    preparaBotoesItem();
    ligaAcoesItem();
    resize(1016, 573);
    ajustaBotaoLiberar(0);
    posicionaBotoes();
    // The qualified name says what happens in a constructor anyway: this class's version runs, not
    // an override of a subclass.
    TF_OrdemTransferenciaDetalhe::retranslateUi();
    FormCreate();
}

TF_OrdemTransferenciaDetalhe::~TF_OrdemTransferenciaDetalhe()
{
    // If a newer editor has been constructed meanwhile, the global already points to it.
    // Destroying the older one must not clear that pointer.
    if (F_OrdemTransferenciaDetalhe == this)
        F_OrdemTransferenciaDetalhe = nullptr;
}

widgets::SpeedButton *TF_OrdemTransferenciaDetalhe::B_LiberarExpedicao() const { return m_liberarExpedicao; }
widgets::SpeedButton *TF_OrdemTransferenciaDetalhe::B_ImprimirOrdem() const { return m_imprimirOrdem; }
widgets::SpeedButton *TF_OrdemTransferenciaDetalhe::B_Historico() const { return m_historico; }
QAction *TF_OrdemTransferenciaDetalhe::Historico1() const { return m_historicoMenu; }
TF_OrdemTransferenciaHistorico *TF_OrdemTransferenciaDetalhe::historico() const { return m_janelaHistorico; }
widgets::DBText *TF_OrdemTransferenciaDetalhe::txtOrdemTransferencia() const { return ui->txtOrdemTransferencia; }
widgets::DBLookupComboBox *TF_OrdemTransferenciaDetalhe::cmbEmpresa() const { return ui->cmbEmpresa; }
widgets::DBLookupComboBox *TF_OrdemTransferenciaDetalhe::cmbDestino() const { return ui->cmbDestino; }
QWidget *TF_OrdemTransferenciaDetalhe::pnlDataAbate() const { return ui->pnlDataAbate; }
widgets::DBDateEdit *TF_OrdemTransferenciaDetalhe::edtDataAbate() const { return ui->edtDataAbate; }
widgets::DBDateEdit *TF_OrdemTransferenciaDetalhe::edtDataExpedicao() const { return ui->edtDataExpedicao; }
widgets::DBDateEdit *TF_OrdemTransferenciaDetalhe::editPrevisaoChegada() const { return ui->editPrevisaoChegada; }
widgets::DBMemo *TF_OrdemTransferenciaDetalhe::edtObservacaoExpedicao() const { return ui->edtObservacaoExpedicao; }
widgets::DBText *TF_OrdemTransferenciaDetalhe::txtSituacao() const { return ui->txtSituacao; }
QLabel *TF_OrdemTransferenciaDetalhe::lblAprovacao() const { return ui->lblAprovacao; }
QTabWidget *TF_OrdemTransferenciaDetalhe::PageControl1() const { return ui->PageControl1; }
QWidget *TF_OrdemTransferenciaDetalhe::tabProduto() const { return ui->tabProduto; }
widgets::GridBandedTableView *TF_OrdemTransferenciaDetalhe::cxGridProdutoDBBandedTableView() const
{
    return ui->cxGridProdutoDBBandedTableView;
}
widgets::SpeedButton *TF_OrdemTransferenciaDetalhe::btnAdicionaProduto() const { return ui->btnAdicionaProduto; }
widgets::SpeedButton *TF_OrdemTransferenciaDetalhe::btnAlteraProduto() const { return ui->btnAlteraProduto; }
widgets::SpeedButton *TF_OrdemTransferenciaDetalhe::btnExcluirProduto() const { return ui->btnExcluirProduto; }

void TF_OrdemTransferenciaDetalhe::FormCreate()
{
    FirstTabField = ui->cmbEmpresa;
    ui->cxGridProdutoDBBandedTableView->setGridStyle(widgets::GridStyle::bandedWindowsStandard());
}

void TF_OrdemTransferenciaDetalhe::ligaCabecalho()
{
    // Every header control shows the list's current row.
    widgets::DataSource *header = &m_lista->DS_MainTable;
    // The search goes through all levels below pnlTopo, so a DBText added to that panel in the
    // form is bound and coloured without a change here.
    for (widgets::DBText *text : ui->pnlTopo->findChildren<widgets::DBText *>()) {
        text->setDataSource(header);
        setTextColour(text, kNavy);
    }
    // The program's decisions do not depend on the wording shown here: situacao() reads the
    // SITUACAO field itself, not the control.
    for (widgets::DBText *text : {ui->txtSituacao, ui->txtNotaEntrada, ui->txtRecepcao})
        text->setTranslatesValues(true);
    ui->cmbEmpresa->setDataSource(header);
    ui->cmbEmpresa->setListSource(&DS_Empresa);
    ui->cmbDestino->setDataSource(header);
    ui->cmbDestino->setListSource(&DS_EmpresaDestino);
    for (widgets::DBDateEdit *date : {ui->edtDataAbate, ui->edtDataExpedicao, ui->editPrevisaoChegada})
        date->setDataSource(header);
    ui->edtObservacaoExpedicao->setDataSource(header);
    // Hidden until cmbDestinoExit finds operation "A" for the pair of origin and destination.
    ui->pnlDataAbate->hide();
    setTextColour(ui->lblAprovacao, Qt::red);
    ui->lblAprovacao->hide();

    // Turns a handler without parameters into a slot that runs inside the error guard. The call
    // through the member pointer is still virtual, so overrides are honoured. The handler is
    // captured by value, which lets the slot outlive this local. cmbDestinoExit takes an argument
    // and therefore gets a lambda of its own below.
    auto guarded = [this](void (TF_OrdemTransferenciaDetalhe::*handler)()) {
        return [this, handler] { widgets::ErrorRouting::guard([this, handler] { (this->*handler)(); }); };
    };
    connect(ui->cmbEmpresa, &widgets::DBLookupComboBox::focusEntered, this,
            guarded(&TF_OrdemTransferenciaDetalhe::cmbEmpresaEnter));
    connect(ui->cmbEmpresa, &widgets::DBLookupComboBox::focusLeft, this,
            guarded(&TF_OrdemTransferenciaDetalhe::cmbEmpresaExit));
    connect(ui->cmbDestino, &widgets::DBLookupComboBox::focusLeft, this, [this] {
        widgets::ErrorRouting::guard([this] { cmbDestinoExit(ui->cmbDestino); });
    });
    connect(ui->cmbDestino, &widgets::DBLookupComboBox::closeUp, this,
            guarded(&TF_OrdemTransferenciaDetalhe::cmbDestinoCloseUp));
    ligaDestino();
    connect(ui->edtDataExpedicao, &widgets::DBDateEdit::focusLeft, this,
            guarded(&TF_OrdemTransferenciaDetalhe::edtDataExpedicaoExit));
}

// One static table serves both criaGrade, which builds the columns, and retranslateUi, which sets
// their captions again. QT_TR_NOOP only marks the texts for translation; the class name given
// first is the context under which they are looked up.
const widgets::GridColumnTable &TF_OrdemTransferenciaDetalhe::colunasDaGrade()
{
    // The values are positions in the band list below, so both must keep the same order. Valor,
    // for example, is 2 and means the third band, whose width of 185 is the sum of its columns, 82
    // + 103.
    enum Banda { Produto, Expedido, Valor, Recebido };
    static const widgets::GridColumnTable colunas{
        staticMetaObject.className(),
        {{.width = 446}, {.width = 163, .caption = QT_TR_NOOP("Expedido")}, {.width = 185},
         {.width = 173, .caption = QT_TR_NOOP("Recebido")}},
        {
            {.field = "CODIGO_PRODUTO", .width = 69, .caption = QT_TR_NOOP("Produto"), .band = Produto},
            {.field = "DESCRICAO_PRODUTO", .width = 226, .caption = QT_TR_NOOP("Descrição"), .band = Produto},
            {.field = "QUANTIDADE", .width = 94, .caption = QT_TR_NOOP("Quantidade"),
             .footerSum = "###,###,##0.000", .band = Produto},
            {.field = "TIPO_UNIDADE_MEDIDA", .width = 60, .caption = QT_TR_NOOP("Und"), .band = Produto},
            {.field = "ID_ORDEM_TRANSFERENCIA_ITEM", .visible = false, .band = Produto},
            {.field = "ID_ORDEM_TRANSFERENCIA", .visible = false, .band = Produto},
            {.field = "SEQUENCIAL_PRODUTO", .visible = false, .band = Produto},
            {.field = "TIPO_UNIDADE", .visible = false, .band = Produto},
            {.field = "QUANTIDADE_EXPEDIDO", .width = 88, .caption = QT_TR_NOOP("Quantidade"),
             .footerSum = "###,###,##0", .band = Expedido},
            {.field = "PESO_EXPEDIDO", .width = 75, .caption = QT_TR_NOOP("Peso"), .footerSum = "###,###,##0.000",
             .band = Expedido},
            {.field = "VALOR_UNITARIO", .width = 82, .caption = QT_TR_NOOP("Unitáro"), .band = Valor},
            {.field = "VALOR_TOTAL", .width = 103, .caption = QT_TR_NOOP("Total"), .footerSum = "###,###,##0.00",
             .band = Valor},
            {.field = "QUANTIDADE_RECEBIDA", .width = 92, .caption = QT_TR_NOOP("Quantidade"),
             .footerSum = "###,###,##0", .band = Recebido},
            {.field = "PESO_RECEBIDO", .width = 75, .caption = QT_TR_NOOP("Peso"), .footerSum = "###,###,##0.000",
             .band = Recebido},
        },
    };
    return colunas;
}

void TF_OrdemTransferenciaDetalhe::criaGrade()
{
    widgets::GridBandedTableView *view = ui->cxGridProdutoDBBandedTableView;
    view->setDataSource(&DS_OrdemTransferenciaItem);
    // Works together with the ITENS markers put around the query text in the constructor; the sort
    // on a title click needs both.
    bindHeaderClick(view);
    view->setReadOnly(true);
    view->setRowSelect(true);
    view->setColumnsFillWidth(true);

    colunasDaGrade().build(view);
    view->setHeaderAlignment(Qt::AlignCenter);
    // The footerSum formats of the column table show their totals in this row.
    view->setFooterVisible(true);
    view->setCustomDrawCell([this](const widgets::CellDrawContext &ctx, widgets::CellStyle &style) {
        cxGridProdutoDBBandedTableViewCustomDrawCell(ctx, style);
    });
    assignPopupMenu(view, PopupMenu2());
}

void TF_OrdemTransferenciaDetalhe::preparaBotoesItem()
{
    asItemButton(ui->btnAdicionaProduto, widgets::standardIcon(this, QStyle::SP_FileDialogNewFolder));
    asItemButton(ui->btnAlteraProduto, widgets::standardIcon(this, QStyle::SP_FileDialogDetailedView));
    asItemButton(ui->btnExcluirProduto, widgets::standardIcon(this, QStyle::SP_TrashIcon));
}

void TF_OrdemTransferenciaDetalhe::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Detalhe Ordem Transferência"));
    if (!ui)
        return; // the base's captions, while the base is being made
    ui->retranslateUi(Body());
    ui->lblAprovacao->setText(Texts::pedidoNecessitaAprovacao());
    traduzAvisoAlteracao();

    colunasDaGrade().retranslate(ui->cxGridProdutoDBBandedTableView);

    m_imprimirOrdem->setText(tr("&Imprimir"));
    m_imprimirOrdem->setToolTip(tr("Imprimir a ordem (Ctrl+P)"));
    m_historico->setText(tr("&Histórico"));
    m_historico->setToolTip(tr("Histórico de alterações da ordem (Ctrl+H)"));
    m_historicoMenu->setText(tr("&Histórico"));
    // The number kept in m_pedido is applied again, so a change of language translates the caption
    // without switching between release and undo.
    ajustaBotaoLiberar(m_pedido);
    // Comes after the captions are set, because the widths are measured from the translated texts.
    alinhaRotulos();
}

void TF_OrdemTransferenciaDetalhe::alinhaRotulos()
{
    // The slaughter-date row spans the header's grid with a layout of its own:
    // its caption takes the width of the grid's caption column, so that its
    // box lines up with the boxes above and below it in every language.
    int width = 120;
    // Takes the widest caption, but at least 120. With a widest hint of 147 the column becomes
    // 147; if all captions need less than 120 it stays at 120.
    for (const QLabel *l : {ui->lblOrdemTransferencia, ui->lblEmpresa, ui->lblDestino, ui->lblDataAbate,
                            ui->lblDataExpedicao, ui->lblPrevisaoChegada, ui->lblObservacaoExpedicao})
        width = std::max(width, l->sizeHint().width());
    ui->lblDataAbate->setFixedWidth(width);
    ui->cabecalhoLayout->setColumnMinimumWidth(0, width);
}

// --- window events -----------------------------------------------------------

void TF_OrdemTransferenciaDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    data::Query &header = *MainTable;
    if (m_pnlAlteracao)
        m_pnlAlteracao->hide();

    Q_Empresa.close();
    Q_Empresa.open();
    // Both values start equal to the origin shown, so passing through the combo without a change
    // neither reloads the destinations nor warns.
    oldEmpresa = newEmpresa = ui->cmbEmpresa->keyValue().toDouble();
    Q_EmpresaDestino.close();
    // The destinations offered depend on the origin. The query is closed, given the new parameter
    // and opened again, and this comes before cmbDestinoExit below reads the text shown in the
    // destination combo.
    Q_EmpresaDestino.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(newEmpresa);
    Q_EmpresaDestino.open();

    // The id is set before the items are read, since it is their query's parameter. It is also
    // what the history window is asked to show.
    m_ordem.id = header.fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->asFloat();
    // Remembers the stored shipping date, so that merely leaving the date field does not replace a
    // forecast already present.
    m_embarqueVisto = header.fieldByName(QStringLiteral("DATA_EMBARQUE"))->asDateTime();
    Q_OrdemTransferenciaItem.paramByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA")).setValue(m_ordem.id);
    reabreItens();

    ajustaBotaoLiberar(header.fieldByName(QStringLiteral("TRANSF_SEQUENCIAL_PEDIDO"))->asFloat());
    aplicaSituacao(situacao());
    posicionaBotoes();
    ui->cmbEmpresa->setFocus(Qt::OtherFocusReason);

    // For an existing order the destination check runs once on opening, which fetches the
    // operation and shows the slaughter date if it applies. The situation was applied before,
    // because the check ends by refreshing the item actions from m_itensEditaveis.
    if (header.state() == data::Query::Edit)
        cmbDestinoExit(nullptr);
    else
        ui->pnlDataAbate->hide(); // a new order has no operation yet
}

// --- header ------------------------------------------------------------------

void TF_OrdemTransferenciaDetalhe::cmbEmpresaEnter()
{
    // Taken before the user can change the value; cmbEmpresaExit compares with it to decide
    // whether the destinations must be read again.
    oldEmpresa = ui->cmbEmpresa->keyValue().toDouble();
}

void TF_OrdemTransferenciaDetalhe::cmbEmpresaExit()
{
    // Two earlier values are compared. oldEmpresa is the origin on entering the combo, deixada the
    // one on last leaving it or on opening the form. Changing 10 to 20 reloads the destinations
    // and warns if the destination is also 20. Entering and leaving again at 20 does neither, so
    // the warning is not repeated.
    const double deixada = std::exchange(newEmpresa, ui->cmbEmpresa->keyValue().toDouble());
    if (newEmpresa != oldEmpresa) {
        Q_EmpresaDestino.close();
        Q_EmpresaDestino.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(newEmpresa);
        Q_EmpresaDestino.open();
    }

    const double origem = MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asFloat();
    const data::Field *destino = MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA_DESTINO"));
    if (newEmpresa != deixada && !destino->isNull() && destino->asFloat() == origem)
        widgets::MessageService::warning(Texts::origemIgualDestino(), this);
    // This check runs on each exit, changed or not. It reports an origin without parameters but
    // leaves the chosen value in place.
    const auto q = novaConsulta(Statements::parametrosEmpresa());
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value());
    q->open();
    if (q->isEmpty())
        widgets::MessageService::error(Texts::empresaSemParametros(textoCodigo(origem)), this);
}

void TF_OrdemTransferenciaDetalhe::cmbDestinoCloseUp()
{
    // Runs the check as soon as the list closes, so the slaughter date appears without waiting for
    // the focus to leave. It runs once more when the focus does leave.
    cmbDestinoExit(ui->cmbDestino);
}

void TF_OrdemTransferenciaDetalhe::cmbDestinoExit(QObject *)
{
    // Hidden first, so that both early returns, no destination and no parameters, leave the
    // slaughter date out of sight.
    ui->pnlDataAbate->hide();
    if (ui->cmbDestino->currentText().isEmpty())
        return;

    data::Query &header = *MainTable;
    const data::Field *destino = header.fieldByName(QStringLiteral("CODIGO_EMPRESA_DESTINO"));
    const data::Field *origem = header.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    const auto q = novaConsulta(Statements::parametrosEmpresaDestino());
    q->paramByName(QStringLiteral("CODIGO_EMPRESA_DESTINO")).setValue(destino->value());
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(origem->value());
    q->open();
    if (q->isEmpty()) {
        widgets::MessageService::error(
            Texts::destinoSemParametros(textoCodigo(destino->asFloat()), textoCodigo(origem->asFloat())), this);
        return;
    }

    const QString operacao = q->fieldByName(QStringLiteral("OPERACAO"))->asString();
    // Has to be written before atualizaAcoesItem is called, because that method reads the
    // operation from the header row and not from this query.
    header.fieldByName(QStringLiteral("OPERACAO"))->setValue(q->fieldByName(QStringLiteral("OPERACAO"))->value());
    ui->pnlDataAbate->setVisible(operacao == QLatin1String("A"));
    atualizaAcoesItem();
}

void TF_OrdemTransferenciaDetalhe::edtDataExpedicaoExit()
{
    data::Query &header = *MainTable;
    data::Field *previsao = header.fieldByName(QStringLiteral("PREVISAO_CHEGADA"));
    // A forecast is kept while the shipping date it follows stays the same.
    const QDateTime visto = std::exchange(m_embarqueVisto, header.fieldByName(QStringLiteral("DATA_EMBARQUE"))->asDateTime());
    // A forecast of zero counts as empty, like null. An empty one is calculated on each exit; a
    // filled one only when the shipping date differs from the one last seen, which the exchange
    // above has already replaced.
    if (!previsao->isNull() && previsao->asFloat() != 0 && visto == m_embarqueVisto)
        return;

    Q_DiasTransito.close();
    Q_DiasTransito.paramByName(QStringLiteral("codigo_empresa"))
        .setValue(header.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value());
    Q_DiasTransito.paramByName(QStringLiteral("codigo_empresa_destino"))
        .setValue(header.fieldByName(QStringLiteral("CODIGO_EMPRESA_DESTINO"))->value());
    Q_DiasTransito.open();

    const QDateTime embarque = header.fieldByName(QStringLiteral("DATA_EMBARQUE"))->asDateTime();
    const double dias = numero(Q_DiasTransito, QStringLiteral("DIAS_TRANSITO"));
    // Without a shipping date there is nothing to count from, so an existing forecast is cleared
    // instead of being left to a date that is gone.
    if (!embarque.isValid()) {
        previsao->clear();
        return;
    }
    if (dias > 0) {
        // Whole days and the fraction are added apart, the fraction as milliseconds of a 24-hour
        // day. With 1.5 days, inteiros is 1 and the rest is 0.5 * 86400000 = 43200000 ms, or 12
        // hours: shipping on Monday at 08:00 gives Tuesday at 20:00.
        const double inteiros = std::floor(dias);
        previsao->setValue(embarque.addDays(static_cast<qint64>(inteiros))
                               .addMSecs(std::llround((dias - inteiros) * 86400000.0)));
    } else {
        // Zero or negative transit days give the shipping date itself as the forecast.
        previsao->setValue(embarque);
    }
}

void TF_OrdemTransferenciaDetalhe::buscaDadosPedido()
{
    m_ordem.buscaDadosPedido(m_lista->sessao(), *MainTable);
}

void TF_OrdemTransferenciaDetalhe::setHeaderEditable(bool editable)
{
    // The background changes together with the read-only state, so that a locked field can be told
    // from an open one by its colour.
    const QColor background = editable ? widgets::DataControl::windowColor() : widgets::DataControl::buttonFaceColor();
    for (widgets::DBLookupComboBox *combo : {ui->cmbEmpresa, ui->cmbDestino}) {
        combo->setReadOnly(!editable);
        combo->setBackgroundColor(background);
    }
    for (widgets::DBDateEdit *date : {ui->edtDataExpedicao, ui->edtDataAbate, ui->editPrevisaoChegada}) {
        date->setReadOnly(!editable);
        date->setBackgroundColor(background);
    }
    ui->edtObservacaoExpedicao->setReadOnly(!editable);
    ui->edtObservacaoExpedicao->setBackgroundColor(background);
}

void TF_OrdemTransferenciaDetalhe::atualizaAcoesItem()
{
    // Items of a slaughter operation ("A") are never entered by hand, and
    // only an item that exists can be deleted.
    const bool abate =
        MainTable && MainTable->fieldByName(QStringLiteral("OPERACAO"))->asString() == QLatin1String("A");
    // Combines the flag left by aplicaSituacao with the current operation. An editable order with
    // operation other than "A" and an empty grid gets add and alter but not delete; with operation
    // "A" all three are off. It is called again when the operation changes, since the flag alone
    // does not cover that.
    const bool permite = m_itensEditaveis && !abate;
    const bool temItens = Q_OrdemTransferenciaItem.isOpen() && !Q_OrdemTransferenciaItem.isEmpty();
    Adiciona1()->setEnabled(permite);
    Modifica1()->setEnabled(permite);
    Exclui1()->setEnabled(permite && temItens);
}

bool TF_OrdemTransferenciaDetalhe::podeGravar() const
{
    if (!MainTable)
        return false;
    // An order not yet stored needs only the insert permission. For a stored one the list decides
    // by its origin company. Without a table nothing may be stored.
    if (MainTable->state() == data::Query::Insert)
        return !NO_Insert;
    return m_lista->podeAlterarOrdemDe(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value());
}

Situation TF_OrdemTransferenciaDetalhe::situacao() const
{
    // Expects MainTable to be set; there is no null check here, unlike in podeGravar.
    return Situation::of(MainTable->fieldByName(QStringLiteral("SITUACAO"))->asString());
}

void TF_OrdemTransferenciaDetalhe::aplicaSituacao(Situation situacao)
{
    ui->PageControl1->setCurrentWidget(ui->tabProduto);
    if (situacao.isKnown()) {
        const bool abate =
            MainTable && MainTable->fieldByName(QStringLiteral("OPERACAO"))->asString() == QLatin1String("A");
        const bool podeGravar = this->podeGravar();
        // Three different conditions apply here: release needs a situation that allows it for this
        // operation plus the right to store, saving needs only that right, and editing needs an
        // editable situation plus the right. An order can therefore be released or saved while its
        // fields are locked.
        widgets::ButtonAction::of(m_liberarExpedicao)->setEnabled(situacao.allowsRelease(abate) && podeGravar);
        B_Grava()->setEnabled(podeGravar); // an order the user may not change has nothing to store
        // Must be set before atualizaAcoesItem, which reads it.
        m_itensEditaveis = situacao.isEditable() && podeGravar;
        setHeaderEditable(m_itensEditaveis);
        atualizaAcoesItem();
    }
    posicionaBotoes();
}

void TF_OrdemTransferenciaDetalhe::ajustaBotaoLiberar(double sequencialPedido)
{
    // Kept for retranslateUi, which has to choose the same caption again. Zero means the order has
    // no sales order yet.
    m_pedido = sequencialPedido;
    if (sequencialPedido == 0) {
        m_liberarExpedicao->setText(tr("&Liberar"));
        m_liberarExpedicao->setFixedWidth(120);
        m_liberarExpedicao->setToolTip(tr("Liberar"));
    } else {
        m_liberarExpedicao->setText(tr("&Desfazer"));
        m_liberarExpedicao->setFixedWidth(130);
        m_liberarExpedicao->setToolTip(tr("Desfazer Processo"));
    }
}

void TF_OrdemTransferenciaDetalhe::B_ImprimirOrdemClick()
{
    OrderPrint::ordem(*this)->showPreview();
}

void TF_OrdemTransferenciaDetalhe::B_HistoricoClick()
{
    if (!m_historicoMenu->isEnabled())
        return; // a new order has no history until it is stored
    // The window deletes itself when closed and the QPointer then becomes null, so the next click
    // makes a new one. A window still open is reused: it reads the order again and comes to the
    // front.
    if (!m_janelaHistorico) {
        m_janelaHistorico = new TF_OrdemTransferenciaHistorico(this);
        m_janelaHistorico->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_janelaHistorico->mostra(m_ordem.id);
    m_janelaHistorico->show();
    m_janelaHistorico->raise();
    m_janelaHistorico->activateWindow();
}

void TF_OrdemTransferenciaDetalhe::atualizaHistorico()
{
    // Stored means an open table that is not inserting and an id above zero. The menu action is
    // switched here, and the toolbar button is bound to that same action.
    const bool gravada = MainTable && MainTable->isOpen() && MainTable->state() != data::Query::Insert && m_ordem.id > 0;
    m_historicoMenu->setEnabled(gravada);
    // A window that is not visible is left alone; B_HistoricoClick calls mostra itself before
    // showing it.
    if (m_janelaHistorico && m_janelaHistorico->isVisible() && gravada)
        m_janelaHistorico->mostra(m_ordem.id);
}

void TF_OrdemTransferenciaDetalhe::hideEvent(QHideEvent *event)
{
    if (m_janelaHistorico && !event->spontaneous()) // not when minimized
        m_janelaHistorico->close();
    TF_DetailGrid5::hideEvent(event);
}

void TF_OrdemTransferenciaDetalhe::posicionaBotoes()
{
    // If the toolbar's layout is not a box layout the cast gives null and the buttons stay where
    // they are.
    auto *row = qobject_cast<QBoxLayout *>(Panel_ToolBar()->toolBar()->layout());
    if (!row)
        return;
    // The wanted order from the left. The separators are found by object name and may be null.
    const QList<QWidget *> order = {
        Panel_ToolBar()->findChild<QWidget *>(QStringLiteral("Template_Separator1")),
        B_Novo(),
        B_Grava(),
        Panel_ToolBar()->findChild<QWidget *>(QStringLiteral("Template_Separator2")),
        m_liberarExpedicao,
        B_Sair(),
        m_imprimirOrdem,
        m_historico,
    };
    int position = 0;
    for (QWidget *w : order) {
        // The position advances only on an insertion, so an absent widget leaves no gap. With both
        // separators the release button lands at 4; without the second one it lands at 3.
        if (!w)
            continue;
        // Taking a widget out of the layout neither hides nor deletes it. Each one is put back at
        // its place from 0 upwards, which pushes the unlisted ones behind them, so calling this
        // method repeatedly gives the same order.
        row->removeWidget(w);
        row->insertWidget(position++, w, 0, Qt::AlignVCenter);
    }
}

} // namespace transfer
