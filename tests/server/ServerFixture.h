#pragma once

#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <optional>
#include <string>
#include <vector>

namespace servertest {

using Text = std::optional<std::string>;

// The outcome of one statement: its rows as texts, or the server's error.
struct Outcome
{
    bool ok = false;
    std::string error;    // libpq's full message ("ERROR:  ...\nCONTEXT: ...")
    std::string sqlState; // e.g. "P0001", "42501"
    std::string constraint; // the constraint that refused the statement, if any
    std::vector<std::vector<Text>> rows;

    // Value of a cell as text; empty for NULL or a missing cell.
    std::string value(int row = 0, int column = 0) const;
    bool isNull(int row = 0, int column = 0) const;
};

// Runs one statement with parameters sent as text of type "unknown", the way
// the module's data layer sends them.
Outcome run(PGconn *connection, const std::string &sql, const std::vector<Text> &params = {});

// Same as run() but fails the current test when the statement fails.
Outcome must(PGconn *connection, const std::string &sql, const std::vector<Text> &params = {});

// Two sessions at once: send() starts a statement without waiting for it,
// waitsForLock() watches it from another connection until its backend waits
// for a lock (true) or the statement has ended without waiting (false), and
// finish() collects its outcome.
void send(PGconn *connection, const std::string &sql, const std::vector<Text> &params = {});
bool waitsForLock(PGconn *observer, PGconn *waiting);
Outcome finish(PGconn *connection);

// One item of a fixture order: product code, unit type, quantity, unit value,
// and optionally the shipped quantity and weight.
struct Item
{
    std::string produto;
    std::string tipo;
    std::string quantidade;
    std::string valorUnitario = "10";
    Text quantidadeExpedido = std::nullopt;
    Text pesoExpedido = std::nullopt;
};

// A fresh demo database per test, with helpers to build fixture orders.
class ServerTest : public ::testing::Test
{
protected:
    testsupport::TestDatabase db;

    PGconn *admin() { return db.connection(); }
    PGconn *as(const char *user) { return db.connectAs(QString::fromLatin1(user)); }

    Outcome sql(const std::string &statement, const std::vector<Text> &params = {})
    {
        return must(admin(), statement, params);
    }

    // Creates an order (as the superuser) and returns its id.
    int newOrder(int origem, int destino, const std::string &situacao,
                 const std::vector<Item> &items = {}, const std::string &operacao = "T");

    std::string orderColumn(int id, const std::string &column);
};

} // namespace servertest
