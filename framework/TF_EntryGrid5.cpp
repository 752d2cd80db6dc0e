/*
 * Builds a list window over one query, MainTable: a command strip with a matching popup menu, a
 * bar that tells the filter in force, and an empty body where a derived screen puts its grid.
 * Construction makes the controls and wires the queries; showing the window reads the permissions,
 * opens the query if the screen wants it and sets which commands are enabled. The query's open,
 * post and delete events set that again later. The filter criteria are kept in Q_Criterio_Filtro2,
 * and mostraCriterio has to run after that table changes, or the bar and the clear command no
 * longer match it.
 */
#include "TF_EntryGrid5.h"

#include "CommandBar.h"
#include "EnterKeyNavigation.h"
#include "PendingEdit.h"
#include "QueryTextMarkers.h"
#include "TF_FiltroGlobal2.h"
#include "TF_Listagem5.h"
#include "TitleSort.h"

#include <frame/DatabaseAlias.h>
#include <widgets/ButtonAction.h>
#include <widgets/DBGrid.h>
#include <widgets/ErrorRouting.h>
#include <widgets/GridBandedTableView.h>
#include <widgets/GridColumn.h>
#include <widgets/GridTableView.h>
#include <widgets/SpeedButton.h>
#include <widgets/StandardIcon.h>
#include <widgets/ToolbarStrip.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace framework {

