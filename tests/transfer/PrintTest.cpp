/*
 * Renders the order report and the list report to PDF, turns the file back into text with
 * pdftotext and looks for what the database, the grids and the filter say should be on paper.
 * printed() is the common path for both reports, and holdsWord() is used for numbers, which could
 * otherwise match inside longer ones. The shortcut test renders nothing itself: a preview hook
 * receives each report and records its title.
 */
#include "TransferFixture.h"

#include <transfer/OrderPrint.h>

#include <framework/TF_Relatorio_Default5.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/DataSetModel.h>
#include <widgets/GridBandedTableView.h>
#include <widgets/GridColumn.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using transfer::OrderPrint;

namespace {

class TransferPrint : public TransferFixture
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        attach();
        openList();
    }

    // The report written to a PDF file and read back as text, every run of
    // blanks and line ends made one space.
    QString printed(framework::TF_Relatorio_Default5 &report, const char *name)
    {
        report.logoLoader = [] { return QImage(); };
        const QString path = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".pdf"));
        if (!report.renderToPdf(path))
            return {};
        QProcess reader;
        // A file name can hold blanks and an apostrophe, as in "the list's period"; QProcess hands
        // the arguments over as a list with no shell, so the path needs no quoting.
        reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        reader.waitForFinished(30000);
        return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    }

    QTemporaryDir dir;
};

// The word must stand between blanks or at either end of the text: 15 is found in "Transferência
// 15" but not in 115 or 15,00. It is escaped because an amount may hold a dot, which the pattern
// would take for any character.
bool holdsWord(const QString &text, const QString &word)
{
    return text.contains(QRegularExpression(QStringLiteral("(^|\\s)") + QRegularExpression::escape(word)
                                            + QStringLiteral("(\\s|$)")));
}

} // namespace

TEST_F(TransferPrint, TheOrderPrintsItsHeaderItemsAndTotal)
{
    listEveryDate();
    onOrder(15, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        const QString text = printed(*OrderPrint::ordem(e), "ordem");
        ASSERT_FALSE(text.isEmpty());
        const QStringList products =
            db.scalar(QStringLiteral("select string_agg(p.descricao, '|') from korva_pcp.ordem_transferencia_item it"
                                     " join korva_ven.produto p on p.sequencial_produto = it.sequencial_produto"
                                     " where it.id_ordem_transferencia = 15"))
                .split(QLatin1Char('|'));
        // Splitting an empty answer gives one empty string, which every text contains; the count
        // keeps the loop from passing on that.
        ASSERT_EQ(products.size(), 2);
        for (const QString &product : products)
            EXPECT_TRUE(text.contains(product)) << product.toStdString() << " in " << text.toStdString();
        widgets::GridBandedTableView *grid = e.cxGridProdutoDBBandedTableView();
        // The total is taken from the grid's footer as shown, so the report has to agree with the
        // screen in its number format as well.
        const QString total = grid->footerText(grid->columnByField(QStringLiteral("VALOR_TOTAL")));
        EXPECT_TRUE(holdsWord(text, total)) << total.toStdString() << " in " << text.toStdString();
        for (const QString &shown : {QStringLiteral("Ordem de Transferência 15"), e.cmbDestino()->currentText(),
                                     QStringLiteral("Expedido"), QStringLiteral("Totais")})
            EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << " in " << text.toStdString();
    });
}

TEST_F(TransferPrint, TheListPrintsEveryListedOrderUnderItsFilter)
{
    struct Case
    {
        const char *name;
        std::function<void()> filter;
    };
    const Case cases[] = {
        {"the list's period", [] {}},
        {"every date, pending orders only", [this] {
             // Every checkbox of the list is cleared except the pending one; the rows follow only
             // once the search below runs.
             for (QCheckBox *box : list->findChildren<QCheckBox *>())
                 box->setChecked(box == list->chkPendente());
             list->B_Localiza()->click();
         }},
    };
    for (const Case &c : cases) {
        c.filter();
        const QList<int> ids = listedIds();
        ASSERT_FALSE(ids.isEmpty()) << c.name;
        const QString text = printed(*OrderPrint::listagem(*list), c.name);
        EXPECT_TRUE(text.contains(OrderPrint::filtro(*list).simplified())) << c.name << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Ordens listadas: %1").arg(ids.size()))) << c.name;
        widgets::DataSetModel *model = list->cxGridPrincipalDBTableView()->dataModel();
        const int column = model->columnOfField(QStringLiteral("ID_ORDEM_TRANSFERENCIA"));
        // The id is compared as the grid column shows it, not as a bare integer.
        for (int id : ids)
            EXPECT_TRUE(holdsWord(text, model->shownText(column, id))) << c.name << ": order " << id;
    }
    EXPECT_EQ(OrderPrint::filtro(*list).count(QLatin1Char(';')), 2);
}

TEST_F(TransferPrint, CtrlPPreviewsTheListAndTheOrder)
{
    QStringList titles;
    framework::TF_Relatorio_Default5::setPreviewHook([&](framework::TF_Relatorio_Default5 &report) {
        titles << report.title();
    });
    // The hook is static and holds a reference to titles. The guard is declared after titles, so
    // it is destroyed first and clears the hook while the list of titles still exists.
    const auto restore = qScopeGuard([] { framework::TF_Relatorio_Default5::setPreviewHook({}); });

    EXPECT_FALSE(list->B_Print()->isVisible());
    EXPECT_TRUE(list->B_Imprimir()->isVisible());
    QTest::keyClick(list->cxGridPrincipalDBTableView(), Qt::Key_P, Qt::ControlModifier);
    listEveryDate();
    onOrder(15, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        QTest::keyClick(e.cxGridProdutoDBBandedTableView(), Qt::Key_P, Qt::ControlModifier);
    });
    // The exact list also shows that each key press previewed one report, in this order.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Ordens de Transferência"), QStringLiteral("Ordem de Transferência 15")}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QStringLiteral(" | ")).toStdString();
}
