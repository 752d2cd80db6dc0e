/*
 * Runs the list screen of transfer orders: it builds the filter bar, the grid and the extra
 * toolbar buttons, fetches the orders that match the filter, and hands inserting, changing and
 * deleting to an editor window made on demand. Showing the window fills in a default filter, and
 * the first paint after that schedules the first search. The editor works on this screen's own
 * MainTable, so its inserts, posts and deletes come back through the dataset events set here,
 * where a failed check throws and stops the write. Rights, company, user and language travel to
 * the core classes in a session object built for the call.
 */
#include "TF_OrdemTransferencia.h"

#include "OrderPrint.h"
#include "ScreenSupport.h"
#include "Statements.h"
#include "TF_OrdemTransferenciaCancelamento.h"
#include "TF_OrdemTransferenciaDetalhe.h"
#include "Texts.h"

#include <core/OrdemEmEdicao.h>
#include <core/Recusa.h>
#include <core/ServerNames.h>
#include <core/Situation.h>
#include <data/Abort.h>
#include <data/Database.h>
#include <data/DatabaseError.h>
#include <data/Field.h>
#include <data/Messages.h>
#include <frame/DataModule_Library.h>
#include <frame/GlobalFunctions.h>
#include <framework/QueryTextMarkers.h>
#include <widgets/ButtonAction.h>
#include <widgets/CellDrawContext.h>
#include <widgets/CellStyle.h>
#include <widgets/DBDateEdit.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/DataControl.h>
#include <widgets/ErrorRouting.h>
#include <widgets/GridColumn.h>
#include <widgets/GridColumnTable.h>
#include <widgets/GridExport.h>
#include <widgets/GridStyle.h>
#include <widgets/GridTableView.h>
#include <widgets/MessageService.h>
#include <widgets/SpeedButton.h>
#include <widgets/StandardIcon.h>
#include <widgets/ToolbarStrip.h>

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <tuple>

