#pragma once

#include "Form.h"

#include <QPointer>
#include <QString>
#include <QVariantList>

#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace data {
class Query;
}

namespace widgets {
class DBGrid;
class GridColumn;
class GridTableView;
class SpeedButton;
class ToolbarStrip;
}

namespace framework {

// One component that the read-only display changed, with its state before.
struct TSavedObject
{
    QPointer<QObject> SavedObject;
    QString SavedClass; // class name: speed button, menu item or plain data grid
    bool Enabled = false;  // buttons and menu items
    bool ReadOnly = false; // data grids
};

// The base of every record editor: a modal window that edits the current
// row of a query belonging to its caller. The caller hands its query to
// NovoRegistro (new row), AlteraRegistro (current row) or ExcluiRegistro
// (delete the current row); a derived editor binds its controls to that
// query through the caller's data source.
//
// Saving posts the row first (its checks, and any box they show, run before
// the transaction), then in a transaction runs BeforeApply, applies the
// query's cached changes, runs OnCommit and commits; on failure it rolls back
// and lets the error go on. Closing with unsaved changes asks whether to save
// them. Without update permission an existing row opens read-only: every
// speed button, menu item and plain data grid but the exit button and its
// menu item is turned off.
//
// Keys: Escape anywhere closes through B_Sair; Enter moves to the next
// control (a plain data grid selects its next column; multi-line text boxes
// keep their Enter).
class TF_DetailGrid5 : public Form
{
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget *parent = nullptr);
    ~TF_DetailGrid5() override;

    // Toolbar strip and buttons.
    widgets::ToolbarStrip *Panel_ToolBar() const { return m_ui.Panel_ToolBar; }
    widgets::SpeedButton *B_Novo() const { return m_ui.B_Novo; } // save and start another row
    widgets::SpeedButton *B_Grava() const { return m_ui.B_Grava; } // save and close
    widgets::SpeedButton *B_Sair() const { return m_ui.B_Sair; }
    // The window body below the strip.
    QWidget *Body() const { return m_ui.Body; }

    // The window's context menu: Insert, Ctrl+S, Escape.
    QMenu *PopupMenu1() const { return m_ui.PopupMenu1; }
    QAction *Novo1() const { return m_ui.Novo1; }
    QAction *Grava1() const { return m_ui.Grava1; }
    QAction *N1() const { return m_ui.N1; }
    QAction *Sair1() const { return m_ui.Sair1; }
    // The menu a derived editor gives its detail grid (assignPopupMenu):
    // Insert, Enter, Ctrl+Delete; the derived editor binds the handlers.
    QMenu *PopupMenu2() const { return m_ui.PopupMenu2; }
    QAction *Adiciona1() const { return m_ui.Adiciona1; }
    QAction *Modifica1() const { return m_ui.Modifica1; }
    QAction *Exclui1() const { return m_ui.Exclui1; }

    // The caller's query, set by each entry operation (null before the first).
    data::Query *MainTable = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // The control focused when the window is shown (set by the derived editor).
    QPointer<QWidget> FirstTabField;
    // Runs first inside the save or delete transaction, before the changes
    // are applied (to lock what they depend on); true when deleting.
    std::function<void(bool)> BeforeApply;
    // Runs inside the save or delete transaction after the changes were
    // applied and before the commit; true when deleting.
    std::function<void(bool)> OnCommit;
    // Read-only display pending until the window is next activated.
    bool SaveObjectsNow = false;
    static constexpr int MaxSavedObjects = 512;
    std::vector<TSavedObject> SavedObjects;
    int SavedObjectsCount() const { return static_cast<int>(SavedObjects.size()); }

    // Entry operations.
    virtual void NovoRegistro(data::Query &MTable);
    virtual void AlteraRegistro(data::Query &MTable);
    // Retorno is the answer used when not asking: 6 (Yes) deletes, any other
    // value does nothing.
    virtual void ExcluiRegistro(data::Query &MTable, bool Pergunta, int Retorno);

    // Operations.
    virtual void Novo();
    virtual void Altera();
    virtual void Grava();
    virtual void Cancela();
    // The focused control hands its pending text to the row; its exit
    // handling runs exactly once; it gets the focus back afterwards.
    virtual void ExecutaOnExit();

    // Handlers (a derived editor calls the base first). The commands (each
    // button shows its menu item's action) run the B_ handlers; Novo1Click
    // and the like click the command's button whatever its state.
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Grava1Click();
    virtual void Sair1Click();
    // Title click of a plain data grid; bind it with bindTitleClick.
    virtual void CliqueTitulo(widgets::DBGrid *Grid, int Column);
    void bindTitleClick(widgets::DBGrid *grid);
    // Header click of a table view, as on the list: ordered by the focused
    // column, the other way on the next click.
    virtual void CliqueTituloCxGrid(widgets::GridTableView *pGrid, widgets::GridColumn *Column);
    void bindHeaderClick(widgets::GridTableView *view);
    // A command that only reads (a menu item, and the button that shows it,
    // or a button of its own), as the exit: the read-only display leaves it
    // as it is.
    void disponivelNaLeitura(QObject *command);

    // The translated questions.
    QString IDS_0() const; // "Deseja excluir registro?"
    QString IDS_1() const; // "Dados alterados. Deseja gravar o registro?"

    // The message-box answer codes the entry operations use.
    static constexpr int mrYes = 6;
    static constexpr int mrNo = 7;
    static constexpr int mrCancel = 2;

protected:
    void FormShow() override;
    void FormActivate() override;
    void FormClose(bool &CanClose) override;
    void FormKeyPress(QChar &Key) override;
    void retranslateUi() override;
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    // Whether closing has something to save: cached changes, or a row whose
    // values differ from what it held when read or, when new, when made.
    bool registroAlterado() const;
    static QVariantList valoresDoRegistro(const data::Query &query);
    void cancelPendingRow();
    void reativaDono();
    void desfazReadOnly();
    void aplicaReadOnly();

    QVariantList m_valoresIniciais; // of the row Novo made
    QList<QObject *> m_disponiveisNaLeitura;

    struct Controls
    {
        widgets::ToolbarStrip *Panel_ToolBar = nullptr;
        widgets::SpeedButton *B_Novo = nullptr;
        widgets::SpeedButton *B_Grava = nullptr;
        widgets::SpeedButton *B_Sair = nullptr;
        QWidget *Body = nullptr;
        QMenu *PopupMenu1 = nullptr;
        QAction *Novo1 = nullptr;
        QAction *Grava1 = nullptr;
        QAction *N1 = nullptr;
        QAction *Sair1 = nullptr;
        QMenu *PopupMenu2 = nullptr;
        QAction *Adiciona1 = nullptr;
        QAction *Modifica1 = nullptr;
        QAction *Exclui1 = nullptr;
    };
    Controls m_ui;
};

} // namespace framework
