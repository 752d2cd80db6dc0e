#pragma once

#include <QString>
#include <libpq-fe.h>
#include <thread>
#include <vector>

namespace testsupport {

// A database of its own for one test, cloned from the demo template that the
// test command loads (environment: OT_TEST_PGHOST, OT_TEST_PGPORT,
// OT_TEST_PGUSER, OT_TEST_TEMPLATE) or, without them, the cluster fixture of
// ctest. Dropped again when the object goes. A binary that uses it skips its
// tests when no cluster can be had.
class TestDatabase
{
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    QString name() const { return m_name; }

    // libpq connection string of this database; user empty = the cluster's superuser.
    QString conninfo(const QString &user = {}) const;

    // The superuser's connection, owned by this object.
    PGconn *connection();

    // A new connection as another database user, owned and closed by this object.
    PGconn *connectAs(const QString &user);

    // Ends the server session of backend `pid` from a connection of its own
    // (pg_terminate_backend) and returns once the session is gone.
    void terminateBackend(int pid) const;
    // The same from another thread, as soon as the session waits for a lock:
    // a write stopped in its middle by a row another connection holds.
    std::thread terminateWhenBlocked(int pid) const;

    // Runs statements on connection(); throws std::runtime_error with the server's text.
    void exec(const QString &sql);
    // First column of the first row as text (empty for NULL or no row).
    QString scalar(const QString &sql);

private:
    QString m_name;
    PGconn *m_conn = nullptr;
    std::vector<PGconn *> m_others;
};

// Connection settings of the test cluster.
struct TestCluster
{
    QString host, port, superuser, templateName;
    static bool available(); // the test command's environment, or the fixture's cluster
    static const TestCluster &get(); // throws when !available()
    QString conninfo(const QString &database, const QString &user = {}) const;

    // Restarts the cluster (pg_ctl restart, waiting until it accepts
    // connections again). Only where the test command says where the cluster
    // lives (OT_TEST_PGDATA, OT_TEST_PGBIN); canRestart() tells.
    bool canRestart() const;
    void restart() const;
    QString dataDir, binDir;
};

} // namespace testsupport