namespace transfer {

// The screen constructed last, or null once that one is destroyed.
TF_OrdemTransferencia *F_OrdemTransferencia = nullptr;

namespace {

// An empty string counts as empty just like a null, so text cleared by the user and a null column
// are treated alike. Zero is a value, not empty.
bool vazio(const QVariant &v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

// Whether a stored value is still the one the list read.
bool mesmoValor(const QVariant &stored, const QVariant &read)
{
    // Settled first, because the conversions below would turn an empty value into 0 or "" and let
    // it match a real one.
    if (vazio(stored) || vazio(read))
        return vazio(stored) && vazio(read);
    // Times less than a second apart are equal, since the two reads may keep different fractions:
    // 10:00:00.000 matches 10:00:00.999 but not 10:00:01.000.
    if (stored.typeId() == QMetaType::QDateTime || read.typeId() == QMetaType::QDateTime)
        return std::llabs(stored.toDateTime().msecsTo(read.toDateTime())) < 1000;
    bool okA = false, okB = false;
    const double a = stored.toDouble(&okA);
    const double b = read.toDouble(&okB);
    // Numbers may arrive as different types, such as an integer and a double, so they are compared
    // by value with a tolerance that grows with the size: 0.000000001 around 5, 0.002 around
    // 2,000,000. Strings are kept out of this, so "007" and "7" stay different.
    if (okA && okB && stored.typeId() != QMetaType::QString && read.typeId() != QMetaType::QString)
        return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
    return stored.toString() == read.toString();
}

// Three palette roles get the colour, so that the caption takes it whichever of them the active
// style paints check box text with.
void colorCaption(QCheckBox *box, const QColor &color)
{
    QPalette p = box->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::ButtonText, color);
    p.setColor(QPalette::Text, color);
    box->setPalette(p);
}

} // namespace

// The order matters: the datasets are set up before the controls that are bound to them, and the
// captions and FormCreate come last because they use the widgets made by criaFiltro and criaGrade.
TF_OrdemTransferencia::TF_OrdemTransferencia(QWidget *parent)
    : TF_EntryGrid5(parent)
{
    F_OrdemTransferencia = this;
    setObjectName(QStringLiteral("F_OrdemTransferencia"));

    // Toolbar: no search dialog, filter or listing on this screen.
    B_Pesquisa_Principal()->setEnabled(false);
    B_Filtro()->setEnabled(false);
    B_Filtro()->hide();
    B_Print()->setEnabled(false);
    B_Print()->hide();
    Imprime1()->setVisible(false);
    m_imprimirMenu = addMenuItem(PopupMenu1(), QStringLiteral("Imprimir1"), QKeySequence(Qt::CTRL | Qt::Key_P),
                                 [this] { B_ImprimirClick(); });
    // Taken out and put back just before the hidden Imprime1, so that the new entry appears in
    // that one's place in the menu.
    PopupMenu1()->removeAction(m_imprimirMenu);
    PopupMenu1()->insertAction(Imprime1(), m_imprimirMenu);
    m_imprimir = Panel_ToolBar()->addButton(QStringLiteral("B_Imprimir"), {}, {},
                                            widgets::standardIcon(this, QStyle::SP_FileDialogInfoView));
    // Moves the button to the place right after the hidden B_Print. The index is read after the
    // removal, since taking the button out can shift the positions. With any other kind of layout
    // the button stays where addButton put it.
    if (auto *row = qobject_cast<QBoxLayout *>(Panel_ToolBar()->toolBar()->layout())) {
        row->removeWidget(m_imprimir);
        row->insertWidget(row->indexOf(B_Print()) + 1, m_imprimir, 0, Qt::AlignVCenter);
    }
    // Tied to the menu's action, so that the button and Ctrl+P lead to the same handler.
    widgets::ButtonAction::bind(m_imprimir, m_imprimirMenu);
    m_separadorCancelar = Panel_ToolBar()->addSeparator(QStringLiteral("Separator_Cancelar"),
                                                        widgets::ToolbarStrip::SeparatorKind::Divider);
    m_cancelar = Panel_ToolBar()->addButton(QStringLiteral("B_Cancelar"), {}, {},
                                            widgets::standardIcon(this, QStyle::SP_DialogCancelButton));
    widgets::ButtonAction::bind(m_cancelar, addCommand(QStringLiteral("Cancelar1"), [this] { B_CancelarClick(); }));

    // Data.
    // The search runs from the show sequence; the orders arrive in pages.
    setOpensMainTableOnShow(false);
    MainTable.setFetchInPages(true);
    // Marked, so that the criteria of Ctrl+F apply to the listed rows.
    MainTable.setSql(framework::QueryTextMarkers::enclosed(Statements::ordens(), QStringLiteral("LISTA")));
    MainTable.setKeyFields(QStringLiteral("ID_ORDEM_TRANSFERENCIA"));
    UPD_MainTable.setInsertSql(Statements::insereOrdem());
    UPD_MainTable.setModifySql(Statements::alteraOrdem());
    UPD_MainTable.setDeleteSql(Statements::excluiOrdem());
    // The editor receives MainTable itself, so these handlers also run for the changes made there,
    // not just for those started from the list.
    MainTable.afterInsert = [this](data::Query &q) { MainTableAfterInsert(q); };
    MainTable.beforePost = [this](data::Query &q) { MainTableBeforePost(q); };
    MainTable.beforeDelete = [this](data::Query &q) { MainTableBeforeDelete(q); };
    MainTable.afterScroll = [this](data::Query &q) { MainTableAfterScroll(q); };
    // A page that fails while the orders arrive is told at once (a lost
    // connection offers to reconnect).
    connect(&MainTable, &data::Query::pageFailed, this, [](std::exception_ptr error) {
        widgets::ErrorRouting::handle(error);
    });

    // The companies of the filter. The same rows also give the user's permitted companies in
    // FormShow and the origin of a new order in MainTableAfterInsert.
    Q_Empresa.setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa.setDatabaseName(databaseAlias());
    Q_Empresa.setSql(Statements::empresasFiltro());
    DS_Empresa.setObjectName(QStringLiteral("DS_Empresa"));
    DS_Empresa.setDataSet(&Q_Empresa);

    auto *body = new QVBoxLayout(Body());
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    criaFiltro();
    body->addWidget(m_pnlFiltro);
    criaGrade();
    body->addWidget(m_cxGridPrincipal, 1);

    resize(1016, 560);
    // Calls that reach retranslateUi before the filter panel exists set just the base's captions,
    // so this one fills in the screen's own.
    TF_OrdemTransferencia::retranslateUi();
    FormCreate();
}

TF_OrdemTransferencia::~TF_OrdemTransferencia()
{
    delete m_detalhe.data(); // before the list's data it is bound to
    // A screen made later may have taken over the pointer, which must then stay as it is.
    if (F_OrdemTransferencia == this)
        F_OrdemTransferencia = nullptr;
}

void TF_OrdemTransferencia::FormCreate()
{
    m_cxGridPrincipalDBTableView->setGridStyle(widgets::GridStyle::windowsStandard());
}

// Makes the editor at its first use and again after FormClose has deleted it. FormClose and the
// destructor both delete through m_detalhe without resetting it, so the code relies on the pointer
// turning null by itself when the window dies.
TF_OrdemTransferenciaDetalhe *TF_OrdemTransferencia::detalhe()
{
    if (!m_detalhe)
        m_detalhe = new TF_OrdemTransferenciaDetalhe(this);
    return m_detalhe;
}

void TF_OrdemTransferencia::criaFiltro()
{
    m_pnlFiltro = new QWidget(Body());
    m_pnlFiltro->setObjectName(QStringLiteral("pnlFiltro"));
    auto *row = new QHBoxLayout(m_pnlFiltro);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(16);

    auto *empresa = new QVBoxLayout;
    empresa->setSpacing(2);
    m_lblEmpresa = new QLabel(m_pnlFiltro);
    m_lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    m_cmbEmpresa = new widgets::DBLookupComboBox(m_pnlFiltro);
    m_cmbEmpresa->setObjectName(QStringLiteral("cmbEmpresa"));
    m_cmbEmpresa->setListSource(&DS_Empresa);
    m_cmbEmpresa->setKeyField(QStringLiteral("CODIGO_EMPRESA"));
    m_cmbEmpresa->setListField(QStringLiteral("RAZAO_SOCIAL"));
    m_cmbEmpresa->setMinimumWidth(330);
    m_lblEmpresa->setBuddy(m_cmbEmpresa);
    // Moving the company dataset can touch the database, so the handler runs inside guard, which
    // keeps an error from travelling up into Qt's event loop.
    connect(m_cmbEmpresa, &widgets::DBLookupComboBox::keyValueChanged, this, [this] {
        widgets::ErrorRouting::guard([this] { posicionaEmpresa(); });
    });
    empresa->addWidget(m_lblEmpresa);
    empresa->addWidget(m_cmbEmpresa);
    empresa->addStretch(1);
    row->addLayout(empresa);

    // Boxes start checked, so a fresh screen lists orders in all of these situations.
    auto box = [this](const char *name, const QColor &color) {
        auto *b = new QCheckBox(m_pnlFiltro);
        b->setObjectName(QString::fromLatin1(name));
        b->setChecked(true);
        colorCaption(b, color);
        return b;
    };
    // One table drives the boxes: its order becomes the order of m_caixasSituacao, which filtro(),
    // filtroMostrado() and retranslateUi() walk. A new situation needs a line here, a member, and
    // a place in the tab order below.
    const std::tuple<Situation::Code, QCheckBox **, const char *> filtros[] = {
        {Situation::Pending, &m_chkPendente, "chkPendente"},
        {Situation::Released, &m_chkLiberadoExpedicao, "chkLiberadoExpedicao"},
        {Situation::Shipped, &m_chkExpedido, "chkExpedido"},
        {Situation::InTransit, &m_chkEmTransito, "chkEmTransito"},
        {Situation::Received, &m_chkRecepcionado, "chkRecepcionado"},
        {Situation::Closed, &m_chkFechado, "chkFechado"},
        {Situation::Cancelled, &m_chkCancelado, "chkCancelado"},
    };
    auto *situacoes = new QGridLayout;
    situacoes->setHorizontalSpacing(12);
    situacoes->setVerticalSpacing(2);
    for (const auto &[code, member, name] : filtros) {
        // The index is taken before the box is appended, and gives rows of four: the fifth box, i
        // = 4, lands in row 1, column 0, and the seventh, i = 6, in row 1, column 2.
        const int i = static_cast<int>(m_caixasSituacao.size());
        *member = box(name, corSituacao(code));
        m_caixasSituacao.emplace_back(code, *member);
        situacoes->addWidget(*member, i / 4, i % 4);
    }
    row->addLayout(situacoes);

    auto *periodo = new QGridLayout;
    periodo->setHorizontalSpacing(6);
    periodo->setVerticalSpacing(2);
    m_chkPeriodo = new QCheckBox(m_pnlFiltro);
    m_chkPeriodo->setObjectName(QStringLiteral("chkPeriodo"));
    m_edtDataInicial = new widgets::DBDateEdit(m_pnlFiltro);
    m_edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    m_edtDataFinal = new widgets::DBDateEdit(m_pnlFiltro);
    m_edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    // Read-only and grey to match the period box, which starts unchecked. Checking it in FormShow
    // is what first opens the dates for typing.
    for (widgets::DBDateEdit *date : {m_edtDataInicial, m_edtDataFinal}) {
        date->setFixedWidth(84);
        date->setReadOnly(true);
        date->setBackgroundColor(widgets::DataControl::buttonFaceColor());
    }
    periodo->addWidget(m_chkPeriodo, 0, 0, 1, 2);
    periodo->addWidget(m_edtDataInicial, 1, 0);
    periodo->addWidget(m_edtDataFinal, 1, 1);
    row->addLayout(periodo);
    row->addStretch(1);
    // A change of the box, also by the program, clears the dates.
    connect(m_chkPeriodo, &QCheckBox::toggled, this, [this] {
        widgets::ErrorRouting::guard([this] { chkPeriodoClick(); });
    });

    // Links the controls pairwise into one chain that follows the layout from left to right,
    // ending at the final date.
    QWidget *previous = m_cmbEmpresa;
    for (QWidget *next : std::initializer_list<QWidget *>{m_chkPendente, m_chkLiberadoExpedicao, m_chkExpedido,
                                                          m_chkEmTransito, m_chkRecepcionado, m_chkFechado,
                                                          m_chkCancelado, m_chkPeriodo, m_edtDataInicial,
                                                          m_edtDataFinal}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

// The single description of the columns, used by criaGrade to build them and by retranslateUi to
// rename them. QT_TR_NOOP just marks the captions; they are translated later under this class's
// name. SITUACAO stays hidden because users read DESCRICAO_SITUACAO, while colours and the delete
// rule depend on the letter in SITUACAO.
const widgets::GridColumnTable &TF_OrdemTransferencia::colunasDaGrade()
{
    static const widgets::GridColumnTable colunas{
        staticMetaObject.className(),
        {},
        {
            {.field = "DESCRICAO_SITUACAO", .width = 143, .caption = QT_TR_NOOP("Situação"), .translatesValues = true},
            {.field = "ID_ORDEM_TRANSFERENCIA", .width = 79, .caption = QT_TR_NOOP("OT")},
            {.field = "CODIGO_EMPRESA", .caption = QT_TR_NOOP("Origem")},
            {.field = "CODIGO_EMPRESA_DESTINO", .caption = QT_TR_NOOP("Destino")},
            {.field = "DATA_EMBARQUE", .width = 81, .caption = QT_TR_NOOP("Embarque")},
            {.field = "PREVISAO_CHEGADA", .width = 91, .caption = QT_TR_NOOP("Chegada")},
            {.field = "TRANSF_ROMANEIO", .width = 87, .caption = QT_TR_NOOP("Romaneio")},
            {.field = "TRANSF_SEQUENCIAL_PEDIDO", .width = 73, .caption = QT_TR_NOOP("Pedido")},
            {.field = "TRANSF_NUMERO_NOTA_SAIDA", .width = 99, .caption = QT_TR_NOOP("Nota Saída")},
            {.field = "PESO", .width = 98, .caption = QT_TR_NOOP("Peso Líquido")},
            {.field = "QTDE_CAIXAS", .width = 65, .caption = QT_TR_NOOP("Caixas")},
            {.field = "VALOR_TOTAL", .width = 112, .caption = QT_TR_NOOP("Valor Total")},
            {.field = "SITUACAO", .visible = false},
        },
    };
    return colunas;
}

void TF_OrdemTransferencia::criaGrade()
{
    m_cxGridPrincipal = new QWidget(Body());
    m_cxGridPrincipal->setObjectName(QStringLiteral("cxGridPrincipal"));
    auto *layout = new QVBoxLayout(m_cxGridPrincipal);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *view = new widgets::GridTableView(m_cxGridPrincipal);
    m_cxGridPrincipalDBTableView = view;
    view->setObjectName(QStringLiteral("cxGridPrincipalDBTableView"));
    view->setDataSource(&DS_MainTable);
    // Passed as a function, so that the export describes the filter as it stands when asked and
    // not as it was when the grid was built.
    widgets::GridExport::of(view)->setFilter([this] { return filtroMostrado(); });
    bindHeaderClick(view);
    colunasDaGrade().build(view);
    view->setHeaderAlignment(Qt::AlignCenter);
    view->setColumnsFillWidth(true);
    view->setRowSelect(true);
    view->setReadOnly(true);
    view->setCustomDrawCell([this](const widgets::CellDrawContext &ctx, widgets::CellStyle &style) {
        cxGridPrincipalDBTableViewCustomDrawCell(ctx, style);
    });
    // A double click takes the same path as the change command, including the checks of the base
    // class.
    connect(view, &widgets::GridTableView::cellDoubleClicked, this, [this] {
        widgets::ErrorRouting::guard([this] { B_AlteraClick(); });
    });
    layout->addWidget(view);
}

void TF_OrdemTransferencia::retranslateUi()
{
    TF_EntryGrid5::retranslateUi();
    setWindowTitle(tr("Ordem de Transferência"));
    if (!m_pnlFiltro)
        return; // the base's captions, while the base is being made
    m_cancelar->setText(tr("&Cancelar"));
    m_cancelar->setToolTip(tr("Cancelar Ordem de Transferência"));
    m_imprimir->setText(tr("&Imprimir"));
    m_imprimir->setToolTip(tr("Imprimir a lista (Ctrl+P)"));
    m_imprimirMenu->setText(tr("&Imprimir"));
    m_lblEmpresa->setText(tr("Empresa"));
    // Captions come from the situation itself, so the boxes need no texts of their own here.
    for (const auto &[situacao, caixa] : m_caixasSituacao)
        caixa->setText(situacao.filterCaption());
    m_chkPeriodo->setText(tr("Período"));

    colunasDaGrade().retranslate(m_cxGridPrincipalDBTableView);
}

// --- window events -----------------------------------------------------------

void TF_OrdemTransferencia::FormShow()
{
    TF_EntryGrid5::FormShow();
    Q_Empresa.close();
    Q_Empresa.open();
    // Emptied first, or a second showing would add the same codes again. direitos() passes this
    // list on as the companies whose orders the user may handle.
    m_empresasPermitidas.clear();
    const int codigo = Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->index();
    for (int row = 0; row < Q_Empresa.recordCount(); ++row)
        m_empresasPermitidas << Q_Empresa.valueAt(row, codigo).toDouble();
    // Kept from the moment of showing: sessao() uses this company even after the user picks
    // another one in the filter.
    m_empresaSessao = frame::EmpresaAtual();
    m_cmbEmpresa->setKeyValue(m_empresaSessao);
    // Called directly because reopening has reset the dataset's row, and the combo may already
    // hold this key and report no change.
    posicionaEmpresa();
    // Must come before the dates: when the box changes, chkPeriodoClick clears both of them.
    m_chkPeriodo->setChecked(true);
    const QDate hoje = frame::DataServidor().date();
    m_edtDataFinal->setDate(hoje);
    // Counts back 30 days from the final date, so a list shown on 31 March starts on 1 March.
    m_edtDataInicial->setDate(hoje.addDays(-30));
    // The search is left to the first paint, so that the window appears before the orders are
    // fetched. Both flags are set again at each showing, which gives a window shown anew its own
    // first search.
    m_buscaInicialPendente = true;
    m_buscaAgendada = false;
    escutaAlteracoes();
    update();
}

void TF_OrdemTransferencia::paintEvent(QPaintEvent *event)
{
    TF_EntryGrid5::paintEvent(event);
    // Later paints stop here, both while the search is scheduled and after it has run.
    if (!m_buscaInicialPendente || m_buscaAgendada)
        return;
    m_buscaAgendada = true;
    // A zero timer runs once control is back in the event loop, so no query is opened in the
    // middle of painting. With this screen as its context, the timer's function is dropped if the
    // screen is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // A search the user started in the meantime has cleared the flag, and the orders are not
        // fetched a second time.
        if (!m_buscaInicialPendente)
            return;
        m_buscaInicialPendente = false;
        widgets::ErrorRouting::guard([this] { B_LocalizaClick(); });
        // The editor is made while the user looks at the list, so that the
        // first order opens as fast as the next ones.
        QTimer::singleShot(100, this, [this] { detalhe(); });
    });
}

void TF_OrdemTransferencia::FormClose(bool &CanClose)
{
    TF_EntryGrid5::FormClose(CanClose);
    // When the base class refuses to close, the editor and the listening begun in FormShow must
    // stay, because the screen remains in use.
    if (!CanClose)
        return;
    delete m_detalhe.data();
    deixaDeEscutar();
}

// --- filter ------------------------------------------------------------------

void TF_OrdemTransferencia::posicionaEmpresa()
{
    // Keeps the current row of Q_Empresa on the company chosen in the filter, because a new order
    // takes its origin from that row. With an empty key the row stays where it was.
    const QVariant key = m_cmbEmpresa->keyValue();
    if (Q_Empresa.isOpen() && !vazio(key))
        Q_Empresa.locate(QStringLiteral("CODIGO_EMPRESA"), {key});
}

void TF_OrdemTransferencia::chkPeriodoClick()
{
    // Cleared on checking as well as on unchecking, so whoever wants given dates must set them
    // after changing the box.
    m_edtDataInicial->clearDate();
    m_edtDataFinal->clearDate();
    const bool on = m_chkPeriodo->isChecked();
    const QColor background = on ? widgets::DataControl::windowColor() : widgets::DataControl::buttonFaceColor();
    for (widgets::DBDateEdit *date : {m_edtDataInicial, m_edtDataFinal}) {
        date->setReadOnly(!on);
        date->setBackgroundColor(background);
    }
}

// Describes the filter in one line for the export: company, checked situations parted by commas,
// period and extra criteria, with bars between the parts. The ampersands that mark shortcut keys
// are removed, so "&Cancelar" would read "Cancelar".
QString TF_OrdemTransferencia::filtroMostrado() const
{
    const auto semAtalho = [](const QString &text) { return QString(text).remove(QLatin1Char('&')); };
    QStringList situacoes;
    for (const auto &[situacao, caixa] : m_caixasSituacao)
        if (caixa->isChecked())
            situacoes << semAtalho(caixa->text());
    QStringList partes{semAtalho(m_lblEmpresa->text()) + QStringLiteral(": ") + m_cmbEmpresa->displayText(),
                       situacoes.join(QStringLiteral(", "))};
    if (m_chkPeriodo->isChecked())
        partes << semAtalho(m_chkPeriodo->text()) + QStringLiteral(": ") + m_edtDataInicial->text()
                      + QStringLiteral(" - ") + m_edtDataFinal->text();
    // Asks isHidden and not isVisible, since the latter is also false while the whole window is
    // not on screen.
    if (!pnlCriterio()->isHidden())
        partes << lblCriterio()->text();
    return partes.join(QStringLiteral(" | "));
}

// A snapshot of the controls. Situations go in with their checked state, unchecked ones too, so
// that mostraFiltro can restore both.
core::FiltroLista TF_OrdemTransferencia::filtro() const
{
    core::FiltroLista filtro;
    filtro.empresa = m_cmbEmpresa->keyValue();
    filtro.periodo = m_chkPeriodo->isChecked();
    filtro.dataInicial = m_edtDataInicial->date();
    filtro.dataFinal = m_edtDataFinal->date();
    for (const auto &[situacao, caixa] : m_caixasSituacao)
        filtro.situacoes.emplace_back(situacao, caixa->isChecked());
    return filtro;
}

// The reverse of filtro(): puts a filter back into the controls without searching. Situations that
// have no box here are passed over.
void TF_OrdemTransferencia::mostraFiltro(const core::FiltroLista &filtro)
{
    for (const auto &[situacao, mostrada] : filtro.situacoes)
        if (QCheckBox *caixa = caixaSituacao(situacao))
            caixa->setChecked(mostrada);
    const QVariant empresa = m_cmbEmpresa->keyValue();
    // An empty key converts to 0, so emptiness is compared apart from the number; otherwise no
    // company and a company coded 0 would look the same. An equal key is not set again.
    if (vazio(empresa) != vazio(filtro.empresa) || empresa.toDouble() != filtro.empresa.toDouble())
        m_cmbEmpresa->setKeyValue(filtro.empresa);
    m_chkPeriodo->setChecked(filtro.periodo); // a change clears the dates
    if (!filtro.periodo)
        return;
    // Set after the box, whose change has just cleared them. A date that already matches is left
    // alone.
    const std::pair<widgets::DBDateEdit *, QDate> datas[] = {{m_edtDataInicial, filtro.dataInicial},
                                                             {m_edtDataFinal, filtro.dataFinal}};
    for (const auto &[edit, dia] : datas)
        if (edit->date() != dia)
            edit->setDate(dia);
}

QString TF_OrdemTransferencia::recusaDoPeriodo() const
{
    return filtro().recusaDoPeriodo();
}

void TF_OrdemTransferencia::B_LocalizaClick()
{
    // Cleared before anything can fail, so that a refused period does not lead to another search
    // by the pending timer.
    m_buscaInicialPendente = false;
    TF_EntryGrid5::B_LocalizaClick();
    // An empty text means the period is accepted. A refusal is told to the user and ends the
    // search before MainTable is closed, so the orders listed so far remain.
    if (const QString refused = recusaDoPeriodo(); !refused.isEmpty()) {
        widgets::MessageService::warning(refused, this);
        throw data::Abort();
    }

    // A lost connection is found before the listed orders are let go.
    MainTable.database()->verifyConnection();
    MainTable.close();
    // The names given by parametros() must match the parameters in Statements::ordens(). They are
    // bound between close and open, so the new values take effect in this opening.
    for (const auto &[name, value] : filtro().parametros())
        MainTable.paramByName(name).setValue(value);
    MainTable.open();
}

// --- record actions ----------------------------------------------------------

void TF_OrdemTransferencia::B_NovoClick()
{
    TF_EntryGrid5::B_NovoClick();
    // The editor gets the list's own dataset and not a copy, so what it posts passes through
    // MainTableBeforePost.
    detalhe()->NovoRegistro(MainTable);
}

void TF_OrdemTransferencia::B_AlteraClick()
{
    TF_EntryGrid5::B_AlteraClick();
    detalhe()->AlteraRegistro(MainTable);
}

void TF_OrdemTransferencia::B_ExcluiClick()
{
    TF_EntryGrid5::B_ExcluiClick();
    // The rule is judged by the letter in SITUACAO, not by the shown text. A closed list or a
    // missing field counts as not deletable and ends in the same warning.
    const data::Field *situacao = MainTable.isOpen() ? MainTable.findField(QStringLiteral("SITUACAO")) : nullptr;
    if (!situacao || !Situation::of(situacao->asString()).canBeDeleted()) {
        widgets::MessageService::warning(Texts::somenteExcluiPendente(), this);
        return;
    }
    detalhe()->ExcluiRegistro(MainTable, true, 0);
}

void TF_OrdemTransferencia::B_CancelarClick()
{
    if (!MainTable.isOpen() || MainTable.isEmpty())
        return;
    // The dialog lives until the end of the method, because its reason is read after it has
    // closed.
    const auto dialog = std::make_unique<TF_OrdemTransferenciaCancelamento>(this);
    dialog->setOrdem(textoCodigo(MainTable.fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->asFloat()));
    if (dialog->exec() != QDialog::Accepted)
        return;

    // The cancellation goes through the core class and not through a post of MainTable, so the
    // checks of MainTableBeforePost don't run for it. If it throws, the row is not refreshed.
    core::Cancelamento::cancela(sessao(), MainTable.fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->asFloat(),
                                dialog->motivo());
    // The listed row still holds the values from before the cancellation; rereading it by its key
    // brings it up to date without repeating the search.
    MainTable.refreshRow({MainTable.fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->value()});
}

// --- main query events -------------------------------------------------------

void TF_OrdemTransferencia::B_ImprimirClick()
{
    OrderPrint::listagem(*this)->showPreview();
}

void TF_OrdemTransferencia::MainTableAfterOpen(data::Query &DataSet)
{
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    // Set here because the fields can be looked up once the query is open. A value of 1234.5 gets
    // three decimals as PESO and two as VALOR_TOTAL.
    DataSet.fieldByName(QStringLiteral("QTDE_CAIXAS"))->setDisplayFormat(QStringLiteral("###,###,##0"));
    DataSet.fieldByName(QStringLiteral("PESO"))->setDisplayFormat(QStringLiteral("###,###,##0.000"));
    DataSet.fieldByName(QStringLiteral("VALOR_TOTAL"))->setDisplayFormat(QStringLiteral("###,###,##0.00"));
}

void TF_OrdemTransferencia::MainTableAfterInsert(data::Query &DataSet)
{
    // The key is given at insertion and not at posting, so the order has its number while the
    // editor is still filling it in.
    DataSet.fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))
        ->setValue(frame::ProximoSequencial(core::ServerNames::sequenciaOrdem()));
    // Text and letter come from the same Situation, so that what the grid shows agrees with what
    // the colours and the delete rule read.
    const Situation pendente = Situation::Pending;
    DataSet.fieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->setValue(pendente.storedText());
    DataSet.fieldByName(QStringLiteral("SITUACAO"))->setValue(QString(pendente.letter()));
    // The row posicionaEmpresa has left current, normally the filter's company. Without companies
    // the origin stays unset.
    if (Q_Empresa.isOpen() && !Q_Empresa.isEmpty())
        DataSet.fieldByName(QStringLiteral("CODIGO_EMPRESA"))
            ->setValue(Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value());
    // Stored as data, so these texts are not passed through tr() and don't vary with the user's
    // language.
    DataSet.fieldByName(QStringLiteral("SITUACAO_ENTRADA"))->setValue(QStringLiteral("Aguardando Recepção"));
    DataSet.fieldByName(QStringLiteral("SITUACAO_RECEPCAO"))->setValue(QStringLiteral("Aguardando Recepção"));
}

