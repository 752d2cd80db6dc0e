// What each database session keeps for itself: its parameter rows, its
// company and its formats.

#include "ServerFixture.h"

using namespace servertest;

namespace {

class SessionTest : public ServerTest
{
};

// Both connections log in as the same user, so what separates their rows has to be the session and
// not the user name.
TEST_F(SessionTest, ParameterRowsBelongToTheSessionThatWroteThem)
{
    PGconn *host = as("ot_admin");
    PGconn *other = as("ot_admin");

    must(host, "insert into korva.korva_session (name, n_value, c_value) values ($1, $2, $3)",
         {std::string("*BDE*USER NAME"), std::string("2"), std::string("ot_admin")});
    must(host, "insert into korva.korva_session (name, n_value, c_value) values ($1, $2, $3)",
         {std::string("*BDE*LANGUAGE"), std::string("1"), std::string("3")});
    must(other, "insert into korva.korva_session (name, n_value, c_value) values ('*BDE*LANGUAGE', 1, '2')");

    // Sorting by n_value puts LANGUAGE (1) before USER NAME (2), the reverse of the order of
    // insertion. Three rows were written in total, so a count of two shows that the other
    // session's row is hidden.
    const Outcome mine = must(host, "select name, c_value from korva.korva_session"
                                    " where name like '*BDE*%' order by n_value");
    ASSERT_EQ(mine.rows.size(), 2u);
    EXPECT_EQ(mine.value(0, 0), "*BDE*LANGUAGE");
    EXPECT_EQ(mine.value(0, 1), "3");
    EXPECT_EQ(mine.value(1, 0), "*BDE*USER NAME");

    // Deleting through the view removes only the session's own rows.
    must(host, "delete from korva.korva_session where name like '*BDE*%'");
    EXPECT_EQ(must(host, "select count(*) from korva.korva_session").value(), "0");
    const Outcome theirs = must(other, "select c_value from korva.korva_session");
    ASSERT_EQ(theirs.rows.size(), 1u);
    EXPECT_EQ(theirs.value(), "2");

    // A new session with the same user starts without rows.
    EXPECT_EQ(must(as("ot_admin"), "select count(*) from korva.korva_session").value(), "0");
}

// The insert that should trigger the removal comes from another user, while the first session
// stays connected: VIVA has to survive it and ORFA has to go.
TEST_F(SessionTest, RowsOfEndedSessionsAreRemovedOnInsert)
{
    PGconn *alive = as("ot_admin");
    must(alive, "insert into korva.korva_session (name, n_value, c_value) values ('VIVA', 1, 'x')");
    // A row left by a session that no longer exists (no backend has pid 0).
    sql("INSERT INTO korva.korva_session_dados (sid, name) VALUES ('0:1', 'ORFA')");

    must(as("ot_filial"), "insert into korva.korva_session (name, n_value, c_value) values ('NOVA', 1, 'y')");

    // Reads the table itself, as the superuser, because the view would show just one session's
    // rows.
    const Outcome names = sql("SELECT string_agg(name, ' ' ORDER BY name) FROM korva.korva_session_dados");
    EXPECT_EQ(names.value(), "NOVA VIVA");
}

// Session b never sets a company, so its 1 is the default of ot_admin and shows that the 3 set in
// a did not reach it.
TEST_F(SessionTest, CompanyIsKeptPerSession)
{
    PGconn *a = as("ot_admin");
    PGconn *b = as("ot_admin");
    must(a, "SELECT korva.pkg_korva__set_empresa($1)", {std::string("3")});
    EXPECT_EQ(must(a, "SELECT korva.pkg_korva__get_empresa()").value(), "3");
    EXPECT_EQ(must(b, "SELECT korva.pkg_korva__get_empresa()").value(), "1");
    // The filial user's default company.
    EXPECT_EQ(must(as("ot_filial"), "SELECT korva.pkg_korva__get_empresa()").value(), "2");
}

TEST_F(SessionTest, NlsParametersWriteDatesDayFirst)
{
    PGconn *c = as("ot_admin");
    must(c, "SELECT korva.set_nls_parameters()");
    EXPECT_EQ(must(c, "SHOW DateStyle").value(), "SQL, DMY");
    // The date is turned into text by the concatenation, which follows DateStyle: 5 March comes
    // out as 05/03/2024.
    EXPECT_EQ(must(c, "SELECT 'ID: ' || 7 || ' ENTRADA: ' || DATE '2024-03-05'").value(), "ID: 7 ENTRADA: 05/03/2024");
}

TEST_F(SessionTest, OracleCompatibilityObjects)
{
    PGconn *c = as("ot_consulta");
    // The casts to text show that trunc() of a plain date also yields a timestamp, with its
    // 00:00:00. The blank in ' 01' is the place to_char() keeps for the sign.
    const Outcome out = must(c, "SELECT dummy, trunc(TIMESTAMP '2024-03-05 17:45:10')::text,"
                                "       trunc(DATE '2024-03-05')::text, trunc(12.7), to_char(1, '09')"
                                "  FROM dual");
    EXPECT_EQ(out.value(0, 0), "X");
    EXPECT_EQ(out.value(0, 1), "2024-03-05 00:00:00");
    EXPECT_EQ(out.value(0, 2), "2024-03-05 00:00:00");
    EXPECT_EQ(out.value(0, 3), "12");
    EXPECT_EQ(out.value(0, 4), " 01");
}

} // namespace
