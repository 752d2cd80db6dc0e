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

    Template_Panel1 = new QWidget(this);
    Template_Panel1->setObjectName(QStringLiteral("Template_Panel1"));
    Template_Panel1->setFixedHeight(41);
    auto *panelLayout = new QVBoxLayout(Template_Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    const CommandBar bar(this, Template_Panel1, QStringLiteral("PopupMenu1"), {
        {.name = QStringLiteral("B_Novo"), .glyph = QStyle::SP_FileIcon, .button = &B_Novo, .item = QStringLiteral("Novo1"),
         .shortcut = QKeySequence(Qt::Key_Insert), .action = &Novo1, .handler = [this] { B_NovoClick(); }},
        {.name = QStringLiteral("B_Altera"), .glyph = QStyle::SP_FileDialogDetailedView, .button = &B_Altera, .item = QStringLiteral("Altera1"),
         .shortcut = QKeySequence(Qt::ALT | Qt::Key_Return), .action = &Altera1, .handler = [this] { B_AlteraClick(); }},
        {.name = QStringLiteral("B_Exclui"), .glyph = QStyle::SP_TrashIcon, .button = &B_Exclui, .item = QStringLiteral("Exclui1"),
         .shortcut = QKeySequence(Qt::CTRL | Qt::Key_Delete), .action = &Exclui1, .handler = [this] { B_ExcluiClick(); }},
        {.kind = CommandEntry::Divider, .name = QStringLiteral("Template_Separator2"), .item = QStringLiteral("N1"), .action = &N1},
        {.kind = CommandEntry::ButtonOnly, .name = QStringLiteral("B_Localiza"), .glyph = QStyle::SP_BrowserReload,
         .button = &B_Localiza, .item = QStringLiteral("Localiza1"), .handler = [this] { B_LocalizaClick(); }},
        {.kind = CommandEntry::ButtonOnly, .name = QStringLiteral("B_Pesquisa_Principal"),
         .glyph = QStyle::SP_FileDialogContentsView, .button = &B_Pesquisa_Principal},
        {.name = QStringLiteral("B_Filtro"), .glyph = QStyle::SP_FileDialogListView, .button = &B_Filtro, .item = QStringLiteral("Filtro1"),
         .shortcut = QKeySequence(Qt::CTRL | Qt::Key_F), .action = &Filtro1, .handler = [this] { B_FiltroClick(); }},
        {.item = QStringLiteral("LimpaFiltro1"), .shortcut = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
         .action = &LimpaFiltro1, .handler = [this] { B_LimpaFiltroClick(); }},
        {.name = QStringLiteral("B_Print"), .glyph = QStyle::SP_FileDialogInfoView, .button = &B_Print, .item = QStringLiteral("Imprime1"),
         .shortcut = QKeySequence(Qt::CTRL | Qt::Key_P), .action = &Imprime1, .handler = [this] { B_PrintClick(); }},
        {.kind = CommandEntry::Divider, .name = QStringLiteral("Template_Separator3"), .item = QStringLiteral("N2"), .action = &N2},
        {.name = QStringLiteral("B_Sair"), .glyph = QStyle::SP_DialogCloseButton, .button = &B_Sair, .item = QStringLiteral("Sair1"),
         .shortcut = QKeySequence(Qt::ALT | Qt::Key_F4), .action = &Sair1, .handler = [this] { B_SairClick(); }},
    });
    B_Pesquisa_Principal->hide();
    LimpaFiltro1->setVisible(false);
    Panel_ToolBar = bar.strip();
    PopupMenu1 = bar.menu();
    panelLayout->addWidget(Panel_ToolBar);
    panelLayout->addStretch(1);
    layout->addWidget(Template_Panel1);

    pnlCriterio = new QWidget(this);
    pnlCriterio->setObjectName(QStringLiteral("pnlCriterio"));
    pnlCriterio->setAutoFillBackground(true);
    pnlCriterio->setBackgroundRole(QPalette::ToolTipBase);
    auto *criterioLayout = new QHBoxLayout(pnlCriterio);
    criterioLayout->setContentsMargins(6, 2, 2, 2);
    lblCriterio = new QLabel(pnlCriterio);
    lblCriterio->setObjectName(QStringLiteral("lblCriterio"));
    lblCriterio->setForegroundRole(QPalette::ToolTipText);
    lblCriterio->setTextFormat(Qt::PlainText);
    lblCriterio->setMinimumWidth(1); // a long criterion is cut, whole in the tooltip
    criterioLayout->addWidget(lblCriterio, 1);
    B_LimpaFiltro = new QToolButton(pnlCriterio);
    B_LimpaFiltro->setObjectName(QStringLiteral("B_LimpaFiltro"));
    B_LimpaFiltro->setAutoRaise(true);
    B_LimpaFiltro->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    B_LimpaFiltro->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    criterioLayout->addWidget(B_LimpaFiltro);
    pnlCriterio->hide();
    layout->addWidget(pnlCriterio);

    Body = new QWidget(this);
    Body->setObjectName(QStringLiteral("Body"));
    layout->addWidget(Body, 1);

    widgets::ButtonAction::bind(B_LimpaFiltro, LimpaFiltro1);

    MainTable.setObjectName(QStringLiteral("MainTable"));
    MainTable.setDatabaseName(frame::databaseAlias());
    MainTable.setCachedUpdates(true);
    MainTable.setUpdateObject(&UPD_MainTable);
    UPD_MainTable.setObjectName(QStringLiteral("UPD_MainTable"));
    MainTable.afterOpen = [this](data::Query &q) { MainTableAfterOpen(q); };
    MainTable.afterPost = [this](data::Query &q) { MainTableAfterPost(q); };
    MainTable.afterDelete = [this](data::Query &q) { MainTableAfterDelete(q); };
    DS_MainTable.setObjectName(QStringLiteral("DS_MainTable"));
    DS_MainTable.setDataSet(&MainTable);

    Q_Criterio_Filtro2.setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    Upd_Criterio.setObjectName(QStringLiteral("Upd_Criterio"));
    TF_FiltroGlobal2::PreparaTabelaCriterio(Q_Criterio_Filtro2);
    Q_Criterio_Filtro2.setCachedUpdates(true);
    Q_Criterio_Filtro2.setUpdateObject(&Upd_Criterio);

    resize(619, 323);
    TF_EntryGrid5::retranslateUi();
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    FormDestroy();
}

