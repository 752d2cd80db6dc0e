#pragma once

#include <QDialog>
#include <QHash>
#include <QPointer>

class QAction;
class QMenu;
class QLineEdit;
class QVBoxLayout;

namespace data {
class Query;
}

namespace widgets {
class DBGrid;
class DataSource;
class SpeedButton;
class ToolbarStrip;
}

namespace lookup {

// What every lookup dialog has: the toolbar with "&OK" and "&Cancela", a
// query on Data_Base shown in a read-only grid, and shortcut menus.
//
// Keys: a key is offered first to the shortcut menu of the control it was
// typed in, then to that of each enclosing panel, then to the window's; the
// first menu with an item for the key takes it (a disabled item does
// nothing). Keys no menu takes reach the control as usual; the window itself
// never closes on Enter or Escape by its own.
class LookupDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LookupDialog(QWidget *parent = nullptr);
    ~LookupDialog() override;

    data::Query *Query = nullptr;
    widgets::DataSource *DataSource1 = nullptr;

    widgets::SpeedButton *B_OK() const { return m_ok; }
    widgets::SpeedButton *B_Cancela() const { return m_cancela; }
    // The search panel and its text box, made by the derived dialog.
    QWidget *Panel1() const { return m_panel1; }
    QLineEdit *Word_Search() const { return m_searchBox; }
    widgets::DBGrid *DBGrid1() const { return m_grid; }

    // Ends the modal display with OK / Cancel.
    void Confirma();
    void Cancela();

    // A double click on a grid row: confirms.
    virtual void DBGrid1DblClick() { Confirma(); }

protected:
    widgets::ToolbarStrip *toolBar() const { return m_toolBar; }
    // Places the derived dialog's search panel above the grid.
    void setSearchPanel(QWidget *panel, QLineEdit *wordSearch);

    // Grid (and, in some variants, window) menu: search, confirm, cancel.
    QMenu *PopupMenu1 = nullptr;
    QAction *Pesquisar1 = nullptr;
    QAction *OK1 = nullptr;
    QAction *Cancela1 = nullptr;
    // Menu of the search box or panel.
    QMenu *PopupMenu2 = nullptr;

    // Gives a control (or the window itself) a shortcut menu: shown on a
    // right click and offered the keys typed in the control.
    void setControlMenu(QWidget *control, QMenu *menu);
    QMenu *controlMenu(QWidget *control) const { return m_menus.value(control); }

    // Runs fn routing whatever escapes to the error handler; true when it ran
    // through.
    template<typename Fn>
    bool run(Fn &&fn);

    virtual void retranslateUi();
    // Runs each time the grid has read the query's rows again.
    virtual void gridReloaded();

    // The layout below the toolbar strip: the search panel, the grid, and
    // what a derived dialog adds.
    QVBoxLayout *body() const { return m_body; }
    // True while the window is being shown (before its event loop runs).
    bool isShowing() const { return m_showing; }

    void setVisible(bool visible) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool offerKey(QWidget *receiver, QKeyEvent *event);

    widgets::ToolbarStrip *m_toolBar = nullptr;
    widgets::SpeedButton *m_ok = nullptr;
    widgets::SpeedButton *m_cancela = nullptr;
    QWidget *m_panel1 = nullptr;
    QLineEdit *m_searchBox = nullptr;
    widgets::DBGrid *m_grid = nullptr;
    QVBoxLayout *m_body = nullptr;
    QHash<QWidget *, QMenu *> m_menus;
    QMetaObject::Connection m_reloaded;
    bool m_showing = false;
    bool m_filtering = false;
};

} // namespace lookup

#include <widgets/ErrorRouting.h>

template<typename Fn>
bool lookup::LookupDialog::run(Fn &&fn)
{
    return widgets::ErrorRouting::guard(std::forward<Fn>(fn));
}
