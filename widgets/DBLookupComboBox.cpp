/*
 * Keeps the entries of a combo box and a parallel list of keys in step, and turns a change of the
 * current entry into a write to a field or to a key held here. reloadList() fills both from the
 * list source and then calls showKey(), which selects the entry of the current key. Picks by
 * mouse, keyboard, wheel or typed code meet in currentIndexChanged and go through userChose().
 * m_updating tells them from index changes made by reloadList() and showKey(), which must not be
 * written.
 */
#include "DBLookupComboBox.h"

#include "DataControl.h"
#include "DataSetReader.h"
#include "DataSource.h"
#include "DisplayFormat.h"
#include "ErrorRouting.h"

#include <data/Field.h>
#include <data/Query.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>
#include <QWheelEvent>

#include <utility>

namespace widgets {

namespace {

// Switching windows or opening a popup takes the focus for a moment; without this test focusLeft
// would be signalled when the list drops down.
bool isTransient(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// Null or invalid keys match nothing, not even each other, so a null key ends as a blank box.
// Numbers are compared by value: an integer 7 and a text "7.0" both convert to 7 and match, though
// their texts differ. Text that does not convert falls through to the string comparison.
bool sameKey(const QVariant &a, const QVariant &b)
{
    if (!a.isValid() || a.isNull() || !b.isValid() || b.isNull())
        return false;
    if (DisplayFormat::isNumeric(a) || DisplayFormat::isNumeric(b)) {
        bool okA = false, okB = false;
        const double x = a.toDouble(&okA);
        const double y = b.toDouble(&okB);
        if (okA && okB)
            return x == y;
    }
    return a.toString() == b.toString();
}

} // namespace

DBLookupComboBox::DBLookupComboBox(QWidget *parent)
    : QComboBox(parent)
    , m_link(this)
{
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(&m_link, &FieldDataLink::refreshNeeded, this, &DBLookupComboBox::refresh);
    // pickTypedKey() calls setCurrentIndex() with m_updating off, so a typed code is written
    // through the same path as a click.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_updating)
            userChose(index);
    });
    m_typedKeyPause.setSingleShot(true);
    m_typedKeyPause.setInterval(2 * QApplication::keyboardInputInterval());
    connect(&m_typedKeyPause, &QTimer::timeout, this, [this] {
        if (pickTypedKey())
            emit typedKeyPicked();
    });
}

void DBLookupComboBox::setDataSource(DataSource *source)
{
    m_link.setDataSource(source);
}

DataSource *DBLookupComboBox::dataSource() const
{
    return m_link.dataSource();
}

void DBLookupComboBox::setDataField(const QString &fieldName)
{
    m_link.setFieldName(fieldName);
}

QString DBLookupComboBox::dataField() const
{
    return m_link.fieldName();
}

data::Field *DBLookupComboBox::field() const
{
    return m_link.field();
}

void DBLookupComboBox::setListSource(DataSource *source)
{
    for (const auto &c : std::as_const(m_listConnections))
        disconnect(c);
    m_listConnections.clear();
    m_listSource = source;
    if (source) {
        auto reload = [this] { reloadList(); };
        m_listConnections << connect(source, &DataSource::dataChanged, this, reload);
        m_listConnections << connect(source, &DataSource::dataSetChanged, this, reload);
        m_listConnections << connect(source, &DataSource::activeChanged, this, reload);
        // While a list record is being edited or inserted the entries stay as they are; they are
        // read again when the state is back to Browse.
        m_listConnections << connect(source, &DataSource::stateChanged, this, [this] {
            if (m_listSource && m_listSource->state() == data::Query::Browse)
                reloadList();
        });
    }
    reloadList();
}

void DBLookupComboBox::setKeyField(const QString &fieldName)
{
    m_keyField = fieldName;
    reloadList();
}

void DBLookupComboBox::setListField(const QString &fieldName)
{
    m_listField = fieldName;
    reloadList();
}

QVariant DBLookupComboBox::keyValue() const
{
    if (m_link.dataSource())
        return m_link.value();
    return m_unboundKey;
}

