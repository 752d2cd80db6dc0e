#include "EndOfRowsWait.h"

#include <data/Query.h>

#include <QWidget>

namespace widgets {

EndOfRowsWait::EndOfRowsWait(QWidget *view)
    : m_view(view)
{
}

EndOfRowsWait::~EndOfRowsWait()
{
    QObject::disconnect(m_connection);
}

void EndOfRowsWait::start(data::Query *dataSet, std::function<void()> arrived)
{
    cancel();
    m_dataSet = dataSet;
    m_arrived = std::move(arrived);
    // Queued: a new search that closes the rows (and may start reading
    // others) has finished by the time this runs.
    m_connection = QObject::connect(
        dataSet, &data::Query::fetchingChanged, m_view,
        [this](bool fetching) {
            if (!fetching)
                finish();
        },
        Qt::QueuedConnection);
    m_view->setCursor(Qt::WaitCursor);
}

void EndOfRowsWait::cancel()
{
    if (!isWaiting())
        return;
    QObject::disconnect(m_connection);
    m_connection = {};
    m_arrived = {};
    m_view->unsetCursor();
}

void EndOfRowsWait::finish()
{
    const std::function<void()> arrived = std::move(m_arrived);
    cancel();
    if (arrived && m_dataSet && m_dataSet->isOpen() && !m_dataSet->isFetching())
        arrived();
}

} // namespace widgets