void TF_EntryGrid5::FormDestroy()
{
    MainTable.close();
}

void TF_EntryGrid5::retranslateUi()
{
    setWindowTitle(tr("EntryGrid5"));
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Cria um novo registro"));
    B_Altera->setText(tr("&Altera"));
    B_Altera->setToolTip(tr("Altera o registro corrente"));
    B_Exclui->setText(tr("&Exclui"));
    B_Exclui->setToolTip(tr("Exclui o registro corrente"));
    B_Localiza->setText(tr("&Localiza"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    B_Pesquisa_Principal->setText(tr("&Pesquisa"));
    B_Pesquisa_Principal->setToolTip(tr("Localiza um registro"));
    B_Filtro->setText(tr("&Filtro"));
    B_Filtro->setToolTip(tr("Filtra os dados"));
    B_Print->setText(tr("&Imprime"));
    B_Print->setToolTip(tr("Imprime relatório de conferência"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));

    Novo1->setText(tr("&Novo"));
    Altera1->setText(tr("&Altera"));
    Exclui1->setText(tr("&Exclui"));
    Filtro1->setText(tr("&Filtro"));
    LimpaFiltro1->setText(tr("&Limpar Filtro"));
    B_LimpaFiltro->setText(tr("&Limpar Filtro"));
    B_LimpaFiltro->setToolTip(tr("Mostra a lista sem os critérios do filtro (Ctrl+Shift+F)"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
}

QString TF_EntryGrid5::IDS_0() const
{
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
    const PermissionFlags flags = PermissionFlags::read();
    NO_Insert = flags.NO_Insert;
    NO_Update = flags.NO_Update;
    NO_Delete = flags.NO_Delete;
    if (m_opensMainTableOnShow)
        MainTable.open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(bool &CanClose)
{
    Form::FormClose(CanClose);
    Q_Criterio_Filtro2.close();
    mostraCriterio();
}

void TF_EntryGrid5::FormKeyPress(QChar &Key)
{
    Form::FormKeyPress(Key);
    EnterKeyNavigation::handle(this, Key, EnterKeyNavigation::entryGrid());
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    Novo1->setEnabled(!NO_Insert);

    const bool hasRows = MainTable.isOpen() && !MainTable.isEmpty();
    if (!B_Altera->isHidden())
        Altera1->setEnabled(hasRows);
    if (!B_Exclui->isHidden())
        Exclui1->setEnabled(hasRows && !NO_Delete);
    if (!B_Print->isHidden())
        Imprime1->setEnabled(hasRows);
}

void TF_EntryGrid5::B_LocalizaClick()
{
    PendingEdit::takeFocusAway(this);
}

void TF_EntryGrid5::B_FiltroClick()
{
    auto dialog = std::make_unique<TF_FiltroGlobal2>(this);
    F_FiltroGlobal2 = dialog.get();
    const auto release = qScopeGuard([this] { F_FiltroGlobal2 = nullptr; });

    TF_FiltroGlobal2::CopiaCriterios(Q_Criterio_Filtro2, dialog->Q_Criterio);
    dialog->Legendas = legendasDosCampos();
    dialog->Filtro(MainTable);
    if (dialog->OK)
        TF_FiltroGlobal2::CopiaCriterios(dialog->Q_Criterio, Q_Criterio_Filtro2);
    mostraCriterio();
}

void TF_EntryGrid5::B_LimpaFiltroClick()
{
    if (!Q_Criterio_Filtro2.isOpen() || Q_Criterio_Filtro2.isEmpty())
        return;
    PendingEdit::takeFocusAway(this);
    QStringList text = MainTable.sql();
    QueryTextMarkers::replaceWherePart(text, {});
    const bool wasOpen = MainTable.isOpen();
    MainTable.close();
    MainTable.setSql(text);
    Q_Criterio_Filtro2.close(); // a closed table holds no criteria
    mostraCriterio();
    if (wasOpen)
        MainTable.open();
}

void TF_EntryGrid5::mostraCriterio()
{
    const QString criterio = Q_Criterio_Filtro2.isOpen()
                                 ? TF_FiltroGlobal2::descricao(Q_Criterio_Filtro2, legendasDosCampos())
                                 : QString();
    lblCriterio->setText(criterio.isEmpty() ? QString() : tr("Filtro: %1").arg(criterio));
    lblCriterio->setToolTip(criterio);
    pnlCriterio->setVisible(!criterio.isEmpty());
    LimpaFiltro1->setVisible(!criterio.isEmpty());
}

QHash<QString, QString> TF_EntryGrid5::legendasDosCampos() const
{
    QHash<QString, QString> legendas;
    QList<widgets::GridTableView *> views = Body->findChildren<widgets::GridTableView *>();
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

void TF_EntryGrid5::Novo1Click()
{
    performClick(B_Novo);
}

void TF_EntryGrid5::Altera1Click()
{
    performClick(B_Altera);
}

void TF_EntryGrid5::Exclui1Click()
{
    performClick(B_Exclui);
}

void TF_EntryGrid5::Filtro1Click()
{
    performClick(B_Filtro);
}

void TF_EntryGrid5::Imprime1Click()
{
    performClick(B_Print);
}

void TF_EntryGrid5::Sair1Click()
{
    performClick(B_Sair);
}

void TF_EntryGrid5::MainTableAfterOpen(data::Query &)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost(data::Query &)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterDelete(data::Query &)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::CliqueTitulo(widgets::DBGrid *Grid, int Column)
{
    data::Query *query = Grid ? Grid->dataSet() : nullptr;
    if (!query)
        return;
    TitleSort::sortQuery(*query, Grid->columnField(Column), QueryTextMarkers::Direction::None,
                         QueryTextMarkers::WhereMarkerRule::WhenNoWhereMarker);
}

void TF_EntryGrid5::CliqueTituloCxGrid(widgets::GridTableView *pGrid, widgets::GridColumn *)
{
    TitleSort::sortGrid(pGrid, QueryTextMarkers::WhereMarkerRule::WhenNoWhereMarker);
}

void TF_EntryGrid5::bindTitleClick(widgets::DBGrid *grid)
{
    connect(grid, &widgets::DBGrid::titleClicked, this, [this, grid](int column) {
        widgets::ErrorRouting::guard([&] { CliqueTitulo(grid, column); });
    });
}

void TF_EntryGrid5::bindHeaderClick(widgets::GridTableView *view)
{
    connect(view, &widgets::GridTableView::headerClicked, this, [this, view](widgets::GridColumn *column) {
        widgets::ErrorRouting::guard([&] { CliqueTituloCxGrid(view, column); });
    });
}

} // namespace framework
