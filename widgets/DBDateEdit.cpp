/*
 * A masked date box that holds typed text back until it is committed. Typing sets m_pending;
 * leaving the box or calling commitPending() parses the text and writes it through the link, while
 * refresh() and setDate() replace the text and drop what was pending. parse() is the one place
 * that tells an empty box from a bad date.
 */
#include "DBDateEdit.h"

#include "DataControl.h"
#include "ErrorRouting.h"
#include "MessageService.h"
#include "Texts.h"

#include <data/DatabaseError.h>
#include <data/Field.h>

#include <QFocusEvent>

namespace widgets {

namespace {

bool isTransient(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

DBDateEdit::DBDateEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_link(this)
{
    // Each 9 takes a digit and the underscore marks an open place; the slashes stay in text() even
    // when nothing is typed.
    setInputMask(QStringLiteral("99/99/9999;_"));
    connect(&m_link, &FieldDataLink::refreshNeeded, this, &DBDateEdit::refresh);
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_pending = true;
        emit dateEdited();
    });
}

void DBDateEdit::setDataSource(DataSource *source)
{
    m_link.setDataSource(source);
}

DataSource *DBDateEdit::dataSource() const
{
    return m_link.dataSource();
}

void DBDateEdit::setDataField(const QString &fieldName)
{
    m_link.setFieldName(fieldName);
}

QString DBDateEdit::dataField() const
{
    return m_link.fieldName();
}

data::Field *DBDateEdit::field() const
{
    return m_link.field();
}

QDate DBDateEdit::parse(const QString &text, bool *empty)
{
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    if (empty)
        *empty = digits.isEmpty();
    // All eight digits are needed: 05/03/2024 gives 05032024, while a half-typed 05/03 has four
    // and yields an invalid date, as does 31/02/2024.
    if (digits.size() != 8)
        return {};
    return QDate::fromString(digits, QStringLiteral("ddMMyyyy"));
}

QDate DBDateEdit::date() const
{
    return parse(text(), nullptr);
}

void DBDateEdit::setDate(const QDate &date)
{
    // setText() does not emit textEdited, so the flag stays clear after the new text is shown.
    m_pending = false;
    setText(date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

bool DBDateEdit::isEmpty() const
{
    bool empty = true;
    parse(text(), &empty);
    return empty;
}

void DBDateEdit::refresh()
{
    if (!m_link.dataSource())
        return; // unbound: the box keeps what was set or typed
    data::Field *f = m_link.field();
    setDate(f ? f->asDateTime().date() : QDate());
}

void DBDateEdit::commitPending()
{
    if (!m_pending)
        return;
    bool empty = false;
    const QDate typed = parse(text(), &empty);
    // Thrown before the write and before m_pending is cleared, so the text can be corrected and
    // committed again.
    if (!empty && !typed.isValid())
        throw data::DatabaseError(Texts::invalidDate());
    // An empty box writes null; a date is written as midnight of that day.
    if (m_link.field())
        m_link.write(empty ? QVariant() : QVariant(QDateTime(typed, QTime(0, 0))));
    m_pending = false;
}

void DBDateEdit::setBackgroundColor(const QColor &color)
{
    DataControl::setBackgroundColor(this, color);
}

QColor DBDateEdit::backgroundColor() const
{
    return DataControl::backgroundColor(this);
}

void DBDateEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (!isTransient(event->reason()) && !m_warning)
        emit focusEntered();
}

void DBDateEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (isTransient(event->reason()) || m_warning)
        return;
    if (m_pending) {
        bool empty = false;
        const QDate typed = parse(text(), &empty);
        if (!empty && !typed.isValid()) {
            // Not a date: say so and stay in the box; nothing is written.
            m_warning = true;
            // The message takes the focus away and setFocus() brings it back; m_warning keeps both
            // moves from emitting focus signals or warning again.
            MessageService::warning(Texts::invalidDate(), this);
            setFocus(Qt::OtherFocusReason);
            m_warning = false;
            return;
        }
        if (!ErrorRouting::guard([this] { commitPending(); })) {
            setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Reached only when nothing was pending or the write succeeded.
    emit focusLeft();
}

} // namespace widgets
