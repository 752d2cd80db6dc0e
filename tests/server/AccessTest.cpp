// Access rights enforced by the server: the users' flags, the companies they
// may use, and the package routines' need of update permission.

#include "ServerFixture.h"

using namespace servertest;

namespace {

// Each test acts through a session opened with as() and then checks the stored rows through sql()
// and orderColumn(), which take no session of the user's. The user's own view would not do as
// proof, because a row hidden from that login and a row left untouched can look alike to it.
class AccessTest : public ServerTest
{
protected:
    // SQLSTATE 42501 is PostgreSQL's insufficient_privilege. A missing grant and the server's own
    // company rule both arrive with it, so the message is what tells them apart. The message is
    // searched as a fragment, and the EXPECT checks let a loop of statements go on after a
    // mismatch.
    void expectRefused(const Outcome &out, const std::string &message)
    {
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.sqlState, "42501");
        EXPECT_NE(out.error.find(message), std::string::npos) << out.error;
    }

    // An aggregate without GROUP BY returns one row even when nothing matches, so stoi gets "0"
    // for an order that is gone.
    int countOrders(int id)
    {
        return std::stoi(sql("SELECT count(*) FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia = $1",
                             {std::to_string(id)}).value());
    }
};

TEST_F(AccessTest, FlagsAndCompaniesOfTheDemoUsers)
{
    struct Case
    {
        const char *user;
        const char *flags; // no_insert, no_update, no_delete
        const char *companies; // companies with permission 1
        const char *empresa;
    };
    // A flag of 1 forbids. "0 0 1" for ot_filial therefore means that insert and update are
    // allowed and delete is not.
    const Case cases[] = {
        {"ot_admin", "0 0 0", "1 2 3 4 5 120", "1"},
        {"ot_consulta", "1 1 1", "1 2 3 4 5 120", "1"},
        {"ot_filial", "0 0 1", "2 3", "2"},
    };
    for (const Case &c : cases) {
        PGconn *user = as(c.user);
        // concat_ws skips NULL arguments, so a flag that came back NULL would give "0 0" instead
        // of "0 0 0" and fail the comparison. The companies are ordered by the column and not by
        // its text, which puts 120 after 5.
        const Outcome out = must(user,
            "SELECT concat_ws(' ', korva.pkg_korva__get_no_insert(), korva.pkg_korva__get_no_update(),"
            "                 korva.pkg_korva__get_no_delete()),"
            "       (SELECT string_agg(codigo_empresa::text, ' ' ORDER BY codigo_empresa)"
            "          FROM korva_fis.empresa WHERE korva.permissao_empresa(codigo_empresa) = 1),"
            "       korva.pkg_korva__get_empresa()");
        EXPECT_EQ(out.value(0, 0), c.flags) << c.user;
        EXPECT_EQ(out.value(0, 1), c.companies) << c.user;
        EXPECT_EQ(out.value(0, 2), c.empresa) << c.user;
    }

    // A login without a row in the users table: no flags (NULL), no company,
    // and company 1 for the session.
    sql("DELETE FROM korva.usuario WHERE login = 'ot_consulta'");
    // Only the row in korva.usuario is gone; the database role remains, so the login still
    // connects. The session has to be opened after the delete, because it is the state of a new
    // session that is checked. NULL is tested in SQL to keep it apart from an empty value.
    const Outcome out = must(as("ot_consulta"),
        "SELECT korva.pkg_korva__get_no_insert() IS NULL, korva.pkg_korva__get_no_delete() IS NULL,"
        "       korva.permissao_empresa(1), korva.pkg_korva__get_empresa()");
    EXPECT_EQ(out.value(0, 0), "t");
    EXPECT_EQ(out.value(0, 1), "t");
    EXPECT_EQ(out.value(0, 2), "0");
    EXPECT_EQ(out.value(0, 3), "1");
}