void TF_OrdemTransferencia::MainTableBeforePost(data::Query &)
{
    // Runs for new and changed orders alike. The checks stop at the first that fails, so the user
    // gets one message per attempt. Each has told its own reason, and Abort then stops the post.
    if (!ValidaEmpresas() || !ValidaParametros() || !ValidaCabecalho())
        throw data::Abort();
}

void TF_OrdemTransferencia::MainTableBeforeDelete(data::Query &)
{
    // The exception thrown when the stored order differs from the listed one is what keeps the row
    // from being deleted.
    verificaOrdemGravada();
}

void TF_OrdemTransferencia::MainTableAfterScroll(data::Query &DataSet)
{
    // Follows the current row to switch the cancel command. An empty list gives null, which
    // disables it and also keeps the company field below from being read without a row.
    const data::Field *situacao = DataSet.isEmpty() ? nullptr : DataSet.findField(QStringLiteral("SITUACAO"));
    widgets::ButtonAction::of(m_cancelar)
        ->setEnabled(situacao
                     && core::Cancelamento::podeCancelar(sessao(), Situation::of(situacao->asString()),
                                                         DataSet.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value()));
}

bool TF_OrdemTransferencia::podeAlterarOrdemDe(const QVariant &origem) const
{
    return direitos().podeAlterarOrdemDe(origem);
}