TF_EntryGrid5::TF_EntryGrid5(QWidget *parent)
    : Form(parent)
{
    setObjectName(QStringLiteral("F_EntryGrid5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setKeyPreview(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_ui.Template_Panel1 = new QWidget(this);
    m_ui.Template_Panel1->setObjectName(QStringLiteral("Template_Panel1"));
    m_ui.Template_Panel1->setFixedHeight(41);
    auto *panelLayout = new QVBoxLayout(m_ui.Template_Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    using E = CommandEntry;
    // The entries stand in the order the user sees them, and the control made for each is stored
    // through the pointer it gives, so those members of m_ui can be used only after this
    // statement. LimpaFiltro1 passes a null button pointer and gets just a menu action; its button
    // is made further down, in the criteria bar.
    const CommandBar bar(this, m_ui.Template_Panel1, QStringLiteral("PopupMenu1"), {
        E::command(QStringLiteral("B_Novo"), QStyle::SP_FileIcon, &m_ui.B_Novo, QStringLiteral("Novo1"),
                   QKeySequence(Qt::Key_Insert), &m_ui.Novo1, [this] { B_NovoClick(); }),
        E::command(QStringLiteral("B_Altera"), QStyle::SP_FileDialogDetailedView, &m_ui.B_Altera, QStringLiteral("Altera1"),
                   QKeySequence(Qt::ALT | Qt::Key_Return), &m_ui.Altera1, [this] { B_AlteraClick(); }),
        E::command(QStringLiteral("B_Exclui"), QStyle::SP_TrashIcon, &m_ui.B_Exclui, QStringLiteral("Exclui1"),
                   QKeySequence(Qt::CTRL | Qt::Key_Delete), &m_ui.Exclui1, [this] { B_ExcluiClick(); }),
        E::divider(QStringLiteral("Template_Separator2"), QStringLiteral("N1"), &m_ui.N1),
        E::buttonOnly(QStringLiteral("B_Localiza"), QStyle::SP_BrowserReload, &m_ui.B_Localiza,
                      QStringLiteral("Localiza1"), [this] { B_LocalizaClick(); }),
        E::buttonOnly(QStringLiteral("B_Pesquisa_Principal"), QStyle::SP_FileDialogContentsView,
                      &m_ui.B_Pesquisa_Principal),
        E::command(QStringLiteral("B_Filtro"), QStyle::SP_FileDialogListView, &m_ui.B_Filtro, QStringLiteral("Filtro1"),
                   QKeySequence(Qt::CTRL | Qt::Key_F), &m_ui.Filtro1, [this] { B_FiltroClick(); }),
        E::command({}, QStyle::SP_CustomBase, nullptr, QStringLiteral("LimpaFiltro1"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), &m_ui.LimpaFiltro1, [this] { B_LimpaFiltroClick(); }),
        E::command(QStringLiteral("B_Print"), QStyle::SP_FileDialogInfoView, &m_ui.B_Print, QStringLiteral("Imprime1"),
                   QKeySequence(Qt::CTRL | Qt::Key_P), &m_ui.Imprime1, [this] { B_PrintClick(); }),
        E::divider(QStringLiteral("Template_Separator3"), QStringLiteral("N2"), &m_ui.N2),
        E::command(QStringLiteral("B_Sair"), QStyle::SP_DialogCloseButton, &m_ui.B_Sair, QStringLiteral("Sair1"),
                   QKeySequence(Qt::ALT | Qt::Key_F4), &m_ui.Sair1, [this] { B_SairClick(); }),
    });
    m_ui.B_Pesquisa_Principal->hide();
    // There are no criteria yet; mostraCriterio shows the item once there are.
    m_ui.LimpaFiltro1->setVisible(false);
    m_ui.Panel_ToolBar = bar.strip();
    m_ui.PopupMenu1 = bar.menu();
    panelLayout->addWidget(m_ui.Panel_ToolBar);
    panelLayout->addStretch(1);
    layout->addWidget(m_ui.Template_Panel1);

    m_ui.pnlCriterio = new QWidget(this);
    m_ui.pnlCriterio->setObjectName(QStringLiteral("pnlCriterio"));
    // A child widget does not paint its background role unless it fills its background, so without
    // this the tooltip colour would not appear.
    m_ui.pnlCriterio->setAutoFillBackground(true);
    m_ui.pnlCriterio->setBackgroundRole(QPalette::ToolTipBase);
    auto *criterioLayout = new QHBoxLayout(m_ui.pnlCriterio);
    criterioLayout->setContentsMargins(6, 2, 2, 2);
    m_ui.lblCriterio = new QLabel(m_ui.pnlCriterio);
    m_ui.lblCriterio->setObjectName(QStringLiteral("lblCriterio"));
    m_ui.lblCriterio->setForegroundRole(QPalette::ToolTipText);
    // Criteria can hold typed text; with the label's default format, something that looks like a
    // tag would be drawn as markup instead of being shown.
    m_ui.lblCriterio->setTextFormat(Qt::PlainText);
    m_ui.lblCriterio->setMinimumWidth(1); // a long criterion is cut, whole in the tooltip
    criterioLayout->addWidget(m_ui.lblCriterio, 1);
    m_ui.B_LimpaFiltro = new QToolButton(m_ui.pnlCriterio);
    m_ui.B_LimpaFiltro->setObjectName(QStringLiteral("B_LimpaFiltro"));
    m_ui.B_LimpaFiltro->setAutoRaise(true);
    m_ui.B_LimpaFiltro->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_ui.B_LimpaFiltro->setIcon(widgets::standardIcon(this, QStyle::SP_DialogResetButton));
    criterioLayout->addWidget(m_ui.B_LimpaFiltro);
    m_ui.pnlCriterio->hide();
    layout->addWidget(m_ui.pnlCriterio);

    m_ui.Body = new QWidget(this);
    m_ui.Body->setObjectName(QStringLiteral("Body"));
    // The stretch of 1 gives the body all the height that the two bars above leave.
    layout->addWidget(m_ui.Body, 1);

    // This button lies outside the strip, so it is tied to its action here, once both exist.
    widgets::ButtonAction::bind(m_ui.B_LimpaFiltro, m_ui.LimpaFiltro1);

    MainTable.setObjectName(QStringLiteral("MainTable"));
    MainTable.setDatabaseName(frame::databaseAlias());
    // Posted and deleted rows stay in the query's cache until something applies them through
    // UPD_MainTable; nothing in this class does so.
    MainTable.setCachedUpdates(true);
    MainTable.setUpdateObject(&UPD_MainTable);
    UPD_MainTable.setObjectName(QStringLiteral("UPD_MainTable"));
    // Hooked up before the first open, so that this open already updates the commands.
    MainTable.afterOpen = [this](data::Query &q) { MainTableAfterOpen(q); };
    MainTable.afterPost = [this](data::Query &q) { MainTableAfterPost(q); };
    MainTable.afterDelete = [this](data::Query &q) { MainTableAfterDelete(q); };
    DS_MainTable.setObjectName(QStringLiteral("DS_MainTable"));
    DS_MainTable.setDataSet(&MainTable);

    // Keeps the criteria between two uses of the filter dialog. The methods below take a closed
    // table to mean that there is no filter.
    Q_Criterio_Filtro2.setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    Upd_Criterio.setObjectName(QStringLiteral("Upd_Criterio"));
    TF_FiltroGlobal2::PreparaTabelaCriterio(Q_Criterio_Filtro2);
    Q_Criterio_Filtro2.setCachedUpdates(true);
    Q_Criterio_Filtro2.setUpdateObject(&Upd_Criterio);

    resize(619, 323);
    // A virtual call from a constructor cannot reach a derived class, and the qualified name makes
    // that plain: a derived screen has to set its own texts. It comes last because the method uses
    // every control unchecked.
    TF_EntryGrid5::retranslateUi();
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    // Runs before the members are destroyed, so MainTable closes while its data source and update
    // object still exist.
    FormDestroy();
}

void TF_EntryGrid5::FormDestroy()
{
    MainTable.close();
}

// Can run again at each change of language, since it only replaces texts. The criteria label is
// not among them; changeEvent has it rebuilt by mostraCriterio.
void TF_EntryGrid5::retranslateUi()
{
    setWindowTitle(tr("EntryGrid5"));
    m_ui.B_Novo->setText(tr("&Novo"));
    m_ui.B_Novo->setToolTip(tr("Cria um novo registro"));
    m_ui.B_Altera->setText(tr("&Altera"));
    m_ui.B_Altera->setToolTip(tr("Altera o registro corrente"));
    m_ui.B_Exclui->setText(tr("&Exclui"));
    m_ui.B_Exclui->setToolTip(tr("Exclui o registro corrente"));
    m_ui.B_Localiza->setText(tr("&Localiza"));
    m_ui.B_Localiza->setToolTip(tr("Localiza um registro"));
    m_ui.B_Pesquisa_Principal->setText(tr("&Pesquisa"));
    m_ui.B_Pesquisa_Principal->setToolTip(tr("Localiza um registro"));
    m_ui.B_Filtro->setText(tr("&Filtro"));
    m_ui.B_Filtro->setToolTip(tr("Filtra os dados"));
    m_ui.B_Print->setText(tr("&Imprime"));
    m_ui.B_Print->setToolTip(tr("Imprime relatório de conferência"));
    m_ui.B_Sair->setText(tr("&Sair"));
    m_ui.B_Sair->setToolTip(tr("Fechar a janela"));

    m_ui.Novo1->setText(tr("&Novo"));
    m_ui.Altera1->setText(tr("&Altera"));
    m_ui.Exclui1->setText(tr("&Exclui"));
    m_ui.Filtro1->setText(tr("&Filtro"));
    m_ui.LimpaFiltro1->setText(tr("&Limpar Filtro"));
    m_ui.B_LimpaFiltro->setText(tr("&Limpar Filtro"));
    // The shortcut is written out in the text, so it must change together with the key sequence
    // given to LimpaFiltro1 in the constructor.
    m_ui.B_LimpaFiltro->setToolTip(tr("Mostra a lista sem os critérios do filtro (Ctrl+Shift+F)"));
    m_ui.Imprime1->setText(tr("&Imprime"));
    m_ui.Sair1->setText(tr("&Sair"));
}

QString TF_EntryGrid5::IDS_0() const
{
    // The space at the end parts the word from the window title that B_PrintClick appends, so a
    // translation must keep it.
    return tr("Listagem ");
}

void TF_EntryGrid5::changeEvent(QEvent *event)
{
    Form::changeEvent(event);
    // After the derived screen's retranslation: the criteria are told with
    // the captions of the new language.
    if (event->type() == QEvent::LanguageChange)
        mostraCriterio();
}

void TF_EntryGrid5::FormShow()
{
    Form::FormShow();
    // The criteria table opens with the first filter (a closed one holds none).
    QCoreApplication::processEvents();
    // The flags must be read before MainTable opens, because its after-open event already uses
    // them to enable commands.
    const PermissionFlags flags = PermissionFlags::read();
    NO_Insert = flags.NO_Insert;
    NO_Update = flags.NO_Update;
    NO_Delete = flags.NO_Delete;
    if (m_opensMainTableOnShow)
        MainTable.open();
    // Needed for a screen that does not open the query on show, where no after-open event comes;
    // otherwise it repeats the same result.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(bool &CanClose)
{
    Form::FormClose(CanClose);
    // Closing the table drops the criteria, and mostraCriterio then hides the bar and the clear
    // item.
    Q_Criterio_Filtro2.close();
    mostraCriterio();
}

void TF_EntryGrid5::FormKeyPress(QChar &Key)
{
    Form::FormKeyPress(Key);
    EnterKeyNavigation::handle(this, Key, EnterKeyNavigation::entryGrid());
}

// Sets the actions, not the buttons. NO_Update is not looked at, since an editor based on
// TF_DetailGrid5 opens an existing row read-only without that permission. With an open but empty
// query and no restrictions, only Novo1 of these four is enabled; with three rows and NO_Delete
// set, Altera1 and Imprime1 are on and Exclui1 is off.
void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    m_ui.Novo1->setEnabled(!NO_Insert);

    const bool hasRows = MainTable.isOpen() && !MainTable.isEmpty();
    // isHidden is true only for a button hidden on purpose, not for one whose window is not shown
    // yet, so this also works before the first show. The action of a hidden button keeps the state
    // it has.
    if (!m_ui.B_Altera->isHidden())
        m_ui.Altera1->setEnabled(hasRows);
    if (!m_ui.B_Exclui->isHidden())
        m_ui.Exclui1->setEnabled(hasRows && !NO_Delete);
    if (!m_ui.B_Print->isHidden())
        m_ui.Imprime1->setEnabled(hasRows);
}

void TF_EntryGrid5::B_LocalizaClick()
{
    PendingEdit::takeFocusAway(this);
}

void TF_EntryGrid5::B_FiltroClick()
{
    auto dialog = std::make_unique<TF_FiltroGlobal2>(this);
    F_FiltroGlobal2 = dialog.get();
    // Declared after the dialog and therefore run before its deletion, so F_FiltroGlobal2 never
    // points to a deleted dialog, even when an error leaves the method early.
    const auto release = qScopeGuard([this] { F_FiltroGlobal2 = nullptr; });

    // The dialog edits its own copy of the criteria, which is copied back only when it ends with
    // OK; after a cancel the kept criteria are as before.
    TF_FiltroGlobal2::CopiaCriterios(Q_Criterio_Filtro2, dialog->Q_Criterio);
    dialog->Legendas = legendasDosCampos();
    dialog->Filtro(MainTable);
    if (dialog->OK)
        TF_FiltroGlobal2::CopiaCriterios(dialog->Q_Criterio, Q_Criterio_Filtro2);
    mostraCriterio();
}

void TF_EntryGrid5::B_LimpaFiltroClick()
{
    // Without criteria the query is left alone, which saves running it again for nothing.
    if (!Q_Criterio_Filtro2.isOpen() || Q_Criterio_Filtro2.isEmpty())
        return;
    PendingEdit::takeFocusAway(this);
    QStringList text = MainTable.sql();
    QueryTextMarkers::replaceWherePart(text, {});
    // Has to be read before the close below. A query that was closed gets the new text but stays
    // closed.
    const bool wasOpen = MainTable.isOpen();
    MainTable.close();
    MainTable.setSql(text);
    // The criteria go before the query opens again, so if that open fails the bar already agrees
    // with the query text just set.
    Q_Criterio_Filtro2.close(); // a closed table holds no criteria
    mostraCriterio();
    if (wasOpen)
        MainTable.open();
}

// The label, its tooltip, the bar and the clear item all follow from one text, so they cannot
// disagree. The label carries the prefix and may be cut; the tooltip holds the whole criterion
// without it.
void TF_EntryGrid5::mostraCriterio()
{
    const QString criterio = Q_Criterio_Filtro2.isOpen()
                                 ? TF_FiltroGlobal2::descricao(Q_Criterio_Filtro2, legendasDosCampos())
                                 : QString();
    m_ui.lblCriterio->setText(criterio.isEmpty() ? QString() : tr("Filtro: %1").arg(criterio));
    m_ui.lblCriterio->setToolTip(criterio);
    m_ui.pnlCriterio->setVisible(!criterio.isEmpty());
    m_ui.LimpaFiltro1->setVisible(!criterio.isEmpty());
}

// Maps field names to the captions the user sees, so that criteria can be told in those words.
// Fields without a caption are left out. A later insert replaces an earlier one: if a view calls a
// field "&Nome" and Grid calls it "Cliente", the first pass stores "Nome" and the result is
// "Cliente".
QHash<QString, QString> TF_EntryGrid5::legendasDosCampos() const
{
    QHash<QString, QString> legendas;
    QList<widgets::GridTableView *> views = m_ui.Body->findChildren<widgets::GridTableView *>();
    // Adds the screen's own views when they lie outside the body; the contains check keeps one
    // already found from being read twice.
    for (widgets::GridTableView *view : {cxGridTV.data(), static_cast<widgets::GridTableView *>(cxGridBandTV.data())})
        if (view && !views.contains(view))
            views << view;
    for (const widgets::GridTableView *view : views) {
        for (int i = 0; i < view->columnCount(); ++i)
            if (const widgets::GridColumn *column = view->column(i); !column->caption().isEmpty())
                legendas.insert(column->fieldName(), QString(column->caption()).remove(QLatin1Char('&')));
    }
    if (Grid) {
        for (int i = 0; i < Grid->columnCount(); ++i)
            if (const QString title = Grid->columnTitle(i); !title.isEmpty())
                legendas.insert(Grid->columnField(i), title);
    }
    return legendas;
}

// Prints one grid even if several are set: Grid goes before cxGridTV, and that before
// cxGridBandTV. With none set it does nothing.
void TF_EntryGrid5::B_PrintClick()
{
    if (!Grid && !cxGridTV && !cxGridBandTV)
        return;
    TF_Listagem5 report;
    if (Grid)
        report.CriaRelatorio(Grid.data());
    else if (cxGridTV)
        report.CriaRelatorio(cxGridTV.data());
    else
        report.CriaRelatorio(cxGridBandTV.data());
    report.setTitle(IDS_0() + windowTitle());
    report.showPreview();
}

void TF_EntryGrid5::B_SairClick()
{
    close();
}

// The menu items do not come through here, as their actions call the B_ handlers directly. This
// method and the five after it are for code that wants the button itself clicked.
void TF_EntryGrid5::Novo1Click()
{
    performClick(m_ui.B_Novo);
}

void TF_EntryGrid5::Altera1Click()
{
    performClick(m_ui.B_Altera);
}

void TF_EntryGrid5::Exclui1Click()
{
    performClick(m_ui.B_Exclui);
}

void TF_EntryGrid5::Filtro1Click()
{
    performClick(m_ui.B_Filtro);
}

void TF_EntryGrid5::Imprime1Click()
{
    performClick(m_ui.B_Print);
}

void TF_EntryGrid5::Sair1Click()
{
    performClick(m_ui.B_Sair);
}

void TF_EntryGrid5::MainTableAfterOpen(data::Query &)
{
    Ativa_Desativa_Botoes();
}

// The first row posted into an empty list is what turns on altering, deleting and printing.
void TF_EntryGrid5::MainTableAfterPost(data::Query &)
{
    Ativa_Desativa_Botoes();
}

// Deleting the last row turns those commands off again.
void TF_EntryGrid5::MainTableAfterDelete(data::Query &)
{
    Ativa_Desativa_Botoes();
}

// The parameter hides the member Grid, so the sort acts on the grid that was clicked, whichever it
// is. A null grid, or one without a query, is ignored.
void TF_EntryGrid5::CliqueTitulo(widgets::DBGrid *Grid, int Column)
{
    data::Query *query = Grid ? Grid->dataSet() : nullptr;
    if (!query)
        return;
    TitleSort::sortQuery(*query, Grid->columnField(Column), QueryTextMarkers::Direction::None,
                         QueryTextMarkers::WhereMarkerRule::WhenNoWhereMarker);
}

// The clicked column is not used; sortGrid gets only the view and has to find the column from it.
void TF_EntryGrid5::CliqueTituloCxGrid(widgets::GridTableView *pGrid, widgets::GridColumn *)
{
    TitleSort::sortGrid(pGrid, QueryTextMarkers::WhereMarkerRule::WhenNoWhereMarker);
}

// Call it once for each grid: a second call adds a second connection, and one click would then
// sort twice.
void TF_EntryGrid5::bindTitleClick(widgets::DBGrid *grid)
{
    connect(grid, &widgets::DBGrid::titleClicked, this, [this, grid](int column) {
        // An exception must not escape through Qt's signal delivery, so errors from the sort, such
        // as a query that fails to run, are handled inside the guard.
        widgets::ErrorRouting::guard([&] { CliqueTitulo(grid, column); });
    });
}

void TF_EntryGrid5::bindHeaderClick(widgets::GridTableView *view)
{
    // Having this window as context ends the connection when either the window or the view is
    // destroyed, so the captured pointers are not used after that.
    connect(view, &widgets::GridTableView::headerClicked, this, [this, view](widgets::GridColumn *column) {
        widgets::ErrorRouting::guard([&] { CliqueTituloCxGrid(view, column); });
    });
}

} // namespace framework
