#pragma once

#include "Form.h"
#include "PermissionFlags.h"
#include "TF_FiltroGlobal2.h"

#include <data/Query.h>
#include <data/UpdateSql.h>
#include <widgets/DBGrid.h>
#include <widgets/DataSource.h>
#include <widgets/GridBandedTableView.h>
#include <widgets/GridTableView.h>

#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace widgets {
class GridColumn;
class SpeedButton;
class ToolbarStrip;
}

namespace framework {

// The base of every list screen: the rows of one main query in a grid (the
// derived screen's) under a toolbar of record actions. The base owns the
// main query and its update statements, reads the user's permissions each
// time the window is shown, keeps the buttons enabled as the permissions and
// the rows allow, sorts by a clicked column title, filters through the
// criteria dialog (remembering the criteria while the window stays open) and
// prints the grid as a listing.
//
// A derived screen sets the caption, MainTable's text and parameters and
// UPD_MainTable's statements, puts its filter panel and grid into Body, sets
// Grid / cxGridTV / cxGridBandTV for printing, and extends the handlers
// (B_NovoClick, B_AlteraClick, ...), calling the base first.
//
// Key preview is off: Enter typed with no focused control moves to the first
// control; a derived screen that turns key preview on gets the Enter rule for
// every control. Escape has no binding; Alt+F4 closes.
class TF_EntryGrid5 : public Form
{
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget *parent = nullptr);
    ~TF_EntryGrid5() override;

    // Toolbar strip and buttons.
    QWidget *Template_Panel1() const { return m_ui.Template_Panel1; }
    widgets::ToolbarStrip *Panel_ToolBar() const { return m_ui.Panel_ToolBar; }
    widgets::SpeedButton *B_Novo() const { return m_ui.B_Novo; }
    widgets::SpeedButton *B_Altera() const { return m_ui.B_Altera; }
    widgets::SpeedButton *B_Exclui() const { return m_ui.B_Exclui; }
    widgets::SpeedButton *B_Localiza() const { return m_ui.B_Localiza; }
    widgets::SpeedButton *B_Pesquisa_Principal() const { return m_ui.B_Pesquisa_Principal; } // hidden
    widgets::SpeedButton *B_Filtro() const { return m_ui.B_Filtro; }
    widgets::SpeedButton *B_Print() const { return m_ui.B_Print; }
    widgets::SpeedButton *B_Sair() const { return m_ui.B_Sair; }
    // Below the strip while criteria filter the list: what they are, and
    // the button that clears them.
    QWidget *pnlCriterio() const { return m_ui.pnlCriterio; }
    QLabel *lblCriterio() const { return m_ui.lblCriterio; }
    QToolButton *B_LimpaFiltro() const { return m_ui.B_LimpaFiltro; }
    // The window body below the strip (filter panel and grid of the screen).
    QWidget *Body() const { return m_ui.Body; }

    // Context menu: Insert, Alt+Enter, Ctrl+Delete, Ctrl+F, Ctrl+P, Alt+F4.
    QMenu *PopupMenu1() const { return m_ui.PopupMenu1; }
    QAction *Novo1() const { return m_ui.Novo1; }
    QAction *Altera1() const { return m_ui.Altera1; }
    QAction *Exclui1() const { return m_ui.Exclui1; }
    QAction *N1() const { return m_ui.N1; }
    QAction *Filtro1() const { return m_ui.Filtro1; }
    QAction *LimpaFiltro1() const { return m_ui.LimpaFiltro1; } // Ctrl+Shift+F, while criteria filter the list
    QAction *Imprime1() const { return m_ui.Imprime1; }
    QAction *N2() const { return m_ui.N2; }
    QAction *Sair1() const { return m_ui.Sair1; }

    // Data: the main query (alias Data_Base, cached updates through
    // UPD_MainTable), its data source, and the remembered filter criteria.
    data::Query MainTable;
    data::UpdateSql UPD_MainTable;
    widgets::DataSource DS_MainTable;
    data::Query Q_Criterio_Filtro2;
    data::UpdateSql Upd_Criterio;

