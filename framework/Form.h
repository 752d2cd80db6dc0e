#pragma once

#include "KeyPreview.h"

#include <QDialog>
#include <QMenu>
#include <QKeySequence>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QAction;

namespace framework {

// The plain window every base window of the module starts from: shown modal
// (exec) or modeless (show), centred on the screen when shown, button-face
// background, MS Sans Serif 8 point. It gives the screens the window events
// they extend (FormShow, FormActivate, FormClose, FormKeyPress), a context
// menu whose item shortcuts act anywhere in the window, and key preview.
// Enter and Escape do nothing by themselves: each base window binds them.
//
// Every event handler runs under the error routing: no exception leaves it.
class Form : public QDialog
{
    Q_OBJECT
    friend class CommandBar;

public:
    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    // Key preview: FormKeyPress sees every character key before the focused
    // control. Off: only keys typed while no control has the focus.
    bool keyPreview() const { return m_keys->isEnabled(); }
    void setKeyPreview(bool on) { m_keys->setEnabled(on); }

    // The window's context menu (right click in the window).
    QMenu *popupMenu() const { return m_popupMenu; }
    void setPopupMenu(QMenu *menu) { m_popupMenu = menu; }

    // A fixed border keeps the size the window has when it is shown (a
    // window that changes its own size later does it with setFixedSize); a
    // resizable border lets the user change it.
    void setFixedBorder(bool fixed) { m_fixedBorder = fixed; }
    bool hasFixedBorder() const { return m_fixedBorder; }

    // Performs a button's action (its click handlers run) whether or not the
    // button is visible or enabled.
    static void performClick(QAbstractButton *button);

    // Gives a control a context menu whose item shortcuts act while the focus
    // is in that control (before the window's own items).
    static void assignPopupMenu(QWidget *control, QMenu *menu);

protected:
    // Window events; a derived window calls the base handler first.
    virtual void FormShow() {}
    virtual void FormActivate() {}
    // CanClose false keeps the window open.
    virtual void FormClose(bool &CanClose) { Q_UNUSED(CanClose); }
    // A character key ('\r' for Enter); setting Key to the null character
    // swallows it.
    virtual void FormKeyPress(QChar &Key) { Q_UNUSED(Key); }
    // Sets the captions and strings again in the active language.
    virtual void retranslateUi() {}

    // A context-menu item, also in the window's actions so that its shortcut
    // acts anywhere in the window; the handler runs under the error routing.
    QAction *addMenuItem(QMenu *menu, const QString &objectName, const QKeySequence &shortcut,
                         std::function<void()> handler);
    // A command with no menu item (a toolbar button's own): its handler runs
    // under the error routing.
    QAction *addCommand(const QString &objectName, std::function<void()> handler);
    QAction *addMenuSeparator(QMenu *menu, const QString &objectName);
    // Runs a handler when the button is clicked, under the error routing.
    void bindClick(QAbstractButton *button, std::function<void()> handler);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    void centreOnScreen();

    KeyPreview *m_keys;
    QPointer<QMenu> m_popupMenu;
    bool m_fixedBorder = false;
};

} // namespace framework
