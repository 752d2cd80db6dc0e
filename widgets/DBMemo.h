#pragma once

#include "FieldDataLink.h"

#include <QColor>
#include <QPlainTextEdit>

namespace widgets {

class DataSource;

// Multi-line text bound to a field; line breaks are kept (stored as "\n").
// Enter inserts a line break. Writes on focus loss or commitPending(), like
// DBEdit.
class DBMemo : public QPlainTextEdit
{
    Q_OBJECT
    // The bound field's name, settable from a Designer form.
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
public:
    explicit DBMemo(QWidget *parent = nullptr);

    void setDataSource(DataSource *source);
    DataSource *dataSource() const;
    void setDataField(const QString &fieldName);
    QString dataField() const;
    data::Field *field() const;

    bool hasPendingText() const { return m_pending; }
    void commitPending();
    void refresh();

    // Longest text accepted (0 = the field's declared size, or no limit).
    void setMaxLength(int length) { m_maxLength = length; }
    int maxLength() const { return m_maxLength; }

    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const;

signals:
    void focusEntered();
    void focusLeft();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    FieldDataLink m_link;
    bool m_pending = false;
    bool m_showing = false;
    int m_maxLength = 0;
};

} // namespace widgets