    // The criteria dialog while the filter runs.
    QPointer<TF_FiltroGlobal2> F_FiltroGlobal2;
    // Permission flags, read each time the window is shown.
    bool NO_Insert = false;
    bool NO_Update = false; // for derived screens; the list itself ignores it
    bool NO_Delete = false;
    // What the print button prints: the first of these that is set.
    QPointer<widgets::DBGrid> Grid;
    QPointer<widgets::GridTableView> cxGridTV;
    QPointer<widgets::GridBandedTableView> cxGridBandTV;

    // Command rules: Novo1 by the insert permission; Altera1, Exclui1 (and
    // the delete permission) and Imprime1 by whether the list has rows, each
    // only while its button is visible. Each button shows its command's
    // action (widgets::ButtonAction).
    virtual void Ativa_Desativa_Botoes();

    // Handlers (a derived screen calls the base first). The commands run the
    // B_ handlers; Novo1Click and the like click the command's button
    // whatever its state.
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    // Forgets the criteria and reads the list again without them.
    virtual void B_LimpaFiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Altera1Click();
    virtual void Exclui1Click();
    virtual void Filtro1Click();
    virtual void Imprime1Click();
    virtual void Sair1Click();
    virtual void MainTableAfterOpen(data::Query &DataSet);
    virtual void MainTableAfterPost(data::Query &DataSet);
    virtual void MainTableAfterDelete(data::Query &DataSet);

    // Title click of a plain data grid: orders the grid's query by the
    // column's field. Bind it with bindTitleClick.
    virtual void CliqueTitulo(widgets::DBGrid *Grid, int Column);
    // Header click of a table view: orders the view's query by the focused
    // column's field (a click on a title focuses its column), descending when that column shows ascending order now,
    // ascending otherwise. Bind it with bindHeaderClick.
    virtual void CliqueTituloCxGrid(widgets::GridTableView *pGrid, widgets::GridColumn *Column);
    void bindTitleClick(widgets::DBGrid *grid);
    void bindHeaderClick(widgets::GridTableView *view);

    // The captions of the main query's fields as the screen shows them (the
    // grid's column titles): the criteria dialog and the notice of the
    // active criteria name the fields by them.
    virtual QHash<QString, QString> legendasDosCampos() const;

    // The translated "Listagem " that prefixes the listing title.
    QString IDS_0() const;

    // Whether the show sequence opens MainTable with the parameters it holds
    // (on by default). A screen that runs its own search when shown turns it
    // off, so that its statement is not sent twice.
    void setOpensMainTableOnShow(bool on) { m_opensMainTableOnShow = on; }

protected:
    // Opens the criteria table, reads the permissions, opens MainTable and
    // sets the buttons.
    void FormShow() override;
    // Forgets the remembered criteria.
    void FormClose(bool &CanClose) override;
    // The notice of the active criteria, shown while the list is filtered by them.
    void mostraCriterio();
    void FormKeyPress(QChar &Key) override;
    void retranslateUi() override;
    void changeEvent(QEvent *event) override;

private:
    void FormDestroy();

    bool m_opensMainTableOnShow = true;

    struct Controls
    {
        QWidget *Template_Panel1 = nullptr;
        widgets::ToolbarStrip *Panel_ToolBar = nullptr;
        widgets::SpeedButton *B_Novo = nullptr;
        widgets::SpeedButton *B_Altera = nullptr;
        widgets::SpeedButton *B_Exclui = nullptr;
        widgets::SpeedButton *B_Localiza = nullptr;
        widgets::SpeedButton *B_Pesquisa_Principal = nullptr;
        widgets::SpeedButton *B_Filtro = nullptr;
        widgets::SpeedButton *B_Print = nullptr;
        widgets::SpeedButton *B_Sair = nullptr;
        QWidget *pnlCriterio = nullptr;
        QLabel *lblCriterio = nullptr;
        QToolButton *B_LimpaFiltro = nullptr;
        QWidget *Body = nullptr;
        QMenu *PopupMenu1 = nullptr;
        QAction *Novo1 = nullptr;
        QAction *Altera1 = nullptr;
        QAction *Exclui1 = nullptr;
        QAction *N1 = nullptr;
        QAction *Filtro1 = nullptr;
        QAction *LimpaFiltro1 = nullptr;
        QAction *Imprime1 = nullptr;
        QAction *N2 = nullptr;
        QAction *Sair1 = nullptr;
    };
    Controls m_ui;
};

} // namespace framework
