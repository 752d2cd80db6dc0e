/*
 * Opens transfer orders of the demo data in the editor window and checks what it shows, allows and
 * computes. The tests hand a callback to onOrder or onNewOrder, which runs it with the editor
 * open; inside it they change controls or fields and often call the editor's enter, exit and
 * close-up handlers themselves. Results are read back from the order's fields through field(),
 * from the editor's queries, and from the fixture's boxes and errors. Several tests rely on the
 * companies of the demo data: from company 1, company 4 is the slaughter pair, 2 and 3 are plain
 * destinations and 5 is not a destination.
 */
#include "TransferFixture.h"

#include <transfer/Texts.h>

#include <lookup/LookupDialogs.h>
#include <lookup/TF_PesquisaGlobal5.h>

#include <widgets/CellStyle.h>
#include <widgets/DBDateEdit.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/DBMemo.h>
#include <widgets/DBText.h>
#include <widgets/DataControl.h>
#include <widgets/GridBand.h>
#include <widgets/GridBandedTableView.h>
#include <widgets/GridColumn.h>
#include <widgets/SpeedButton.h>

#include <QAction>
#include <QDateTime>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

using transfer::Texts;

namespace {

// Starts from a list that is not narrowed by date, because the tests pick their orders by number.
class TransferEditor : public TransferFixture
{
protected:
    void SetUp() override
    {
        attach();
        openList();
        listEveryDate();
    }

    // Chooses a company in a combo as the user does (by its code).
    static void choose(widgets::DBLookupComboBox *combo, int code)
    {
        // Builds the start of the item text, where a blank takes the place of the first digit:
        // code 4 gives "(004) " and then "( 04) ".
        const QString prefix = QStringLiteral("(%1) ").arg(code, 3, 10, QLatin1Char('0')).replace(1, 1, QLatin1Char(' '));
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemText(i).startsWith(prefix)) {
                // Only the selection changes here. The tests call the exit or close-up handler
                // afterwards to run the editor's check.
                combo->setCurrentIndex(i);
                return;
            }
        }
        // Records a failure but does not end the test; the combo keeps its old choice.
        ADD_FAILURE() << "company " << code << " is not offered";
    }
};

// A control the editor does not hand out, by its name.
template <typename Control = QWidget>
Control *child(const QWidget &window, const char *name)
{
    // Searches the whole tree below the window and gives null when no child has that name and
    // type, so a wrong name shows up as a crash where the result is used.
    return window.findChild<Control *>(QString::fromLatin1(name));
}

// A combo counts as editable only when both signs agree: it takes input and it has the normal
// window colour as background.
bool editable(widgets::DBLookupComboBox *combo)
{
    return !combo->isReadOnly() && combo->backgroundColor() == widgets::DataControl::windowColor();
}

} // namespace