void DBLookupComboBox::setKeyValue(const QVariant &key)
{
    // The bound case shows what the field holds after the write, not the argument. When write()
    // throws, the shown entry is not updated here.
    if (m_link.dataSource()) {
        m_link.write(key);
        showKey(keyValue());
        return;
    }
    // Kept even when no entry has it, so a later reloadList() can show it once its row arrives.
    m_unboundKey = key;
    showKey(key);
}

void DBLookupComboBox::refresh()
{
    showKey(keyValue());
}

void DBLookupComboBox::reloadList()
{
    data::Query *list = m_listSource ? m_listSource->dataSet() : nullptr;
    std::vector<DataSetReader::Row> rows;
    if (list && m_listSource->isActive() && !m_keyField.isEmpty()) {
        const QString shown = m_listField.isEmpty() ? m_keyField : m_listField;
        DataSetReader::read(list, {m_keyField, shown}, rows);
    }
    // Adding the first item to an empty combo box makes it current; without the flag that would
    // write the first row's key to the field.
    m_updating = true;
    clear();
    m_keys.clear();
    for (const DataSetReader::Row &row : rows) {
        m_keys << row[0];
        addItem(DisplayFormat::display(row[1]));
    }
    m_updating = false;
    // The list opens as wide as its longest entry.
    const QFontMetrics metrics(view()->font());
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(itemText(i)));
    // Text, both frame edges, room for a scroll bar and 16 pixels to spare: 200 + 2 * 1 + 14 + 16
    // gives 232.
    view()->setMinimumWidth(widest + 2 * view()->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16);
    showKey(keyValue());
}

int DBLookupComboBox::indexOfKey(const QVariant &key) const
{
    for (int i = 0; i < m_keys.size(); ++i)
        if (sameKey(m_keys.at(i), key))
            return i;
    return -1;
}

// Clears the flag instead of restoring it, so reloadList() ends its own guarded part before
// calling here. An index of -1 leaves the box blank.
void DBLookupComboBox::showKey(const QVariant &key)
{
    m_updating = true;
    setCurrentIndex(indexOfKey(key));
    m_updating = false;
}

// By now the box already shows the new entry, so a refused or failed choice has to be undone with
// showKey(), which puts back the stored key without coming here again. keyValueChanged is emitted
// after the key is stored.
void DBLookupComboBox::userChose(int index)
{
    if (index < 0 || index >= m_keys.size())
        return;
    const QVariant key = m_keys.at(index);
    if (m_readOnly) {
        showKey(keyValue());
        return;
    }
    if (m_link.dataSource()) {
        if (!m_link.isActive() || !ErrorRouting::guard([&] { m_link.write(key); })) {
            showKey(keyValue());
            return;
        }
    } else {
        m_unboundKey = key;
    }
    emit keyValueChanged(key);
}

// The box stays enabled and can take the focus; showPopup(), keyPressEvent(), wheelEvent() and
// userChose() check the flag.
void DBLookupComboBox::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
}

void DBLookupComboBox::setBackgroundColor(const QColor &color)
{
    DataControl::setBackgroundColor(this, color);
    QPalette p = palette();
    if (color.isValid())
        p.setColor(QPalette::Button, color);
    setPalette(p);
}

QColor DBLookupComboBox::backgroundColor() const
{
    return DataControl::backgroundColor(this);
}

void DBLookupComboBox::showPopup()
{
    if (m_readOnly)
        return;
    m_popupShown = true;
    QComboBox::showPopup();
}

void DBLookupComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // hidePopup() can be called with no list open; the flag gives one closeUp for one opening.
    if (m_popupShown) {
        m_popupShown = false;
        // The list hides before it hands over the pick: close-up is told once
        // the picked key has been written, as when the box is left.
        QMetaObject::invokeMethod(this, &DBLookupComboBox::closeUp, Qt::QueuedConnection);
    }
}

