/*
 * Runs SQL through libpq and turns each result into an Outcome of text cells or an error. run()
 * blocks until the statement ends, and must() adds a test expectation to it; a statement that may
 * have to wait goes through send(), then waitsForLock(), then finish() on the same connection.
 * Both ways pass their results to collect(), so a failure reads the same in either. The order
 * helpers of the fixture go through sql(), which is must() on the superuser's connection.
 */
#include "ServerFixture.h"

#include <chrono>
#include <thread>

namespace servertest {

std::string Outcome::value(int row, int column) const
{
    // The row is checked before rows[row] is read, so the order of the conditions matters.
    if (row < 0 || row >= int(rows.size()) || column < 0 || column >= int(rows[row].size()))
        return {};
    return rows[row][column].value_or(std::string());
}

bool Outcome::isNull(int row, int column) const
{
    // A missing cell counts as null; check rows.size() too where NULL and no row must differ.
    if (row < 0 || row >= int(rows.size()) || column < 0 || column >= int(rows[row].size()))
        return true;
    return !rows[row][column].has_value();
}

namespace {

// The pointers refer to the strings inside params, which must outlive them. A null pointer sends
// SQL NULL, an empty string sends an empty text.
std::vector<const char *> values(const std::vector<Text> &params)
{
    std::vector<const char *> out;
    out.reserve(params.size());
    for (const Text &p : params)
        out.push_back(p ? p->c_str() : nullptr);
    return out;
}

// Adds one result to an outcome: its rows, or its error (the first error wins).
void collect(Outcome &out, PGresult *r)
{
    const ExecStatusType status = PQresultStatus(r);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        if (out.error.empty()) {
            out.error = PQresultErrorMessage(r);
            // PQresultErrorField() gives null for a field the error lacks, and a std::string
            // cannot be built from null.
            const char *state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
            out.sqlState = state ? state : "";
            const char *constraint = PQresultErrorField(r, PG_DIAG_CONSTRAINT_NAME);
            out.constraint = constraint ? constraint : "";
        }
        out.ok = false;
        return;
    }
    for (int i = 0; i < PQntuples(r); ++i) {
        std::vector<Text> row;
        for (int j = 0; j < PQnfields(r); ++j)
            row.push_back(PQgetisnull(r, i, j) ? Text() : Text(PQgetvalue(r, i, j)));
        out.rows.push_back(std::move(row));
    }
}

} // namespace

Outcome run(PGconn *connection, const std::string &sql, const std::vector<Text> &params)
{
    const std::vector<const char *> v = values(params);
    PGresult *r = PQexecParams(connection, sql.c_str(), int(v.size()), nullptr, v.empty() ? nullptr : v.data(),
                               nullptr, nullptr, 0);
    Outcome out;
    // Starts as true because collect() only ever lowers it.
    out.ok = true;
    collect(out, r);
    PQclear(r);
    return out;
}

void send(PGconn *connection, const std::string &sql, const std::vector<Text> &params)
{
    const std::vector<const char *> v = values(params);
    ASSERT_EQ(PQsendQueryParams(connection, sql.c_str(), int(v.size()), nullptr, v.empty() ? nullptr : v.data(),
                                nullptr, nullptr, 0),
              1)
        << PQerrorMessage(connection);
}

bool waitsForLock(PGconn *observer, PGconn *waiting)
{
    const std::string pid = std::to_string(PQbackendPID(waiting));
    for (int i = 0; i < 6000; ++i) {
        if (run(observer, "SELECT wait_event_type FROM pg_stat_activity WHERE pid = $1", {pid}).value() == "Lock")
            return true;
        // PQisBusy() judges by the input already read, so PQconsumeInput() must come first. A lost
        // connection also ends the watch with false.
        if (PQconsumeInput(waiting) == 0 || PQisBusy(waiting) == 0)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "the statement neither waits for a lock nor ends";
    return false;
}

Outcome finish(PGconn *connection)
{
    Outcome out;
    out.ok = true;
    // libpq accepts no new command on the connection until PQgetResult() has returned null.
    while (PGresult *r = PQgetResult(connection)) {
        collect(out, r);
        PQclear(r);
    }
    return out;
}

Outcome must(PGconn *connection, const std::string &sql, const std::vector<Text> &params)
{
    Outcome out = run(connection, sql, params);
    EXPECT_TRUE(out.ok) << sql << "\n" << out.error;
    return out;
}

// The item insert selects from the product table, so an unknown product code adds no row and
// raises no error.
int ServerTest::newOrder(int origem, int destino, const std::string &situacao,
                         const std::vector<Item> &items, const std::string &operacao)
{
    const Outcome header = sql(
        "INSERT INTO korva_pcp.ordem_transferencia"
        " (id_ordem_transferencia, codigo_empresa, codigo_empresa_destino, data_embarque, operacao, situacao)"
        " VALUES (nextval('korva_pcp.sq_ordem_transferencia'), $1, $2, CAST(current_date AS timestamp(0)), $3, $4)"
        " RETURNING id_ordem_transferencia",
        {std::to_string(origem), std::to_string(destino), operacao, situacao});
    const std::string id = header.value();
    for (const Item &item : items) {
        sql("INSERT INTO korva_pcp.ordem_transferencia_item"
            " (id_ordem_transferencia_item, id_ordem_transferencia, sequencial_produto, tipo_unidade,"
            "  quantidade, valor_unitario, quantidade_expedido, peso_expedido)"
            " SELECT nextval('korva_pcp.sq_ordem_transferencia_item'), $1, p.sequencial_produto, $3, $4, $5, $6, $7"
            "   FROM korva_ven.produto p WHERE p.codigo_produto = $2",
            {id, item.produto, item.tipo, item.quantidade, item.valorUnitario,
             item.quantidadeExpedido, item.pesoExpedido});
    }
    // The id is empty when the header insert failed; 0 then stands for no order.
    return id.empty() ? 0 : std::stoi(id);
}

std::string ServerTest::orderColumn(int id, const std::string &column)
{
    // A parameter cannot stand for a column name, hence the concatenation. NULL and a missing
    // order both come back as an empty text.
    return sql("SELECT " + column + "::text FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia = $1",
               {std::to_string(id)})
        .value();
}

} // namespace servertest
