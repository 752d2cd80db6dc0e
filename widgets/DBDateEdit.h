#pragma once

#include "FieldDataLink.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>

namespace widgets {

class DataSource;

// Date box typed through the mask "99/99/9999" (day/month/year). Bound to a
// date-time field, or unbound (date()/setDate()). An empty mask means null.
// A text that is not a date shows the warning "Data inválida" when the box
// is left, and the box keeps the focus; nothing is written.
class DBDateEdit : public QLineEdit
{
    Q_OBJECT
    // The bound field's name, settable from a Designer form.
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
public:
    explicit DBDateEdit(QWidget *parent = nullptr);

    void setDataSource(DataSource *source);
    DataSource *dataSource() const;
    void setDataField(const QString &fieldName);
    QString dataField() const;
    data::Field *field() const;

    // The typed date; invalid when the box is empty or holds no valid date.
    QDate date() const;
    void setDate(const QDate &date);   // an invalid date empties the box
    void clearDate() { setDate(QDate()); }
    bool isEmpty() const;              // no digit typed
    bool hasValidDate() const { return date().isValid(); }

    bool hasPendingText() const { return m_pending; }
    // Writes the pending date. Throws data::DatabaseError with the invalid-date
    // message when the text is not a date (the field keeps its value).
    void commitPending();
    void refresh();

    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const;

signals:
    void focusEntered();
    void focusLeft();
    void dateEdited();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    static QDate parse(const QString &text, bool *empty);

    FieldDataLink m_link;
    bool m_pending = false;
    bool m_showing = false;
    bool m_warning = false;
};

} // namespace widgets
