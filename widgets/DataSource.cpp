/*
 * Passes a query's signals on to the controls that listen to this source, so they need no
 * connection of their own to the query. While the source is disabled, isActive() and state()
 * report it as closed and the relayed row, state and field signals stop. setDataSet() and
 * setEnabled() then announce the change themselves, so listeners read everything again. The
 * connection handles are kept in m_connections so that a replaced query can be let go.
 */
#include "DataSource.h"

namespace widgets {

DataSource::DataSource(QObject *parent)
    : QObject(parent)
{
}

DataSource::DataSource(data::Query *dataSet, QObject *parent)
    : QObject(parent)
{
    setDataSet(dataSet);
}

DataSource::~DataSource()
{
    disconnectDataSet();
}

void DataSource::setDataSet(data::Query *dataSet)
{
    if (m_dataSet == dataSet)
        return;
    // Must be read before m_dataSet changes. Going from one open query to another keeps the source
    // active, so activeChanged is not emitted and the three signals below carry the news.
    const bool wasActive = isActive();
    disconnectDataSet();
    m_dataSet = dataSet;
    connectDataSet();
    emit dataSetChanged();
    if (wasActive != isActive())
        emit activeChanged(isActive());
    emit dataChanged();
    emit stateChanged();
    emit currentChanged();
}

void DataSource::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    const bool wasActive = isActive();
    m_enabled = enabled;
    if (wasActive != isActive())
        emit activeChanged(isActive());
    emit dataChanged();
    emit stateChanged();
    emit currentChanged();
}

bool DataSource::isActive() const
{
    return m_enabled && m_dataSet && m_dataSet->isOpen();
}

data::Query::State DataSource::state() const
{
    if (!m_enabled || !m_dataSet)
        return data::Query::Inactive;
    return m_dataSet->state();
}

bool DataSource::edit()
{
    if (!isActive())
        return false;
    // Query::edit() is called from Browse only; a data set already in Edit or Insert just gives
    // true.
    if (m_dataSet->state() == data::Query::Browse)
        m_dataSet->edit();
    return true;
}

void DataSource::connectDataSet()
{
    if (!m_dataSet)
        return;
    data::Query *q = m_dataSet;
    m_connections << connect(q, &data::Query::opened, this, [this] {
        if (!m_enabled)
            return;
        emit activeChanged(true);
        emit dataChanged();
        emit currentChanged();
    });
    m_connections << connect(q, &data::Query::closed, this, [this] {
        if (!m_enabled)
            return;
        emit activeChanged(false);
        emit dataChanged();
        emit currentChanged();
    });
    m_connections << connect(q, &data::Query::rowsChanged, this, [this] {
        if (m_enabled)
            emit dataChanged();
    });
    m_connections << connect(q, &data::Query::rowsFetched, this, [this](int first, int count) {
        if (m_enabled)
            emit rowsFetched(first, count);
    });
    m_connections << connect(q, &data::Query::fetchingChanged, this, [this](bool fetching) {
        if (m_enabled)
            emit fetchingChanged(fetching);
    });
    m_connections << connect(q, &data::Query::stateChanged, this, [this] {
        if (m_enabled)
            emit stateChanged();
    });
    m_connections << connect(q, &data::Query::currentRowChanged, this, [this] {
        if (m_enabled)
            emit currentChanged();
    });
    m_connections << connect(q, &data::Query::fieldChanged, this, [this](int field) {
        if (m_enabled)
            emit fieldChanged(field);
    });
    // The QPointer is already null here, so listeners that ask for dataSet() get nullptr. The
    // handles are only cleared, since the connections end with their sender.
    m_connections << connect(q, &QObject::destroyed, this, [this] {
        m_connections.clear();
        emit dataSetChanged();
        emit activeChanged(false);
        emit dataChanged();
    });
}

void DataSource::disconnectDataSet()
{
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
}

} // namespace widgets
