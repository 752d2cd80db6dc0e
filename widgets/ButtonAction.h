#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QAction;

namespace widgets {

// A toolbar button that shows a command's action: the action holds the
// command's state, shortcut and handler, the button is enabled and shown as
// the action becomes enabled or shown, and a click runs the action's
// handlers. The button keeps its own caption, glyph and tool tip.
//
// A screen may still turn off or hide the button alone (the command stays in
// the menu and on its shortcut); the button follows the action again at the
// action's next change of that state. A click reaches the handlers even while
// the action is off: a disabled button takes no click from the user, so only
// a forced click (Form::performClick) gets there.
class ButtonAction : public QObject
{
    Q_OBJECT
public:
    static void bind(QAbstractButton *button, QAction *action);
    // The action the button shows; null for a button with a handler of its own.
    static QAction *of(const QAbstractButton *button);

private:
    ButtonAction(QAbstractButton *button, QAction *action);

    QPointer<QAction> m_action;
};

} // namespace widgets
