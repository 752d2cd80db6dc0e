#include "ItemFixture.h"

#include <widgets/DBDateEdit.h>
#include <widgets/DBMemo.h>

namespace {

// After each action on an order the list reads that order's row again and
// nothing else: the same rows, in the same order, the list still on it.
class ListRefresh : public ItemFixture
{
protected:
    // Runs an action and checks what the list read and shows afterwards.
    void expectOneRead(const char *action, const std::function<void()> &run, const char *situacao)
    {
        SCOPED_TRACE(action);
        const int rows = header().recordCount();
        StatementTrace trace;
        run();
        EXPECT_EQ(trace.listReads(), 1);
        EXPECT_EQ(field("ID_ORDEM_TRANSFERENCIA")->asInteger(), 3);
        EXPECT_EQ(field("SITUACAO")->asString(), QString::fromLatin1(situacao));
        EXPECT_EQ(header().recordCount(), rows);
    }
};

} // namespace

TEST_F(ListRefresh, EachActionReadsOnlyItsOrdersRowAgain)
{
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // pending, no items
        expectOneRead("item added", [&] {
            inItemDialog(e, e.btnAdicionaProduto(), [&](Dialog &d) {
                type(d.edtProduto(), QStringLiteral("1001"));
                type(d.edtQuantidade(), QStringLiteral("12"));
                d.B_Grava()->click();
            });
        }, "P");
        EXPECT_DOUBLE_EQ(field("VALOR_TOTAL")->asFloat(), 166.56); // the list's totals follow the items
        EXPECT_DOUBLE_EQ(field("PESO")->asFloat(), 12.0);

        expectOneRead("release", [&] {
            boxes.answers.push_back(QMessageBox::Yes);
            e.B_LiberarExpedicao()->click();
        }, "L");
        EXPECT_EQ(field("DESCRICAO_SITUACAO")->asString(), QStringLiteral("Liberado Expedição"));
        EXPECT_FALSE(field("TRANSF_SEQUENCIAL_PEDIDO")->isNull());
        expectOneRead("undo", [&] {
            boxes.answers.push_back(QMessageBox::Yes);
            e.B_LiberarExpedicao()->click();
        }, "P");
        EXPECT_TRUE(field("TRANSF_SEQUENCIAL_PEDIDO")->isNull());

        expectOneRead("header saved", [&] {
            e.edtObservacaoExpedicao()->setFocus();
            QApplication::processEvents();
            e.edtObservacaoExpedicao()->selectAll();
            QTest::keyClicks(e.edtObservacaoExpedicao(), QStringLiteral("DOCA 4"));
            e.B_Grava()->click();
        }, "P");
        EXPECT_EQ(field("OBSERVACAO_EXPEDICAO")->asString(), QStringLiteral("DOCA 4"));
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// A saved order whose shipping date the list's period leaves out is shown all
// the same: the period widens, as after a release.
TEST_F(ListRefresh, ASavedOrderOutsideThePeriodWidensIt)
{
    list->chkPeriodo()->setChecked(true);
    list->edtDataInicial()->setDate(QDate::currentDate().addDays(-5));
    list->edtDataFinal()->setDate(QDate::currentDate());
    list->B_Localiza()->click();
    const QDate later = QDate::currentDate().addDays(20);
    onOrder(1, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        field("DATA_EMBARQUE")->setValue(QDateTime(later, QTime(0, 0)));
        e.edtDataExpedicaoExit();
        e.B_Grava()->click();
    });
    EXPECT_EQ(list->edtDataFinal()->date(), later);
    EXPECT_EQ(field("ID_ORDEM_TRANSFERENCIA")->asInteger(), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}