core::Direitos TF_OrdemTransferencia::direitos() const
{
    // The NO_ flags say what is forbidden, while Direitos takes what is allowed, hence the
    // negations. The order is insert, update, delete, companies.
    return {!NO_Insert, !NO_Update, !NO_Delete, m_empresasPermitidas};
}

// Built anew for each call, so it carries the rights as they are now. Without the library module
// the language falls back to Portuguese.
core::Sessao TF_OrdemTransferencia::sessao() const
{
    data::Database &conexao = *MainTable.database();
    const int idioma = frame::DataModule_Library ? frame::DataModule_Library->siLangDispatcher_Main.activeLanguage()
                                                 : frame::LanguageDispatcher::Portuguese;
    return core::Sessao(conexao, m_empresaSessao, conexao.paramValue(QStringLiteral("USER NAME")), idioma,
                        direitos());
}

bool TF_OrdemTransferencia::ValidaEmpresas()
{
    const data::Field *origem = MainTable.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    const data::Field *destino = MainTable.fieldByName(QStringLiteral("CODIGO_EMPRESA_DESTINO"));
    // A missing company passes here: origin 3 with destination 3 is refused, origin 3 with no
    // destination is not. ValidaCabecalho is the one that asks for the destination.
    if (origem->isNull() || destino->isNull() || origem->asFloat() != destino->asFloat())
        return true;
    widgets::MessageService::warning(Texts::origemIgualDestino(), janelaDoCabecalho());
    return false;
}

