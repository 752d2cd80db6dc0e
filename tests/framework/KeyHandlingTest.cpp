// Enter and Escape in the base windows.

#include "BaseFormsSupport.h"

#include <frame/DatabaseAlias.h>
#include <framework/TF_DetailGrid5.h>
#include <framework/TF_EntryGrid5.h>
#include <framework/TF_Single_Form5.h>

#include <widgets/DBGrid.h>
#include <widgets/DataSource.h>
#include <widgets/GridTableView.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// The two list entries are the same window class with its key preview off and on.
enum class Base { Single, ListPreviewOff, ListPreviewOn, Editor };
enum class Control { Edit, Memo, Grid, View };
// MovesOn means the focus goes to the next control, NewLine that the memo takes the key,
// NextColumn that the grid moves its selected column, and Stays that nothing changes.
enum class Effect { MovesOn, NewLine, NextColumn, Stays };

struct EnterCase
{
    Base base;
    Control control;
    Effect effect;
};

// Lets a failing case print readable numbers, counted in enum order from 0: "base 2 control 1" is
// the list with key preview and its memo.
std::ostream &operator<<(std::ostream &os, const EnterCase &c)
{
    return os << "base " << int(c.base) << " control " << int(c.control);
}

// The window of a base with an edit box, a multi-line box, a plain data grid
// on its last column, a table view and a last edit box, in tab order.
struct Window
{
    Window(Base base, data::Query &rows)
    {
        // Body() is read from the concrete type in each branch, because form keeps the window only
        // as a QDialog.
        switch (base) {
        case Base::Single: {
            auto *w = new framework::TF_Single_Form5;
            form.reset(w);
            body = w->Body();
            break;
        }
        case Base::ListPreviewOff:
        case Base::ListPreviewOn: {
            auto *w = new framework::TF_EntryGrid5;
            // The list has a main table of its own that opens when the window is shown, so it
            // needs a valid statement; the controls under test show rows instead.
            w->MainTable.setSql({QStringLiteral("SELECT 1 A FROM DUAL")});
            // Set explicitly for both list cases, so the test does not depend on the default.
            w->setKeyPreview(base == Base::ListPreviewOn);
            form.reset(w);
            body = w->Body();
            break;
        }
        case Base::Editor: {
            auto *w = new framework::TF_DetailGrid5;
            form.reset(w);
            body = w->Body();
            break;
        }
        }
        source.setDataSet(&rows);
        auto *layout = new QVBoxLayout(body);
        // Creation order gives the tab order edit, memo, grid, view, last. after() repeats that
        // order and must change with it.
        edit = new QLineEdit(body);
        memo = new QPlainTextEdit(body);
        grid = new widgets::DBGrid(body);
        // No columns are added, so the grid shows the fields A, B and C of the query, and index 2
        // is its last column.
        grid->setDataSource(&source);
        view = new widgets::GridTableView(body);
        view->setDataSource(&source);
        view->addColumn(QStringLiteral("A"), QStringLiteral("A"));
        // Gives the view a control to move on to, so that leaving it can be seen.
        last = new QLineEdit(body);
        for (QWidget *w : {static_cast<QWidget *>(edit), static_cast<QWidget *>(memo),
                           static_cast<QWidget *>(grid), static_cast<QWidget *>(view), static_cast<QWidget *>(last)})
            layout->addWidget(w);
        form->resize(500, 500);
    }

    QWidget *control(Control c) const
    {
        switch (c) {
        case Control::Edit: return edit;
        case Control::Memo: return memo;
        case Control::Grid: return grid;
        case Control::View: return view;
        }
        // Reached only with a value outside the enum, since each listed control returns above.
        return nullptr;
    }
    QWidget *after(Control c) const
    {
        switch (c) {
        case Control::Edit: return memo;
        case Control::Memo: return grid;
        case Control::Grid: return view;
        case Control::View: return last;
        }
        return nullptr;
    }

    void show()
    {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Declared before form, so the window and the data controls inside it are destroyed while the
    // source still exists.
    widgets::DataSource source;
    // Owns the window and, through Qt parenting, all the controls that the plain pointers below
    // refer to.
    std::unique_ptr<QDialog> form;
    QWidget *body = nullptr;
    QLineEdit *edit = nullptr;
    QPlainTextEdit *memo = nullptr;
    widgets::DBGrid *grid = nullptr;
    widgets::GridTableView *view = nullptr;
    QLineEdit *last = nullptr;
};

class KeyTest : public basetest::DatabaseTest
{
protected:
    KeyTest()
    {
        rows.setDatabaseName(frame::databaseAlias());
        // One row with three columns is enough: the wrap from the last column to the first can be
        // seen without a second row.
        rows.setSql({QStringLiteral("SELECT 1 A, 2 B, 3 C FROM DUAL")});
        rows.open();
    }
    data::Query rows;
    basetest::Boxes boxes;
};

// A separate fixture keeps the parameter away from the Escape tests, which use KeyTest directly.
class EnterKey : public KeyTest, public ::testing::WithParamInterface<EnterCase>
{
};

} // namespace

