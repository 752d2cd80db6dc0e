/*
 * Drives the data-bound controls through real focus changes, key presses and clicks, and checks
 * what reaches the data set. The fixture opens a query, wraps it in one DataSource and puts the
 * controls in a window beside a plain line edit. Text controls write when the focus moves to that
 * line edit, while the combo, radio group and check box write at once. In the other direction,
 * moving, cancelling, closing or reopening the query must refresh the controls. A separate test at
 * the end compares the painted background of the lookup combo with that of an edit box.
 */
#include "WidgetsFixture.h"

#include <widgets/DBCheckBox.h>
#include <widgets/DBDateEdit.h>
#include <widgets/DBEdit.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/DBMemo.h>
#include <widgets/DBRadioGroup.h>
#include <widgets/DBText.h>
#include <widgets/DataControl.h>

#include <data/Field.h>

#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace widgets;

namespace {

class DataControlsTest : public WidgetsFixture
{
protected:
    // The initialisers run in the order the members are declared, so q must stay ahead of source,
    // which is built from its pointer.
    DataControlsTest()
        : q(items())
        , source(q.get())
        , layout(new QVBoxLayout(&window))
        , other(new QLineEdit(&window))
    {
        layout->addWidget(other);
    }

    template<typename Control>
    Control *bind(const char *field)
    {
        auto *c = new Control(&window);
        c->setDataSource(&source);
        c->setDataField(QString::fromLatin1(field));
        layout->addWidget(c);
        return c;
    }

    // Gives the focus to a control, as a click or Tab would.
    static void enter(QWidget *w) { w->setFocus(Qt::TabFocusReason); }
    // Moving the focus to a neighbour that is bound to nothing makes the control under test see a
    // focus loss, which is the moment it validates and writes its text.
    void leave() { other->setFocus(Qt::TabFocusReason); }

    std::unique_ptr<data::Query> q;
    DataSource source;
    QVBoxLayout *layout;
    QLineEdit *other;
};

TEST_F(DataControlsTest, EditWritesOnExitAndFollowsTheDataSet)
{
    auto *nome = bind<DBEdit>("NOME");
    auto *qtde = bind<DBEdit>("QTDE");
    auto *texto = bind<DBText>("NOME");
    QSignalSpy left(nome, &DBEdit::focusLeft);
    // as the screens do: the format is set after the data set opened
    q->afterOpen = [](data::Query &query) {
        query.fieldByName(QStringLiteral("QTDE"))->setDisplayFormat(QStringLiteral("###,###,##0.000"));
    };
    // items() has already opened the query, so the handler set above runs only after this close
    // and reopen.
    q->close();
    q->open();
    showWindow();

    EXPECT_EQ(nome->text(), QStringLiteral("Alfa"));
    EXPECT_EQ(qtde->text(), QStringLiteral("1.234,500")); // formatted while not focused

    enter(qtde);
    EXPECT_EQ(qtde->text(), QStringLiteral("1234,5"));    // plain number while typing
    leave();

    enter(nome);
    nome->selectAll();
    QTest::keyClicks(nome, QStringLiteral("Delta"));
    // The new text lives only in the edit box until the focus leaves. Writing on each key would
    // already have put the query in Edit state.
    EXPECT_EQ(q->state(), data::Query::Browse);          // nothing written while typing
    leave();
    EXPECT_EQ(left.count(), 1);
    // Leaving the control writes the field and starts an edit but does not post it; the record
    // stays open until post() below. The DBText bound to the same field shows the unposted value.
    EXPECT_EQ(q->state(), data::Query::Edit);
    EXPECT_EQ(q->fieldByName(QStringLiteral("NOME"))->asString(), QStringLiteral("Delta"));
    EXPECT_EQ(texto->text(), QStringLiteral("Delta"));

    q->post();
    q->next();
    // repaint() paints synchronously, so the text is read after a paint without a turn of the
    // event loop.
    qtde->repaint();
    EXPECT_EQ(nome->text(), QStringLiteral("Beta"));
    EXPECT_EQ(qtde->text(), QStringLiteral("10,000"));
    q->close();
    EXPECT_EQ(nome->text(), QString());
    q->open();
    qtde->repaint();
    // The reopen reads the rows again and the first one is Alfa, not the Delta posted above. The
    // test relies on post() changing the open query's rows without altering what a fresh select
    // returns.
    EXPECT_EQ(nome->text(), QStringLiteral("Alfa"));
    EXPECT_EQ(qtde->text(), QStringLiteral("1.234,500"));
}

TEST_F(DataControlsTest, TextThatIsNotANumberIsReportedAndKeepsTheFocus)
{
    auto *qtde = bind<DBEdit>("QTDE");
    showWindow();
    enter(qtde);
    qtde->selectAll();
    QTest::keyClicks(qtde, QStringLiteral("12x"));
    leave();
    // The refused text gives one message, the focus comes back to the edit and the field still
    // holds 1234.5, so nothing half converted was stored.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MessageService::Kind::Error);
    EXPECT_TRUE(qtde->hasFocus());
    EXPECT_DOUBLE_EQ(q->fieldByName(QStringLiteral("QTDE"))->asFloat(), 1234.5);

    qtde->selectAll();
    // The same control must accept a corrected text after a refusal. The dot is taken as grouping
    // and the comma as the decimal sign, giving 1234.75, and the message count stays at one.
    QTest::keyClicks(qtde, QStringLiteral("1.234,75"));
    leave();
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_DOUBLE_EQ(q->fieldByName(QStringLiteral("QTDE"))->asFloat(), 1234.75);
}

TEST_F(DataControlsTest, DateEditRefusesAnInvalidDateAndTreatsAnEmptyMaskAsNull)
{
    auto *data = bind<DBDateEdit>("DATA");
    QSignalSpy left(data, &DBDateEdit::focusLeft);
    showWindow();
    EXPECT_EQ(data->text(), QStringLiteral("10/01/2024"));

    enter(data);
    data->selectAll();
    // The mask supplies the separators, so only digits are typed. They read as 31/02/2024, a day
    // that does not exist.
    QTest::keyClicks(data, QStringLiteral("31022024"));
    leave();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MessageService::Kind::Warning);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Data inválida"));
    EXPECT_TRUE(data->hasFocus());
    // A refused date must not report focusLeft, or code listening to it would run as if the field
    // had been accepted. The query also stays in Browse.
    EXPECT_EQ(left.count(), 0);
    EXPECT_EQ(q->state(), data::Query::Browse);