// Reports the first problem found, in the order destination, shipping date, forecast. The forecast
// may be left empty. Just the days are compared: shipping on 10 May at 18:00 accepts an arrival on
// 10 May at 00:00 but not on 9 May.
bool TF_OrdemTransferencia::ValidaCabecalho()
{
    const data::Field *destino = MainTable.fieldByName(QStringLiteral("CODIGO_EMPRESA_DESTINO"));
    const QDateTime embarque = MainTable.fieldByName(QStringLiteral("DATA_EMBARQUE"))->asDateTime();
    const data::Field *previsao = MainTable.fieldByName(QStringLiteral("PREVISAO_CHEGADA"));
    QString refused;
    if (destino->isNull())
        refused = Texts::informeDestino();
    else if (!embarque.isValid())
        refused = Texts::informeDataEmbarque();
    else if (!previsao->isNull() && previsao->asDateTime().date() < embarque.date())
        refused = Texts::previsaoAntesDoEmbarque();
    if (refused.isEmpty())
        return true;
    widgets::MessageService::warning(refused, janelaDoCabecalho());
    return false;
}

// Messages belong to the window the user is working in: the editor while it is visible, else the
// list.
QWidget *TF_OrdemTransferencia::janelaDoCabecalho()
{
    if (m_detalhe && m_detalhe->isVisible())
        return m_detalhe;
    return this;
}

