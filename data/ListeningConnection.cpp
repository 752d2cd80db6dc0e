/*
 * Keeps a separate libpq session listening, driven by socket notifiers and a retry timer. start
 * copies the connection parameters, connectNow begins an attempt, and pollConnect advances it each
 * time the socket is ready, until the channels can be sent. From then on readSocket turns arriving
 * announcements into signals. Failures lead to lose, which closes the session and starts the timer
 * that runs connectNow again. m_phase decides what a socket event means, and m_channels outlives
 * each session.
 */
#include "ListeningConnection.h"

#include "SessionFormat.h"
#include "SessionText.h"

#include <QSocketNotifier>
#include <QTimer>

#include <libpq-fe.h>

namespace data {

namespace {

// The wait doubles with each failure in a row up to the limit: 500, 1000, 2000, 4000, 8000, 16000,
// then 30000 ms.
constexpr int FirstRetryMs = 500;
constexpr int LongestRetryMs = 30000;

// Joins one command per channel into a single string, which PQsendQuery accepts. A name that
// cannot be quoted is left out, and no channels give empty text.
QByteArray statementFor(PGconn *conn, const char *command, const QStringList &channels)
{
    QByteArray sql;
    for (const QString &channel : channels) {
        const QByteArray quoted = quotedIdentifier(conn, channel);
        if (!quoted.isEmpty())
            sql += command + QByteArray(" ") + quoted + "; ";
    }
    return sql;
}

} // namespace

ListeningConnection::ListeningConnection(QObject *parent)
    : QObject(parent)
    , m_retry(new QTimer(this))
{
    m_retry->setSingleShot(true);
    connect(m_retry, &QTimer::timeout, this, &ListeningConnection::connectNow);
}

ListeningConnection::~ListeningConnection()
{
    if (m_conn)
        PQfinish(m_conn);
}

void ListeningConnection::start(PGconn *like, const QStringList &channels)
{
    m_keys.clear();
    m_values.clear();
    if (PQconninfoOption *options = like ? PQconninfo(like) : nullptr) {
        for (PQconninfoOption *o = options; o->keyword; ++o) {
            // Unset options are left out, so libpq applies its defaults to them. The rest are
            // copied, because PQconninfoFree releases the strings and reconnects need them later.
            if (o->val && *o->val) {
                m_keys << QByteArray(o->keyword);
                m_values << QByteArray(o->val);
            }
        }
        PQconninfoFree(options);
    }
    m_channels = channels;
    // Cleared so that the first successful connection does not emit resumed.
    m_wasListening = false;
    m_retryMs = 0;
    connectNow();
}

void ListeningConnection::listen(const QString &channel)
{
    if (m_channels.contains(channel))
        return;
    m_channels << channel;
    // In other phases the channel is only recorded; pollConnect sends the whole list once
    // connected.
    if (m_phase == Phase::Listening)
        sendChannels({channel}, {});
}

void ListeningConnection::unlisten(const QString &channel)
{
    if (!m_channels.removeAll(channel))
        return;
    if (m_phase == Phase::Listening)
        sendChannels({}, {channel});
}

void ListeningConnection::connectNow()
{
    if (m_conn)
        PQfinish(m_conn);
    // These arrays only point into m_keys and m_values, which must stay unchanged until the call
    // below. libpq finds the end of the list by the closing null.
    std::vector<const char *> keys;
    std::vector<const char *> values;
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        keys.push_back(m_keys.at(i).constData());
        values.push_back(m_values.at(i).constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    m_conn = PQconnectStartParams(keys.data(), values.data(), 0);
    if (!m_conn || PQstatus(m_conn) == CONNECTION_BAD) {
        lose();
        return;
    }
    PQsetNoticeProcessor(m_conn, dropNotices, nullptr);
    m_phase = Phase::Connecting;
    // Polling starts as if the last poll had asked to write.
    watch(PQsocket(m_conn), true);
}

void ListeningConnection::pollConnect()
{
    switch (PQconnectPoll(m_conn)) {
    case PGRES_POLLING_READING:
        // The socket is asked for again after each poll, because libpq may change it during an
        // attempt, for instance when it moves on to another host.
        watch(PQsocket(m_conn), false);
        return;
    case PGRES_POLLING_WRITING:
        watch(PQsocket(m_conn), true);
        return;
    case PGRES_POLLING_OK:
        break;
    default:
        lose();
        return;
    }
    m_phase = Phase::Listening;
    // Reset before the channels are sent, so a session lost while sending them starts again from
    // the shortest wait.
    m_retryMs = 0;
    sendChannels(m_channels, {});
    // sendChannels may have called lose, which leaves m_conn null and the phase at Waiting; going
    // on would watch a closed session.
    if (m_phase != Phase::Listening)
        return;
    watch(PQsocket(m_conn), false);
    if (m_wasListening)
        emit resumed();
    m_wasListening = true;
}

// One notifier for reading and one for writing per socket, enabled as the
// connection asks; a notifier is never deleted while it delivers.
void ListeningConnection::watch(int socket, bool forWriting)
{
    if (socket < 0) {
        lose();
        return;
    }
    if (!m_reading || m_reading->socket() != socket) {
        dropNotifiers();
        m_reading = new QSocketNotifier(socket, QSocketNotifier::Read, this);
        m_writing = new QSocketNotifier(socket, QSocketNotifier::Write, this);
        for (QSocketNotifier *n : {m_reading, m_writing}) {
            connect(n, &QSocketNotifier::activated, this, [this] {
                if (m_phase == Phase::Connecting)
                    pollConnect();
                else if (m_phase == Phase::Listening)
                    readSocket();
            });
        }
    }
    m_reading->setEnabled(!forWriting);
    m_writing->setEnabled(forWriting);
}

void ListeningConnection::dropNotifiers()
{
    for (QSocketNotifier *n : {m_reading, m_writing}) {
        if (n) {
            // Disabled at once but deleted later, since this can run inside the notifier's own
            // signal.
            n->setEnabled(false);
            n->deleteLater();
        }
    }
    m_reading = m_writing = nullptr;
}

// LISTEN and UNLISTEN are short: sent and answered before the event loop
// goes on, so that no command is in progress when the next one is sent.
void ListeningConnection::sendChannels(const QStringList &listen, const QStringList &unlisten)
{
    const QByteArray sql = statementFor(m_conn, "LISTEN", listen) + statementFor(m_conn, "UNLISTEN", unlisten);
    if (sql.isEmpty())
        return;
    if (!PQsendQuery(m_conn, sql.constData())) {
        lose();
        return;
    }
    // Results must be read until null, or libpq refuses the next PQsendQuery.
    while (PGresult *res = PQgetResult(m_conn))
        PQclear(res);
    if (PQstatus(m_conn) == CONNECTION_BAD)
        lose();
}

void ListeningConnection::readSocket()
{
    if (!m_conn)
        return;
    if (PQconsumeInput(m_conn) == 0 || PQstatus(m_conn) == CONNECTION_BAD) {
        lose();
        return;
    }
    const SessionFormat format = SessionFormat::of(m_conn);
    while (PGnotify *n = PQnotifies(m_conn)) {
        // Both texts are decoded before PQfreemem, which releases the strings they come from.
        const QString channel = format.decode(n->relname);
        const QString payload = format.decode(n->extra);
        const int pid = n->be_pid;
        PQfreemem(n);
        emit notified(channel, payload, pid);
        // A receiver may call listen or unlisten, and a failed send there ends in lose, which
        // clears m_conn in the middle of this loop.
        if (!m_conn)
            return;
    }
}

void ListeningConnection::lose()
{
    // The notifiers go first, because PQfinish closes the socket they watch.
    dropNotifiers();
    if (m_conn)
        PQfinish(m_conn);
    m_conn = nullptr;
    m_phase = Phase::Waiting;
    m_retryMs = m_retryMs ? qMin(2 * m_retryMs, LongestRetryMs) : FirstRetryMs;
    m_retry->start(m_retryMs);
}

} // namespace data
