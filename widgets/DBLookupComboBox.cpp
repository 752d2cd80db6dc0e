#include "DBLookupComboBox.h"

#include "DataControl.h"
#include "DataSetReader.h"
#include "DataSource.h"
#include "DisplayFormat.h"
#include "ErrorRouting.h"

#include <data/Field.h>
#include <data/Query.h>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>

namespace widgets {

namespace {

bool isTransient(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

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
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_updating)
            userChose(index);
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
    if (m_link.dataSource()) {
        m_link.write(key);
        showKey(keyValue());
        return;
    }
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
    m_updating = true;
    clear();
    m_keys.clear();
    for (const DataSetReader::Row &row : rows) {
        m_keys << row[0];
        addItem(DisplayFormat::display(row[1]));
    }
    m_updating = false;
    showKey(keyValue());
}

int DBLookupComboBox::indexOfKey(const QVariant &key) const
{
    for (int i = 0; i < m_keys.size(); ++i)
        if (sameKey(m_keys.at(i), key))
            return i;
    return -1;
}

void DBLookupComboBox::showKey(const QVariant &key)
{
    m_updating = true;
    setCurrentIndex(indexOfKey(key));
    m_updating = false;
}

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
    if (m_popupShown) {
        m_popupShown = false;
        // The list hides before it hands over the pick: close-up is told once
        // the picked key has been written, as when the box is left.
        QMetaObject::invokeMethod(this, &DBLookupComboBox::closeUp, Qt::QueuedConnection);
    }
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
    QComboBox::focusOutEvent(event);
    if (!isTransient(event->reason()))
        emit focusLeft();
}

void DBLookupComboBox::keyPressEvent(QKeyEvent *event)
{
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
    QComboBox::keyPressEvent(event);
}

void DBLookupComboBox::wheelEvent(QWheelEvent *event)
{
    if (m_readOnly) {
        event->accept();
        return;
    }
    QComboBox::wheelEvent(event);
}

} // namespace widgets