bool TF_OrdemTransferencia::ValidaParametros()
{
    // Turns a refusal of the core rules into a message and false, like the other checks. Other
    // exceptions, such as database errors, pass on to the caller.
    try {
        core::OrdemEmEdicao::verificaParametros(sessao(), MainTable);
    } catch (const core::Recusa &recusa) {
        mostraRecusa(recusa, janelaDoCabecalho());
        return false;
    }
    return true;
}

// Detects changes by other users: reads the stored header again and compares it with the values
// the list originally read. Since the statement locks the row until the transaction ends, the
// answer holds for a write made in that same transaction.
void TF_OrdemTransferencia::verificaOrdemGravada()
{
    if (MainTable.state() == data::Query::Insert)
        return;
    // The old value, because the current one may already carry the user's edits.
    const QVariant id = MainTable.fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->oldValue();
    if (vazio(id))
        return; // a new order, not stored yet
    const auto gravada = novaConsulta(Statements::ordemGravada());
    gravada->paramByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA")).setValue(id);
    gravada->open();
    // No row means that the order has been deleted meanwhile, which is reported like a change.
    bool igual = !gravada->isEmpty();
    // Compares the columns the statement returns, up to the first difference. Each must exist in
    // MainTable under the same name, so a column added to ordemGravada() must be added to ordens()
    // too.
    for (int i = 0; igual && i < gravada->fieldCount(); ++i) {
        const data::Field *stored = gravada->field(i);
        igual = mesmoValor(stored->value(), MainTable.fieldByName(stored->name())->oldValue());
    }
    if (!igual)
        throw data::DatabaseError(data::Messages::recordChangedByOthers());
}

