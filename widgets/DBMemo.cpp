/*
 * Shows a field's text in a plain text edit and writes it back when the focus leaves or
 * commitPending() is called. refresh() loads the text under m_showing, so that textChanged does
 * not take it for typing; other changes set m_pending, without which commitPending() does nothing.
 * A failed write on leaving brings the focus back.
 */
#include "DBMemo.h"

#include "DataControl.h"
#include "ErrorRouting.h"

#include <data/Field.h>

#include <QFocusEvent>

namespace widgets {

namespace {

bool isTransient(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

DBMemo::DBMemo(QWidget *parent)
    : QPlainTextEdit(parent)
    , m_link(this)
{
    setTabChangesFocus(true);
    connect(&m_link, &FieldDataLink::refreshNeeded, this, &DBMemo::refresh);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_showing)
            return;
        m_pending = true;
        // An explicit limit wins; otherwise the size of a String field applies, and other field
        // types have no limit.
        int limit = m_maxLength;
        if (limit <= 0)
            if (data::Field *f = m_link.field(); f && f->type() == data::FieldType::String)
                limit = f->size();
        if (limit > 0 && toPlainText().size() > limit) {
            QTextCursor cursor = textCursor();
            const int position = cursor.position();
            // setPlainText() puts the cursor at the start, hence the restore: with a limit of 10
            // and the cursor at 12 it ends at 10. m_showing keeps the nested textChanged from
            // coming through here again.
            m_showing = true;
            setPlainText(toPlainText().left(limit));
            cursor = textCursor();
            cursor.setPosition(qMin(position, limit));
            setTextCursor(cursor);
            m_showing = false;
        }
    });
}

void DBMemo::setDataSource(DataSource *source)
{
    m_link.setDataSource(source);
}

DataSource *DBMemo::dataSource() const
{
    return m_link.dataSource();
}

void DBMemo::setDataField(const QString &fieldName)
{
    m_link.setFieldName(fieldName);
}

QString DBMemo::dataField() const
{
    return m_link.fieldName();
}

data::Field *DBMemo::field() const
{
    return m_link.field();
}

void DBMemo::refresh()
{
    // Text typed and not yet written is dropped here.
    m_pending = false;
    data::Field *f = m_link.field();
    QString text = f ? f->value().toString() : QString();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_showing = true;
    setPlainText(text);
    m_showing = false;
}

void DBMemo::commitPending()
{
    if (!m_pending)
        return;
    if (!m_link.field()) {
        m_pending = false;
        return;
    }
    const QString text = toPlainText();
    // Emptied text is stored as null, not as an empty string. A throw skips the reset of m_pending
    // below.
    m_link.write(text.isEmpty() ? QVariant() : QVariant(text));
    m_pending = false;
}

void DBMemo::setBackgroundColor(const QColor &color)
{
    DataControl::setBackgroundColor(this, color);
}

QColor DBMemo::backgroundColor() const
{
    return DataControl::backgroundColor(this);
}

void DBMemo::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    if (!isTransient(event->reason()))
        emit focusEntered();
}

void DBMemo::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (isTransient(event->reason()))
        return;
    if (!ErrorRouting::guard([this] { commitPending(); })) {
        // focusLeft is withheld, so listeners do not act on a value that was not stored.
        setFocus();
        return;
    }
    emit focusLeft();
}

} // namespace widgets
