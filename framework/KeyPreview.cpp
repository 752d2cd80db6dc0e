#include "KeyPreview.h"

#include "EnterKeyNavigation.h"

#include <widgets/ErrorRouting.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace framework {

namespace {

// The key as a shortcut compares it: the keypad Enter is the Enter key.
QKeyCombination normalized(QKeyCombination combination)
{
    Qt::Key key = combination.key();
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    Qt::KeyboardModifiers modifiers = combination.keyboardModifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_Backtab)
        modifiers |= Qt::ShiftModifier;
    return QKeyCombination(modifiers, key);
}

bool matches(const QAction *action, QKeyCombination key)
{
    const auto shortcuts = action->shortcuts();
    for (const QKeySequence &sequence : shortcuts) {
        if (sequence.count() == 1 && normalized(sequence[0]) == key)
            return true;
    }
    return false;
}

} // namespace

KeyPreview::KeyPreview(QWidget *window, KeyHandler handler)
    : QObject(window)
    , m_window(window)
    , m_handler(std::move(handler))
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void KeyPreview::addWindowAction(QAction *action)
{
    m_actions.append(action);
}

QChar KeyPreview::keyChar(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return QChar(u'\r');
    const QString text = event->text();
    return text.isEmpty() ? QChar() : text.at(0);
}

bool KeyPreview::inWindow(QObject *object) const
{
    auto *widget = qobject_cast<QWidget *>(object);
    return widget && m_window && widget->window() == m_window;
}

bool KeyPreview::inOwnPopup(QObject *object) const
{
    auto *widget = qobject_cast<QWidget *>(object);
    QWidget *popup = widget ? widget->window() : nullptr;
    if (!popup || popup->windowType() != Qt::Popup || popup != QApplication::activePopupWidget())
        return false;
    QWidget *owner = popup->parentWidget();
    return owner && m_window && owner->window() == m_window;
}

bool KeyPreview::runHandler(QKeyEvent *event)
{
    const QChar typed = keyChar(event);
    if (typed.isNull() || !m_handler)
        return false;
    QChar key = typed;
    const bool ok = widgets::ErrorRouting::guard([&] { m_handler(key); });
    if (ok && !key.isNull())
        return false;
    event->accept(); // swallowed (also when the handler failed)
    return true;
}

bool KeyPreview::windowKeyPress(QKeyEvent *event)
{
    if (EnterKeyNavigation::focusedControl(m_window))
        return false; // the key came from a control: not the window's own
    return runHandler(event);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    if (type == QEvent::ShortcutOverride && inOwnPopup(watched)) {
        // An open drop-down list of the window takes its keys first (Escape
        // closes the list alone): Qt would let the window's shortcuts act
        // over the list.
        event->accept();
        return true;
    }
    if (!inWindow(watched))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);

    if (type == QEvent::KeyPress && m_swallowNext) {
        const bool same = normalized(key->keyCombination()) == *m_swallowNext;
        m_swallowNext.reset();
        if (same) {
            key->accept(); // the key a context-menu shortcut took
            return true;
        }
    }

    // Only the first receiver: the focused control, or the window itself when
    // no control has the focus (the event then travels up to the parents).
    QWidget *focused = EnterKeyNavigation::focusedControl(m_window);
    if (watched != (focused ? focused : static_cast<QWidget *>(m_window)))
        return false;

    if (type == QEvent::ShortcutOverride) {
        m_swallowNext.reset();
        const QKeyCombination combination = normalized(key->keyCombination());
        // The focused control's own context menu first, then its parents',
        // up to the window's.
        for (QWidget *w = static_cast<QWidget *>(watched); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
            QList<QAction *> actions = w->actions();
            if (w == m_window) {
                for (const QPointer<QAction> &action : std::as_const(m_actions)) {
                    if (action && !actions.contains(action.data()))
                        actions.append(action.data());
                }
            }
            for (QAction *action : std::as_const(actions)) {
                if (action->isEnabled() && matches(action, combination)) {
                    m_swallowNext = combination;
                    key->accept(); // the control does not get the key
                    action->trigger();
                    return true;
                }
            }
        }
        return false;
    }

    if (!m_enabled)
        return false;
    return runHandler(key);
}

} // namespace framework
