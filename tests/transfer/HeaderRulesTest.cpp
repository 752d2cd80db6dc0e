// What the editor refuses to store, and the keys that must not store anything:
// a header is stored only with a destination other than its origin, a
// shipping date and a forecast not before it; Escape over an open drop-down
// list closes the list alone; an untouched new order is not "changed".
#include "TransferFixture.h"

#include <transfer/Texts.h>

#include <widgets/DBDateEdit.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/DBMemo.h>

#include <QAbstractItemView>
#include <QDateTime>
#include <QTest>

using transfer::Texts;

namespace {

// Each test starts with the list open and showing every date, so that an order can be opened
// whatever its shipping date. A refusal is checked from two sides: the message boxes the user saw,
// and the table read back with SQL.
class HeaderRules : public TransferFixture
{
protected:
    void SetUp() override
    {
        attach();
        openList();
        listEveryDate();
    }

    // Counts the whole table, so comparing the number before and after an action shows whether a
    // row was inserted. It does not notice a change to an existing row; stored() is for that.
    int storedOrders() { return db.scalar(QStringLiteral("select count(*) from korva_pcp.ordem_transferencia")).toInt(); }

    // The columns text goes into the select as it is, so it may be an expression joining several
    // columns into the one value that is read. It must hold no %1 or %2 of its own, because the
    // second arg() would fill it.
    QString stored(const QString &columns, int order)
    {
        return db.scalar(QStringLiteral("select %1 from korva_pcp.ordem_transferencia where id_ordem_transferencia = %2")
                             .arg(columns)
                             .arg(order));
    }

