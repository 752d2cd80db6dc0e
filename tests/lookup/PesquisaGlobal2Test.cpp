/*
 * Drives a word-search dialog with key presses and checks the value Open returns, the rows found
 * and the statement that ran. Steps are queued with whenShown before Open is called, because Open
 * blocks in the modal loop where they run. The steps write to locals captured by reference, which
 * are checked once Open has returned.
 */
#include "LookupFixture.h"

#include <QComboBox>
#include <QLineEdit>

using lookup::F_PesquisaGlobal2;
using lookup::pgWordSearch;

TEST_F(LookupTest, Global2EnterAnywhereInTheSearchPanelSearchesAndTheGridConfirms)
{
    bool buttonEnabled = false, focusInGrid = false, stillOpen = false;
    int rows = -1;
    whenShown(F_PesquisaGlobal2, [&] {
        buttonEnabled = F_PesquisaGlobal2->B_Pesquisa()->isEnabled();
        F_PesquisaGlobal2->ComboBox2()->setCurrentText(QStringLiteral("Contendo"));
        F_PesquisaGlobal2->Word_Search()->setText(QStringLiteral("picanha"));
        QTest::keyClick(F_PesquisaGlobal2->ComboBox2(), Qt::Key_Return);
        rows = F_PesquisaGlobal2->Query->recordCount();
        stillOpen = F_PesquisaGlobal2->isVisible(); // one match is not confirmed by itself here
        focusInGrid = F_PesquisaGlobal2->focusWidget() == F_PesquisaGlobal2->DBGrid1();
        QTest::keyClick(F_PesquisaGlobal2->DBGrid1(), Qt::Key_Return);
    });
    // The 2 picks the second column of productSql, so the match gives its code, 1003, and not its
    // description.
    EXPECT_EQ(F_PesquisaGlobal2->Open(productSql(), 2, 1, 3, pgWordSearch), QVariant(QStringLiteral("1003")));
    EXPECT_TRUE(buttonEnabled);
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(focusInGrid);
    EXPECT_TRUE(F_PesquisaGlobal2->Query->sqlText().contains(QStringLiteral("LIKE :PESQUISA")));
}

TEST_F(LookupTest, Global2FinalizadoBindsTheLeadingWildcard)
{
    int rows = -1;
    whenShown(F_PesquisaGlobal2, [&] {
        // The outer blanks are dropped and the letters raised, so the bound value is %10KG, which
        // matches only descriptions ending in that text.
        F_PesquisaGlobal2->Word_Search()->setText(QStringLiteral("  10kg "));
        QTest::keyClick(F_PesquisaGlobal2->Word_Search(), Qt::Key_F3);
        rows = F_PesquisaGlobal2->Query->recordCount();
    });
    F_PesquisaGlobal2->Open(productSql(), 2, 1, 3, pgWordSearch); // operator 3 is "Finalizado" here
    EXPECT_EQ(F_PesquisaGlobal2->predicadoValor().toString(), QStringLiteral("%10KG"));
    EXPECT_EQ(rows, scalar(QStringLiteral("select count(*) from korva_ven.produto where descricao like '%10KG'")));
}
