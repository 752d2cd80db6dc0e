#pragma once

#include "FieldDataLink.h"

#include <QCheckBox>
#include <QColor>

namespace widgets {

class DataSource;

// Check box bound to a field: checked when the field holds valueChecked,
// clear for valueUnchecked, partially checked (grey) for anything else. A
// click writes the value at once. A Boolean field takes true/false.
class DBCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget *parent = nullptr);

    void setDataSource(DataSource *source);
    DataSource *dataSource() const;
    void setDataField(const QString &fieldName);
    QString dataField() const;
    data::Field *field() const;

    void setValueChecked(const QString &value);
    QString valueChecked() const { return m_valueChecked; }
    void setValueUnchecked(const QString &value);
    QString valueUnchecked() const { return m_valueUnchecked; }

    void commitPending() {}
    void refresh();

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const;

signals:
    void focusEntered();
    void focusLeft();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void nextCheckState() override;

private:
    FieldDataLink m_link;
    QString m_valueChecked = QStringLiteral("True");
    QString m_valueUnchecked = QStringLiteral("False");
    bool m_readOnly = false;
    bool m_updating = false;
};

} // namespace widgets