// --- grid --------------------------------------------------------------------

QColor TF_OrdemTransferencia::corSituacao(const QString &letra) const
{
    return corSituacao(Situation::of(letra));
}

// An invalid colour means a situation the list doesn't know. A listed one without a colour of its
// own takes the normal text colour, so callers can tell the two apart.
QColor TF_OrdemTransferencia::corSituacao(Situation situacao) const
{
    if (!situacao.isListed())
        return QColor();
    return situacao.colour().isValid() ? situacao.colour() : palette().color(QPalette::WindowText);
}

// Gives null for a situation without a box, which callers must check.
QCheckBox *TF_OrdemTransferencia::caixaSituacao(Situation situacao) const
{
    for (const auto &[listada, caixa] : m_caixasSituacao)
        if (listada == situacao)
            return caixa;
    return nullptr;
}

void TF_OrdemTransferencia::cxGridPrincipalDBTableViewCustomDrawCell(const widgets::CellDrawContext &ACanvas,
                                                                     widgets::CellStyle &AStyle)
{
    // An invalid colour leaves the cell's text as the grid set it.
    const QColor cor = corSituacao(ACanvas.fieldValue(QStringLiteral("SITUACAO")).toString());
    if (cor.isValid())
        AStyle.textColor = cor;
    // Comes last so that it overrides the situation's colour, which could be hard to read on the
    // dark blue of a selected row.
    if (ACanvas.selected) {
        AStyle.textColor = Qt::white;
        AStyle.backgroundColor = QColor(10, 36, 106);
    }
}

} // namespace transfer
