// A hostile login with psql: its own session's objects named like every
// catalog object and routine, every routine it may call, writes, locks and
// reads it has no right to. None of them may go through.

#include "ServerAttacks.h"
#include "ServerFixture.h"

using namespace servertest;

namespace {

// The fixture adds nothing to ServerTest and gives these tests a suite name of their own.
class AttacksTest : public ServerTest
{
};

TEST_F(AttacksTest, NoLoginTakesOverTheServerOrSwitchesItsRulesOff)
{
    for (const char *user : {"ot_consulta", "ot_filial"}) {
        const serverattacks::Report report = serverattacks::attack(
            db.conninfo().toStdString(), db.conninfo(QString::fromLatin1(user)).toStdString(), user);
        // A run that stopped early would also have no findings, so a minimum number of attempts is
        // required before an empty list means anything.
        EXPECT_GT(report.attempts, 300) << user;
        for (const serverattacks::Finding &f : report.findings)
            ADD_FAILURE() << user << ": " << f.attack << ": " << f.detail;
    }
}

TEST_F(AttacksTest, TheSessionCompanyIsOneTheUserMayUse)
{
    PGconn *filial = as("ot_filial");
    const Outcome refused = run(filial, "SELECT korva.pkg_korva__set_empresa(1)");
    EXPECT_EQ(refused.sqlState, "42501");
    EXPECT_NE(refused.error.find("O usuário OT_FILIAL não tem permissão para trabalhar com a empresa 1."), std::string::npos)
        << refused.error;
    // The steps share one session and build on each other: 3 is chosen, 0 stands for all
    // companies, and NULL returns to the default, 2.
    must(filial, "SELECT korva.pkg_korva__set_empresa(3)");
    EXPECT_EQ(must(filial, "SELECT korva.pkg_korva__get_empresa()").value(), "3");
    // Every company the user may use, and back to the default.
    must(filial, "SELECT korva.pkg_korva__set_empresa(0)");
    EXPECT_EQ(must(filial, "SELECT korva.pkg_korva__get_empresa()").value(), "0");
    must(filial, "SELECT korva.pkg_korva__set_empresa(NULL)");
    EXPECT_EQ(must(filial, "SELECT korva.pkg_korva__get_empresa()").value(), "2");
    // The setting written directly is not believed.
    must(filial, "SET korva.empresa = '1'");
    // A session may set a custom parameter with a dotted name itself. The answer has to stay 2,
    // and a 1 here would mean the written value was taken over.
    EXPECT_EQ(must(filial, "SELECT korva.pkg_korva__get_empresa()").value(), "2");
}

TEST_F(AttacksTest, WriteRightsFollowTheUsersFlags)
{
    // Gives membership in the insert, update and delete roles, in that order. The letters are the
    // reverse of the flags: no_delete = 1 shows as a final "f".
    auto rights = [this](const std::string &login) {
        return sql("SELECT concat_ws(' ', pg_has_role($1, 'korva_inclusao', 'MEMBER'),"
                   " pg_has_role($1, 'korva_alteracao', 'MEMBER'), pg_has_role($1, 'korva_exclusao', 'MEMBER'))",
                   {login}).value();
    };
    EXPECT_EQ(rights("ot_admin"), "t t t");
    EXPECT_EQ(rights("ot_consulta"), "f f f");
    EXPECT_EQ(rights("ot_filial"), "t t f");

    // Roles belong to the cluster, so a login of this test's own.
    const std::string login = "ot_direitos_" + db.name().toLower().toStdString();
    // CREATE ROLE takes no bind parameters, so the name is concatenated. Unquoted, it is folded to
    // lower case, and the lower-cased login matches it in the later lookups.
    sql("CREATE ROLE " + login + " LOGIN IN ROLE korva_user");
    sql("INSERT INTO korva.usuario (login, nome, codigo_empresa_padrao, no_insert, no_update, no_delete, todas_empresas)"
        " VALUES ($1, 'DIREITOS', 2, 0, NULL, 1, 0)", {login});
    // The flags 0, NULL and 1 give "t t f": a NULL flag does not forbid.
    EXPECT_EQ(rights(login), "t t f");
    sql("UPDATE korva.usuario SET no_update = 1, no_delete = 0 WHERE login = $1", {login});
    EXPECT_EQ(rights(login), "t f t");
    sql("DELETE FROM korva.usuario WHERE login = $1", {login});
    EXPECT_EQ(rights(login), "f f f");
    // A role would outlive the test's database, so it is dropped here.
    sql("DROP ROLE " + login);
}

TEST_F(AttacksTest, EveryRoutineRunsWithAFixedPathAndTheDedicatedOwner)
{
    // Selects only the offenders, so no rows means success. proconfig is NULL for a routine
    // without settings, and COALESCE turns that into false so the routine is listed and not
    // skipped.
    const Outcome loose = sql(
        "SELECT p.oid::regprocedure::text FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace"
        " WHERE n.nspname IN ('korva', 'korva_pcp', 'korva_ven', 'korva_fis', 'korva_fin', 'korva_mat')"
        "   AND (p.proowner <> 'korva_owner'::regrole"
        "        OR NOT COALESCE('search_path=pg_catalog, pg_temp' = ANY (p.proconfig), false))");
    for (const auto &row : loose.rows)
        ADD_FAILURE() << "routine without the owner or the fixed path: " << row.at(0).value_or("");
    // The attributes are joined with OR, so a single "f" shows that the owner has none of the
    // four.
    EXPECT_EQ(sql("SELECT rolsuper OR rolcanlogin OR rolbypassrls OR rolcreaterole FROM pg_roles"
                  " WHERE rolname = 'korva_owner'").value(), "f");
}

} // namespace