    data->selectAll();
    QTest::keyClicks(data, QStringLiteral("15032024"));
    leave();
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(q->fieldByName(QStringLiteral("DATA"))->asDateTime(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));

    enter(data);
    data->selectAll();
    // Delete clears the selected digits. What remains counts as empty, so leaving the control
    // stores null instead of raising the invalid date warning a second time.
    QTest::keyClick(data, Qt::Key_Delete);
    EXPECT_TRUE(data->isEmpty());
    leave();
    EXPECT_TRUE(q->fieldByName(QStringLiteral("DATA"))->isNull());
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(DataControlsTest, MemoKeepsTheLineBreak)
{
    auto *obs = bind<DBMemo>("OBS");
    showWindow();
    q->next();
    EXPECT_EQ(obs->toPlainText(), QStringLiteral("uma\nduas"));

    enter(obs);
    obs->selectAll();
    QTest::keyClicks(obs, QStringLiteral("linha um"));
    // Return has to add a line break inside the memo and not move the focus on, which the
    // hasFocus() check below confirms. The stored text uses a single \n between the lines.
    QTest::keyClick(obs, Qt::Key_Return);
    QTest::keyClicks(obs, QStringLiteral("linha dois"));
    EXPECT_TRUE(obs->hasFocus());
    leave();
    EXPECT_EQ(q->fieldByName(QStringLiteral("OBS"))->asString(), QStringLiteral("linha um\nlinha dois"));
}

TEST_F(DataControlsTest, LookupComboShowsBlankForAKeyNotInTheList)
{
    // Sorting by codigo fixes the positions used below: index 0 is company 1 and index 1 is
    // company 2.
    auto empresas = query(QStringLiteral("select codigo, razao from empresa order by codigo"));
    empresas->open();
    DataSource list(empresas.get());
    auto *combo = bind<DBLookupComboBox>("COD_EMPRESA");
    combo->setListSource(&list);
    combo->setKeyField(QStringLiteral("CODIGO"));
    combo->setListField(QStringLiteral("RAZAO"));
    QSignalSpy closeUp(combo, &DBLookupComboBox::closeUp);
    showWindow();

    EXPECT_EQ(combo->currentText(), QStringLiteral("Empresa Um"));
    q->last(); // company 99 is not in the list
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->currentText(), QString());
    // The combo keeps the key it cannot show. With no entry selected, keyValue() still gives 99,
    // so an unknown key is not lost just by being displayed.
    EXPECT_EQ(combo->keyValue().toInt(), 99);

    // The user's choice is written at once and closing the list reports it,
    // also when the list hides before it hands over the pick (a mouse click
    // or Enter in the list), with the pick already written.
    int keyAtCloseUp = 0;
    // This probe reads the field at the moment the signal arrives. Reading it only after the event
    // loop has run could not tell whether the write came before the signal or after it.
    QObject::connect(combo, &DBLookupComboBox::closeUp, combo,
                     [&] { keyAtCloseUp = q->fieldByName(QStringLiteral("COD_EMPRESA"))->asInteger(); });
    // The list is hidden first and the pick set afterwards. The report therefore has to wait for
    // the event loop, which processEvents() runs, and must arrive exactly once with key 2 already
    // in the field.
    combo->showPopup();
    combo->hidePopup();
    combo->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(closeUp.count(), 1);
    EXPECT_EQ(keyAtCloseUp, 2);
    EXPECT_EQ(q->state(), data::Query::Edit);
    EXPECT_EQ(q->fieldByName(QStringLiteral("COD_EMPRESA"))->asInteger(), 2);

