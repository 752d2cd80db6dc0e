/*
 * Checks the dialog that takes its input from parametrosPesquisa instead of Open arguments and
 * answers with an optional list of strings. Tests fill the parameters and the search box, queue
 * steps with whenShown, then call Open, which already searches as it shows. Two statements feed
 * it: one with an ATIVO column for the check-box filter, one with a SEL column for marking rows. A
 * cancelled Open gives nullopt and puts the parameters back to their defaults, so they must be set
 * again before another Open.
 */
#include "LookupFixture.h"

#include <QCheckBox>
#include <QLineEdit>

using lookup::F_PesquisaGlobal5Report;

namespace {

// Products of line 4 (offal) are the inactive ones.
const QString kActiveSql = QStringLiteral(
    "SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\", "
    "DECODE(P.SEQUENCIAL_LINHA, 4, 'INATIVO', 'EM LINHA') SITUACAO, "
    "DECODE(P.SEQUENCIAL_LINHA, 4, 0, 1) ATIVO FROM KORVA_VEN.PRODUTO P");

// SEL is a literal 0, so a rerun of the statement brings the rows back unmarked. The fixed order
// by code makes row positions predictable for the test that ticks by row.
const QString kMultiSql = QStringLiteral(
    "SELECT 0 SEL, P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\" FROM KORVA_VEN.PRODUTO P "
    "ORDER BY P.CODIGO_PRODUTO");

void setMulti()
{
    F_PesquisaGlobal5Report->parametrosPesquisa.Sql = kMultiSql;
    F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao = true;
    F_PesquisaGlobal5Report->parametrosPesquisa.DefaultField = 2; // "Descrição" once SEL is left out
}

// Reads the marks from the grid's model, one text per row shown: "1" for a marked row and "0" for
// an unmarked one.
QStringList marks()
{
    QStringList values;
    const widgets::DataSetModel *model = F_PesquisaGlobal5Report->DBGrid1()->dataModel();
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->value(row, QStringLiteral("SEL")).toString();
    return values;
}

} // namespace

TEST_F(LookupTest, ReportActiveFilterFollowsTheCheckBoxes)
{
    F_PesquisaGlobal5Report->parametrosPesquisa.Sql = kActiveSql;
    F_PesquisaGlobal5Report->Word_Search()->clear();
    const int all = scalar(QStringLiteral("select count(*) from korva_ven.produto"));
    const int inactive = scalar(QStringLiteral("select count(*) from korva_ven.produto where sequencial_linha = 4"));

    struct Step
    {
        int rows;
        QString lastLine;
        int redRows;
    };
    std::vector<Step> steps;
    bool panelShown = false;
    QStringList listed;
    const auto record = [&] {
        auto *d = F_PesquisaGlobal5Report;
        int red = 0;
        for (int row = 0; row < d->Query->recordCount(); ++row)
            red += d->rowTextColor(row) == QColor(Qt::red) ? 1 : 0;
        steps.push_back({d->Query->recordCount(), d->Query->sql().last(), red});
    };
    // Starting from active rows only, the clicks go through both, inactive only and neither. Their
    // order matters, since each one toggles a box from the state the previous click left.
    whenShown(F_PesquisaGlobal5Report, [&] {
        auto *d = F_PesquisaGlobal5Report;
        panelShown = d->pnlAtivo()->isVisible();
        for (int i = 0; i < d->ComboBox1()->count(); ++i)
            listed << d->ComboBox1()->itemText(i);
        record(); // the search made on showing: active rows only
        QTest::mouseClick(d->chkInativos(), Qt::LeftButton);
        record(); // both
        QTest::mouseClick(d->chkAtivos(), Qt::LeftButton);
        record(); // inactive only
        QTest::mouseClick(d->chkInativos(), Qt::LeftButton);
        record(); // neither: the message, the list as it was
    });
    EXPECT_EQ(F_PesquisaGlobal5Report->Open(), std::nullopt);

    EXPECT_TRUE(panelShown);
    EXPECT_FALSE(listed.contains(QStringLiteral("ATIVO")));
    // Stops here when the steps did not run to the end, because indexing the vector below would
    // then read past it.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].rows, all - inactive);
    EXPECT_EQ(steps[0].lastLine, QStringLiteral("AND ATIVO = 1"));
    EXPECT_EQ(steps[0].redRows, 0);
    EXPECT_EQ(steps[1].rows, all);
    EXPECT_EQ(steps[1].lastLine, QString());
    EXPECT_EQ(steps[1].redRows, inactive);
    EXPECT_EQ(steps[2].rows, inactive);
    EXPECT_EQ(steps[2].lastLine, QStringLiteral("AND ATIVO = 0"));
    EXPECT_EQ(steps[3].rows, inactive);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !")});
}

