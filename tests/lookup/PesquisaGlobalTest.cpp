/*
 * Drives the product search dialog through its own widgets and checks what it shows, returns and
 * leaves in its query. A test sets up the query with prepare, hands whenShown a callback, then
 * calls Open; the callback runs while the dialog is up, types and clicks there, and stores what it
 * sees in local variables that are checked after Open returns. The dialog is reached through a
 * global pointer, so prepare has to set the statement, the search flag and the result column
 * before a test's first Open.
 */
#include "LookupFixture.h"

#include <data/Messages.h>

#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

using lookup::F_PesquisaGlobal;

namespace {

void prepare(bool wordSearch, const QString &extra = QString())
{
    // The three strings are the lines of one statement. The extra condition is glued to the end of
    // the where line, so it has to start with a space. The quoted aliases become the grid titles
    // that the ordering tests click.
    F_PesquisaGlobal->Query->setSql({QStringLiteral("select codigo_produto \"Código\", descricao \"Descrição\""),
                                     QStringLiteral("  from korva_ven.produto"),
                                     QStringLiteral(" where upper(descricao) like :WordSearch") + extra});
    F_PesquisaGlobal->WordSearch = wordSearch;
    // Columns count from 1: Open returns the product code here, and GetResults(2) gives the
    // description of the same row.
    F_PesquisaGlobal->ResultField = 1;
}

} // namespace

TEST_F(LookupTest, GlobalSearchesThroughItsParameterAndFillsResults)
{
    prepare(true);
    // Starting at -1 makes a callback that never ran fail the checks instead of passing as an
    // empty list.
    int rowsAtShow = -1, rowsAfterSearch = -1;
    bool focusInGrid = false;
    whenShown(F_PesquisaGlobal, [&] {
        rowsAtShow = F_PesquisaGlobal->Query->recordCount();
        // The blanks and the lower case are deliberate. The wanted description begins with
        // PICANHA, so a pattern that kept the leading blank would not match it, and the condition
        // compares with upper(descricao).
        F_PesquisaGlobal->Word_Search()->setText(QStringLiteral(" picanha "));
        QTest::keyClick(F_PesquisaGlobal->Word_Search(), Qt::Key_Return);
        rowsAfterSearch = F_PesquisaGlobal->Query->recordCount();
        // Has to be read between the two Return keys: the first one searches and moves the focus
        // to the grid, the second one accepts the row.
        focusInGrid = F_PesquisaGlobal->focusWidget() == F_PesquisaGlobal->DBGrid1();
        QTest::keyClick(F_PesquisaGlobal->DBGrid1(), Qt::Key_Return);
    });
    EXPECT_EQ(F_PesquisaGlobal->Open(), QVariant(QStringLiteral("1003")));
    EXPECT_EQ(rowsAtShow, 30);
    EXPECT_EQ(rowsAfterSearch, 1);
    EXPECT_TRUE(focusInGrid);
    EXPECT_EQ(F_PesquisaGlobal->GetResults(2), QVariant(QStringLiteral("PICANHA BOVINA RESFRIADA CX 12KG")));
    // GetResults has just answered although the query is closed by now, so the chosen values do
    // not depend on the open result set.
    EXPECT_FALSE(F_PesquisaGlobal->Query->isOpen());

    // Every opening starts with an empty search text; giving up keeps Results.
    QString textAtShow = QStringLiteral("?");
    bool escInPanelIgnored = false;
    whenShown(F_PesquisaGlobal, [&] {
        textAtShow = F_PesquisaGlobal->Word_Search()->text();
        QTest::keyClick(F_PesquisaGlobal->Word_Search(), Qt::Key_Escape);
        // Read between the two Escape keys, since only the one sent to the grid is expected to
        // give up the dialog.
        escInPanelIgnored = F_PesquisaGlobal->isVisible();
        QTest::keyClick(F_PesquisaGlobal->DBGrid1(), Qt::Key_Escape);
    });
    EXPECT_TRUE(F_PesquisaGlobal->Open().isNull());
    EXPECT_EQ(textAtShow, QString());
    EXPECT_TRUE(escInPanelIgnored);
    EXPECT_EQ(F_PesquisaGlobal->GetResults(1), QVariant(QStringLiteral("1003")));
}

TEST_F(LookupTest, GlobalSearchModesPlaceTheWildcards)
{
    struct Case
    {
        QRadioButton *mode;
        QString typed;
        // The pattern the dialog should build from the typed text: "cost" in the second mode
        // becomes COST%, which matches descriptions starting with COST.
        QString like;
    };
    const std::vector<Case> cases{
        {F_PesquisaGlobal->RadioButton1(), QStringLiteral("bovin"), QStringLiteral("%BOVIN%")},
        {F_PesquisaGlobal->RadioButton2(), QStringLiteral("cost"), QStringLiteral("COST%")},
        {F_PesquisaGlobal->RadioButton3(), QStringLiteral("10kg"), QStringLiteral("%10KG")},
    };
    prepare(true);
    for (const Case &c : cases) {
        int rows = -1;
        whenShown(F_PesquisaGlobal, [&] {
            c.mode->setChecked(true);
            F_PesquisaGlobal->Word_Search()->setText(c.typed);
            F_PesquisaGlobal->B_Pesquisa()->click();
            rows = F_PesquisaGlobal->Query->recordCount();
        });
        F_PesquisaGlobal->Open();
        // The expected count comes from the same table with the pattern written out, so the test
        // needs no fixed numbers. This statement compares descricao without upper, which relies on
        // the demo descriptions being in upper case.
        EXPECT_EQ(rows, scalar(QStringLiteral("select count(*) from korva_ven.produto where descricao like '") + c.like
                               + QLatin1Char('\'')))
            << c.like.toStdString();
    }
}

