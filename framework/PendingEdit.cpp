/*
 * Finds the data-aware text control that a widget is or lies inside, and has it write its pending
 * text, either on request or as the first step of taking the focus away.
 */
#include "PendingEdit.h"

#include "EnterKeyNavigation.h"

#include <widgets/DBDateEdit.h>
#include <widgets/DBEdit.h>
#include <widgets/DBMemo.h>

#include <QWidget>

namespace framework {

bool PendingEdit::commit(QWidget *control)
{
    // The climb ends at the first window it meets, so a control in a dialog never reaches an edit
    // box of the window behind it.
    for (QWidget *w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (auto *edit = qobject_cast<widgets::DBEdit *>(w)) {
            edit->commitPending();
            return true;
        }
        if (auto *date = qobject_cast<widgets::DBDateEdit *>(w)) {
            date->commitPending();
            return true;
        }
        if (auto *memo = qobject_cast<widgets::DBMemo *>(w)) {
            memo->commitPending();
            return true;
        }
    }
    return false;
}

QWidget *PendingEdit::takeFocusAway(QWidget *window)
{
    QWidget *focused = EnterKeyNavigation::focusedControl(window);
    if (!focused)
        return nullptr;
    // The answer is not needed: a control without pending text loses the focus as well.
    commit(focused);
    focused->clearFocus();
    return focused;
}

} // namespace framework
