// The server scripts: applying them again changes nothing, and the demo data
// hold what the module's demo relies on.

#include "ServerFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace servertest;

namespace {

// Row count of every table of the module's schemas, as one text.
const char *kCounts = R"SQL(
SELECT string_agg(format('%s=%s', t, n), ' ' ORDER BY t)
  FROM (SELECT c.oid::regclass::text AS t,
               (xpath('/row/n/text()',
                      query_to_xml('SELECT count(*) AS n FROM ' || c.oid::regclass, false, true, '')))[1]::text AS n
          FROM pg_class c JOIN pg_namespace s ON s.oid = c.relnamespace
         WHERE s.nspname LIKE 'korva%' AND c.relkind = 'r') x
)SQL";

std::vector<std::filesystem::path> serverScripts()
{
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator(OT_SERVER_SQL_DIR)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && !name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))
            && entry.path().extension() == ".sql")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class ScriptsTest : public ServerTest
{
};

TEST_F(ScriptsTest, ApplyingTheScriptsAgainChangesNothing)
{
    const std::string before = sql(kCounts).value();
    const auto files = serverScripts();
    ASSERT_GE(files.size(), 5u);
    // "already exists, skipping" notices are expected here.
    PQsetNoticeProcessor(admin(), [](void *, const char *) {}, nullptr);
    for (const auto &file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        PGresult *r = PQexec(admin(), text.str().c_str());
        const ExecStatusType status = PQresultStatus(r);
        EXPECT_TRUE(status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) << file << "\n" << PQresultErrorMessage(r);
        PQclear(r);
    }
    EXPECT_EQ(sql(kCounts).value(), before);
}

TEST_F(ScriptsTest, DemoDataCoverTheModulesCases)
{
    // Orders in every situation, shipped over the last sixty days.
    EXPECT_EQ(sql("SELECT string_agg(DISTINCT situacao, '' ORDER BY situacao) FROM korva_pcp.ordem_transferencia")
                  .value(),
              "CEFLPRT");
    EXPECT_EQ(sql("SELECT count(*) FROM korva_pcp.ordem_transferencia"
                  " WHERE data_embarque NOT BETWEEN current_date - 60 AND current_date").value(),
              "0");
    // Every order with a sales order is past its release, and only those.
    EXPECT_EQ(sql("SELECT count(*) FROM korva_pcp.ordem_transferencia ot"
                  " WHERE (ot.situacao IN ('L', 'E', 'T', 'F', 'R'))"
                  "   <> EXISTS (SELECT 1 FROM korva_ven.pedido pe"
                  "               WHERE pe.sequencial_pedido = ot.transf_sequencial_pedido AND pe.situacao = 'A')")
                  .value(),
              "0");
    // A pending order without items; one with shipped quantities.
    EXPECT_NE(sql("SELECT count(*) FROM korva_pcp.ordem_transferencia ot WHERE situacao = 'P' AND NOT EXISTS"
                  " (SELECT 1 FROM korva_pcp.ordem_transferencia_item i"
                  "   WHERE i.id_ordem_transferencia = ot.id_ordem_transferencia)").value(),
              "0");
    EXPECT_NE(sql("SELECT count(*) FROM korva_pcp.ordem_transferencia_item WHERE quantidade_expedido > 0").value(),
              "0");
    // A company without transfer parameters; a destination with operation A;
    // each company maps to a customer by its CGC.
    EXPECT_EQ(sql("SELECT min(e.codigo_empresa) FROM korva_fis.empresa e WHERE NOT EXISTS"
                  " (SELECT 1 FROM korva_pcp.parametros_transferencia p WHERE p.codigo_empresa = e.codigo_empresa)")
                  .value(),
              "5");
    EXPECT_EQ(sql("SELECT count(*) FROM korva_pcp.parametros_transf_destino WHERE operacao = 'A'").value(), "1");
    EXPECT_EQ(sql("SELECT count(*) FROM korva_fis.empresa e WHERE NOT EXISTS"
                  " (SELECT 1 FROM korva_fin.cliente c WHERE c.cgc = e.cgc)").value(),
              "0");
    // Material blocks: 1020 blocked by its latest entry, 1021 released after a block.
    EXPECT_EQ(sql("SELECT string_agg(p.codigo_produto || '=' || h.tipo, ' ' ORDER BY p.codigo_produto)"
                  "  FROM korva_ven.produto p"
                  "  JOIN korva_mat.historico_bloqueio_material h ON h.codigo_material = p.codigo_material"
                  " WHERE h.data = (SELECT max(data) FROM korva_mat.historico_bloqueio_material x"
                  "                  WHERE x.codigo_material = h.codigo_material)").value(),
              "1020=B 1021=D 1022=D");
}

} // namespace