TEST_F(LookupTest, GlobalWithoutSearchHidesThePanelAndF3DoesNothing)
{
    // With a null parameter, like yields null and the where clause would drop every row; the added
    // condition lists all products in that case.
    prepare(false, QStringLiteral(" or :WordSearch is null"));
    bool panelHidden = false;
    int rows = -1;
    whenShown(F_PesquisaGlobal, [&] {
        panelHidden = !F_PesquisaGlobal->Panel1()->isVisible();
        // The first test finds one row for this word, so the 30 rows expected below show that F3
        // started no search even with a text in the field.
        F_PesquisaGlobal->Word_Search()->setText(QStringLiteral("PICANHA"));
        QTest::keyClick(F_PesquisaGlobal->DBGrid1(), Qt::Key_F3);
        rows = F_PesquisaGlobal->Query->recordCount();
        // Moves away from the first row before accepting, to show that a row can be picked without
        // a search.
        F_PesquisaGlobal->Query->setRecNo(5);
        QTest::keyClick(F_PesquisaGlobal->DBGrid1(), Qt::Key_Return);
    });
    EXPECT_FALSE(F_PesquisaGlobal->Open().isNull());
    EXPECT_TRUE(panelHidden);
    EXPECT_EQ(rows, 30);
}

TEST_F(LookupTest, GlobalTitleClickTogglesTheDirectionAndKeepsTheCondition)
{
    prepare(true);
    QString firstText, secondText;
    QStringList ascending, descending;
    whenShown(F_PesquisaGlobal, [&] {
        F_PesquisaGlobal->Word_Search()->setText(QStringLiteral("bovin"));
        F_PesquisaGlobal->B_Pesquisa()->click();
        clickTitle(F_PesquisaGlobal->DBGrid1(), QStringLiteral("Descrição"));
        // The statement and the rows are copied after each click, because the second click
        // replaces both.
        firstText = F_PesquisaGlobal->Query->sqlText();
        ascending = gridColumn(F_PesquisaGlobal->DBGrid1(), QStringLiteral("Descrição"));
        clickTitle(F_PesquisaGlobal->DBGrid1(), QStringLiteral("Descrição"));
        secondText = F_PesquisaGlobal->Query->sqlText();
        descending = gridColumn(F_PesquisaGlobal->DBGrid1(), QStringLiteral("Descrição"));
    });
    F_PesquisaGlobal->Open();
    EXPECT_TRUE(firstText.endsWith(QStringLiteral(" order by \"Descrição\" ASC /* ORDER ASC */"))) << firstText.toStdString();
    EXPECT_TRUE(firstText.contains(QStringLiteral(" where upper(descricao) like :WordSearch")));
    EXPECT_TRUE(secondText.endsWith(QStringLiteral(" order by \"Descrição\" DESC /* ORDER DESC */"))) << secondText.toStdString();
    // Sorting must keep the search condition and its bound text: losing either would change the
    // number of rows.
    EXPECT_EQ(ascending.size(), scalar(QStringLiteral("select count(*) from korva_ven.produto where descricao like '%BOVIN%'")));
    QStringList sorted = ascending;
    // This sort compares character codes while the server uses its collation, so the check holds
    // as long as both agree on these descriptions.
    sorted.sort();
    EXPECT_EQ(ascending, sorted);
    std::reverse(sorted.begin(), sorted.end());
    EXPECT_EQ(descending, sorted);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(LookupTest, GlobalRefusedOrderingShowsTheMessageAndKeepsThePreviousText)
{
    // No product has this description, so the list keeps its 30 rows, but the statement now
    // contains the words "order by" inside a literal, and that is what gets the new ordering
    // refused.
    prepare(true, QStringLiteral(" and descricao <> 'order by'"));
    const QStringList original = F_PesquisaGlobal->Query->sql();
    int rows = -1;
    QStringList textAfter;
    whenShown(F_PesquisaGlobal, [&] {
        clickTitle(F_PesquisaGlobal->DBGrid1(), QStringLiteral("Código"));
        textAfter = F_PesquisaGlobal->Query->sql();
        // A query left closed gives -1, so the check for 30 rows also proves that the old
        // statement was opened again.
        rows = F_PesquisaGlobal->Query->isOpen() ? F_PesquisaGlobal->Query->recordCount() : -1;
    });
    F_PesquisaGlobal->Open();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Erro no filtro!")});
    EXPECT_EQ(textAfter, original);
    EXPECT_EQ(rows, 30);
    // The dialog deals with the refusal in its own message; nothing may reach the general error
    // path as well.
    EXPECT_TRUE(errors.isEmpty());
}

// A connection lost while the new ordering runs is no refused ordering: no
// message of its own, and the error goes on to the offer to reconnect with
// the previous text kept.
TEST_F(LookupTest, GlobalOrderingOnALostConnectionGoesOnToTheReconnectOffer)
{
    prepare(true);
    const QStringList original = F_PesquisaGlobal->Query->sql();
    QStringList textAfter;
    whenShown(F_PesquisaGlobal, [&] {
        // Ends the server process of the connection just before the click, so the reordered
        // statement is the one that meets the loss.
        db.terminateBackend(PQbackendPID(db.connection()));
        clickTitle(F_PesquisaGlobal->DBGrid1(), QStringLiteral("Código"));
        textAfter = F_PesquisaGlobal->Query->sql();
    });
    F_PesquisaGlobal->Open();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(textAfter, original);
    // Stops the test here if the list is empty, because front() below needs an element.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front() == data::Messages::connectionLost()
                || errors.front() == data::Messages::connectionLostDuringOperation())
        << errors.front().toStdString();
}