TEST_F(AccessTest, ReadOnlyUserCannotWriteOrdersNorItems)
{
    // The read-only user holds no privilege that writes or locks: the server
    // refuses before any row is looked at.
    const int id = newOrder(2, 1, "P", {{"1005", "P", "50"}});
    PGconn *user = as("ot_consulta");
    const std::string sid = std::to_string(id);
    // The list covers insert, update and delete on both tables, a row lock, and the routines that
    // lock, release and cancel. FOR KEY SHARE changes no data, but PostgreSQL asks for update
    // privilege before it takes any row lock.
    const std::pair<const char *, std::vector<Text>> writes[] = {
        {"INSERT INTO korva_pcp.ordem_transferencia (id_ordem_transferencia, codigo_empresa, codigo_empresa_destino, situacao)"
         " VALUES (nextval('korva_pcp.sq_ordem_transferencia'), 2, 1, 'P')", {}},
        {"UPDATE korva_pcp.ordem_transferencia SET observacao_expedicao = 'x' WHERE id_ordem_transferencia = $1", {sid}},
        {"DELETE FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia = $1", {sid}},
        {"INSERT INTO korva_pcp.ordem_transferencia_item"
         " (id_ordem_transferencia_item, id_ordem_transferencia, sequencial_produto, tipo_unidade, quantidade)"
         " VALUES (nextval('korva_pcp.sq_ordem_transferencia_item'), $1, 6, 'U', 1)", {sid}},
        {"UPDATE korva_pcp.ordem_transferencia_item SET quantidade = 1 WHERE id_ordem_transferencia = $1", {sid}},
        {"DELETE FROM korva_pcp.ordem_transferencia_item WHERE id_ordem_transferencia = $1", {sid}},
        {"SELECT 1 FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia = $1 FOR KEY SHARE", {sid}},
        {"SELECT korva_pcp.ordem_pendente_bloqueia($1)", {sid}},
        {"SELECT korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia($1, 'T')", {sid}},
        {"SELECT korva_pcp.pkg_ordem_transferencia__cancelar_ordem_transferencia($1, 'Motivo qualquer')", {sid}},
    };
    // No BEGIN is open, so each failure ends its own transaction and the next statement meets its
    // own check instead of an aborted transaction. The expected text stops before the kind of
    // object, so it fits tables, sequences and functions alike.
    for (const auto &[statement, params] : writes)
        expectRefused(run(user, statement, params), "permission denied for");

    EXPECT_EQ(orderColumn(id, "situacao"), "P");
    EXPECT_EQ(orderColumn(id, "observacao_expedicao"), "");
    // The count is still the single item given to newOrder, so neither the insert nor the delete
    // of items got through.
    EXPECT_EQ(sql("SELECT count(*) FROM korva_pcp.ordem_transferencia_item WHERE id_ordem_transferencia = $1",
                  {std::to_string(id)}).value(), "1");
}

