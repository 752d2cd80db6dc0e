#pragma once

#include "FieldDataLink.h"

#include <QColor>
#include <QLineEdit>

namespace widgets {

class DataSource;

// Single-line edit bound to a field. Shows the field's value; a number is
// shown with the field's display format while the box has no focus and as a
// plain number while it is edited. What the user types is written to the
// field when the box loses the focus (or on commitPending()), putting a
// browsing data set into edit. A write that fails (a text that is not a
// number, an event that refuses) goes to ErrorRouting and the box keeps the
// focus.
class DBEdit : public QLineEdit
{
    Q_OBJECT
    // The bound field's name, settable from a Designer form.
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
public:
    explicit DBEdit(QWidget *parent = nullptr);

    void setDataSource(DataSource *source);
    DataSource *dataSource() const;
    void setDataField(const QString &fieldName);
    QString dataField() const;
    data::Field *field() const;

    // The user changed the text since the value was last shown or written.
    bool hasPendingText() const { return m_pending; }
    // Writes pending text to the field now; throws what the data layer throws.
    void commitPending();
    // Shows the field's value again, dropping pending text.
    void refresh();

    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const;

signals:
    void focusEntered();
    void focusLeft();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // A display format set after the data set opened (screens set them in
    // the after-open event) shows at the next paint.
    void paintEvent(QPaintEvent *event) override;

private:
    QString textOf(bool forEditing) const;

    FieldDataLink m_link;
    bool m_pending = false;
    bool m_showing = false;
};

} // namespace widgets
