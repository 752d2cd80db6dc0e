#pragma once

#include "FieldDataLink.h"

#include <QColor>
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace widgets {

class DataSource;

// A group of radio buttons bound to a field: item i stores values[i]. A
// field value that matches no item checks none. A click writes the item's
// value at once (putting a browsing data set into edit) and then emits
// itemClicked.
class DBRadioGroup : public QGroupBox
{
    Q_OBJECT
    // The bound field's name, settable from a Designer form.
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
public:
    explicit DBRadioGroup(QWidget *parent = nullptr);

    void setDataSource(DataSource *source);
    DataSource *dataSource() const;
    void setDataField(const QString &fieldName);
    QString dataField() const;
    data::Field *field() const;

    // Captions and stored values, in order; values default to the captions.
    void setItems(const QStringList &captions, const QStringList &values = {});
    QStringList items() const { return m_captions; }
    QStringList values() const { return m_values; }
    void setColumns(int columns);
    int columns() const { return m_columns; }

    // The checked item, -1 for none.
    int itemIndex() const;
    // Checks an item; when bound, writes its value (may throw).
    void setItemIndex(int index);
    QString value() const;
    QRadioButton *button(int index) const;

    void commitPending() {}
    void refresh();

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const;

signals:
    void focusEntered();
    void focusLeft();
    void itemClicked(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    void showValue();
    void buttonClicked(int index);

    FieldDataLink m_link;
    QButtonGroup *m_group;
    QGridLayout *m_layout;
    QList<QRadioButton *> m_buttons;
    QStringList m_captions;
    QStringList m_values;
    int m_columns = 1;
    bool m_readOnly = false;
    bool m_hasFocus = false;
};

} // namespace widgets
