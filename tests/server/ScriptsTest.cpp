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

// What the item dialog shows for a product on a pending demo order, by the
// dialog's rules: the product checks in their order, then the source of the
// proposed price; with the promotional price against the minimum, the maximum
// and whether the order's category needs approval.
const char *kItemCase = R"SQL(
WITH o AS (
    SELECT o.id_ordem_transferencia, o.codigo_empresa, o.codigo_empresa_destino, o.data_embarque,
           pt.sequencial_tabela_preco_ot AS tabela, pt.codigo_representante_ot AS agente,
           pt.sequencial_condicao_pagto_ot AS condicao, c.necessita_aprovacao
      FROM korva_pcp.ordem_transferencia o
      JOIN korva_pcp.parametros_transferencia pt ON pt.codigo_empresa = o.codigo_empresa
      JOIN korva_ven.categoria_pedido c ON c.sequencial_categoria_pedido = pt.sequencial_categoria_pedido_ot
     WHERE o.id_ordem_transferencia = $1 AND o.situacao = 'P'),
promocoes AS (
    SELECT pm.id_promocao
      FROM korva_ven.promocao pm, o
     WHERE pm.ativa = 1 AND pm.codigo_empresa = o.codigo_empresa AND pm.sequencial_tabela_preco = o.tabela
       AND date_trunc('day', o.data_embarque) BETWEEN date_trunc('day', pm.data_inicial)
                                                  AND date_trunc('day', pm.data_final)
       AND (NOT EXISTS (SELECT 1 FROM korva_ven.promocao_representante r WHERE r.id_promocao = pm.id_promocao)
            OR EXISTS (SELECT 1 FROM korva_ven.promocao_representante r
                        WHERE r.id_promocao = pm.id_promocao AND r.codigo_representante = o.agente)))
SELECT CASE
         WHEN ip.sequencial_produto IS NULL THEN 'not in the table'
         WHEN COALESCE(ip.venda_liberada, 0) <> 1 THEN 'not released for sale'
         WHEN NOT EXISTS (SELECT 1 FROM korva_ven.linha_representante l
                           WHERE l.codigo_representante = o.agente AND l.sequencial_linha = p.sequencial_linha)
           THEN 'not sold by the agent'
         WHEN (SELECT h.tipo FROM korva_mat.historico_bloqueio_material h
                WHERE h.codigo_material = p.codigo_material ORDER BY h.data DESC LIMIT 1) = 'B' THEN 'blocked'
         WHEN ppl.preco_liberado > 0 THEN 'released price'
         WHEN EXISTS (SELECT 1 FROM promocoes pr JOIN korva_ven.promocao_linha pl ON pl.id_promocao = pr.id_promocao
                       WHERE pl.sequencial_linha = p.sequencial_linha) THEN 'line promotion'
         WHEN EXISTS (SELECT 1 FROM promocoes pr JOIN korva_ven.promocao_produto pp ON pp.id_promocao = pr.id_promocao
                       WHERE pp.sequencial_produto = p.sequencial_produto
                         AND (COALESCE(pp.desconto, 0) = 0) <> (COALESCE(pp.valor_desconto, 0) = 0))
           THEN 'product promotion'
         ELSE 'table price'
       END,
       ppl.preco_promocao >= ppl.preco_minimo,
       ppl.preco_maximo::float8::text,
       o.necessita_aprovacao
  FROM o
  JOIN korva_ven.produto p ON p.codigo_produto = $2
  LEFT JOIN korva_ven.item_preco ip
    ON ip.sequencial_tabela_preco = o.tabela AND ip.sequencial_produto = p.sequencial_produto
  LEFT JOIN LATERAL korva_ven.pkg_tabela_preco__ppl_tabela_preco(
        o.tabela, p.sequencial_produto, o.codigo_empresa,
        (SELECT cl.codigo_cliente FROM korva_fin.cliente cl JOIN korva_fis.empresa e ON e.cgc = cl.cgc
          WHERE e.codigo_empresa = o.codigo_empresa_destino ORDER BY 1 LIMIT 1),
        o.condicao, o.data_embarque, p.sequencial_linha, NULL, o.agente, NULL, 0, NULL) ppl ON true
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

// The pending orders and products that server/README.md names for the item
// dialog's cases.
TEST_F(ScriptsTest, DemoOrdersShowEveryCaseOfTheItemDialog)
{
    const struct
    {
        const char *ordem, *produto, *caso;
    } cases[] = {
        {"3", "1004", "table price"},       {"3", "1002", "released price"},
        {"3", "1003", "released price"},    {"3", "1014", "line promotion"},
        {"8", "1012", "product promotion"}, {"7", "1005", "product promotion"},
        {"7", "1006", "product promotion"}, {"7", "1007", "table price"},
        {"7", "1028", "not in the table"},  {"3", "1018", "not released for sale"},
        {"3", "1019", "not released for sale"}, {"3", "1025", "not sold by the agent"},
        {"7", "1013", "not sold by the agent"}, {"3", "1020", "blocked"},
        {"3", "1021", "table price"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sql(kItemCase, {std::string(c.ordem), std::string(c.produto)}).value(), c.caso)
            << "order " << c.ordem << ", product " << c.produto;

    // Order 8's promotional price can be stored; order 7's are below the minimum.
    EXPECT_EQ(sql(kItemCase, {std::string("8"), std::string("1012")}).value(0, 1), "t");
    EXPECT_EQ(sql(kItemCase, {std::string("7"), std::string("1005")}).value(0, 1), "f");
    // Above the maximum: order 7's category sends the order for approval, order 3's refuses.
    const Outcome approval = sql(kItemCase, {std::string("7"), std::string("1005")});
    EXPECT_EQ(approval.value(0, 2) + approval.value(0, 3), "20.47S");
    const Outcome refusal = sql(kItemCase, {std::string("3"), std::string("1004")});
    EXPECT_EQ(refusal.value(0, 2) + refusal.value(0, 3), "19.12N");
    // The duplicate product of order 1, and the net weight of 1016.
    EXPECT_EQ(sql("SELECT count(*) FROM korva_pcp.ordem_transferencia_item WHERE id_ordem_transferencia = 1"
                  " AND sequencial_produto = 1").value(),
              "1");
    EXPECT_EQ(sql("SELECT peso_liquido::float8::text FROM korva_ven.produto WHERE codigo_produto = '1016'").value(), "0");
}

} // namespace
