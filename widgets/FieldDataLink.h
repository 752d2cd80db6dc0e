#pragma once

#include "DataSource.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace data {
class Field;
class Query;
}

namespace widgets {


// The link of one data-aware control to one field of a data source: it finds
// the field by name (again after every open), tells the control when to show
// the value again, and writes values for it.
class FieldDataLink : public QObject
{
    Q_OBJECT
public:
    explicit FieldDataLink(QObject *parent = nullptr);

    void setDataSource(DataSource *source);
    DataSource *dataSource() const { return m_source; }
    void setFieldName(const QString &name);
    QString fieldName() const { return m_fieldName; }

    data::Query *dataSet() const;
    // The field in the open data set; nullptr while closed, disabled or when
    // the data set has no field of that name.
    data::Field *field() const;
    bool isActive() const { return field() != nullptr; }
    // The current value of the field (null when not active).
    QVariant value() const;
    // Puts the data set into edit when it is browsing and sets the field.
    // Throws what the data layer throws. Nothing happens when not active.
    void write(const QVariant &value);

signals:
    // The control should show the value again: the data set opened, closed,
    // moved, was replaced, or the field's value changed.
    void refreshNeeded();
    void stateChanged();

private:
    void connectSource();

    QPointer<DataSource> m_source;
    QString m_fieldName;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace widgets