TEST_F(AccessTest, BranchUserWorksOnlyWithItsCompaniesAndCannotDelete)
{
    const int own = newOrder(2, 3, "P", {{"1005", "P", "50"}});
    // The origin, company 1, is outside the companies 2 and 3 of ot_filial, and the destination,
    // company 2, is inside. That makes the order readable but not writable for this user.
    const int other = newOrder(1, 2, "P", {{"1002", "U", "5"}});
    PGconn *user = as("ot_filial");

    // Its own company: insert and update allowed, delete denied.
    must(user, "UPDATE korva_pcp.ordem_transferencia SET observacao_expedicao = 'ok' WHERE id_ordem_transferencia = $1",
         {std::to_string(own)});
    must(user, "INSERT INTO korva_pcp.ordem_transferencia_item"
               " (id_ordem_transferencia_item, id_ordem_transferencia, sequencial_produto, tipo_unidade, quantidade)"
               " VALUES (nextval('korva_pcp.sq_ordem_transferencia_item'), $1, 6, 'U', 3)",
         {std::to_string(own)});
    // The company is allowed here, so the refusal has to carry the privilege message and not the
    // company one.
    expectRefused(run(user, "DELETE FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia = $1",
                      {std::to_string(own)}),
                  "permission denied for");

    // Company 1 (an origin it may not use): nothing can be written.
    const std::string company = "não tem permissão para trabalhar com a empresa 1";
    expectRefused(run(user, "INSERT INTO korva_pcp.ordem_transferencia"
                            " (id_ordem_transferencia, codigo_empresa, codigo_empresa_destino, situacao)"
                            " VALUES (nextval('korva_pcp.sq_ordem_transferencia'), 1, 2, 'P')"),
                  company);
    // The order starts in company 2, which the user may write, so only the new value can cause the
    // refusal. This keeps a user from moving an order into a company it may not use.
    expectRefused(run(user, "UPDATE korva_pcp.ordem_transferencia SET codigo_empresa = 1"
                            " WHERE id_ordem_transferencia = $1", {std::to_string(own)}),
                  company);
    // An order arriving at its company is read but neither written nor
    // locked; an order between two other companies is not there at all.
    const int hidden = newOrder(1, 4, "P", {{"1002", "U", "5"}});
    // Asks through the user's own session, where must() requires success: a hidden row lowers the
    // count and raises no error. The table name is concatenated because a bind parameter cannot
    // stand for an identifier.
    auto seen = [&](const char *table, int id) {
        return must(user, std::string("SELECT count(*) FROM ") + table + " WHERE id_ordem_transferencia = $1",
                    {std::to_string(id)}).value();
    };
    EXPECT_EQ(seen("korva_pcp.ordem_transferencia", other), "1");
    EXPECT_EQ(seen("korva_pcp.ordem_transferencia_item", other), "1");
    EXPECT_EQ(seen("korva_pcp.ordem_transferencia", hidden), "0");
    EXPECT_EQ(seen("korva_pcp.ordem_transferencia_item", hidden), "0");
    // The lock sits in a subquery because PostgreSQL does not allow FOR KEY SHARE together with an
    // aggregate. The same order counted 1 in the plain read above, and 0 here means the locking
    // read leaves it out.
    EXPECT_EQ(must(user, "SELECT count(*) FROM (SELECT 1 FROM korva_pcp.ordem_transferencia"
                         " WHERE id_ordem_transferencia = $1 FOR KEY SHARE) s", {std::to_string(other)}).value(), "0");
    // An update whose rows are filtered out succeeds with nothing changed, so must() passes here.
    // The proof is the check of observacao_expedicao at the end of the test.
    must(user, "UPDATE korva_pcp.ordem_transferencia SET observacao_expedicao = 'x' WHERE id_ordem_transferencia = $1",
         {std::to_string(other)});
    must(user, "UPDATE korva_pcp.ordem_transferencia_item SET quantidade = 1 WHERE id_ordem_transferencia = $1",
         {std::to_string(other)});
    // Unlike the plain updates, the routines raise the company error, so the caller learns that
    // nothing was done.
    expectRefused(run(user, "SELECT korva_pcp.ordem_pendente_bloqueia($1)", {std::to_string(other)}), company);
    expectRefused(run(user, "SELECT korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia($1, 'T')",
                      {std::to_string(other)}),
                  company);

    EXPECT_EQ(orderColumn(own, "codigo_empresa"), "2");
    EXPECT_EQ(orderColumn(other, "observacao_expedicao"), "");
}

TEST_F(AccessTest, DeletingAnOrderDeletesItsItems)
{
    // Two items, so that the delete, which names only the order, has to remove more than one
    // dependent row.
    const int id = newOrder(1, 2, "P", {{"1002", "U", "5"}, {"1013", "U", "2"}});
    PGconn *user = as("ot_admin");
    must(user, "DELETE FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia = $1", {std::to_string(id)});
    EXPECT_EQ(countOrders(id), 0);
    EXPECT_EQ(sql("SELECT count(*) FROM korva_pcp.ordem_transferencia_item WHERE id_ordem_transferencia = $1",
                  {std::to_string(id)}).value(), "0");
}

TEST_F(AccessTest, ApplicationRoleReadsButDoesNotWriteOtherTables)
{
    PGconn *user = as("ot_admin");
    must(user, "SELECT count(*) FROM korva_ven.produto");
    must(user, "SELECT nextval('korva_pcp.sq_ordem_transferencia')");
    // ot_admin has all three no_* flags at 0, so the refusal does not come from them but from what
    // its role is granted on this table.
    const Outcome out = run(user, "UPDATE korva_ven.item_preco SET preco = 0");
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.sqlState, "42501");
}

} // namespace
