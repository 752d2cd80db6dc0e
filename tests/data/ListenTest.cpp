// Announcements of the server on the layer's connection: received from the
// event loop without a statement of the module, on a connection of its own
// only, and again after the session is re-established.

#include "DataFixture.h"

#include <data/DatabaseError.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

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

// The host's connection and its announcements stay the host's.
TEST_F(ListenTest, OnTheHostsConnectionNothingIsListenedToOrTaken)
{
    PGconn *host = db.connection();
    PQclear(PQexec(host, "LISTEN canal_do_host"));
    EXPECT_FALSE(database.listen(kChannel));
    EXPECT_TRUE(database.listenedChannels().isEmpty());

    PGconn *other = db.connectAs({});
    PQclear(PQexec(other, "NOTIFY canal_do_host, 'do host'"));
    // The module's statement reads it from the socket with its reply ...
    database.execute(QStringLiteral("select 1 from dual"));
    QCoreApplication::processEvents();
    // ... and leaves it in the host's queue.
    PQconsumeInput(host);
    PGnotify *n = PQnotifies(host);
    ASSERT_NE(n, nullptr);
    EXPECT_STREQ(n->relname, "canal_do_host");
    EXPECT_STREQ(n->extra, "do host");
    PQfreemem(n);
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