    // Unbound: a key of another numeric type finds its entry.
    DBLookupComboBox unbound(&window);
    unbound.setListSource(&list);
    unbound.setKeyField(QStringLiteral("CODIGO"));
    unbound.setListField(QStringLiteral("RAZAO"));
    // The double 1.0 must match the integer code 1, so keys are compared by value and not by type.
    // Key 5 has no entry and leaves the text blank.
    unbound.setKeyValue(1.0);
    EXPECT_EQ(unbound.currentText(), QStringLiteral("Empresa Um"));
    unbound.setKeyValue(5);
    EXPECT_EQ(unbound.currentText(), QString());
}

TEST_F(DataControlsTest, RadioGroupAndCheckBoxWriteTheirValuesOnClick)
{
    auto *tipo = bind<DBRadioGroup>("TIPO");
    // Captions and stored values are paired by position: a field value of P selects index 0 and L
    // selects index 1. Both lists must keep the same order and length.
    tipo->setItems({QStringLiteral("Pendente"), QStringLiteral("Liberado")}, {QStringLiteral("P"), QStringLiteral("L")});
    tipo->setColumns(2);
    auto *empresa = bind<DBCheckBox>("COD_EMPRESA");
    empresa->setValueChecked(QStringLiteral("1"));
    empresa->setValueUnchecked(QStringLiteral("0"));
    QSignalSpy clicked(tipo, &DBRadioGroup::itemClicked);
    showWindow();

    EXPECT_EQ(tipo->itemIndex(), 0);
    EXPECT_EQ(empresa->checkState(), Qt::Checked);
    q->last(); // TIPO 'C' matches no item, 99 is neither value
    EXPECT_EQ(tipo->itemIndex(), -1);
    EXPECT_EQ(empresa->checkState(), Qt::PartiallyChecked);

    // clicks on the indicators (the buttons are wider than their captions)
    const auto indicator = [](QWidget *w) { return QPoint(6, w->height() / 2); };
    QTest::mouseClick(tipo->button(1), Qt::LeftButton, {}, indicator(tipo->button(1)));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(q->fieldByName(QStringLiteral("TIPO"))->asString(), QStringLiteral("L"));
    QTest::mouseClick(empresa, Qt::LeftButton, {}, indicator(empresa));
    // The box was partially checked because 99 is neither value. One click takes it to checked,
    // which writes the checked value 1.
    EXPECT_EQ(q->fieldByName(QStringLiteral("COD_EMPRESA"))->asInteger(), 1);

    // Cancelling drops both writes but stays on the last record, so the group goes back to no
    // selection because C matches no item.
    q->cancel();
    EXPECT_EQ(tipo->itemIndex(), -1);
    tipo->setReadOnly(true);
    // On a read-only group the click must neither start an edit nor leave the clicked button
    // marked, since a mark would show a value the field does not hold.
    QTest::mouseClick(tipo->button(0), Qt::LeftButton, {}, indicator(tipo->button(0)));
    EXPECT_EQ(q->state(), data::Query::Browse);
    EXPECT_EQ(tipo->itemIndex(), -1);
}

} // namespace

// A read-only lookup combo is filled like the read-only edit boxes, an
// editable one like the editable boxes.
TEST(LookupComboLook, TheBackgroundIsTheFieldColour)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *combo = new DBLookupComboBox(&window);
    auto *edit = new DBEdit(&window);
    layout->addWidget(combo);
    layout->addWidget(edit);
    window.show();
    QApplication::processEvents();
    for (const bool readOnly : {true, false}) {
        const QColor colour = readOnly ? DataControl::buttonFaceColor() : DataControl::windowColor();
        combo->setReadOnly(readOnly);
        combo->setBackgroundColor(colour);
        edit->setReadOnly(readOnly);
        edit->setBackgroundColor(colour);
        const QImage comboImage = combo->grab().toImage();
        const QImage editImage = edit->grab().toImage();
        // One third of the width at half the height lies inside the field, away from the border
        // and from the drop-down arrow at the end. Neither control has any text, so the pixel
        // there is the fill itself.
        const QPoint inside(comboImage.width() / 3, comboImage.height() / 2);
        EXPECT_EQ(comboImage.pixelColor(inside), colour) << readOnly;
        EXPECT_EQ(comboImage.pixelColor(inside), editImage.pixelColor(editImage.width() / 3, editImage.height() / 2))
            << readOnly;
    }
}
