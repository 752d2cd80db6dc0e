/*
 * Shows one field of a data source as label text. The link's refreshNeeded signal leads to
 * refresh(), which sets the text built by shownText(); a paint and a language change can renew it
 * as well. Background colours are passed on to the DataControl helpers, and focus changes are
 * reported as signals.
 */
#include "DBText.h"

#include "DataControl.h"
#include "DataTexts.h"
#include "DisplayFormat.h"

#include <data/Field.h>

#include <QFocusEvent>

namespace widgets {

DBText::DBText(QWidget *parent)
    : QLabel(parent)
    , m_link(this)
{
    connect(&m_link, &FieldDataLink::refreshNeeded, this, &DBText::refresh);
}

void DBText::setDataSource(DataSource *source)
{
    m_link.setDataSource(source);
}

DataSource *DBText::dataSource() const
{
    return m_link.dataSource();
}

void DBText::setDataField(const QString &fieldName)
{
    m_link.setFieldName(fieldName);
}

QString DBText::dataField() const
{
    return m_link.fieldName();
}

data::Field *DBText::field() const
{
    return m_link.field();
}

void DBText::refresh()
{
    setText(shownText());
}

QString DBText::shownText() const
{
    // With no field bound the text is empty, so refresh() clears the label.
    data::Field *f = m_link.field();
    if (!f)
        return {};
    const QVariant value = f->value();
    // Translated words bypass the display format; numbers, dates and other non-string values are
    // formatted even when translation is on.
    if (m_translatesValues && value.typeId() == QMetaType::QString)
        return DataTexts::shown(value.toString());
    return DisplayFormat::display(value, f->displayFormat());
}

void DBText::setTranslatesValues(bool translates)
{
    m_translatesValues = translates;
    refresh();
}

void DBText::paintEvent(QPaintEvent *event)
{
    // a display format set after the data set opened shows at the next paint
    if (m_link.field()) {
        const QString shown = shownText();
        // setText() schedules another paint, so calling it with unchanged text would keep the
        // label repainting.
        if (shown != text())
            setText(shown);
    }
    QLabel::paintEvent(event);
}

void DBText::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_translatesValues)
        refresh();
}

void DBText::setBackgroundColor(const QColor &color)
{
    DataControl::setBackgroundColor(this, color);
}

QColor DBText::backgroundColor() const
{
    return DataControl::backgroundColor(this);
}

void DBText::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    // Activating the window or closing a popup also moves the focus, but the user has not entered
    // the control then.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit focusEntered();
}

void DBText::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit focusLeft();
}

} // namespace widgets
