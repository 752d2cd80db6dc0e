#pragma once

#include <QChar>

class QWidget;

namespace widgets {
class DBGrid;
}

namespace framework {

// The Enter key of the module's windows: Enter moves the focus to the next
// control like Tab; in a plain data grid it selects the next column (from the
// last back to the first) and the grid still gets the key. The windows differ
// only in which controls keep the Enter for themselves and in what happens
// without a focused control or when leaving a control fails; those
// differences are the Options.
class EnterKeyNavigation
{
public:
    struct Options
    {
        // Multi-line text boxes get the Enter unchanged (a new line).
        bool multiLineExempt = false;
        // The data area of table and banded grid views gets the Enter unchanged.
        bool gridViewExempt = false;
        // With no focused control the key passes untouched (otherwise the
        // focus goes to the window's first control).
        bool passWithoutFocus = false;
        // The pending text of the control being left is written first; when
        // that fails, the failure is dropped without a message and the focus
        // stays where it is.
        bool silentLeaveErrors = false;
    };

    // Dialogs and viewer windows with a close button: multi-line text boxes
    // and grid views keep their Enter.
    static Options singleForm() { return {true, true, false, false}; }
    // List windows: only the plain data grid is special.
    static Options entryGrid() { return {false, false, false, false}; }
    // Record editors: multi-line text boxes keep their Enter.
    static Options detailGrid() { return {true, false, false, false}; }
    // Small OK/Cancel dialogs: without a focused control the key passes, and
    // a refused value keeps the focus without a message.
    static Options filterDialog() { return {false, false, true, true}; }

    // Applies the rule to a character typed in window (its focused control is
    // the application's focus widget when that lies in window). Key becomes
    // the null character when the key was swallowed; any other key is left
    // untouched. Errors other than those the options drop propagate.
    static void handle(QWidget *window, QChar &Key, const Options &options);

    // Selects the grid's next column, from the last back to the first.
    static void nextGridColumn(widgets::DBGrid *grid);
    // Moves the focus in window to the next control in tab order, as Tab does.
    static void focusNextControl(QWidget *window);
    // The control of window that has the focus (nullptr when none or when the
    // focus is in another window).
    static QWidget *focusedControl(QWidget *window);
};

} // namespace framework