bool DBLookupComboBox::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QRect label = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        if (fontMetrics().horizontalAdvance(currentText()) > label.width())
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), currentText(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QComboBox::event(event);
}

void DBLookupComboBox::paintEvent(QPaintEvent *)
{
    // Drawn as a field, as the edit boxes are: its background is the field's
    // colour (white, or the button face while read-only), not a button's.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.editable = true;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.editable = false; // the style draws the text of a list only
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void DBLookupComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    if (!isTransient(event->reason()))
        emit focusEntered();
}

void DBLookupComboBox::focusOutEvent(QFocusEvent *event)
{
    // Taken before focusLeft, so that its listeners find the new key. A transient loss leaves the
    // digits waiting.
    if (!isTransient(event->reason()))
        pickTypedKey();
    QComboBox::focusOutEvent(event);
    if (!isTransient(event->reason()))
        emit focusLeft();
}

void DBLookupComboBox::keyPressEvent(QKeyEvent *event)
{
    // These keys would change the entry or open the list. Tab, Enter and the like still pass, so
    // the keyboard can leave the box.
    if (m_readOnly) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_F4:
        case Qt::Key_Space:
            event->accept();
            return;
        default:
            if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
                event->accept();
                return;
            }
            break;
        }
    }
    if (typeKey(event))
        return;
    QComboBox::keyPressEvent(event);
}

bool DBLookupComboBox::typeKey(QKeyEvent *event)
{
    if (!m_picksTypedKey || m_readOnly || (view() && view()->isVisible()))
        return false;
    const QString text = event->text();
    // Digits of the numeric keypad carry KeypadModifier, so it is masked out; with Ctrl, Alt or
    // Shift a digit is not taken.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && text.size() == 1 && text.at(0).isDigit()) {
        m_typedKey += text;
        showTypedKey(tr("Código: %1").arg(m_typedKey));
        m_typedKeyPause.start();
        return true;
    }
    if (m_typedKey.isEmpty())
        return false;
    switch (event->key()) {
    case Qt::Key_Backspace:
        m_typedKey.chop(1);
        showTypedKey(m_typedKey.isEmpty() ? QString() : tr("Código: %1").arg(m_typedKey));
        // After the last digit is gone the timer still runs, but pickTypedKey() then finds nothing
        // and returns without a beep.
        m_typedKeyPause.start();
        return true;
    // Consumed, because an Escape passed on would close a surrounding dialog.
    case Qt::Key_Escape:
        m_typedKey.clear();
        m_typedKeyPause.stop();
        showTypedKey({});
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (pickTypedKey())
            emit typedKeyPicked();
        return false; // Enter goes on as it would
    default:
        return false;
    }
}

bool DBLookupComboBox::pickTypedKey()
{
    m_typedKeyPause.stop();
    if (m_typedKey.isEmpty())
        return false;
    // Emptied before the index changes, so a focus loss during the write cannot pick the same code
    // twice.
    const QString typed = std::exchange(m_typedKey, QString());
    bool isNumber = false;
    const qlonglong code = typed.toLongLong(&isNumber);
    // Typing 007 gives 7 and finds key 7. A code too long for 64 bits fails to convert and is
    // reported as not found.
    const int index = isNumber ? indexOfKey(QVariant(code)) : -1;
    if (index < 0) {
        showTypedKey(tr("Nenhuma entrada da lista tem o código %1.").arg(typed));
        QApplication::beep();
        return false;
    }
    showTypedKey({});
    // The index change leads to userChose(), which writes the key. When the entry is already
    // current nothing is written, yet the pick counts as successful.
    if (index != currentIndex())
        setCurrentIndex(index);
    return true;
}

void DBLookupComboBox::showTypedKey(const QString &text)
{
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(mapToGlobal(QPoint(0, height())), text, this);
}

void DBLookupComboBox::wheelEvent(QWheelEvent *event)
{
    if (m_readOnly) {
        // Accepted, so the wheel does not scroll a surrounding area instead.
        event->accept();
        return;
    }
    QComboBox::wheelEvent(event);
}

} // namespace widgets
