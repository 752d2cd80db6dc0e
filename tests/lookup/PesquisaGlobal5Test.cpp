/*
 * Covers the product lookup from the search box to the returned value: which searches close the
 * dialog at once, which keys and buttons confirm or give up, and how the statement and its sort
 * order change. Steps queued by whenShown run while Open blocks in its modal loop, so they are
 * queued first. A search with one match closes the dialog; otherwise it stays open, and steps that
 * end without confirming have it cancelled, which gives a null QVariant. The fixture builds new
 * dialogs for each test, but within a test the dialog keeps its search text from one opening to
 * the next.
 */
#include "LookupFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <stdexcept>

using lookup::F_PesquisaGlobal5;
using lookup::pgSingle;
using lookup::pgWordSearch;

namespace {

// The defaults suit productSql: column 2, the code, is returned, column 1, the description, is
// searched, and operator 3 is "Contendo" in this dialog. Columns count from 1.
QVariant openProducts(int resultField = 2, const QString &sql = productSql(), int defaultField = 1)
{
    return F_PesquisaGlobal5->Open(sql, resultField, defaultField, 3, pgWordSearch, QString());
}

// The key is handled before keyClick returns, so callers can read the new rows on the next line. A
// search that leaves one row closes the dialog here.
void search(const QString &text)
{
    F_PesquisaGlobal5->Word_Search()->setText(text);
    QTest::keyClick(F_PesquisaGlobal5->Word_Search(), Qt::Key_Return);
}

} // namespace

