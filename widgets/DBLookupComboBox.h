#pragma once

#include "DataSource.h"

#include "FieldDataLink.h"

#include <QColor>
#include <QComboBox>
#include <QPointer>
#include <QTimer>
#include <QVariant>

namespace widgets {


// Drop-down list over a list query: each entry shows the list field of one
// row and stands for the key field's value. Bound to a field of its own data
// source (the user's choice is written to that field at once, putting a
// browsing data set into edit), or unbound with keyValue()/setKeyValue().
// A key that is not among the list's rows shows no text.
class DBLookupComboBox : public QComboBox
{
    Q_OBJECT
    // The bound field's name, settable from a Designer form.
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
    // The list's key and shown fields, settable from a Designer form.
    Q_PROPERTY(QString keyField READ keyField WRITE setKeyField)
    Q_PROPERTY(QString listField READ listField WRITE setListField)
public:
    explicit DBLookupComboBox(QWidget *parent = nullptr);

    // The record field the key is written to (optional).
    void setDataSource(DataSource *source);
    DataSource *dataSource() const;
    void setDataField(const QString &fieldName);
    QString dataField() const;
    data::Field *field() const;

    // The list: its rows are read again whenever the list query changes.
    void setListSource(DataSource *source);
    DataSource *listSource() const { return m_listSource; }
    void setKeyField(const QString &fieldName);
    QString keyField() const { return m_keyField; }
    void setListField(const QString &fieldName);
    QString listField() const { return m_listField; }

    // The key shown: the field's value when bound, else the value last set or
    // chosen. Null when nothing is chosen.
    QVariant keyValue() const;
    // Unbound: shows the entry of that key (blank when there is none).
    // Bound: writes the key to the field (may throw).
    void setKeyValue(const QVariant &key);
    // The entry's text for the current key ("" when the key is not listed).
    QString displayText() const { return currentText(); }

    // Nothing is pending: a choice is written when it is made.
    void commitPending() {}
    void refresh();

    // Digits typed while the list is closed choose the row whose key is that
    // number, once the typing pauses or at Enter, Tab or leaving the control
    // (Backspace takes a digit back, Escape drops them); the code typed so
    // far shows beside the control. Off by default.
    void setPicksTypedKey(bool on) { m_picksTypedKey = on; }
    bool picksTypedKey() const { return m_picksTypedKey; }
    // The code typed and not yet taken.
    QString typedKey() const { return m_typedKey; }

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const;

    void showPopup() override;
    void hidePopup() override;

signals:
    void focusEntered();
    void focusLeft();
    // The drop-down list closed (after the choice, if any, was written).
    void closeUp();
    // The user chose an entry (after it was written).
    void keyValueChanged(const QVariant &key);
    // A typed code chose its entry while the control keeps the focus (the
    // pause or Enter; leaving the control signals focusLeft instead).
    void typedKeyPicked();

protected:
    // A text cut to the control's width shows whole as its tooltip.
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void reloadList();
    void showKey(const QVariant &key);
    void userChose(int index);
    int indexOfKey(const QVariant &key) const;
    bool typeKey(QKeyEvent *event);
    // Chooses the entry of the typed code; false when no entry has it.
    bool pickTypedKey();
    void showTypedKey(const QString &text);

    FieldDataLink m_link;
    QPointer<DataSource> m_listSource;
    QList<QMetaObject::Connection> m_listConnections;
    QString m_keyField;
    QString m_listField;
    QVariantList m_keys;
    QVariant m_unboundKey;
    bool m_updating = false;
    bool m_readOnly = false;
    bool m_popupShown = false;
    bool m_picksTypedKey = false;
    QString m_typedKey;
    QTimer m_typedKeyPause;
};

} // namespace widgets
