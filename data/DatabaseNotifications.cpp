#include "Database.h"
#include "ListeningConnection.h"
#include "SessionText.h"

#include <QMetaObject>
#include <QSocketNotifier>

#include <libpq-fe.h>

namespace data {

namespace {

QByteArray quoted(PGconn *conn, const QString &channel)
{
    const QByteArray name = quotedIdentifier(conn, channel);
    if (name.isEmpty())
        throw DatabaseError(QString::fromUtf8(PQerrorMessage(conn)).trimmed());
    return name;
}

} // namespace

bool Database::listen(const QString &channel)
{
    ensureConnected();
    if (!m_owned) {
        listenAside(channel);
        return true;
    }
    if (!m_channels.contains(channel)) {
        readRemainingRows();
        runControl(QStringLiteral("LISTEN ") + QString::fromUtf8(quoted(m_conn, channel)));
        m_channels << channel;
    }
    watchSocket();
    return true;
}

void Database::listenAgainTo(const QStringList &channels)
{
    for (const QString &channel : channels)
        listen(channel);
    if (!channels.isEmpty())
        emit listeningResumed();
}

void Database::unlisten(const QString &channel)
{
    if (!m_channels.contains(channel))
        return;
    m_channels.removeAll(channel);
    if (m_listener) {
        m_listener->unlisten(channel);
        return;
    }
    if (m_conn && !isConnectionLost()) {
        readRemainingRows();
        runControl(QStringLiteral("UNLISTEN ") + QString::fromUtf8(quoted(m_conn, channel)));
    }
    watchSocket();
}

// The socket is watched while a channel is listened to on a live connection
// of its own; a new session (reconnect) has a new socket.
void Database::watchSocket()
{
    const int socket = m_conn && m_owned && !m_channels.isEmpty() && !isConnectionLost() ? PQsocket(m_conn) : -1;
    if (m_notifier && m_notifier->socket() == socket)
        return;
    delete m_notifier;
    m_notifier = nullptr;
    if (socket < 0)
        return;
    m_notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &Database::readNotifications);
}

// The host's connection is left alone: a session of the module's own, made
// like it, listens.
void Database::listenAside(const QString &channel)
{
    if (m_channels.contains(channel))
        return;
    m_channels << channel;
    if (m_listener) {
        m_listener->listen(channel);
        return;
    }
    m_listener = new ListeningConnection(this);
    connect(m_listener, &ListeningConnection::notified, this, &Database::notified);
    connect(m_listener, &ListeningConnection::resumed, this, &Database::listeningResumed);
    m_listener->start(m_conn, m_channels);
}

bool Database::isListening() const
{
    if (m_listener)
        return m_listener->isListening();
    return m_notifier != nullptr;
}

int Database::backendPid() const
{
    return m_conn ? PQbackendPID(m_conn) : 0;
}

void Database::stopListening()
{
    delete m_notifier;
    m_notifier = nullptr;
    delete m_listener;
    m_listener = nullptr;
    m_channels.clear();
}

void Database::listenAgain()
{
    for (const QString &channel : std::as_const(m_channels))
        runControl(QStringLiteral("LISTEN ") + QString::fromUtf8(quoted(m_conn, channel)));
    watchSocket();
}

void Database::readNotifications()
{
    if (!m_conn || isConnectionLost())
        return;
    // A connection that failed while reading (the server went away) is left
    // for the next statement to report; the socket is not watched meanwhile.
    if (PQconsumeInput(m_conn) == 0 || isConnectionLost()) {
        watchSocket();
        return;
    }
    deliverNotifications();
}

void Database::deliverNotifications()
{
    m_deliveryQueued = false;
    if (!m_conn || !m_owned)
        return;
    while (PGnotify *n = PQnotifies(m_conn)) {
        const QString channel = format().decode(n->relname);
        const QString payload = format().decode(n->extra);
        const int pid = n->be_pid;
        PQfreemem(n);
        emit notified(channel, payload, pid);
        if (!m_conn) // a receiver closed the database
            return;
    }
}

// A statement's result may have brought announcements with it: libpq read
// them from the socket, which the event loop then finds empty.
void Database::queueDelivery()
{
    if (m_channels.isEmpty() || m_deliveryQueued)
        return;
    m_deliveryQueued = true;
    QMetaObject::invokeMethod(this, &Database::deliverNotifications, Qt::QueuedConnection);
}

} // namespace data
