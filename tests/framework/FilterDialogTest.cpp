/*
 * Checks how a small value dialog derived from TFilter5 treats Enter, Escape and its two buttons
 * while an edit box still holds text that its field may refuse. The fixture opens a query with no
 * rows, appends one blank row and binds two edit boxes to it, so what the dialog accepts can be
 * read back from that row. Each test builds the dialog and passes its key presses to run(), which
 * performs them inside the modal loop and returns the dialog's result. The message boxes raised
 * meanwhile are recorded and tell a silent refusal from a reported one.
 */
#include <frame/DatabaseAlias.h>
#include <framework/TFilter5.h>

#include <widgets/DBEdit.h>
#include <widgets/DataSource.h>
#include <widgets/ErrorRouting.h>
#include <widgets/MessageService.h>
#include <widgets/SpeedButton.h>

#include <data/Database.h>
#include <data/Field.h>
#include <data/Query.h>

#include <MessageBoxes.h>
#include <TestDatabase.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A small dialog of the kind the screens derive: two values and OK / Cancel.
class AskValues : public framework::TFilter5
{
public:
    explicit AskValues(widgets::DataSource *source)
    {
        auto *column = new QVBoxLayout(Body());
        // The edit boxes are created in the order in which Enter has to visit them: CODIGO first,
        // then NOME.
        edtCodigo = new widgets::DBEdit(Body());
        edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
        edtCodigo->setDataSource(source);
        edtCodigo->setDataField(QStringLiteral("CODIGO"));
        edtNome = new widgets::DBEdit(Body());
        edtNome->setObjectName(QStringLiteral("edtNome"));
        edtNome->setDataSource(source);
        edtNome->setDataField(QStringLiteral("NOME"));
        column->addWidget(edtCodigo);
        column->addWidget(edtNome);
    }
    widgets::DBEdit *edtCodigo;
    widgets::DBEdit *edtNome;
};

class FilterDialogTest : public ::testing::Test
{
protected:
    // The connection is attached under the alias before the query is opened by that name, and the
    // data source is linked last, when the blank row already exists.
    FilterDialogTest()
    {
        database.setAlias(frame::databaseAlias());
        database.attach(db.connection());
        values.setDatabaseName(frame::databaseAlias());
        // The condition 1 = 0 returns no row but still types the columns. CODIGO is an integer,
        // which is what makes letters a refused value.
        values.setSql({QStringLiteral("SELECT CAST(NULL AS INTEGER) CODIGO, CAST(NULL AS VARCHAR(20)) NOME FROM DUAL WHERE 1 = 0")});
        values.open();
        values.append();
        source.setDataSet(&values);
    }

    // Runs the dialog modally with the steps; returns its result.
    int run(AskValues &dialog, const std::function<void()> &steps)
    {
        // Queued before exec(), so the steps run once the modal loop turns. Capturing by reference
        // is sound because exec() does not return before the dialog ends.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.activateWindow();
            QApplication::setActiveWindow(&dialog);
            steps();
            // Steps that leave the dialog open would block exec() for good. The value -1 differs
            // from both Accepted and Rejected, so the result check fails instead.
            if (dialog.isVisible())
                dialog.done(-1);
        });
        return dialog.exec();
    }

    // Members are destroyed in reverse order, so the data source and the query go before the
    // database and its connection.
    testsupport::TestDatabase db;
    data::Database database;
    data::Query values;
    widgets::DataSource source;
    testsupport::MessageBoxes boxes;
};

} // namespace

TEST_F(FilterDialogTest, EnterMovesOnAndARefusedValueKeepsTheFocusSilently)
{
    AskValues dialog(&source);
    EXPECT_EQ(dialog.SpeedButton2()->caption(), QStringLiteral("&OK"));
    EXPECT_EQ(dialog.SpeedButton1()->caption(), QStringLiteral("&Cancela"));
    const int result = run(dialog, [&] {
        dialog.edtCodigo->setFocus();
        QTest::keyClicks(dialog.edtCodigo, QStringLiteral("abc"));
        QTest::keyClick(dialog.edtCodigo, Qt::Key_Return);
        // "abc" is no integer, so Enter neither moves the focus nor shows a message.
        EXPECT_EQ(QApplication::focusWidget(), dialog.edtCodigo);
        EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QStringLiteral("; ")).toStdString();

        // Selecting all makes "12" replace the refused text instead of being added to it.
        dialog.edtCodigo->selectAll();
        QTest::keyClicks(dialog.edtCodigo, QStringLiteral("12"));
        QTest::keyClick(dialog.edtCodigo, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), dialog.edtNome);
        EXPECT_EQ(values.fieldByName(QStringLiteral("CODIGO"))->asInteger(), 12);

        // Escape has no binding; OK writes the pending text first
        QTest::keyClick(dialog.edtNome, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClicks(dialog.edtNome, QStringLiteral("ALFA"));
        dialog.SpeedButton2()->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(values.fieldByName(QStringLiteral("NOME"))->asString(), QStringLiteral("ALFA"));
}

// Both buttons first take the focus from the control being edited, so a value
// its field refuses keeps the dialog open (the refusal reaches the error
// handler) until it is corrected.
TEST_F(FilterDialogTest, ButtonsEndTheDialogOnlyAfterThePendingValueIsTaken)
{
    AskValues dialog(&source);
    const int result = run(dialog, [&] {
        dialog.edtCodigo->setFocus();
        QTest::keyClicks(dialog.edtCodigo, QStringLiteral("x1"));
        dialog.SpeedButton2()->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.SpeedButton1()->click();
        EXPECT_TRUE(dialog.isVisible());
        // One message for each refused click, OK and Cancel alike, makes two.
        EXPECT_EQ(boxes.shown.size(), 2u);
        dialog.edtCodigo->selectAll();
        QTest::keyClicks(dialog.edtCodigo, QStringLiteral("7"));
        dialog.SpeedButton1()->click();
    });
    // Cancel also writes the pending 7 into the row before it closes, so a caller has to go by the
    // dialog's result and not by whether the value changed.
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(values.fieldByName(QStringLiteral("CODIGO"))->asInteger(), 7);
}
