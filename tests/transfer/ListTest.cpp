/*
 * Drives the transfer list window through its own controls and compares what it lists with what
 * the database holds. The expected ids come from an SQL condition given to idsWhere, the actual
 * ones from listedIds. Each test attaches to the database before it opens the list. Replies to
 * message boxes are queued in boxes.answers before the click that raises the box, and the boxes
 * that appeared are read from boxes.shown afterwards. Work inside a modal dialog is handed to
 * whileModal or onOrder as a callback, because the action that opens the dialog doesn't return
 * until it closes.
 */
#include "TransferFixture.h"

#include <core/Texts.h>
#include <transfer/Texts.h>

#include <framework/TF_FiltroGlobal2.h>

#include <widgets/CellStyle.h>
#include <widgets/DBDateEdit.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/DataControl.h>
#include <widgets/DataSetModel.h>
#include <widgets/GridBandedTableView.h>
#include <widgets/GridColumn.h>
#include <widgets/GridTableView.h>
#include <widgets/SpeedButton.h>

#include <QCheckBox>
#include <QLabel>
#include <QDate>
#include <QHeaderView>
#include <QTest>

#include <functional>

using transfer::Texts;
using TransferList = TransferFixture;

namespace {

// An order belongs to a company at either end, as origin or as destination. The parentheses keep
// the two halves together when a test joins another condition with "and".
const QString kCompany1 = QStringLiteral("(codigo_empresa = 1 or codigo_empresa_destino = 1)");

} // namespace