TEST_F(TransferEditor, TheSituationDecidesWhatCanBeEdited)
{
    struct Case
    {
        int order;
        // The item buttons and the entries of the same actions are listed apart, so that a case
        // names both even though they go together in the rows below.
        bool slaughterPanel, itemButtons, itemEntries, header, release;
        const char *caption;
        int width;
    };
    // Orders 1 and 5 are both pending and differ in the operation: with slaughter the date panel
    // shows and the items are locked, while the header stays open. Once an order is released the
    // header is locked too, and the button offers to undo.
    const Case cases[] = {
        {1, false, true, true, true, true, "&Liberar", 120},     // pending
        {5, true, false, false, true, true, "&Liberar", 120},    // pending, slaughter operation
        {11, false, false, false, false, true, "&Desfazer", 130}, // released
        {17, true, false, false, false, true, "&Desfazer", 130},  // shipped, slaughter operation
        {15, false, false, false, false, false, "&Desfazer", 130},
        {31, false, false, false, false, false, "&Liberar", 120}, // cancelled while pending
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order);
        onOrder(c.order, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
            EXPECT_EQ(e.txtOrdemTransferencia()->text(), QString::number(c.order));
            EXPECT_EQ(e.pnlDataAbate()->isVisible(), c.slaughterPanel);
            for (widgets::SpeedButton *b : {e.btnAdicionaProduto(), e.btnAlteraProduto(), e.btnExcluirProduto()})
                EXPECT_EQ(b->isEnabled(), c.itemButtons) << b->objectName().toStdString();
            for (QAction *a : {e.Adiciona1(), e.Modifica1(), e.Exclui1()})
                EXPECT_EQ(a->isEnabled(), c.itemEntries) << a->objectName().toStdString();
            EXPECT_EQ(editable(e.cmbEmpresa()), c.header);
            EXPECT_EQ(editable(e.cmbDestino()), c.header);
            // The date controls are cast to their common base so that one list can hold them.
            for (QLineEdit *date : {static_cast<QLineEdit *>(e.edtDataExpedicao()),
                                    static_cast<QLineEdit *>(e.edtDataAbate()),
                                    static_cast<QLineEdit *>(e.editPrevisaoChegada())})
                EXPECT_EQ(date->isReadOnly(), !c.header);
            EXPECT_EQ(e.edtObservacaoExpedicao()->isReadOnly(), !c.header);
            EXPECT_EQ(e.B_LiberarExpedicao()->isEnabled(), c.release);
            EXPECT_EQ(e.B_LiberarExpedicao()->text(), QString::fromLatin1(c.caption));
            EXPECT_EQ(e.B_LiberarExpedicao()->width(), c.width);
            EXPECT_EQ(e.PageControl1()->currentWidget(), e.tabProduto());
            // toolbar: save buttons, divider, release, exit
            EXPECT_LT(e.B_Grava()->x(), e.B_LiberarExpedicao()->x());
            // QRect::right() is the last pixel inside the button, so one more is where its
            // neighbour begins: the two buttons touch.
            EXPECT_EQ(e.B_LiberarExpedicao()->geometry().right() + 1, e.B_Sair()->x());
        });
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TransferEditor, ShowsTheOrderAndItsItemsWithSums)
{
    onOrder(15, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        EXPECT_EQ(e.txtSituacao()->text(), QStringLiteral("Expedido"));
        EXPECT_EQ(child<QLabel>(e, "DBText6")->text(), QStringLiteral("3015")); // loading list
        EXPECT_TRUE(child<QLabel>(e, "txtRecepcao")->text().startsWith(QStringLiteral("AGUARDANDO")));
        EXPECT_EQ(e.cmbEmpresa()->keyValue().toInt(), 1);
        EXPECT_EQ(e.cmbDestino()->keyValue().toInt(), 2);
        EXPECT_TRUE(e.cmbDestino()->currentText().startsWith(QStringLiteral("( 02) ")));

        widgets::GridBandedTableView *grid = e.cxGridProdutoDBBandedTableView();
        ASSERT_EQ(e.Q_OrdemTransferenciaItem.recordCount(), 2);
        // Looks the column up by field name, so the sums are found wherever the column stands in
        // the grid.
        auto footer = [&](const char *field) {
            return grid->footerText(grid->columnByField(QString::fromLatin1(field)));
        };
        EXPECT_EQ(footer("QUANTIDADE"), QStringLiteral("34,000"));     // 30 kg and 4 units
        EXPECT_EQ(footer("QUANTIDADE_EXPEDIDO"), QStringLiteral("7")); // 3 and 4 boxes
        EXPECT_EQ(footer("PESO_EXPEDIDO"), QStringLiteral("78,300"));  // 30.4 and 47.9 kg
        // The expected total is worked out in SQL, apart from the editor. An item counted in units
        // is priced by weight if its product's weight unit, or failing that its measuring unit, is
        // KG, and by quantity otherwise; other items go by weight. Each line is rounded to two
        // places before the sum, so rounding only the sum could differ by cents.
        const double total = db.scalar(QStringLiteral(
            "select sum(round(case when it.tipo_unidade = 'U' and coalesce(p.codigo_unidade_peso, p.codigo_unidade_medida) = 'KG'"
            " then it.peso_expedido when it.tipo_unidade = 'U' then it.quantidade_expedido else it.peso_expedido end"
            " * it.valor_unitario, 2)) from korva_pcp.ordem_transferencia_item it"
            " join korva_ven.produto p on p.sequencial_produto = it.sequencial_produto"
            " where it.id_ordem_transferencia = 15")).toDouble();
        EXPECT_DOUBLE_EQ(grid->footerValue(grid->columnByField(QStringLiteral("VALOR_TOTAL"))).toDouble(), total);

        for (const char *hidden : {"ID_ORDEM_TRANSFERENCIA_ITEM", "ID_ORDEM_TRANSFERENCIA", "SEQUENCIAL_PRODUTO", "TIPO_UNIDADE"})
            EXPECT_FALSE(grid->columnByField(QString::fromLatin1(hidden))->isVisible()) << hidden;
        EXPECT_EQ(grid->band(1)->caption(), QStringLiteral("Expedido"));
        EXPECT_EQ(grid->band(3)->caption(), QStringLiteral("Recebido"));
        EXPECT_EQ(grid->columnByField(QStringLiteral("VALOR_UNITARIO"))->caption(), QStringLiteral("Unitáro"));
        EXPECT_TRUE(grid->isReadOnly());

        // recNo() counts from 1 and grid rows from 0. With exactly two items, 1 - selected is the
        // other row: record 1 gives row 0 selected and row 1 not.
        const int selected = e.Q_OrdemTransferenciaItem.recNo() - 1;
        const widgets::CellStyle cell = grid->cellStyle(selected, 0);
        EXPECT_EQ(cell.textColor, QColor(Qt::white));
        EXPECT_EQ(cell.backgroundColor, QColor(10, 36, 106));
        EXPECT_EQ(grid->cellStyle(1 - selected, 0).textColor, QColor(Qt::black));

        // A new item row takes the next item id and the order's id.
        e.Q_OrdemTransferenciaItem.append();
        // last_value shows the number the sequence gave out last without drawing a new one, so it
        // must equal the id the new row has just taken.
        EXPECT_EQ(e.Q_OrdemTransferenciaItem.fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA_ITEM"))->asString(),
                  db.scalar(QStringLiteral("select last_value from korva_pcp.sq_ordem_transferencia_item")));
        EXPECT_EQ(e.Q_OrdemTransferenciaItem.fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->asInteger(), 15);
        // Takes the unsaved row back, so that the editor closes without it.
        e.Q_OrdemTransferenciaItem.cancel();
    });
}