TEST_P(EnterKey, MovesOnOrStaysAsTheWindowSays)
{
    const EnterCase c = GetParam();
    Window w(c.base, rows);
    w.show();
    // Starting on the last column separates the outcomes: NextColumn must wrap from 2 to 0, while
    // Stays must still find 2.
    w.grid->setSelectedColumn(2);
    QWidget *control = w.control(c.control);
    control->setFocus();
    // The case proves nothing unless the focus starts on the control itself.
    ASSERT_EQ(QApplication::focusWidget(), control);

    QTest::keyClick(control, Qt::Key_Return);
    // the grid may open its cell editor: the focus is still in the grid
    QWidget *focus = QApplication::focusWidget();
    const bool stayed = focus == control || control->isAncestorOf(focus);

    switch (c.effect) {
    case Effect::MovesOn:
        EXPECT_EQ(focus, w.after(c.control));
        // When Enter leaves the memo, it must not also be inserted there as a line break.
        EXPECT_EQ(w.memo->toPlainText(), QString());
        break;
    case Effect::NewLine:
        EXPECT_TRUE(stayed);
        EXPECT_EQ(w.memo->toPlainText(), QStringLiteral("\n"));
        break;
    case Effect::NextColumn:
        EXPECT_TRUE(stayed);
        EXPECT_EQ(w.grid->selectedColumn(), 0); // from the last column back to the first
        break;
    case Effect::Stays:
        EXPECT_TRUE(stayed);
        EXPECT_EQ(w.memo->toPlainText(), QString());
        EXPECT_EQ(w.grid->selectedColumn(), 2);
        break;
    }
    // The edit box must stay empty in every case, and no case may raise a message.
    EXPECT_TRUE(w.edit->text().isEmpty());
    EXPECT_TRUE(boxes.shown.empty());
}

// The single dialog and the editor differ only in the table view, which keeps Enter in the first
// and passes the focus on in the second.
INSTANTIATE_TEST_SUITE_P(
    Bases, EnterKey,
    ::testing::Values(
        // dialogs: multi-line boxes and grid views keep their Enter
        EnterCase{Base::Single, Control::Edit, Effect::MovesOn},
        EnterCase{Base::Single, Control::Memo, Effect::NewLine},
        EnterCase{Base::Single, Control::Grid, Effect::NextColumn},
        EnterCase{Base::Single, Control::View, Effect::Stays},
        // lists: without key preview the window sees no key of a control
        EnterCase{Base::ListPreviewOff, Control::Edit, Effect::Stays},
        EnterCase{Base::ListPreviewOff, Control::Grid, Effect::Stays},
        // lists with key preview: only the plain grid is special
        EnterCase{Base::ListPreviewOn, Control::Edit, Effect::MovesOn},
        EnterCase{Base::ListPreviewOn, Control::Memo, Effect::MovesOn},
        EnterCase{Base::ListPreviewOn, Control::Grid, Effect::NextColumn},
        EnterCase{Base::ListPreviewOn, Control::View, Effect::MovesOn},
        // editors: multi-line boxes keep their Enter, grid views do not
        EnterCase{Base::Editor, Control::Edit, Effect::MovesOn},
        EnterCase{Base::Editor, Control::Memo, Effect::NewLine},
        EnterCase{Base::Editor, Control::Grid, Effect::NextColumn},
        EnterCase{Base::Editor, Control::View, Effect::MovesOn}));

TEST_F(KeyTest, EscapeClosesADialogEvenFromAGridCellBeingEdited)
{
    Window w(Base::Single, rows);
    w.show();
    // The grid has to be writable, or edit() would open no cell editor.
    w.grid->setReadOnly(false);
    w.grid->setFocus();
    const QModelIndex cell = w.grid->model()->index(0, 1);
    w.grid->setCurrentIndex(cell);
    w.grid->edit(cell);
    QWidget *editor = QApplication::focusWidget();
    // Makes sure that the focus really is in a cell editor inside the grid; otherwise the key
    // would test the grid itself.
    ASSERT_NE(editor, w.grid);
    ASSERT_TRUE(w.grid->isAncestorOf(editor));

    // A cell editor normally takes Escape to end its own editing. Here one press, sent to the
    // editor, must close the whole dialog.
    QTest::keyClick(editor, Qt::Key_Escape);

    EXPECT_FALSE(w.form->isVisible());
}

TEST_F(KeyTest, EscapeHasNoBindingInAList)
{
    // Key preview is on, so the window does see the key, and staying open means that it has no
    // action for it.
    Window w(Base::ListPreviewOn, rows);
    w.show();
    w.edit->setFocus();
    QTest::keyClick(w.edit, Qt::Key_Escape);
    EXPECT_TRUE(w.form->isVisible());
}