// The opening state needs no search: company, period and rows must be right as soon as the list is
// open.
TEST_F(TransferList, OpensOnTheLastThirtyDaysOfTheSessionCompany)
{
    attach();
    auto &l = openList();

    EXPECT_EQ(l.cmbEmpresa()->keyValue().toInt(), 1);
    EXPECT_TRUE(l.cmbEmpresa()->currentText().startsWith(QStringLiteral("( 01) ")));
    EXPECT_TRUE(l.chkPeriodo()->isChecked());
    EXPECT_FALSE(l.edtDataInicial()->isReadOnly());
    EXPECT_EQ(l.edtDataFinal()->date(), QDate::currentDate());
    EXPECT_EQ(l.edtDataInicial()->date(), QDate::currentDate().addDays(-30));

    // SQL's between includes both ends, so orders of today and of the day exactly 30 days back are
    // expected. The lists are compared element by element, which makes the order of the rows part
    // of the check.
    const QList<int> expected =
        idsWhere(kCompany1 + QStringLiteral(" and data_embarque between current_date - 30 and current_date"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(listedIds(), expected);
    // Pending, released, shipped, in transit, closed and received orders lie
    // in the period; each is listed with its situation text.
    QSet<QString> situations;
    // Record numbers start at 1, and moving to a record is what makes fieldByName read that row.
    for (int row = 1; row <= l.MainTable.recordCount(); ++row) {
        l.MainTable.setRecNo(row);
        situations << l.MainTable.fieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->asString();
    }
    // The SQL condition above doesn't limit the situation, so a cancelled order dated within the
    // period would break this set. The demo data has to keep at least one order of each of these
    // six situations inside the thirty days.
    EXPECT_EQ(situations, (QSet<QString>{QStringLiteral("Pendente"), QStringLiteral("Liberado Expedição"),
                                         QStringLiteral("Expedido"), QStringLiteral("Em Trânsito"),
                                         QStringLiteral("Fechado"), QStringLiteral("Recepcionado")}));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(TransferList, ShowsTotalsInTheirFormats)
{
    attach();
    auto &l = openList();
    ASSERT_TRUE(moveToOrder(2)); // 29.96 kg of a 10 kg product and 7 units of a product without weight

    widgets::GridTableView *grid = l.cxGridPrincipalDBTableView();
    // Records count from 1 and model rows from 0.
    const int row = l.MainTable.recNo() - 1;
    auto shown = [&](const char *field) {
        return grid->dataModel()->displayText(row, grid->columnByField(QString::fromLatin1(field))->index());
    };
    // Boxes: 29.96 / 10 = 2.996, which rounds to 3, and 7 units make 10. Weight: 29.96 plus 7
    // units at 1 kg each, the value used for a product without weight, gives 36.96, shown with
    // three decimals and a decimal comma.
    EXPECT_EQ(shown("QTDE_CAIXAS"), QStringLiteral("10"));
    EXPECT_EQ(shown("PESO"), QStringLiteral("36,960"));
    EXPECT_EQ(l.MainTable.fieldByName(QStringLiteral("VALOR_TOTAL"))->displayFormat(), QStringLiteral("###,###,##0.00"));
    EXPECT_EQ(grid->column(0)->caption(), QStringLiteral("Situação"));
    // The column is hidden but still part of the grid, so its value remains available to code that
    // looks it up by field.
    EXPECT_FALSE(grid->columnByField(QStringLiteral("SITUACAO"))->isVisible());
}

// The list's value of an order is the total the editor's footer shows, also
// for items priced by weight.
TEST_F(TransferList, TheValueOfAnOrderIsTheEditorsTotal)
{
    attach();
    openList();
    // The chosen orders need not fall within the thirty days the list opens on, and moveToOrder
    // can only reach a listed order.
    listEveryDate();
    for (int order : {1, 2, 15}) {
        SCOPED_TRACE(order);
        ASSERT_TRUE(moveToOrder(order));
        const double listed = header().fieldByName(QStringLiteral("VALOR_TOTAL"))->asFloat();
        // The callback is registered before the click on B_Altera, which blocks while the editor
        // is open. The listed value is read beforehand, so the comparison is with what the list
        // showed before the editor opened.
        whileModal([&](QWidget *) {
            widgets::GridBandedTableView *grid = editor().cxGridProdutoDBBandedTableView();
            EXPECT_NEAR(grid->footerValue(grid->columnByField(QStringLiteral("VALOR_TOTAL"))).toDouble(), listed, 0.001);
            // Two zeros would agree without proving anything, so the total has to be positive.
            EXPECT_GT(listed, 0);
        });
        list->B_Altera()->click();
        // If the editor didn't open, the callback's checks would never run and the loop would pass
        // unnoticed.
        ASSERT_TRUE(modalRan);
    }
}

// Codes below 100 are padded to the width of three digits, as in "( 01)", while 120 fills the
// space as "(120)". The same text is expected in the list's company box and in the editor's
// destination box.
TEST_F(TransferList, ACompanyCodeOfThreeDigitsIsShownWhole)
{
    attach();
    auto &l = openList();
    QStringList offered;
    for (int i = 0; i < l.cmbEmpresa()->count(); ++i)
        offered << l.cmbEmpresa()->itemText(i);
    EXPECT_TRUE(offered.contains(QStringLiteral("(120) SERRA AZUL LOJA DE FÁBRICA LTDA"))) << offered.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(offered.filter(QStringLiteral("( 01) ")).size() == 1);
    EXPECT_TRUE(offered.filter(QStringLiteral("#")).isEmpty());
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // from 1: 120 is a destination
        QStringList destinations;
        for (int i = 0; i < e.cmbDestino()->count(); ++i)
            destinations << e.cmbDestino()->itemText(i);
        EXPECT_TRUE(destinations.contains(QStringLiteral("(120) SERRA AZUL LOJA DE FÁBRICA LTDA")));
    });
}

TEST_F(TransferList, FiltersByPeriodAndSituation)
{
    attach();
    auto &l = openList();
    const QDate twoDaysAgo = QDate::currentDate().addDays(-2);

    // Each case changes the controls from a common starting state, and its condition describes in
    // SQL the orders that should remain.
    struct Case
    {
        const char *name;
        std::function<void()> set;
        QString condition; // empty: nothing listed
    };
    const Case cases[] = {
        {"equal dates list that day",
         [&] {
             l.edtDataInicial()->setDate(twoDaysAgo);
             l.edtDataFinal()->setDate(twoDaysAgo);
         },
         kCompany1 + QStringLiteral(" and data_embarque = current_date - 2")},
        {"without the period every date is listed", [&] { l.chkPeriodo()->setChecked(false); }, kCompany1},
        {"only the cancelled box",
         [&] {
             l.chkPeriodo()->setChecked(false);
             // The cancelled box is missing from this loop on purpose: the reset has ticked it,
             // and it must stay the only one ticked.
             for (QCheckBox *box : {l.chkPendente(), l.chkLiberadoExpedicao(), l.chkExpedido(), l.chkEmTransito(),
                                    l.chkRecepcionado(), l.chkFechado()})
                 box->setChecked(false);
         },
         kCompany1 + QStringLiteral(" and situacao = 'C'")},
        {"no situation box lists nothing",
         [&] {
             l.chkPeriodo()->setChecked(false);
             for (QCheckBox *box : {l.chkPendente(), l.chkLiberadoExpedicao(), l.chkExpedido(), l.chkEmTransito(),
                                    l.chkRecepcionado(), l.chkFechado(), l.chkCancelado()})
                 box->setChecked(false);
         },
         QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The period box has to be ticked before the dates are set, because a case that unticks it
        // leaves both dates empty and read-only. Resetting everything here keeps one case from
        // affecting the next.
        l.chkPeriodo()->setChecked(true);
        l.edtDataInicial()->setDate(QDate::currentDate().addDays(-30));
        l.edtDataFinal()->setDate(QDate::currentDate());
        // This ticks the cancelled box too, which is why the case without a period expects all
        // orders of the company, whatever their situation.
        for (QCheckBox *box : l.pnlFiltro()->findChildren<QCheckBox *>())
            box->setChecked(true);
        c.set();
        l.B_Localiza()->click();
        // An empty condition stands for an empty result and is not passed on as SQL.
        const QList<int> expected = c.condition.isEmpty() ? QList<int>() : idsWhere(c.condition);
        EXPECT_EQ(listedIds(), expected);
        if (!c.condition.isEmpty()) {
            // Had the demo data no matching order, the comparison above would hold for two empty
            // lists.
            EXPECT_FALSE(expected.isEmpty());
        }
    }
    // Finding no orders is not reported to the user: even the case that lists nothing raises no
    // message box.
    EXPECT_TRUE(boxes.shown.empty());
}

// The period box controls three things on both date fields: their contents, whether they can be
// edited, and the background colour that shows it.
TEST_F(TransferList, ThePeriodBoxClearsAndLocksTheDates)
{
    attach();
    auto &l = openList();

    l.chkPeriodo()->setChecked(false);
    for (widgets::DBDateEdit *date : {l.edtDataInicial(), l.edtDataFinal()}) {
        EXPECT_TRUE(date->isEmpty());
        EXPECT_TRUE(date->isReadOnly());
        EXPECT_EQ(date->backgroundColor(), widgets::DataControl::buttonFaceColor());
    }
    // Ticking the box again unlocks the fields but doesn't bring the old dates back, so code that
    // turns the period on must set both dates itself.
    l.chkPeriodo()->setChecked(true);
    for (widgets::DBDateEdit *date : {l.edtDataInicial(), l.edtDataFinal()}) {
        EXPECT_TRUE(date->isEmpty());
        EXPECT_FALSE(date->isReadOnly());
        EXPECT_EQ(date->backgroundColor(), widgets::DataControl::windowColor());
    }
}

TEST_F(TransferList, RefusesAnIncompletePeriodAndKeepsTheList)
{
    attach();
    auto &l = openList();
    // Taken before any change, this is the result that must survive all the refused searches.
    const QList<int> before = listedIds();
    const QDate today = QDate::currentDate();

    struct Case
    {
        QDate initial, final;
        QString message;
    };
    // A null QDate empties the field. The third case puts the end one day before the start, the
    // smallest invalid period, since equal dates are accepted as a single day.
    const Case cases[] = {
        {QDate(), today, core::Texts::informeDataInicial()},
        {today, QDate(), core::Texts::informeDataFinal()},
        {today, today.addDays(-1), core::Texts::periodoInvalido()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Clearing the record for each case lets the size check below count only the box raised by
        // this search.
        boxes.shown.clear();
        l.edtDataInicial()->setDate(c.initial);
        l.edtDataFinal()->setDate(c.final);
        l.chkPendente()->setChecked(false); // would change the list if it ran
        l.B_Localiza()->click();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown.front().kind, Kind::Warning);
        EXPECT_EQ(boxes.shown.front().text, c.message);
        EXPECT_EQ(listedIds(), before);
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(TransferList, DeletesOnlyPendingOrdersAndOnlyWhenConfirmed)
{
    attach();
    auto &l = openList();

    struct Case
    {
        int order;
        QMessageBox::StandardButton answer;
        bool asked, deleted;
    };
    // The order of the cases matters. Order 3 is first kept by answering No and then deleted by
    // answering Yes; the other way round, it would no longer be there to select.
    const Case cases[] = {
        {11, QMessageBox::Yes, false, false}, // released: refused with the warning
        {3, QMessageBox::No, true, false},
        {3, QMessageBox::Yes, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order);
        boxes.shown.clear();
        // Assigning replaces whatever is left in the queue. The refused deletion of order 11 asks
        // nothing, so its unused Yes must not answer the question of the next case.
        boxes.answers = {c.answer};
        ASSERT_TRUE(moveToOrder(c.order));
        l.B_Exclui()->click();
        ASSERT_EQ(boxes.shown.size(), 1u);
        if (c.asked) {
            EXPECT_EQ(boxes.shown.front().kind, Kind::Question);
            EXPECT_EQ(boxes.shown.front().text, editor().IDS_0());
        } else {
            EXPECT_EQ(boxes.shown.front().kind, Kind::Warning);
            EXPECT_EQ(boxes.shown.front().text, Texts::somenteExcluiPendente());
        }
        // The result is checked in the stored table and in the list, so a row that vanished from
        // only one of them is noticed.
        const QString stored = QStringLiteral("id_ordem_transferencia = %1").arg(c.order);
        EXPECT_EQ(idsWhere(stored).isEmpty(), c.deleted);
        EXPECT_EQ(listedIds().contains(c.order), !c.deleted);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(TransferList, CancelFollowsTheSituationOfTheRow)
{
    attach();
    auto &l = openList();
    // The orders used below are picked for their situation, not their date, so the period must not
    // hide them.
    listEveryDate();

    // Only the current row changes between the checks. From the second move on, the expected state
    // is the opposite of the one before, so a button that failed to follow the selection would be
    // caught.
    ASSERT_TRUE(moveToOrder(31)); // cancelled
    EXPECT_FALSE(l.B_Cancelar()->isEnabled());
    ASSERT_TRUE(moveToOrder(30)); // received
    EXPECT_TRUE(l.B_Cancelar()->isEnabled());
    ASSERT_TRUE(moveToOrder(34));
    EXPECT_FALSE(l.B_Cancelar()->isEnabled());
    ASSERT_TRUE(moveToOrder(1));
    EXPECT_TRUE(l.B_Cancelar()->isEnabled());
}

TEST_F(TransferList, ColoursRowsBySituationAndTheSelectedRowWhiteOnBlue)
{
    attach();
    auto &l = openList();
    listEveryDate();
    widgets::GridTableView *grid = l.cxGridPrincipalDBTableView();
    const widgets::GridStyle &style = grid->gridStyle();

    // One text colour for each situation code; the loop below needs an unselected row of every
    // code among the listed orders.
    const std::pair<const char *, QColor> colours[] = {
        {"P", Qt::black},           {"L", QColor(0, 128, 128)}, {"E", QColor(0, 128, 0)},
        {"T", QColor(128, 0, 128)}, {"F", QColor(0, 0, 255)},   {"C", QColor(255, 0, 0)},
        {"R", QColor(255, 0, 255)},
    };
    ASSERT_TRUE(moveToOrder(1));
    // The selected row is left out of the search below, because its highlight replaces the
    // situation's colour.
    const int selected = l.MainTable.recNo() - 1;
    for (const auto &[code, colour] : colours) {
        SCOPED_TRACE(code);
        int row = -1;
        // The loop stops at the first match, as row is no longer negative then.
        for (int r = 0; r < grid->dataModel()->rowCount() && row < 0; ++r)
            if (r != selected && grid->dataModel()->value(r, QStringLiteral("SITUACAO")).toString() == QLatin1String(code))
                row = r;
        ASSERT_GE(row, 0);
        for (int column : {0, 5, 11}) {
            const widgets::CellStyle cell = grid->cellStyle(row, column);
            EXPECT_EQ(cell.textColor, colour);
            // The situation changes only the text; the background keeps following the alternation
            // of the rows.
            EXPECT_EQ(cell.backgroundColor, style.rowBackground(row));
        }
        EXPECT_EQ(l.corSituacao(QString::fromLatin1(code)), colour);
    }
    // The highlight is checked at the first column and at a far one, since it must cover the row
    // and not just one cell.
    for (int column : {0, 11}) {
        const widgets::CellStyle cell = grid->cellStyle(selected, column);
        EXPECT_EQ(cell.textColor, QColor(Qt::white));
        EXPECT_EQ(cell.backgroundColor, QColor(10, 36, 106));
    }
    // Alternating rows: white, then RGB(241,240,237).
    EXPECT_EQ(style.rowBackground(0), QColor(Qt::white));
    EXPECT_EQ(style.rowBackground(1), QColor(241, 240, 237));
}

TEST_F(TransferList, TheSessionStandsOnACompanyTheUserMayUse)
{
    // This user may work with companies 2 and 3: company 5, asked of the
    // server or written into the session's setting, is not taken.
    PGconn *session = db.connectAs(QStringLiteral("ot_filial"));
    // Both attempts go through the same connection that attach receives next, because a session
    // setting exists only within its own connection. PQclear frees each result, whose outcome is
    // not looked at: what counts is the company the list ends up on.
    PQclear(PQexec(session, "select korva.pkg_korva__set_empresa(5)"));
    PQclear(PQexec(session, "set korva.empresa = '5'"));
    attach(session);
    auto &l = openList();

    EXPECT_EQ(l.cmbEmpresa()->count(), 2);
    // The list falls back to company 2, one of the two this user may use, and neither attempt to
    // set 5 shows up in the box or in the rows.
    EXPECT_EQ(l.cmbEmpresa()->keyValue().toInt(), 2);
    listEveryDate();
    EXPECT_EQ(listedIds(), idsWhere(QStringLiteral("(codigo_empresa = 2 or codigo_empresa_destino = 2)")));
    EXPECT_FALSE(listedIds().isEmpty());
}

// The buttons the list doesn't use must be both hidden and disabled, while those it uses stay
// enabled.
TEST_F(TransferList, TheToolbarOffersCancelInsteadOfFilterAndPrint)
{
    attach();
    auto &l = openList();

    EXPECT_FALSE(l.B_Pesquisa_Principal()->isVisible());
    EXPECT_FALSE(l.B_Pesquisa_Principal()->isEnabled());
    for (widgets::SpeedButton *hidden : {l.B_Filtro(), l.B_Print()}) {
        EXPECT_FALSE(hidden->isVisible());
        EXPECT_FALSE(hidden->isEnabled());
    }
    EXPECT_TRUE(l.B_Cancelar()->isVisible());
    // The ampersand is not displayed as such; it makes C the button's keyboard mnemonic.
    EXPECT_EQ(l.B_Cancelar()->text(), QStringLiteral("&Cancelar"));
    EXPECT_EQ(l.B_Cancelar()->toolTip(), QStringLiteral("Cancelar Ordem de Transferência"));
    // A larger x places the button to the right of B_Sair.
    EXPECT_GT(l.B_Cancelar()->x(), l.B_Sair()->x());
    for (widgets::SpeedButton *used : {l.B_Novo(), l.B_Altera(), l.B_Exclui(), l.B_Localiza(), l.B_Sair()})
        EXPECT_TRUE(used->isEnabled()) << used->objectName().toStdString();
}

TEST_F(TransferList, CtrlFFiltersTheListedOrdersByACriterionInTheirOrder)
{
    attach();
    auto &l = openList();
    listEveryDate();
    // The callback fills in the criterion dialog that Ctrl+F opens further down. An ASSERT inside
    // it leaves only the lambda, not the test.
    whileModal([&](QWidget *window) {
        auto *dialog = qobject_cast<framework::TF_FiltroGlobal2 *>(window);
        ASSERT_NE(dialog, nullptr);
        // Criteria are rows of a dataset: append starts one, the three fields describe it, and
        // post stores it before B_OK applies the filter.
        data::Query &criteria = dialog->Q_Criterio;
        criteria.append();
        criteria.fieldByName(QStringLiteral("CAMPO"))->setValue(QStringLiteral("SITUACAO"));
        criteria.fieldByName(QStringLiteral("OPERADOR"))->setValue(QStringLiteral("DIFERENTE"));
        criteria.fieldByName(QStringLiteral("VALOR1"))->setValue(QStringLiteral("C"));
        criteria.post();
        dialog->B_OK()->click();
    });
    EXPECT_FALSE(l.pnlCriterio()->isVisible());
    QTest::keyClick(&l, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(modalRan);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    const QString company = QStringLiteral(" and ") + kCompany1;
    EXPECT_EQ(listedIds(), idsWhere(QStringLiteral("situacao <> 'C'") + company));
    EXPECT_FALSE(listedIds().isEmpty());
    // The list says what filters it, by the field's caption.
    EXPECT_TRUE(l.pnlCriterio()->isVisible());
    EXPECT_EQ(l.lblCriterio()->text(), QStringLiteral("Filtro: Código da Situação DIFERENTE C"));

    // The list's own filters still apply beside the criteria.
    l.chkPendente()->setChecked(false);
    // The criterion survives a new search and combines with the boxes: it removes 'C', the
    // unticked pending box removes 'P', and together they give the "not in" condition below.
    l.B_Localiza()->click();
    EXPECT_EQ(listedIds(), idsWhere(QStringLiteral("situacao not in ('C', 'P')") + company));
    EXPECT_TRUE(l.pnlCriterio()->isVisible());

    // One action drops the criteria and keeps the list's own filters.
    QTest::keyClick(&l, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    // The list is already reloaded at this point without a click on B_Localiza. Cancelled orders
    // are back, but pending ones stay out because their box is still unticked.
    EXPECT_FALSE(l.pnlCriterio()->isVisible());
    EXPECT_EQ(listedIds(), idsWhere(QStringLiteral("situacao <> 'P'") + company));
    whileModal([&](QWidget *window) {
        auto *dialog = qobject_cast<framework::TF_FiltroGlobal2 *>(window);
        ASSERT_NE(dialog, nullptr);
        // Dropping the criteria also empties the dialog's dataset, so the old criterion is not
        // offered again when the dialog is reopened.
        EXPECT_TRUE(dialog->Q_Criterio.isEmpty());
        dialog->B_Cancela()->click();
    });
    QTest::keyClick(&l, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(modalRan);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// A click on a column title sorts the orders by that column on the server,
// ascending and then descending; the header shows which and how.
TEST_F(TransferList, AClickOnAColumnTitleSortsByIt)
{
    attach();
    openList();
    listEveryDate();
    widgets::GridTableView *view = list->cxGridPrincipalDBTableView();
    data::Query &q = list->MainTable;
    // Sorting may only rearrange the rows, so this count has to stay the same after every click.
    const int rows = q.recordCount();
    ASSERT_GT(rows, 10);
    // The server's order: nulls last ascending, first descending; texts by their bytes.
    const auto inOrder = [](const QVariant &a, const QVariant &b, bool descending) {
        // Ascending, a pair containing a null is in order only if the second value is null: (5,
        // null) passes and (null, 5) doesn't. Descending mirrors this, and two nulls pass either
        // way.
        if (a.isNull() || b.isNull())
            return descending ? a.isNull() : b.isNull();
        // Comparing UTF-8 bytes puts capitals before small letters and accented letters after the
        // plain ones, unlike a sort by language rules.
        const int c = a.typeId() == QMetaType::QString ? a.toString().toUtf8().compare(b.toString().toUtf8())
            : QVariant::compare(a, b) == QPartialOrdering::Less    ? -1
            : QVariant::compare(a, b) == QPartialOrdering::Greater ? 1
                                                                   : 0;
        // Equal neighbours are accepted in both directions, since many orders share a situation or
        // a destination.
        return descending ? c >= 0 : c <= 0;
    };
    for (const char *name : {"ID_ORDEM_TRANSFERENCIA", "DESCRICAO_SITUACAO", "CODIGO_EMPRESA_DESTINO", "DATA_EMBARQUE",
                             "TRANSF_SEQUENCIAL_PEDIDO", "VALOR_TOTAL"}) {
        widgets::GridColumn *column = view->columnByField(QString::fromLatin1(name));
        // The sequence is essential: the first click on a column sorts ascending and the second
        // click on the same column reverses it.
        for (const bool descending : {false, true}) {
            SCOPED_TRACE(std::string(name) + (descending ? " descending" : " ascending"));
            // The section's position is relative to the visible part of the header, so it allows
            // for horizontal scrolling. The click lands 5 pixels inside the section at half its
            // height, and goes to the viewport, the widget that receives the mouse events.
            const int section = view->horizontalHeader()->sectionViewportPosition(column->index());
            QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {},
                              QPoint(section + 5, view->horizontalHeader()->height() / 2));
            EXPECT_EQ(column->sortIndicator(), descending ? widgets::GridColumn::SortOrder::Descending
                                                          : widgets::GridColumn::SortOrder::Ascending);
            ASSERT_EQ(q.recordCount(), rows);
            const int f = q.fieldByName(QString::fromLatin1(name))->index();
            // Comparing each row with the one before it is enough to prove the whole order.
            // valueAt counts rows from 0, so the first pair is rows 0 and 1.
            for (int row = 1; row < rows; ++row)
                ASSERT_TRUE(inOrder(q.valueAt(row - 1, f), q.valueAt(row, f), descending)) << row;
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}