TEST_F(TransferEditor, LeavingTheOriginChecksItsParametersEveryTime)
{
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        const QString missing = Texts::empresaSemParametros(QStringLiteral("5"));
        EXPECT_TRUE(missing.startsWith(QStringLiteral("Não há Parametros de Transferência cadastrados para a empresa: 5. \r\n")));

        // Set on the field directly, without the combo, so that the check meets a company without
        // parameters.
        field("CODIGO_EMPRESA")->setValue(5); // a company without transfer parameters
        // The second round changes nothing in between, which shows that the check runs on each
        // exit and not just after a change.
        for (int leave = 0; leave < 2; ++leave) {
            e.cmbEmpresaEnter();
            e.cmbEmpresaExit();
        }
        EXPECT_EQ(boxes.texts(), (QStringList{missing, missing}));
        EXPECT_EQ(boxes.shown.back().kind, Kind::Error);
        // unchanged: the destination list was not read again
        EXPECT_EQ(e.Q_EmpresaDestino.paramByName(QStringLiteral("CODIGO_EMPRESA")).value().toDouble(), 1.0);

        boxes.shown.clear();
        // Entering comes before the choice, as it does for a user, so that the exit handler meets
        // a changed origin.
        e.cmbEmpresaEnter();
        choose(e.cmbEmpresa(), 3);
        e.cmbEmpresaExit();
        EXPECT_TRUE(boxes.shown.empty());
        // The parameter went from 1 to 3, so the destinations were read again for the new origin.
        EXPECT_EQ(e.Q_EmpresaDestino.paramByName(QStringLiteral("CODIGO_EMPRESA")).value().toDouble(), 3.0);
        // The origin itself is not offered as a destination.
        for (int i = 0; i < e.cmbDestino()->count(); ++i)
            EXPECT_FALSE(e.cmbDestino()->itemText(i).startsWith(QStringLiteral("( 03) ")));
    });
}

