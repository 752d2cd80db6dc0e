#pragma once

#include "FieldDataLink.h"

#include <QColor>
#include <QLabel>

namespace widgets {

class DataSource;

// Read-only text of a field, formatted with the field's display format.
class DBText : public QLabel
{
    Q_OBJECT
    // The bound field's name, settable from a Designer form.
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
public:
    explicit DBText(QWidget *parent = nullptr);

    void setDataSource(DataSource *source);
    DataSource *dataSource() const;
    void setDataField(const QString &fieldName);
    QString dataField() const;
    data::Field *field() const;

    void refresh();
    // Shows the fixed words of a text value in the user's language (DataTexts).
    void setTranslatesValues(bool translates);

    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const;

signals:
    void focusEntered();
    void focusLeft();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString shownText() const;

    FieldDataLink m_link;
    bool m_translatesValues = false;
};

} // namespace widgets