TEST_F(LookupTest, ReportTitleSortKeepsTheActiveFilter)
{
    F_PesquisaGlobal5Report->parametrosPesquisa.Sql = kActiveSql;
    F_PesquisaGlobal5Report->Word_Search()->clear();
    int rows = -1;
    QStringList codes;
    whenShown(F_PesquisaGlobal5Report, [&] {
        clickTitle(F_PesquisaGlobal5Report->DBGrid1(), QStringLiteral("Código"));
        rows = F_PesquisaGlobal5Report->Query->recordCount();
        codes = gridColumn(F_PesquisaGlobal5Report->DBGrid1(), QStringLiteral("Código"));
    });
    F_PesquisaGlobal5Report->Open();
    EXPECT_EQ(rows, scalar(QStringLiteral("select count(*) from korva_ven.produto where sequencial_linha <> 4")));
    QStringList sorted = codes;
    sorted.sort();
    EXPECT_EQ(codes, sorted);
}

TEST_F(LookupTest, ReportSearchLeavingOneRowReturnsAllItsColumns)
{
    setMulti();
    // The text is set before Open, so the search made on showing already narrows the list to one
    // row and Open returns without a click.
    F_PesquisaGlobal5Report->Word_Search()->setText(QStringLiteral("picanha"));
    whenShown(F_PesquisaGlobal5Report, [] {}); // closes it if the search did not
    const auto list = F_PesquisaGlobal5Report->Open();
    ASSERT_TRUE(list.has_value());
    // The whole row comes back here, the 0 of SEL included, whereas marked rows give one value
    // each.
    EXPECT_EQ(*list, (QStringList{QStringLiteral("0"), QStringLiteral("1003"),
                                  QStringLiteral("PICANHA BOVINA RESFRIADA CX 12KG")}));
}

TEST_F(LookupTest, ReportReturnsTheMarkedRowsAndANewSearchClearsTheMarks)
{
    setMulti();
    F_PesquisaGlobal5Report->Word_Search()->setText(QStringLiteral("suín"));
    F_PesquisaGlobal5Report->RadioMinuscula()->setChecked(true);
    QStringList afterAll, afterInvert, afterSearch;
    bool titleBlank = false;
    whenShown(F_PesquisaGlobal5Report, [&] {
        auto *d = F_PesquisaGlobal5Report;
        titleBlank = d->DBGrid1()->model()->headerData(d->checkBoxColumn(), Qt::Horizontal).toString().isEmpty();
        d->b_SelecionarTodos()->click();
        afterAll = marks();
        d->b_InverterSelecao()->click();
        afterInvert = marks();
        // Marks the rows again, so that the search below has marks to clear; after a single
        // inversion the zeros would prove nothing.
        d->b_InverterSelecao()->click();
        d->B_Localiza()->click();
        afterSearch = marks();
        // Tick the second and fourth rows in the check-box column, then confirm.
        for (int row : {1, 3}) {
            // visualRect is in viewport coordinates, hence the click goes to the viewport and not
            // to the grid itself.
            const QRect cell = d->DBGrid1()->visualRect(d->DBGrid1()->model()->index(row, d->checkBoxColumn()));
            QTest::mouseClick(d->DBGrid1()->viewport(), Qt::LeftButton, {}, cell.center());
        }
        d->B_OK()->click();
    });
    const auto list = F_PesquisaGlobal5Report->Open();
    EXPECT_TRUE(titleBlank);
    EXPECT_EQ(afterAll, QStringList(5, QStringLiteral("1")));
    EXPECT_EQ(afterInvert, QStringList(5, QStringLiteral("0")));
    EXPECT_EQ(afterSearch, QStringList(5, QStringLiteral("0")));
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, (QStringList{QStringLiteral("1009"), QStringLiteral("1011")}));
}

TEST_F(LookupTest, ReportCancelResetsTheParametersSoASecondOpenReturnsNothing)
{
    setMulti();
    // These three differ from the defaults 1, 3 and false, so the checks below can tell a reset
    // from values left alone.
    F_PesquisaGlobal5Report->parametrosPesquisa.ResultField = 2;
    F_PesquisaGlobal5Report->parametrosPesquisa.DefaultOperator = 1;
    F_PesquisaGlobal5Report->parametrosPesquisa.EscondeCheckAtivoInativo = true;
    F_PesquisaGlobal5Report->Word_Search()->clear();
    whenShown(F_PesquisaGlobal5Report, [] { QTest::keyClick(F_PesquisaGlobal5Report->DBGrid1(), Qt::Key_Escape); });
    EXPECT_EQ(F_PesquisaGlobal5Report->Open(), std::nullopt);

    const lookup::TParametrosPesquisa &p = F_PesquisaGlobal5Report->parametrosPesquisa;
    EXPECT_TRUE(p.Sql.isEmpty());
    EXPECT_EQ(p.ResultField, 1);
    EXPECT_EQ(p.DefaultField, 2);
    EXPECT_EQ(p.DefaultOperator, 3);
    EXPECT_TRUE(p.nomeCampoAtivo.isEmpty());
    EXPECT_FALSE(p.utilizaMultiplasSelecao);
    EXPECT_FALSE(p.EscondeCheckAtivoInativo);

    // With Sql emptied by the reset, Open returns without showing the dialog, so the queued step
    // does not run and no message or error appears.
    bool shown = false;
    whenShown(F_PesquisaGlobal5Report, [&] { shown = true; });
    EXPECT_EQ(F_PesquisaGlobal5Report->Open(), std::nullopt);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(errors.isEmpty());
}
