#pragma once

#include <QObject>
#include <QStringList>

class QSocketNotifier;
class QTimer;

#include "PgHandles.h"

namespace data {

// A session of its own, with the parameters of another connection, that only
// listens for the server's announcements. The module shares its connection
// with the host, and libpq keeps one queue of announcements per connection:
// reading the module's channels there would take the host's announcements
// too. This session connects and listens without blocking (the event loop
// watches its socket), and when it is lost it connects again, in growing
// intervals, and says so: what was announced meanwhile is lost.
class ListeningConnection : public QObject
{
    Q_OBJECT
public:
    explicit ListeningConnection(QObject *parent = nullptr);
    ~ListeningConnection() override;

    // Connects like the given live connection (same server, database, user
    // and password) and listens to the channels. The connection is read only
    // here, never afterwards.
    void start(PGconn *like, const QStringList &channels);
    void listen(const QString &channel);
    void unlisten(const QString &channel);
    QStringList channels() const { return m_channels; }

    // Connected, and the channels listened to.
    bool isListening() const { return m_phase == Phase::Listening; }

signals:
    void notified(const QString &channel, const QString &payload, int pid);
    // Listening again after the session was lost.
    void resumed();

private:
    enum class Phase { Idle, Connecting, Listening, Waiting };

    void connectNow();
    void pollConnect();
    void watch(int socket, bool forWriting);
    void readSocket();
    void sendChannels(const QStringList &listen, const QStringList &unlisten);
    void dropNotifiers();
    void lose();

    QList<QByteArray> m_keys;
    QList<QByteArray> m_values;
    QStringList m_channels;
    PGconn *m_conn = nullptr;
    QSocketNotifier *m_reading = nullptr;
    QSocketNotifier *m_writing = nullptr;
    QTimer *m_retry = nullptr;
    Phase m_phase = Phase::Idle;
    int m_retryMs = 0;
    bool m_wasListening = false;
};

} // namespace data
