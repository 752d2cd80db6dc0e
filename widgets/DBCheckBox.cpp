/*
 * Shows a field's value as a check state and writes the opposite state on a click. The link's
 * refresh signal leads to refresh(), which maps the value to a state; a click comes through
 * nextCheckState(), which writes through the link and then refreshes. Without a data source it
 * acts as an ordinary check box.
 */
#include "DBCheckBox.h"

#include "DataControl.h"
#include "ErrorRouting.h"

#include <data/Field.h>

#include <QFocusEvent>

namespace widgets {

DBCheckBox::DBCheckBox(QWidget *parent)
    : QCheckBox(parent)
    , m_link(this)
{
    connect(&m_link, &FieldDataLink::refreshNeeded, this, &DBCheckBox::refresh);
}

void DBCheckBox::setDataSource(DataSource *source)
{
    m_link.setDataSource(source);
}

DataSource *DBCheckBox::dataSource() const
{
    return m_link.dataSource();
}

void DBCheckBox::setDataField(const QString &fieldName)
{
    m_link.setFieldName(fieldName);
}

QString DBCheckBox::dataField() const
{
    return m_link.fieldName();
}

data::Field *DBCheckBox::field() const
{
    return m_link.field();
}

void DBCheckBox::setValueChecked(const QString &value)
{
    m_valueChecked = value;
    refresh();
}

void DBCheckBox::setValueUnchecked(const QString &value)
{
    m_valueUnchecked = value;
    refresh();
}

void DBCheckBox::refresh()
{
    // An unbound box keeps the state the user or the screen gave it.
    if (!m_link.dataSource())
        return;
    data::Field *f = m_link.field();
    Qt::CheckState state = Qt::Unchecked;
    // A null value or a field that is not found shows as clear, not grey.
    if (f && !f->isNull()) {
        if (f->type() == data::FieldType::Boolean) {
            state = f->asBoolean() ? Qt::Checked : Qt::Unchecked;
        } else {
            const QString text = f->asString();
            if (text.compare(m_valueChecked, Qt::CaseInsensitive) == 0)
                state = Qt::Checked;
            else if (text.compare(m_valueUnchecked, Qt::CaseInsensitive) == 0)
                state = Qt::Unchecked;
            else
                state = Qt::PartiallyChecked;
        }
    }
    m_updating = true;
    setCheckState(state);
    // setCheckState() turns tristate on when it shows grey; it goes off again once the value is a
    // known one.
    if (state != Qt::PartiallyChecked)
        setTristate(false);
    m_updating = false;
}

void DBCheckBox::nextCheckState()
{
    if (m_readOnly)
        return;
    if (!m_link.dataSource()) {
        QCheckBox::nextCheckState();
        return;
    }
    data::Field *f = m_link.field();
    if (!f)
        return;
    // Both clear and grey go to checked; only a checked box is cleared.
    const bool check = checkState() != Qt::Checked;
    ErrorRouting::guard([&] {
        if (f->type() == data::FieldType::Boolean)
            m_link.write(check);
        else
            m_link.write(check ? m_valueChecked : m_valueUnchecked);
    });
    // The state is read back from the field, so a refused write leaves the box showing the value
    // still held.
    refresh();
}

void DBCheckBox::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
}

void DBCheckBox::setBackgroundColor(const QColor &color)
{
    DataControl::setBackgroundColor(this, color);
}

QColor DBCheckBox::backgroundColor() const
{
    return DataControl::backgroundColor(this);
}

void DBCheckBox::focusInEvent(QFocusEvent *event)
{
    QCheckBox::focusInEvent(event);
    // Switching windows or opening a popup does not count as entering the box.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit focusEntered();
}

void DBCheckBox::focusOutEvent(QFocusEvent *event)
{
    QCheckBox::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit focusLeft();
}

} // namespace widgets
