#pragma once

#include "DatabaseError.h"
#include "Params.h"
#include "Result.h"
#include "SessionFormat.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include "PgHandles.h"

class QElapsedTimer;
class QSocketNotifier;

namespace data {

class ListeningConnection;

class Query;

// A named connection. Either attached to a handle another part of the process
// owns (attach/detach never close it), or connected by itself from its
// parameter list. Statements are sent in Oracle dialect and translated once.
class Database : public QObject
{
    Q_OBJECT
public:
    explicit Database(QObject *parent = nullptr);
    ~Database() override; // closes: detaches or disconnects

    // The alias the queries name; registered process-wide.
    void setAlias(const QString &alias);
    QString alias() const { return m_alias; }
    // Looked up without regard to case; nullptr when no database has it.
    static Database *byAlias(const QString &alias);

    // Parameter list of "NAME=value" lines. The value is everything after the
    // first '='; names are looked up without regard to case and the first
    // line with the name wins. Throws DatabaseError while attached or connected.
    void setParams(const QStringList &lines);
    QStringList params() const { return m_params; }
    QString paramValue(const QString &name) const; // empty when absent
    bool hasParam(const QString &name) const;

    // Runs each time open() is about to connect; an error in it stops the open.
    void setBeforeConnect(std::function<void(Database &)> routine);
    // Runs each time open() makes a connection of its own (never on attach).
    // An error in it closes the connection again and reaches open()'s caller.
    void setAfterConnect(std::function<void(Database &)> routine);
    // Runs each time reconnect() re-established the session, own or adopted.
    void setAfterReconnect(std::function<void(Database &)> routine);
    // Statements (SET LOCAL ...) sent with the BEGIN of each cursor's
    // transaction: what they set ends with it.
    void setCursorSettings(const QStringList &statements);

    // Adopts a foreign handle without owning it; closes a connection of its
    // own first. The after-connect routine does not run.
    void attach(PGconn *handle);
    // Forgets the foreign handle; never closes it. Data sets stay as they are.
    void detach();

    // Connects from the parameters: SERVER NAME (a libpq connection string,
    // URI or service name), USER NAME, PASSWORD. Then runs the after-connect
    // routine. Nothing when already connected or attached.
    void open();
    // Closes every data set that uses this database, then detaches or closes
    // (only a connection opened by open() is closed).
    void close();
    void closeDataSets();

    // A lost connection (the server ended the session or went away) makes
    // every statement throw DatabaseError::connectionLost until reconnect().
    bool isConnectionLost() const;
    // Re-establishes a lost connection on the same handle (an adopted handle
    // stays the host's object, now on a new server session), forgets what the
    // old session held (prepared statements, an open transaction) and runs the
    // after-reconnect routine. Nothing when the connection is not lost.
    // Throws DatabaseError::connectionLost when the server cannot be reached.
    void reconnect();
    // One round trip that changes nothing: throws DatabaseError::connectionLost
    // (or the server's error) when the session is gone, so that a caller can
    // find it out before it lets go of what it shows.
    void verifyConnection();

    // True when there is a handle to run on (attached or connected).
    bool isConnected() const { return m_conn != nullptr; }
    bool isAttached() const { return m_conn != nullptr && !m_owned; }
    PGconn *handle() const { return m_conn; }
    // The server process of the session (0 without a connection): the pid
    // notified() gives for the session's own changes.
    int backendPid() const;

    // The longest a statement of a transaction the module begins (its own
    // transactions and anonymous blocks) waits for a lock held by another
    // session; set with SET LOCAL, so nothing of it outlives the transaction.
    // A wait that lasts longer fails with DatabaseError::isLockConflict().
    static constexpr int DefaultLockTimeoutMs = 5000;
    void setLockTimeout(int milliseconds) { m_lockTimeoutMs = milliseconds; }
    int lockTimeout() const { return m_lockTimeoutMs; }

    // Throws when a transaction is already open.
    void startTransaction();
    // Commit and rollback do nothing when no transaction is open. A commit the
    // server turns into a rollback (the transaction had failed) throws, and so
    // does a commit of a transaction whose connection was lost; inTransaction()
    // stays true on a lost connection until rollback() or reconnect().
    void commit();
    void rollback();
    bool inTransaction() const;

    // Runs an Oracle-dialect statement. Parameters are bound by name (any
    // case; a name the statement uses but params lacks binds NULL). An
    // anonymous block runs its statements in order, atomically. Returns the
    // result of the (last) statement; a failure throws DatabaseError.
    // Connects by itself when not connected.
    Result execute(const QString &oracleSql, const Params &params = {});

