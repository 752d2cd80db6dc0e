#include "EnterKeyNavigation.h"

#include "PendingEdit.h"

#include <widgets/DBGrid.h>
#include <widgets/GridTableView.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace framework {

namespace {

// The control itself or the view whose viewport or cell editor it is.
template<typename View>
View *enclosing(QWidget *control, QWidget *window)
{
    for (QWidget *w = control; w && w != window; w = w->parentWidget()) {
        if (auto *view = qobject_cast<View *>(w))
            return view;
    }
    return nullptr;
}

bool isMultiLine(QWidget *control)
{
    return qobject_cast<QPlainTextEdit *>(control) || qobject_cast<QTextEdit *>(control);
}

} // namespace

QWidget *EnterKeyNavigation::focusedControl(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !window || focus == window || focus->window() != window)
        return nullptr;
    return focus;
}

void EnterKeyNavigation::nextGridColumn(widgets::DBGrid *grid)
{
    const int count = grid->columnCount();
    if (count <= 0)
        return;
    const int next = grid->selectedColumn() + 1;
    grid->setSelectedColumn(next < count ? next : 0);
}

void EnterKeyNavigation::focusNextControl(QWidget *window)
{
    // The window moves the focus on a Tab of its own exactly as when the key
    // comes from a control (focusNextPrevChild from the focused control).
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &tab);
}

void EnterKeyNavigation::handle(QWidget *window, QChar &Key, const Options &options)
{
    if (Key != QChar(u'\r'))
        return;
    QWidget *focused = focusedControl(window);
    if (!focused && options.passWithoutFocus)
        return;

    // A cell being edited belongs to its grid.
    if (auto *grid = enclosing<widgets::DBGrid>(focused, window)) {
        nextGridColumn(grid);
        return; // the grid gets the key unchanged
    }
    if (options.multiLineExempt && focused && isMultiLine(focused))
        return;
    if (options.gridViewExempt && enclosing<widgets::GridTableView>(focused, window))
        return;

    Key = QChar(); // swallowed: no control gets it
    if (options.silentLeaveErrors && focused) {
        try {
            PendingEdit::commit(focused);
        } catch (...) {
            return; // the focus stays in the control, without a message
        }
    }
    focusNextControl(window);
}

} // namespace framework
