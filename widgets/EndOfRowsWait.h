#pragma once

#include <QMetaObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace data {
class Query;
}

namespace widgets {

// A move to the last row asked while the rows still arrive: the rows go on
// arriving from the event loop (the window keeps answering) under the
// hourglass, and the move happens once the last one is there. Escape (cancel)
// stops the wait; the rows keep arriving.
class EndOfRowsWait
{
public:
    explicit EndOfRowsWait(QWidget *view);
    ~EndOfRowsWait();
    EndOfRowsWait(const EndOfRowsWait &) = delete;
    EndOfRowsWait &operator=(const EndOfRowsWait &) = delete;

    // Waits for the data set's last row, then runs arrived.
    void start(data::Query *dataSet, std::function<void()> arrived);
    void cancel();
    bool isWaiting() const { return static_cast<bool>(m_connection); }

private:
    void finish();

    QWidget *m_view;
    QPointer<data::Query> m_dataSet;
    QMetaObject::Connection m_connection;
    std::function<void()> m_arrived;
};

} // namespace widgets