TEST_F(TransferEditor, TheDestinationCheckSetsTheOperationAndTheItemButtons)
{
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // 1 -> 2, pending, operation T
        choose(e.cmbDestino(), 4); // 1 -> 4 is the slaughter pair
        // Closing the drop-down runs the check here, while the next two choices reach it by
        // leaving the combo; both ways must set the operation.
        e.cmbDestinoCloseUp();
        EXPECT_EQ(field("OPERACAO")->asString(), QStringLiteral("A"));
        EXPECT_TRUE(e.pnlDataAbate()->isVisible());
        EXPECT_FALSE(e.btnAdicionaProduto()->isEnabled());

        // Going back to a plain destination must undo what the slaughter pair did: the operation,
        // the panel and the item buttons.
        choose(e.cmbDestino(), 3);
        e.cmbDestinoExit();
        EXPECT_EQ(field("OPERACAO")->asString(), QStringLiteral("T"));
        EXPECT_FALSE(e.pnlDataAbate()->isVisible());
        EXPECT_TRUE(e.btnAdicionaProduto()->isEnabled());

        // A refused destination gives a message and leaves the operation and the panel as the last
        // accepted one set them.
        choose(e.cmbDestino(), 5); // not a destination of company 1
        e.cmbDestinoExit();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown.front().kind, Kind::Error);
        EXPECT_EQ(boxes.shown.front().text, Texts::destinoSemParametros(QStringLiteral("5"), QStringLiteral("1")));
        EXPECT_TRUE(boxes.shown.front().text.startsWith(QStringLiteral("A empresa: 5 não esta parametrizada como destino da empresa origem 1. \r\nPor favor")));
        EXPECT_EQ(field("OPERACAO")->asString(), QStringLiteral("T")); // kept
        EXPECT_FALSE(e.pnlDataAbate()->isVisible());
    });
}