TEST_F(LookupTest, SearchMatchingOneRowReturnsItAtOnceWithTheValueBound)
{
    whenShown(F_PesquisaGlobal5, [] { search(QStringLiteral("picanha")); });
    EXPECT_EQ(openProducts(), QVariant(QStringLiteral("1003")));

    // The value travels as a parameter, never inside the text.
    const QString text = F_PesquisaGlobal5->Query->sqlText();
    EXPECT_TRUE(text.contains(QStringLiteral("WHERE Upper(\"Descrição\") LIKE :PESQUISA"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("PICANHA")));
    EXPECT_EQ(F_PesquisaGlobal5->Query->paramByName(QStringLiteral("PESQUISA")).value().toString(),
              QStringLiteral("%PICANHA%"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LookupTest, EnterWithTwoMatchesStaysInTheSearchBoxOnTheFirstRowThenTheGridConfirms)
{
    const int bovine = scalar(QStringLiteral("select count(*) from korva_ven.produto where descricao like '%BOVIN%'"));
    int rows = -1;
    int currentRow = 0;
    bool focusInSearchBox = false;
    QString second;
    whenShown(F_PesquisaGlobal5, [&] {
        F_PesquisaGlobal5->Query->last(); // the search puts the grid back on the first row
        search(QStringLiteral("bovin"));
        rows = F_PesquisaGlobal5->Query->recordCount();
        currentRow = F_PesquisaGlobal5->Query->recNo();
        focusInSearchBox = F_PesquisaGlobal5->focusWidget() == F_PesquisaGlobal5->Word_Search();
        second = gridColumn(F_PesquisaGlobal5->DBGrid1(), QStringLiteral("Código")).value(1);
        // Record numbers start at 1 while the list of grid values starts at 0, so value(1) above
        // and record 2 are the same row.
        F_PesquisaGlobal5->Query->setRecNo(2);
        QTest::keyClick(F_PesquisaGlobal5->DBGrid1(), Qt::Key_Return);
    });
    const QVariant chosen = openProducts();
    EXPECT_EQ(rows, bovine);
    EXPECT_EQ(currentRow, 1);
    EXPECT_TRUE(focusInSearchBox);
    EXPECT_FALSE(second.isEmpty());
    EXPECT_EQ(chosen.toString(), second);
}

TEST_F(LookupTest, GivingUpOrConfirmingAnEmptyGridReturnsNull)
{
    // Each way runs on a new opening of the same dialog. The first four give up; the last confirms
    // when no row matches, which must also give null.
    const std::vector<std::pair<const char *, std::function<void()>>> ways{
        {"Cancela", [] { F_PesquisaGlobal5->B_Cancela()->click(); }},
        {"Esc in the grid", [] { QTest::keyClick(F_PesquisaGlobal5->DBGrid1(), Qt::Key_Escape); }},
        {"Esc in the search box", [] { QTest::keyClick(F_PesquisaGlobal5->Word_Search(), Qt::Key_Escape); }},
        {"window closed", [] { F_PesquisaGlobal5->close(); }},
        {"OK on an empty grid", [] {
             search(QStringLiteral("NADA ASSIM"));
             F_PesquisaGlobal5->B_OK()->click();
         }},
    };
    for (const auto &[name, way] : ways) {
        bool closed = false;
        // The function is copied by an init-capture, since a C++17 lambda cannot capture a
        // structured binding directly.
        whenShown(F_PesquisaGlobal5, [&, w = way] {
            w();
            // Read inside the steps, because whenShown cancels a dialog that is still open
            // afterwards and would hide a way that failed to close it.
            closed = !F_PesquisaGlobal5->isVisible();
        });
        EXPECT_TRUE(openProducts().isNull()) << name;
        EXPECT_TRUE(closed) << name;
    }
}

TEST_F(LookupTest, TitleSortKeepsTheConditionAndANewSearchKeepsTheSort)
{
    QStringList afterSort, afterSecondSearch;
    whenShown(F_PesquisaGlobal5, [&] {
        search(QStringLiteral("SUÍN")); // capitals typed: matches the pork cuts
        clickTitle(F_PesquisaGlobal5->DBGrid1(), QStringLiteral("Descrição"));
        afterSort = gridColumn(F_PesquisaGlobal5->DBGrid1(), QStringLiteral("Descrição"));
        F_PesquisaGlobal5->RadioIdentico()->setChecked(true);
        search(QStringLiteral("RESFRIAD"));
        afterSecondSearch = gridColumn(F_PesquisaGlobal5->DBGrid1(), QStringLiteral("Descrição"));
    });
    // The statement arrives with its own descending order by code; the title click replaces it, as
    // the check on the end of the statement shows.
    EXPECT_TRUE(openProducts(2, productSql() + QStringLiteral(" ORDER BY P.CODIGO_PRODUTO DESC")).isNull());

    EXPECT_EQ(afterSort, (QStringList{QStringLiteral("BARRIGA SUÍNA RESFRIADA CX 16KG"),
                                      QStringLiteral("COSTELA SUÍNA RESFRIADA CX 15KG"),
                                      QStringLiteral("LOMBO SUÍNO RESFRIADO CX 12KG"),
                                      QStringLiteral("PALETA SUÍNA RESFRIADA CX 22KG"),
                                      QStringLiteral("PERNIL SUÍNO RESFRIADO CX 20KG")}));
    EXPECT_EQ(afterSecondSearch.size(),
              scalar(QStringLiteral("select count(*) from korva_ven.produto where descricao like '%RESFRIAD%'")));
    QStringList sorted = afterSecondSearch;
    sorted.sort();
    EXPECT_EQ(afterSecondSearch, sorted);
    EXPECT_TRUE(F_PesquisaGlobal5->Query->sql().endsWith(QStringLiteral("ORDER BY \"Descrição\"")));
}

TEST_F(LookupTest, RowIdIsHiddenAndNotSearchableYetReturned)
{
    const QString sql = QStringLiteral("SELECT P.SEQUENCIAL_PRODUTO ROWID, P.DESCRICAO \"Descrição\", "
                                       "P.CODIGO_PRODUTO \"Código\" FROM KORVA_VEN.PRODUTO P");
    QStringList columns;
    QString selected;
    bool hiddenAtFirst = false, hiddenAfterSort = false;
    whenShown(F_PesquisaGlobal5, [&] {
        for (int i = 0; i < F_PesquisaGlobal5->ComboBox1()->count(); ++i)
            columns << F_PesquisaGlobal5->ComboBox1()->itemText(i);
        selected = F_PesquisaGlobal5->ComboBox1()->currentText();
        hiddenAtFirst = !F_PesquisaGlobal5->DBGrid1()->isColumnVisible(0);
        clickTitle(F_PesquisaGlobal5->DBGrid1(), QStringLiteral("Código"));
        // Looked at again because sorting changes the statement, and a column hidden only at
        // opening could reappear with the new result.
        hiddenAfterSort = !F_PesquisaGlobal5->DBGrid1()->isColumnVisible(0);
        search(QStringLiteral("fraldinha"));
    });
    // Field numbers count the hidden column too: 1 is ROWID and 2 is "Descrição", though the
    // column list offered to the user starts with "Descrição".
    const QVariant rowId = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, QString());
    EXPECT_EQ(columns, (QStringList{QStringLiteral("Descrição"), QStringLiteral("Código")}));
    EXPECT_EQ(selected, QStringLiteral("Descrição"));
    EXPECT_TRUE(hiddenAtFirst);
    EXPECT_TRUE(hiddenAfterSort);
    EXPECT_EQ(rowId.toInt(), 4);
}

TEST_F(LookupTest, ContendoWithEmptyTextLetsEveryNonNullRowThrough)
{
    const QString sql = QStringLiteral("SELECT P.CODIGO_PRODUTO \"Código\", P.CONTA_CONTABIL \"Conta\" FROM KORVA_VEN.PRODUTO P");
    int rows = -1;
    whenShown(F_PesquisaGlobal5, [&] {
        // With no text only wildcards are left in the pattern. They match every non-null text, but
        // LIKE on a null is not true, so rows without a "Conta" drop out.
        search(QString());
        rows = F_PesquisaGlobal5->Query->recordCount();
    });
    F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, QString());
    EXPECT_EQ(rows, scalar(QStringLiteral("select count(*) from korva_ven.produto where conta_contabil is not null")));
    // Makes sure the demo data does hold null accounts; otherwise the count above would match
    // without proving the rule.
    EXPECT_LT(rows, scalar(QStringLiteral("select count(*) from korva_ven.produto")));
}

TEST_F(LookupTest, LetterCaseButtonsConvertOnlyPlainLetters)
{
    struct Case
    {
        const char *name;
        QRadioButton *button;
        QString typed;
        // Null where the text matches nothing: the dialog then stays open and whenShown cancels
        // it.
        QVariant expected;
    };
    const QVariant none;
    const QVariant figado(QStringLiteral("1020"));
    // Only a to z are converted in the typed text. In capitals mode fígado becomes FíGADO and
    // misses FÍGADO, while gado bov becomes GADO BOV and matches. In small-letters mode FÍGADO
    // becomes fÍgado and misses fígado.
    const std::vector<Case> cases{
        {"small accented letters in capitals mode", F_PesquisaGlobal5->RadioMaiuscula(), QStringLiteral("fígado"), none},
        {"accented capitals in capitals mode", F_PesquisaGlobal5->RadioMaiuscula(), QStringLiteral("FÍGADO"), figado},
        {"plain small letters in capitals mode", F_PesquisaGlobal5->RadioMaiuscula(), QStringLiteral("gado bov"), figado},
        {"accented capitals in small-letters mode", F_PesquisaGlobal5->RadioMinuscula(), QStringLiteral("FÍGADO"), none},
        {"plain capitals in small-letters mode", F_PesquisaGlobal5->RadioMinuscula(), QStringLiteral("GADO BOV"), figado},
        {"as typed, other case", F_PesquisaGlobal5->RadioIdentico(), QStringLiteral("fígado"), none},
        {"as typed, same case", F_PesquisaGlobal5->RadioIdentico(), QStringLiteral("FÍGADO"), figado},
    };
    for (const Case &c : cases) {
        whenShown(F_PesquisaGlobal5, [&] {
            c.button->setChecked(true);
            search(c.typed);
        });
        EXPECT_EQ(openProducts(), c.expected) << c.name;
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LookupTest, SingleQuoteInTheSearchTextFindsTheRowWithoutError)
{
    // The doubled quote is SQL escaping, so the stored text is D'ÁGUA. The search text needs no
    // doubling, as it is bound and not pasted into the statement. The row must exist before Open
    // runs the query.
    db.exec(QStringLiteral("insert into korva_ven.produto (sequencial_produto, codigo_produto, descricao) "
                           "values (31, '1031', 'PÃO D''ÁGUA PCT 1KG')"));
    whenShown(F_PesquisaGlobal5, [] {
        F_PesquisaGlobal5->RadioIdentico()->setChecked(true);
        search(QStringLiteral("D'ÁGUA"));
    });
    EXPECT_EQ(openProducts(), QVariant(QStringLiteral("1031")));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LookupTest, SecondOpeningShowsThePreviousSearchTextSelected)
{
    whenShown(F_PesquisaGlobal5, [] { search(QStringLiteral("BOVIN")); });
    openProducts();

    QString text, selection;
    bool focused = false;
    whenShown(F_PesquisaGlobal5, [&] {
        text = F_PesquisaGlobal5->Word_Search()->text();
        selection = F_PesquisaGlobal5->Word_Search()->selectedText();
        focused = F_PesquisaGlobal5->focusWidget() == F_PesquisaGlobal5->Word_Search();
    });
    openProducts();
    EXPECT_EQ(text, QStringLiteral("BOVIN"));
    EXPECT_EQ(selection, QStringLiteral("BOVIN"));
    EXPECT_TRUE(focused);
}

TEST_F(LookupTest, KeysOfTheProductLookup)
{
    // Enter in the column list confirms; F3 searches from anywhere; the
    // search button follows the text.
    bool buttonEnabledEmpty = true, buttonEnabledTyped = false;
    whenShown(F_PesquisaGlobal5, [&] {
        F_PesquisaGlobal5->Word_Search()->clear();
        buttonEnabledEmpty = F_PesquisaGlobal5->B_Localiza()->isEnabled();
        F_PesquisaGlobal5->Word_Search()->setText(QStringLiteral("MORTADELA"));
        buttonEnabledTyped = F_PesquisaGlobal5->B_Localiza()->isEnabled();
        // F3 is sent to the grid to show that the key works outside the search box; the single
        // match then closes the dialog.
        QTest::keyClick(F_PesquisaGlobal5->DBGrid1(), Qt::Key_F3);
    });
    EXPECT_EQ(openProducts(), QVariant(QStringLiteral("1016")));
    EXPECT_FALSE(buttonEnabledEmpty);
    EXPECT_TRUE(buttonEnabledTyped);

    whenShown(F_PesquisaGlobal5, [] {
        // The box still holds MORTADELA from the first opening, yet record 3 is 1003: opening
        // lists the products without applying the text left over.
        F_PesquisaGlobal5->Query->setRecNo(3);
        QTest::keyClick(F_PesquisaGlobal5->ComboBox1(), Qt::Key_Return);
    });
    EXPECT_EQ(openProducts(2, productSql() + QStringLiteral(" ORDER BY P.CODIGO_PRODUTO")),
              QVariant(QStringLiteral("1003")));
}

TEST_F(LookupTest, PickOnlyOpensWithoutSearchPanelAndF3DoesNothing)
{
    bool panelHidden = false, focusInGrid = false;
    int rowsAfterF3 = 0;
    whenShown(F_PesquisaGlobal5, [&] {
        panelHidden = !F_PesquisaGlobal5->Panel1()->isVisible() && !F_PesquisaGlobal5->B_Localiza()->isVisible();
        focusInGrid = F_PesquisaGlobal5->focusWidget() == F_PesquisaGlobal5->DBGrid1();
        // This text would cut the list to one row if F3 searched, so 30 rows afterwards show that
        // the key was ignored.
        F_PesquisaGlobal5->Word_Search()->setText(QStringLiteral("PICANHA"));
        QTest::keyClick(F_PesquisaGlobal5->DBGrid1(), Qt::Key_F3);
        rowsAfterF3 = F_PesquisaGlobal5->Query->recordCount();
        F_PesquisaGlobal5->Query->setRecNo(2);
        QTest::mouseDClick(F_PesquisaGlobal5->DBGrid1()->viewport(), Qt::LeftButton, {},
                           F_PesquisaGlobal5->DBGrid1()->visualRect(F_PesquisaGlobal5->DBGrid1()->model()->index(1, 0)).center());
    });
    // The order column is given with blanks around it and still sorts by code, so the second row
    // is 1002.
    const QVariant chosen = F_PesquisaGlobal5->Open(productSql(), 2, 1, 3, pgSingle, QStringLiteral(" Código "));
    EXPECT_TRUE(panelHidden);
    EXPECT_TRUE(focusInGrid);
    EXPECT_EQ(rowsAfterF3, 30);
    EXPECT_EQ(chosen, QVariant(QStringLiteral("1002"))); // ordered by the code given at opening
}

TEST_F(LookupTest, ServerRefusingASearchKeepsTheDialogOpenWithAnEmptyGrid)
{
    const QString sql = QStringLiteral("SELECT P.SEQUENCIAL_PRODUTO \"Seq\", P.DESCRICAO \"Descrição\" FROM KORVA_VEN.PRODUTO P");
    bool stillOpen = false, queryClosed = false;
    whenShown(F_PesquisaGlobal5, [&] {
        // Equality on the numeric "Seq" column makes the server convert abc to a number, which
        // fails.
        F_PesquisaGlobal5->ComboBox2()->setCurrentText(QStringLiteral("="));
        F_PesquisaGlobal5->RadioIdentico()->setChecked(true);
        search(QStringLiteral("abc")); // not a number
        stillOpen = F_PesquisaGlobal5->isVisible();
        queryClosed = !F_PesquisaGlobal5->Query->isOpen();
        F_PesquisaGlobal5->B_OK()->click();
    });
    EXPECT_TRUE(F_PesquisaGlobal5->Open(sql, 1, 1, 3, pgWordSearch, QString()).isNull());
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(queryClosed);
    // The failure reaches the routed handler once, and the override cursor must be gone even
    // though the search ended in an error.
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LookupTest, ResultFieldBeyondTheLastColumnIsAnError)
{
    whenShown(F_PesquisaGlobal5, [] { F_PesquisaGlobal5->B_OK()->click(); });
    // productSql has two columns, so 3 is out of range. The exception leaves Open itself, and the
    // query must still end up closed.
    EXPECT_THROW(openProducts(3), std::out_of_range);
    EXPECT_FALSE(F_PesquisaGlobal5->Query->isOpen());
}

// The same number selects a different entry in each dialog's operator list, so a caller moving
// from one to the other cannot keep the value.
TEST_F(LookupTest, DefaultOperatorThreeDiffersPerVariant)
{
    QString five, two;
    whenShown(F_PesquisaGlobal5, [&] { five = F_PesquisaGlobal5->ComboBox2()->currentText(); });
    openProducts();
    whenShown(lookup::F_PesquisaGlobal2, [&] { two = lookup::F_PesquisaGlobal2->ComboBox2()->currentText(); });
    lookup::F_PesquisaGlobal2->Open(productSql(), 2, 1, 3, pgWordSearch);
    EXPECT_EQ(five, QStringLiteral("Contendo"));
    EXPECT_EQ(two, QStringLiteral("Finalizado"));
}
