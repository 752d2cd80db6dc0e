/*
 * A line edit that moves text between the user and a field. textOf() gives the field's text in its
 * display or editing form, and the focus events switch between the two. Typing sets m_pending,
 * which protects the typed text from those switches until commitPending() converts and writes it,
 * or refresh() drops it. Conversion follows the field's type, and a failure leaves the text
 * pending.
 */
#include "DBEdit.h"

#include "DataControl.h"
#include "DisplayFormat.h"
#include "ErrorRouting.h"
#include "Texts.h"

#include <data/DatabaseError.h>
#include <data/Field.h>

#include <QDateTime>
#include <QFocusEvent>
#include <QKeyEvent>

namespace widgets {

namespace {

bool isTransient(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

QDateTime parseDateTime(const QString &text)
{
    const QString t = text.trimmed();
    // The first format that fits the whole text wins; 5/3/2024 fits only the last, as the others
    // want two-digit days and months.
    for (const char *format : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "d/M/yyyy"}) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(format));
        if (dt.isValid())
            return dt;
    }
    return {};
}

} // namespace

DBEdit::DBEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_link(this)
{
    connect(&m_link, &FieldDataLink::refreshNeeded, this, &DBEdit::refresh);
    // textEdited comes only from the user's typing, so showing a value with setText() does not
    // make it pending.
    connect(this, &QLineEdit::textEdited, this, [this] { m_pending = true; });
}

void DBEdit::setDataSource(DataSource *source)
{
    m_link.setDataSource(source);
}

DataSource *DBEdit::dataSource() const
{
    return m_link.dataSource();
}

void DBEdit::setDataField(const QString &fieldName)
{
    m_link.setFieldName(fieldName);
}

QString DBEdit::dataField() const
{
    return m_link.fieldName();
}

data::Field *DBEdit::field() const
{
    return m_link.field();
}

QString DBEdit::textOf(bool forEditing) const
{
    data::Field *f = m_link.field();
    if (!f)
        return {};
    const QVariant v = f->value();
    // While editing, numbers lose the display format so that the text can be parsed again.
    if (forEditing && DisplayFormat::isNumeric(v))
        return v.typeId() == QMetaType::Double ? DisplayFormat::plainNumber(v.toDouble()) : v.toString();
    return DisplayFormat::display(v, forEditing ? QString() : f->displayFormat());
}

void DBEdit::refresh()
{
    m_pending = false;
    data::Field *f = m_link.field();
    // The limit is set before the text, because setText() cuts the text at the limit in force,
    // which may belong to an earlier field.
    if (f && f->type() == data::FieldType::String && f->size() > 0)
        setMaxLength(f->size());
    else
        setMaxLength(32767);
    setText(textOf(hasFocus()));
}

void DBEdit::commitPending()
{
    if (!m_pending)
        return;
    data::Field *f = m_link.field();
    if (!f) {
        m_pending = false;
        return;
    }
    const QString typed = text();
    QVariant value;
    // Blank text writes null for every field type, so a string of spaces is not stored as typed.
    if (typed.trimmed().isEmpty()) {
        value = QVariant();
    } else if (DisplayFormat::isNumeric(f->type())) {
        bool ok = false;
        const double d = DisplayFormat::parseNumber(typed, &ok);
        if (!ok)
            throw data::DatabaseError(Texts::invalidNumber(typed));
        value = d;
    } else if (f->type() == data::FieldType::DateTime) {
        const QDateTime dt = parseDateTime(typed);
        if (!dt.isValid())
            throw data::DatabaseError(Texts::invalidDate());
        value = dt;
    } else {
        value = typed;
    }
    m_link.write(value);
    m_pending = false;
    // With the focus still in the box, the typed text stays as it is; the display form waits until
    // the box is left.
    if (!hasFocus())
        setText(textOf(false));
}

void DBEdit::setBackgroundColor(const QColor &color)
{
    DataControl::setBackgroundColor(this, color);
}

QColor DBEdit::backgroundColor() const
{
    return DataControl::backgroundColor(this);
}

void DBEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (isTransient(event->reason()))
        return;
    // Pending text is kept, as when the focus returns after a refused write.
    if (!m_pending && m_link.isActive()) {
        setText(textOf(true));
        if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
            selectAll();
    }
    emit focusEntered();
}

void DBEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (isTransient(event->reason()))
        return;
    // On failure the text stays pending and selected for retyping, and focusLeft is not emitted.
    if (!ErrorRouting::guard([this] { commitPending(); })) {
        selectAll();
        setFocus();
        return;
    }
    if (!m_pending && m_link.isActive())
        setText(textOf(false));
    emit focusLeft();
}

void DBEdit::paintEvent(QPaintEvent *event)
{
    if (!m_pending && !hasFocus() && m_link.isActive()) {
        const QString shown = textOf(false);
        // setText() asks for another repaint, so it is called only when the text differs.
        if (shown != text())
            setText(shown);
    }
    QLineEdit::paintEvent(event);
}

void DBEdit::keyPressEvent(QKeyEvent *event)
{
    // Escape drops what was typed and shows the field's value again.
    if (event->key() == Qt::Key_Escape && m_pending) {
        refresh();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace widgets
