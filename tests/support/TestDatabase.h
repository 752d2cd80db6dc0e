#pragma once

#include <QString>
#include <libpq-fe.h>
#include <vector>

namespace testsupport {

// A database of its own for one test, cloned from the demo template that the
// test command loads (environment: OT_TEST_PGHOST, OT_TEST_PGPORT,
// OT_TEST_PGUSER, OT_TEST_TEMPLATE). Dropped again when the object goes.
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
    static const TestCluster &get(); // throws when the test command's environment is missing
    QString conninfo(const QString &database, const QString &user = {}) const;
};

} // namespace testsupport
