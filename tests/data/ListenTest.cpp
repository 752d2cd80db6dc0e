// Announcements of the server on the layer's connection: received from the
// event loop without a statement of the module, on a connection of its own
// only, and again after the session is re-established.

#include "DataFixture.h"

#include <data/DatabaseError.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

using data::Database;

namespace {

const QString kChannel = QStringLiteral("korva_ordem_transferencia");

struct Received
{
    QString channel;
    QString payload;
    int pid = 0;
};

class ListenTest : public DataFixture
{
protected:
    ListenTest()
    {
        own.setParams({QStringLiteral("SERVER NAME=") + db.conninfo()});
        own.open();
        QObject::connect(&own, &Database::notified, [this](const QString &channel, const QString &payload, int pid) {
            received.push_back({channel, payload, pid});
        });
    }

    // Another session announces on a channel.
    void announce(const QString &channel, const QString &payload)
    {
        db.exec(QStringLiteral("NOTIFY %1, '%2'").arg(channel, payload));
    }

    // Runs the event loop until the announcements counted have arrived (or a
    // generous bound passed, which the count then shows).
    void waitFor(std::size_t count)
    {
        const QDeadlineTimer bound(20000);
        while (received.size() < count && !bound.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

    int senderPid() { return PQbackendPID(db.connection()); }

    Database own;
    std::vector<Received> received;
};

TEST_F(ListenTest, AnAnnouncementArrivesThroughTheEventLoopAndOnlyForItsChannels)
{
    ASSERT_TRUE(own.listen(kChannel));
    EXPECT_TRUE(own.listen(kChannel)); // once is enough
    EXPECT_EQ(own.listenedChannels(), QStringList{kChannel});

    announce(QStringLiteral("outro_canal"), QStringLiteral("ignorado"));
    announce(kChannel, QStringLiteral("{\"ordem\": 12}"));
    waitFor(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].channel, kChannel);
    EXPECT_EQ(received[0].payload, QStringLiteral("{\"ordem\": 12}"));
    EXPECT_EQ(received[0].pid, senderPid());

    // The session's own announcement carries its own process id.
    own.execute(QStringLiteral("select pg_notify('korva_ordem_transferencia', 'próprio') from dual"));
    waitFor(2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].payload, QStringLiteral("próprio"));
    EXPECT_EQ(received[1].pid, PQbackendPID(own.handle()));

    own.unlisten(kChannel);
    EXPECT_TRUE(own.listenedChannels().isEmpty());
    announce(kChannel, QStringLiteral("depois"));
    own.execute(QStringLiteral("select 1 from dual"));
    QCoreApplication::processEvents();
    EXPECT_EQ(received.size(), 2u);
}

// An announcement that libpq read along with a statement's result is handed
// out once, from the event loop, not from inside the statement.
TEST_F(ListenTest, AnAnnouncementReadWithAResultIsDeliveredOnceFromTheEventLoop)
{
    ASSERT_TRUE(own.listen(kChannel));
    announce(kChannel, QStringLiteral("durante"));
    // The server sends it at once; the next statement's reply follows it.
    EXPECT_EQ(own.execute(QStringLiteral("select 1 from dual")).value(0, 0).toInt(), 1);
    own.execute(QStringLiteral("select 2 from dual"));
    EXPECT_TRUE(received.empty());
    waitFor(1);
    QCoreApplication::processEvents();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].payload, QStringLiteral("durante"));
}

// On the host's connection a session of the module's own listens: the host's
// socket and queue stay the host's, and a lost listening session comes back.
TEST_F(ListenTest, OnTheHostsConnectionASessionOfItsOwnListensAndLeavesTheHostsQueue)
{
    PGconn *host = db.connection();
    PQclear(PQexec(host, "LISTEN canal_do_host"));
    std::vector<Received> module;
    int resumed = 0;
    QObject::connect(&database, &Database::notified, [&](const QString &channel, const QString &payload, int pid) {
        module.push_back({channel, payload, pid});
    });
    QObject::connect(&database, &Database::listeningResumed, [&] { ++resumed; });
    ASSERT_TRUE(database.listen(kChannel));
    EXPECT_EQ(database.listenedChannels(), QStringList{kChannel});

    const auto waitUntil = [](const std::function<bool()> &done) {
        const QDeadlineTimer bound(20000);
        while (!done() && !bound.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    };
    // Listening is under way once the session shows in the server's list.
    const QString listening = QStringLiteral(
        "select count(*) from pg_stat_activity where pid <> pg_backend_pid() and datname = current_database() and query like 'LISTEN%'");
    PGconn *other = db.connectAs({});
    waitUntil([&] { return db.scalar(listening).toInt() > 0; });

    PQclear(PQexec(other, "NOTIFY canal_do_host, 'do host'"));
    PQclear(PQexec(host, "NOTIFY korva_ordem_transferencia, 'do modulo'"));
    waitUntil([&] { return !module.empty(); });
    ASSERT_EQ(module.size(), 1u);
    EXPECT_EQ(module[0].payload, QStringLiteral("do modulo"));
    EXPECT_EQ(module[0].pid, database.backendPid()); // the module's own change

    database.execute(QStringLiteral("select 1 from dual"));
    QCoreApplication::processEvents();
    PQconsumeInput(host);
    PGnotify *n = PQnotifies(host);
    ASSERT_NE(n, nullptr);
    EXPECT_STREQ(n->relname, "canal_do_host");
    EXPECT_STREQ(n->extra, "do host");
    PQfreemem(n);
    EXPECT_EQ(PQnotifies(host), nullptr);

    // The listening session is ended by the server: it connects again.
    db.exec(QStringLiteral("select pg_terminate_backend(pid) from pg_stat_activity "
                           "where pid <> pg_backend_pid() and datname = current_database() and query like 'LISTEN%'"));
    waitUntil([&] { return resumed > 0; });
    EXPECT_EQ(resumed, 1);
    PQclear(PQexec(other, "NOTIFY korva_ordem_transferencia, 'de novo'"));
    waitUntil([&] { return module.size() > 1; });
    ASSERT_EQ(module.size(), 2u);
    EXPECT_EQ(module[1].payload, QStringLiteral("de novo"));
    EXPECT_NE(module[1].pid, database.backendPid());
}

TEST_F(ListenTest, AfterTheSessionIsReestablishedTheChannelsAreListenedToAgain)
{
    ASSERT_TRUE(own.listen(kChannel));
    const int pid = PQbackendPID(own.handle());
    db.terminateBackend(pid);
    QCoreApplication::processEvents(); // the closed socket is read, and left alone
    EXPECT_THROW(own.execute(QStringLiteral("select 1 from dual")), data::DatabaseError);
    ASSERT_TRUE(own.isConnectionLost());

    own.reconnect();
    ASSERT_NE(PQbackendPID(own.handle()), pid);
    EXPECT_EQ(own.listenedChannels(), QStringList{kChannel});
    announce(kChannel, QStringLiteral("de novo"));
    waitFor(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].payload, QStringLiteral("de novo"));

    own.close();
    EXPECT_TRUE(own.listenedChannels().isEmpty());
}

} // namespace