    // A cursor over one statement, in a transaction of its own, from which a
    // query reads a large result in pages. One at a time: any other use of
    // the connection (a statement, a transaction, detaching) first has the
    // owner read the rows still to come, which closes the cursor. False (and
    // nothing done) when the statement cannot run so: inside a transaction,
    // or an anonymous block.
    bool openCursor(Query *owner, const QString &oracleSql, const Params &params);
    // The next rows of the cursor (fewer than asked: the last page).
    Result fetchCursor(int rows);
    // Closes the owner's cursor and ends its transaction.
    void closeCursor(Query *owner);
    // Has every database with an alias read the rest of its cursor, so that
    // none is left in the cursor's transaction (before a box is shown).
    static void endPagedReads();

    // What the session reports about itself now: date style, client
    // encoding, ... (the defaults when there is no connection).
    SessionFormat format() const;

    // Announcements of the server (LISTEN / NOTIFY). listen() sends LISTEN
    // for the channel (inside a transaction it takes effect at commit); from
    // then on notified() is emitted for each announcement as it arrives,
    // without blocking: the event loop watches the socket, and an
    // announcement that came in with a statement's result is handed out from
    // the event loop as well. After reconnect() the channels are listened to
    // again; close() forgets them.
    // An adopted connection is the host's, and libpq keeps one queue of
    // announcements for every channel of a connection: taking the module's
    // from it would take the host's too. There a session of the module's
    // own, made like the host's, listens (ListeningConnection), and the
    // host's socket and queue are never read.
    bool listen(const QString &channel);
    void unlisten(const QString &channel);
    QStringList listenedChannels() const { return m_channels; }
    // Listens to the channels a former connection listened to (the host
    // handed a new one): what was announced meanwhile never arrived, so
    // listeningResumed follows.
    void listenAgainTo(const QStringList &channels);
    // Announcements on the listened channels arrive now (a session that
    // listens for an adopted connection may still be connecting).
    bool isListening() const;

    // The queries that ran on this database and are still alive.
    QList<Query *> dataSets() const;

    // Used by Query.
    void registerDataSet(Query *query);
    void unregisterDataSet(Query *query);

signals:
    // pid is the server process of the session that sent it: the
    // connection's own (PQbackendPID(handle())) for its own changes.
    void notified(const QString &channel, const QString &payload, int pid);
    // The session that listens for an adopted connection was lost and
    // listens again: what was announced meanwhile never arrived.
    void listeningResumed();

private:
    struct Binding;
    Result runStatement(const QString &sql, const QStringList &paramNames, const Params &params);
    Result runControl(const QString &sql);
    void begin();
    PGresult *execPrepared(const QString &key, const QString &sql, const Binding &binding, const QElapsedTimer &timer);
    QByteArray preparedStatement(const QString &key, const QString &sql, const Binding &binding,
                                 const QElapsedTimer &timer);
    bool mayPrepareAgain(const PGresult *res) const;
    // The result of a statement that ran, traced; a failure is traced and thrown.
    Result takeResult(PGresult *res, const QString &sql, const QStringList &tracedParams, qint64 microseconds);
    [[noreturn]] void fail(PGresult *res, const QString &sql, const QStringList &tracedParams, qint64 microseconds);
    void ensureConnected();
    DatabaseError failureOf(const PGresult *res) const;
    void noteTransactionStatus();
    void readRemainingRows() const;
    void forgetStatements();
    void evictStatements();
    void watchSocket();
    void listenAside(const QString &channel);
    void stopListening();
    void listenAgain();
    void readNotifications();
    void deliverNotifications();
    void queueDelivery();

    QString m_alias;
    QStringList m_params;
    std::function<void(Database &)> m_beforeConnect;
    std::function<void(Database &)> m_afterConnect;
    std::function<void(Database &)> m_afterReconnect;
    QStringList m_cursorSettings;
    PGconn *m_conn = nullptr;
    bool m_owned = false;
    bool m_transactionOpen = false; // as last seen on a live connection
    int m_lockTimeoutMs = DefaultLockTimeoutMs;
    QList<QPointer<Query>> m_dataSets;
    QPointer<Query> m_cursorOwner;
    QStringList m_channels;
    QSocketNotifier *m_notifier = nullptr;
    ListeningConnection *m_listener = nullptr;
    bool m_deliveryQueued = false;

    // Prepared statements of the connection they were prepared on.
    PGconn *m_preparedOn = nullptr;
    int m_preparedPid = 0;
    QHash<QString, QByteArray> m_prepared; // text + type signature -> statement name
    QStringList m_preparedOrder;           // keys, oldest first
    quint64 m_instance = 0;
    quint64 m_nextStatement = 0;
};

} // namespace data
