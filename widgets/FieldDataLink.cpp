/*
 * Ties a control to one field of whatever data set its source holds. The field pointer is not
 * stored: field() looks it up by name at each call, so value() and write() work on the data set
 * open at that moment. connectSource() turns the source's signals into refreshNeeded(), upon which
 * the control is expected to read value() again.
 */
#include "FieldDataLink.h"

#include "DataSource.h"

#include <data/Field.h>
#include <data/Query.h>

namespace widgets {

FieldDataLink::FieldDataLink(QObject *parent)
    : QObject(parent)
{
}

void FieldDataLink::setDataSource(DataSource *source)
{
    if (m_source == source)
        return;
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_source = source;
    connectSource();
    emit refreshNeeded();
    emit stateChanged();
}

void FieldDataLink::setFieldName(const QString &name)
{
    if (m_fieldName == name)
        return;
    m_fieldName = name;
    emit refreshNeeded();
}

data::Query *FieldDataLink::dataSet() const
{
    return m_source ? m_source->dataSet() : nullptr;
}

data::Field *FieldDataLink::field() const
{
    if (!m_source || !m_source->isActive() || m_fieldName.isEmpty())
        return nullptr;
    // isActive() has already ruled out a null data set.
    return m_source->dataSet()->findField(m_fieldName);
}

QVariant FieldDataLink::value() const
{
    data::Field *f = field();
    return f ? f->value() : QVariant();
}

void FieldDataLink::write(const QVariant &value)
{
    data::Field *f = field();
    if (!f)
        return;
    // Comes before setValue() so that a browsing data set is in edit when the value arrives. The
    // result needs no test, since field() found the source active.
    m_source->edit();
    f->setValue(value);
}

void FieldDataLink::connectSource()
{
    if (!m_source)
        return;
    auto refresh = [this] { emit refreshNeeded(); };
    m_connections << connect(m_source, &DataSource::dataSetChanged, this, refresh);
    m_connections << connect(m_source, &DataSource::dataChanged, this, refresh);
    m_connections << connect(m_source, &DataSource::currentChanged, this, refresh);
    m_connections << connect(m_source, &DataSource::activeChanged, this, refresh);
    // The signal reports changes to other fields too; only the linked field's index causes a
    // refresh.
    m_connections << connect(m_source, &DataSource::fieldChanged, this, [this](int index) {
        data::Field *f = field();
        if (f && f->index() == index)
            emit refreshNeeded();
    });
    m_connections << connect(m_source, &DataSource::stateChanged, this, [this] {
        emit stateChanged();
        // back in browse: a cancel brought the old values back
        if (m_source && m_source->state() != data::Query::Edit && m_source->state() != data::Query::Insert)
            emit refreshNeeded();
    });
    // m_source is null by now, so the refresh reads a null value.
    m_connections << connect(m_source, &QObject::destroyed, this, [this] {
        m_connections.clear();
        emit refreshNeeded();
    });
}

} // namespace widgets
