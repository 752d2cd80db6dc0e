#pragma once

#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QAction;
class QKeyEvent;
class QWidget;

namespace framework {

// Keyboard plumbing shared by the base windows.
//
// Key preview: while on, every character key typed in the window reaches the
// window's key handler before the focused control does; the handler may
// swallow it by setting it to the null character. While off, the handler
// sees only keys typed while no control of the window has the focus.
//
// Context-menu shortcuts: the shortcuts of the window's own context menu act
// wherever the focus is in the window, also over a control that would take
// the key for itself (a grid cell being edited does not keep the Escape).
class KeyPreview : public QObject
{
    Q_OBJECT
public:
    using KeyHandler = std::function<void(QChar &Key)>;

    KeyPreview(QWidget *window, KeyHandler handler);
    ~KeyPreview() override;

    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }

    // The actions whose shortcuts win over the focused control.
    void addWindowAction(QAction *action);

    // For the window's keyPressEvent while key preview is off: runs the
    // handler for a key typed with no focused control. Returns true when the
    // key was swallowed.
    bool windowKeyPress(QKeyEvent *event);

    // The character of a key press as the handlers see it: '\r' for Enter and
    // Return, the typed text otherwise (null for keys without text).
    static QChar keyChar(const QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inWindow(QObject *object) const;
    // Within an open drop-down list (a popup) of one of the window's controls.
    bool inOwnPopup(QObject *object) const;
    bool runHandler(QKeyEvent *event);

    QPointer<QWidget> m_window;
    KeyHandler m_handler;
    QList<QPointer<QAction>> m_actions;
    std::optional<QKeyCombination> m_swallowNext;
    bool m_enabled = false;
};

} // namespace framework