    // Types a date into a date box and leaves it, as a user does.
    static void typeDate(widgets::DBDateEdit *edit, const QDate &day)
    {
        edit->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // The old date is selected so that the digits replace it instead of being added to it.
        edit->selectAll();
        QTest::keyClicks(edit, day.toString(QStringLiteral("ddMMyyyy")));
        // Callers read the field right after this, so the box has to be left here for the typed
        // text to count as entered.
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(HeaderRules, EscapeOverAnOpenListClosesTheListAloneAndAnUntouchedOrderIsNotStored)
{
    const int before = storedOrders();
    // An ASSERT inside the lambda leaves only the lambda. This flag stays false if the editor
    // never opened or the loop stopped early, and the check after the lambda then fails.
    bool stillOpen = false;
    onNewOrder([&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        for (widgets::DBLookupComboBox *combo : {e.cmbDestino(), e.cmbEmpresa()}) {
            combo->setFocus(Qt::TabFocusReason);
            combo->showPopup();
            QApplication::processEvents();
            QWidget *popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            // The key goes to the widget that holds the focus inside the popup, as a real key
            // press would, and to the popup itself when none does.
            QWidget *target = popup->focusWidget() ? popup->focusWidget() : popup;
            QTest::keyClick(target, Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_TRUE(e.isVisible()) << combo->objectName().toStdString();
        }
        EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
        stillOpen = e.isVisible();

        // Escape again closes the editor without a question: nobody typed.
        boxes.answers = {QMessageBox::Yes};
        // A Yes is already queued, so a closed editor alone would not prove that no question came.
        // The empty boxes.shown proves it.
        QTest::keyClick(e.cmbEmpresa(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(e.isVisible());
        EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(storedOrders(), before);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(HeaderRules, AHeaderWithoutItsEssentialsIsRefusedInWordsAndNotStored)
{
    const QDateTime shipping(QDate::currentDate().addDays(2), QTime(0, 0));
    struct Case
    {
        const char *what;
        int destination; // 0: none
        QDateTime shipping, forecast;
        QString message;
    };
    // The first case breaks two rules, no destination and no shipping date, yet expects one
    // message, which fixes the order of the checks. In the last, shipping is today + 2 and the
    // forecast today + 1.
    const Case cases[] = {
        {"nothing typed", 0, {}, {}, Texts::informeDestino()},
        {"no shipping date", 2, {}, {}, Texts::informeDataEmbarque()},
        {"origin as destination", 1, shipping, {}, Texts::origemIgualDestino()},
        {"forecast before shipping", 2, shipping, shipping.addDays(-1), Texts::previsaoAntesDoEmbarque()},
    };
    const int before = storedOrders();
    onNewOrder([&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            boxes.shown.clear();
            // All three fields are set in each case, to null where the case has no value, so
            // nothing is left over from the case before.
            field("CODIGO_EMPRESA_DESTINO")->setValue(c.destination ? QVariant(c.destination) : QVariant());
            field("DATA_EMBARQUE")->setValue(c.shipping.isValid() ? QVariant(c.shipping) : QVariant());
            field("PREVISAO_CHEGADA")->setValue(c.forecast.isValid() ? QVariant(c.forecast) : QVariant());
            e.edtObservacaoExpedicao()->setFocus();
            e.B_Grava()->click();
            EXPECT_EQ(boxes.texts(), QStringList{c.message});
            EXPECT_TRUE(e.isVisible());
            EXPECT_EQ(boxes.shown.front().owner, &e);
        }
        // Adding an item stores the header first: refused the same way.
        field("CODIGO_EMPRESA_DESTINO")->clear();
        boxes.shown.clear();
        // The dates of the last case are still in the fields, with the forecast a day too early.
        // The destination is nevertheless what is asked for, since it is checked first.
        e.btnAdicionaProduto()->click();
        EXPECT_EQ(boxes.texts(), QStringList{Texts::informeDestino()});
    });
    EXPECT_EQ(storedOrders(), before);

    // Clearing the shipping date of a stored order is refused too.
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        boxes.shown.clear();
        field("DATA_EMBARQUE")->clear();
        e.edtObservacaoExpedicao()->setFocus();
        e.B_Grava()->click();
        EXPECT_EQ(boxes.texts(), QStringList{Texts::informeDataEmbarque()});
    });
    // The field was cleared in the editor only; the refused save must leave the date in the table.
    EXPECT_FALSE(stored(QStringLiteral("data_embarque"), 3).isEmpty());
}

TEST_F(HeaderRules, ChoosingTheDestinationAsOriginIsToldInWords)
{
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // 1 -> 2, pending
        // The enter and exit handlers are called directly around the change, standing in for the
        // focus moving. The warning is expected on leaving the box, and again on saving.
        e.cmbEmpresaEnter();
        e.cmbEmpresa()->setKeyValue(2);
        e.cmbEmpresaExit();
        EXPECT_EQ(boxes.texts(), QStringList{Texts::origemIgualDestino()});
        boxes.shown.clear();
        e.B_Grava()->click();
        EXPECT_EQ(boxes.texts(), QStringList{Texts::origemIgualDestino()});
        EXPECT_TRUE(e.isVisible());
    });
    EXPECT_EQ(stored(QStringLiteral("codigo_empresa"), 3), QStringLiteral("1"));
}

TEST_F(HeaderRules, TheArrivalForecastFollowsTheShippingDate)
{
    // Order 3 goes from 1 to 2: two days in transit.
    const QDate first = QDate::currentDate().addDays(10);
    const QDate later = first.addDays(20);
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        typeDate(e.edtDataExpedicao(), first);
        EXPECT_EQ(field("PREVISAO_CHEGADA")->asDateTime().date(), first.addDays(2));
        // A forecast the user typed stays while the shipping date does.
        typeDate(e.editPrevisaoChegada(), first.addDays(5));
        // Typing the same shipping date again is no change, so the forecast stays at first + 5 and
        // does not fall back to first + 2.
        typeDate(e.edtDataExpedicao(), first);
        EXPECT_EQ(field("PREVISAO_CHEGADA")->asDateTime().date(), first.addDays(5));
        // A different shipping date replaces even a typed forecast: today + 30 gives today + 32.
        typeDate(e.edtDataExpedicao(), later);
        EXPECT_EQ(field("PREVISAO_CHEGADA")->asDateTime().date(), later.addDays(2));
        e.B_Grava()->click();
        EXPECT_FALSE(e.isVisible());
    });
    // Both dates are joined into one text because the helper reads a single value.
    EXPECT_EQ(stored(QStringLiteral("to_char(data_embarque, 'YYYY-MM-DD') || ' ' || to_char(previsao_chegada, 'YYYY-MM-DD')"), 3),
              later.toString(Qt::ISODate) + QLatin1Char(' ') + later.addDays(2).toString(Qt::ISODate));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}
