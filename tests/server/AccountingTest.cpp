// On-line accounting: a release refused with CTB_ONLINE, and the
// inconsistency list recorded and cleared on the user's session.

#include "ServerFixture.h"

using namespace servertest;

namespace {

class AccountingTest : public ServerTest
{
protected:
    // An order of company 1 (on-line accounting) with product 1030, which has
    // no accounting account, and one correct item.
    int refusedOrder() { return newOrder(1, 2, "P", {{"1030", "P", "40"}, {"1002", "U", "3"}}); }
};

TEST_F(AccountingTest, ReleaseRefusedThenInconsistenciesRecordedAndCleared)
{
    const int id = refusedOrder();
    PGconn *user = as("ot_admin"); // session company 1
    const Outcome refused =
        run(user, "SELECT korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia($1, 'T1')",
            {std::to_string(id)});
    ASSERT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("CTB_ONLINE"), std::string::npos) << refused.error;
    EXPECT_EQ(orderColumn(id, "situacao"), "P");
    EXPECT_EQ(orderColumn(id, "transf_sequencial_pedido"), "");

    must(user, "SELECT korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()");
    const Outcome list = must(user,
        "select i.*, substr(i.descricao_erro, 1, 250) descricao"
        "  from korva_fis.inconsistencia_contabilizacao i"
        " order by i.data, i.especie");
    // The fixture order and the demo order of company 1 with the same product.
    ASSERT_EQ(list.rows.size(), 2u);
    bool found = false;
    for (const auto &row : list.rows) {
        EXPECT_EQ(row[0].value_or(""), "1");
        EXPECT_NE(row[5].value_or("").find("1030"), std::string::npos);
        found = found || row[2].value_or("") == std::to_string(id);
    }
    EXPECT_TRUE(found);

    // Another session sees none of them.
    EXPECT_EQ(must(as("ot_admin"), "select count(*) from korva_fis.inconsistencia_contabilizacao").value(), "0");

    must(user, "SELECT korva_fis.pkg_inconsistencia_contabil__zera_inconsistencia()");
    must(user, "DELETE FROM KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO");
    EXPECT_EQ(must(user, "select count(*) from korva_fis.inconsistencia_contabilizacao").value(), "0");
}

// The list shows the order whose release failed although it belongs to
// another company than the session's and the failure rolled everything back;
// it is recorded once.
TEST_F(AccountingTest, RefusedOrderOfAnotherCompanyIsRecorded)
{
    const int id = refusedOrder();
    PGconn *user = as("ot_admin");
    PGconn *other = as("ot_admin");
    for (PGconn *c : {user, other})
        must(c, "SELECT korva.pkg_korva__set_empresa(2)");

    must(user, "BEGIN");
    const Outcome refused =
        run(user, "SELECT korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia($1, 'T1')",
            {std::to_string(id)});
    EXPECT_NE(refused.error.find("CTB_ONLINE"), std::string::npos) << refused.error;
    must(user, "ROLLBACK");

    const char *list = "select chave, documento from korva_fis.inconsistencia_contabilizacao order by documento";
    const char *grava = "SELECT korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()";
    must(user, grava);
    const Outcome rows = must(user, list);
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.value(0, 0), std::to_string(id));

    must(other, grava);
    EXPECT_TRUE(must(other, list).rows.empty());
    must(user, grava);
    EXPECT_TRUE(must(user, list).rows.empty());
}

TEST_F(AccountingTest, CompanyWithoutOnlineAccountingReleasesTheSameProduct)
{
    const int id = newOrder(2, 1, "P", {{"1030", "P", "40"}});
    must(as("ot_admin"), "SELECT korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia($1, 'T1')",
         {std::to_string(id)});
    EXPECT_EQ(orderColumn(id, "situacao"), "L");
}

TEST_F(AccountingTest, DescriptionsLongerThan250CharactersAreKept)
{
    PGconn *user = as("ot_admin");
    const std::string longText(300, 'x');
    must(user, "insert into korva_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento,"
               " descricao_erro) values (1, current_date, 1, 'OT', '1', $1)",
         {longText});
    const Outcome out = must(user, "select length(descricao_erro), length(substr(descricao_erro, 1, 250))"
                                   "  from korva_fis.inconsistencia_contabilizacao");
    EXPECT_EQ(out.value(0, 0), "300");
    EXPECT_EQ(out.value(0, 1), "250");
}

} // namespace
