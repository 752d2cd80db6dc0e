#pragma once

#include <data/Query.h>

#include <QObject>
#include <QPointer>

namespace widgets {

// Connects a data set to the controls and grids that show it. It re-emits
// the query's notifications; the controls listen here, never to the query.
// A disabled source looks closed to its controls (they show nothing) until it
// is enabled again.
class DataSource : public QObject
{
    Q_OBJECT
public:
    explicit DataSource(QObject *parent = nullptr);
    explicit DataSource(data::Query *dataSet, QObject *parent = nullptr);
    ~DataSource() override;

    void setDataSet(data::Query *dataSet);
    data::Query *dataSet() const { return m_dataSet; }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // The data set is set, open and the source enabled.
    bool isActive() const;
    // State of the data set (Inactive when there is none or the source is disabled).
    data::Query::State state() const;
    // Puts an active data set that is browsing into edit (Query::edit may
    // throw). Returns false when the source is not active. Insert and edit
    // states are left as they are.
    bool edit();

signals:
    // The data set was replaced (also by nullptr).
    void dataSetChanged();
    // The rows changed (opened, closed, rows inserted or deleted, reread).
    void dataChanged();
    // Rows arrived at the end of the data set (read in pages).
    void rowsFetched(int first, int count);
    // Rows began or stopped arriving.
    void fetchingChanged(bool fetching);
    void stateChanged();
    void currentChanged();
    void activeChanged(bool active);
    // A field of the current row changed its value.
    void fieldChanged(int field);

private:
    void connectDataSet();
    void disconnectDataSet();

    QPointer<data::Query> m_dataSet;
    bool m_enabled = true;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace widgets