// A destination typed by its code or picked with F3 passes the same check as
// one picked from the list.
TEST_F(TransferEditor, TheDestinationTakesATypedCodeAndF3)
{
    lookup::CreateLookupDialogs();
    // Declared outside the callback, so the dialogs go after the editor is done with them, and
    // also when an ASSERT leaves the test early.
    const auto freeLookups = qScopeGuard([] { lookup::FreeLookupDialogs(); });
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // 1 -> 2, pending, operation T
        widgets::DBLookupComboBox *destino = e.cmbDestino();
        // Types as a user does. The events are processed once so that the focus arrives before the
        // keys, and again so that the effects of the last key are done before the checks.
        const auto typeCode = [&](const char *code, Qt::Key end) {
            destino->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QTest::keyClicks(destino, QString::fromLatin1(code));
            QTest::keyClick(destino, end);
            QApplication::processEvents();
        };

        typeCode("4", Qt::Key_Tab); // the slaughter pair
        EXPECT_EQ(field("CODIGO_EMPRESA_DESTINO")->asInteger(), 4);
        EXPECT_EQ(field("OPERACAO")->asString(), QStringLiteral("A"));
        EXPECT_TRUE(e.pnlDataAbate()->isVisible());

        typeCode("999", Qt::Key_Tab); // no such company: nothing changes
        EXPECT_EQ(field("CODIGO_EMPRESA_DESTINO")->asInteger(), 4);
        // The digits that matched nothing are dropped, or the next code would be added to them.
        EXPECT_TRUE(destino->typedKey().isEmpty());

        // Backspace leaves "3" of the typed "35". The combo still has the focus then, so Return is
        // what takes the code, without leaving the field.
        typeCode("35", Qt::Key_Backspace); // 3, taken at Enter
        QTest::keyClick(destino, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(field("CODIGO_EMPRESA_DESTINO")->asInteger(), 3);
        EXPECT_EQ(field("OPERACAO")->asString(), QStringLiteral("T"));
        EXPECT_FALSE(e.pnlDataAbate()->isVisible());

        // Filled while the lookup is open, because its query holds the offered rows then; checked
        // after it has closed.
        QStringList offered;
        whileDialog(&e, [&](QDialog *) {
            data::Query &rows = *lookup::F_PesquisaGlobal5->Query;
            for (int row = 0; row < rows.recordCount(); ++row)
                offered << rows.valueAt(row, 1).toString();
            // Finds the row by its code, and Confirma then accepts it as the user's choice.
            ASSERT_TRUE(rows.locate(QStringLiteral("Código"), {4}));
            lookup::F_PesquisaGlobal5->Confirma();
        });
        destino->setFocus();
        QTest::keyClick(destino, Qt::Key_F3);
        ASSERT_TRUE(dialogRan);
        EXPECT_FALSE(offered.contains(QStringLiteral("1"))); // never the origin
        // The lookup offers company 5 although it is no destination of company 1, so the check
        // after the choice has to refuse it, as happens below.
        EXPECT_TRUE(offered.contains(QStringLiteral("5")));
        EXPECT_EQ(field("CODIGO_EMPRESA_DESTINO")->asInteger(), 4);
        EXPECT_EQ(field("OPERACAO")->asString(), QStringLiteral("A"));

        whileDialog(&e, [&](QDialog *) {
            ASSERT_TRUE(lookup::F_PesquisaGlobal5->Query->locate(QStringLiteral("Código"), {5}));
            lookup::F_PesquisaGlobal5->Confirma();
        });
        // Key handling in the combo depends on its window being active, so the editor is made
        // active before F3 is pressed again.
        QApplication::setActiveWindow(&e); // the lookup gave the activation back
        destino->setFocus();
        QTest::keyClick(destino, Qt::Key_F3); // not a destination of company 1
        ASSERT_TRUE(dialogRan);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown.front().text, Texts::destinoSemParametros(QStringLiteral("5"), QStringLiteral("1")));
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(TransferEditor, TheArrivalForecastIsProposedFromTheTransitDays)
{
    struct Case
    {
        int origin, destination;
        int days; // of the destination's parameters; 0 when there are none
    };
    // Only the first pair has transit days: shipping in 4 days at 10:30 gives a forecast in 7 days
    // at 10:30. The others propose the shipping time itself.
    const Case cases[] = {{3, 5, 3}, {5, 1, 0}, {1, 120, 0}};
    onNewOrder([&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.destination);
            const QDateTime shipping(QDate::currentDate().addDays(4), QTime(10, 30));
            // The cases share one new order, so the forecast of the case before is removed first.
            field("PREVISAO_CHEGADA")->clear();
            field("CODIGO_EMPRESA")->setValue(c.origin);
            field("CODIGO_EMPRESA_DESTINO")->setValue(c.destination);
            field("DATA_EMBARQUE")->setValue(shipping);
            e.edtDataExpedicaoExit();
            EXPECT_EQ(field("PREVISAO_CHEGADA")->asDateTime(), shipping.addDays(c.days));

            // The forecast is already filled now and must still follow the shipping date: for the
            // first pair, 11 days ahead plus 3 gives 14.
            field("DATA_EMBARQUE")->setValue(shipping.addDays(7));
            e.edtDataExpedicaoExit();
            EXPECT_EQ(field("PREVISAO_CHEGADA")->asDateTime(), shipping.addDays(7 + c.days));
        }
    });
    EXPECT_TRUE(boxes.shown.size() <= 1u); // at most the question about the unsaved order
}

TEST_F(TransferEditor, FindsTheCustomerThatStandsForTheDestination)
{
    // Read from the database because the region is a property of the demo customer, not a number
    // this test fixes.
    const QString region = db.scalar(
        QStringLiteral("select sequencial_regiao_venda from korva_fin.cliente where codigo_cliente = 1002"));
    onOrder(1, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // 1 -> 2
        // A mark that the customer search must leave alone; it is looked at again after the second
        // search.
        e.ordem().sequencialLinha = 7;
        e.buscaDadosPedido();
        EXPECT_EQ(e.ordem().codigoCliente, 1002);
        EXPECT_EQ(e.ordem().codigoRepresentante, 501);
        EXPECT_EQ(e.ordem().sequencialRegiaoVenda, region.toDouble());
        EXPECT_EQ(e.ordem().idEspecieCobranca, 3);

        // No customer with the destination's tax number: every code is zero.
        db.exec(QStringLiteral("update korva_fin.cliente set cgc = '99999999000199' where codigo_cliente = 1002"));
        // The codes of the first search are still in the order, so this one has to overwrite them
        // with zeros and not merely find nothing.
        e.buscaDadosPedido();
        EXPECT_EQ(e.ordem().codigoCliente, 0);
        EXPECT_EQ(e.ordem().codigoRepresentante, 0);
        EXPECT_EQ(e.ordem().sequencialRegiaoVenda, 0);
        EXPECT_EQ(e.ordem().idEspecieCobranca, 0);
        EXPECT_EQ(e.ordem().sequencialLinha, 7);
    });
}

TEST_F(TransferEditor, TheSlaughterDateLinesUpWithTheRowsAbove)
{
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        choose(e.cmbDestino(), 4); // the slaughter pair: the row shows
        e.cmbDestinoExit();
        ASSERT_TRUE(e.pnlDataAbate()->isVisible());
        // The row has only just been shown; its layout must run before positions mean anything.
        QApplication::processEvents();
        // x() is relative to a control's own parent, so both edges are mapped into the header
        // panel, where controls of different parents can be compared.
        const auto left = [&](QWidget *w) { return w->mapTo(child(e, "pnlCabecalho"), QPoint(0, 0)).x(); };
        const auto right = [&](QWidget *w) { return w->mapTo(child(e, "pnlCabecalho"), QPoint(w->width(), 0)).x(); };
        EXPECT_EQ(left(e.edtDataAbate()), left(e.edtDataExpedicao()));
        // Labels are compared by their right edge and date boxes by their left, as the texts
        // differ in length.
        EXPECT_EQ(right(child(e, "lblDataAbate")), right(child(e, "lblDataExpedicao")));
    });
}

TEST_F(TransferEditor, TheListTakesTheKeyboardAgainWhenTheEditorCloses)
{
    // The editor must first have taken the activation, or finding the list active afterwards would
    // prove nothing.
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { EXPECT_EQ(QApplication::activeWindow(), &e); });
    EXPECT_EQ(QApplication::activeWindow(), list.get());

    // a shortcut of the list works without a click: Alt+Enter opens the editor
    bool reopened = false;
    // Stays false if no window opens, and also if the one that opens is not the editor.
    whileModal([&](QWidget *window) { reopened = window == &editor(); });
    // The key goes to the control that has the focus, as a real key press would, or to the list
    // window when none has it.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : list.get(), Qt::Key_Return,
                    Qt::AltModifier);
    EXPECT_TRUE(reopened);
}
