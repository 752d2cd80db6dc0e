// The history of an order and its items, written by the server whoever
// writes, and what a user may do with it: read the history of its companies'
// orders, never write it.

#include "ServerFixture.h"

#include <algorithm>

using namespace servertest;

namespace {

// One expected history row. "?" stands for any value; a value that starts
// with "~" is a part of the value (the whole row of an insert or a delete).
struct Row
{
    const char *operacao;
    const char *evento;
    const char *coluna; // "" for an insert or a delete
    const char *anterior;
    const char *novo;
};

// A change made as ot_admin on a pending order 2 -> 1 with one item (product
// 1005, 50 kg at 15.70); {ID} is the order, {ITEM} its item. An order in
// situation L was released by ot_admin from terminal TERM9 first.
struct Change
{
    const char *name;
    const char *situacao;
    const char *sql;
    std::vector<Row> rows;
};

const Change kChanges[] = {
    {"OrderInserted", "P",
     "INSERT INTO korva_pcp.ordem_transferencia (id_ordem_transferencia, codigo_empresa, codigo_empresa_destino,"
     " observacao_expedicao) VALUES (nextval('korva_pcp.sq_ordem_transferencia'), 2, 3, 'NOVA')",
     {{"INSERT", "inclusao", "", "", "~\"observacao_expedicao\": \"NOVA\""}}},
    {"HeaderChangedWithItsStoredSituation", "P",
     "UPDATE korva_pcp.ordem_transferencia SET observacao_expedicao = 'FRÁGIL', situacao = situacao"
     " WHERE id_ordem_transferencia = {ID}",
     {{"UPDATE", "cabecalho", "observacao_expedicao", "", "FRÁGIL"}}},
    // Dates are written the same way whatever the session's date style.
    {"ArrivalDateChanged", "P",
     "UPDATE korva_pcp.ordem_transferencia SET previsao_chegada = '2026-12-20 08:30'"
     " WHERE id_ordem_transferencia = {ID}",
     {{"UPDATE", "cabecalho", "previsao_chegada", "", "2026-12-20T08:30:00"}}},
    {"ItemAdded", "P",
     "INSERT INTO korva_pcp.ordem_transferencia_item (id_ordem_transferencia_item, id_ordem_transferencia,"
     " sequencial_produto, tipo_unidade, quantidade, valor_unitario)"
     " VALUES (nextval('korva_pcp.sq_ordem_transferencia_item'), {ID}, 6, 'U', 12, 16.46)",
     {{"INSERT", "itens", "", "", "~\"quantidade\": 12"}}},
    {"ItemQuantityChanged", "P",
     "UPDATE korva_pcp.ordem_transferencia_item SET quantidade = 55 WHERE id_ordem_transferencia_item = {ITEM}",
     {{"UPDATE", "itens", "quantidade", "50.000", "55.000"}}},
    {"ItemPricedAboveItsMaximum", "P",
     "UPDATE korva_pcp.ordem_transferencia_item SET valor_unitario = 25 WHERE id_ordem_transferencia_item = {ITEM}",
     {{"UPDATE", "itens", "valor_unitario", "15.7000", "25.0000"},
      {"UPDATE", "aprovacao", "necessita_aprovacao", "0", "1"}}},
    {"ItemDeleted", "P", "DELETE FROM korva_pcp.ordem_transferencia_item WHERE id_ordem_transferencia_item = {ITEM}",
     {{"DELETE", "itens", "", "~\"quantidade\": 50.000", ""}}},
    {"Released", "P", "SELECT korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia({ID}, 'TERM5')",
     {{"UPDATE", "liberacao", "situacao", "P", "L"},
      {"UPDATE", "liberacao", "transf_sequencial_pedido", "", "?"},
      {"UPDATE", "liberacao", "data_liberacao_expedicao", "", "?"},
      {"UPDATE", "liberacao", "usuario_liberacao_expedicao", "", "OT_ADMIN / TERM5"},
      {"UPDATE", "itens", "sequencial_item_pedido", "", "?"}}},
    {"Undone", "L", "SELECT korva_pcp.pkg_ordem_transferencia__desfazer_ordem_transferencia({ID})",
     {{"UPDATE", "desfazer", "situacao", "L", "P"},
      {"UPDATE", "desfazer", "transf_sequencial_pedido", "?", ""},
      {"UPDATE", "desfazer", "data_liberacao_expedicao", "?", ""},
      {"UPDATE", "desfazer", "usuario_liberacao_expedicao", "OT_ADMIN / TERM9", ""},
      {"UPDATE", "itens", "sequencial_item_pedido", "?", ""}}},
    {"Cancelled", "P", "SELECT korva_pcp.pkg_ordem_transferencia__cancelar_ordem_transferencia({ID}, 'Em duplicidade')",
     {{"UPDATE", "cancelamento", "situacao", "P", "C"},
      {"UPDATE", "cancelamento", "data_cancelamento", "", "?"},
      {"UPDATE", "cancelamento", "motivo_cancelamento", "", "Em duplicidade"},
      {"UPDATE", "cancelamento", "usuario_cancelamento", "", "OT_ADMIN"}}},
    {"OrderDeleted", "P", "DELETE FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia = {ID}",
     {{"DELETE", "exclusao", "", "~\"codigo_empresa\": 2", ""},
      {"DELETE", "itens", "", "~\"sequencial_produto\": 5", ""}}},
};

bool fits(const std::string &expected, const Text &actual)
{
    if (expected == "?")
        return actual.has_value();
    if (!expected.empty() && expected[0] == '~')
        return actual && actual->find(expected.substr(1)) != std::string::npos;
    return expected.empty() ? !actual.has_value() : actual == expected;
}

std::string replaced(std::string text, const std::string &name, const std::string &value)
{
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
        text.replace(at, name.size(), value);
    return text;
}

class HistoryFixture : public ServerTest
{
protected:
    // A pending order 2 -> 1 with one item; released by ot_admin from TERM9
    // when the situation asks for it.
    int order(const std::string &situacao = "P")
    {
        const int id = newOrder(2, 1, "P", {{"1005", "P", "50", "15.70"}});
        if (situacao == "L")
            must(as("ot_admin"), "SELECT korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia($1, 'TERM9')",
                 {std::to_string(id)});
        return id;
    }

    std::string item(int id)
    {
        return sql("SELECT min(id_ordem_transferencia_item) FROM korva_pcp.ordem_transferencia_item"
                   " WHERE id_ordem_transferencia = $1", {std::to_string(id)}).value();
    }

    std::string lastHistory()
    {
        return sql("SELECT COALESCE(max(id_historico), 0) FROM korva_pcp.ordem_transferencia_historico").value();
    }
};

class HistoryTest : public HistoryFixture, public ::testing::WithParamInterface<Change>
{
};

TEST_P(HistoryTest, EveryChangeIsRecordedWithWhoAndTheOldAndNewValues)
{
    const Change &change = GetParam();
    const int id = order(change.situacao);
    const std::string mark = lastHistory();
    PGconn *user = as("ot_admin");
    must(user, "SET datestyle = 'SQL, DMY'");
    must(user, replaced(replaced(change.sql, "{ID}", std::to_string(id)), "{ITEM}", item(id)));

    const Outcome rows = sql("SELECT operacao, evento, COALESCE(coluna, ''), valor_anterior, valor_novo,"
                             "       usuario, usuario_aplicacao, pid, data_hora >= CAST(now() AS timestamp(0)) - interval '1 hour',"
                             "       codigo_empresa"
                             "  FROM korva_pcp.ordem_transferencia_historico WHERE id_historico > $1 ORDER BY id_historico",
                             {mark});
    ASSERT_EQ(rows.rows.size(), change.rows.size()) << change.name;
    std::vector<bool> used(rows.rows.size(), false);
    for (const Row &expected : change.rows) {
        const auto match = std::find_if(rows.rows.begin(), rows.rows.end(), [&](const std::vector<Text> &r) {
            return !used[&r - rows.rows.data()] && r[0] == expected.operacao && r[1] == expected.evento
                   && r[2] == expected.coluna && fits(expected.anterior, r[3]) && fits(expected.novo, r[4]);
        });
        ASSERT_NE(match, rows.rows.end()) << change.name << ": no row " << expected.operacao << " " << expected.evento
                                          << " " << expected.coluna;
        used[match - rows.rows.begin()] = true;
    }
    for (std::size_t i = 0; i < rows.rows.size(); ++i) {
        EXPECT_EQ(rows.value(int(i), 5), "ot_admin") << change.name;
        EXPECT_EQ(rows.value(int(i), 6), "ot_admin") << change.name;
        EXPECT_EQ(rows.value(int(i), 7), std::to_string(PQbackendPID(user))) << change.name;
        EXPECT_EQ(rows.value(int(i), 8), "t") << change.name;
        EXPECT_EQ(rows.value(int(i), 9), "2") << change.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, HistoryTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change> &info) { return std::string(info.param.name); });

class HistoryReadTest : public HistoryFixture
{
};

// After an undo the order's window still shows its release, newest first,
// with the situation in words and the terminal it came from.
TEST_F(HistoryReadTest, TheWindowListsNewestFirstAndKeepsTheUndoneRelease)
{
    const int id = order("L");
    PGconn *user = as("ot_admin");
    must(user, "SELECT korva_pcp.pkg_ordem_transferencia__desfazer_ordem_transferencia($1)", {std::to_string(id)});

    const Outcome h = must(user, "SELECT evento, valor_anterior_exibicao, valor_novo_exibicao, terminal, nome_coluna"
                                 "  FROM korva_pcp.pkg_ordem_transferencia__historico($1) WHERE coluna = 'situacao'",
                           {std::to_string(id)});
    ASSERT_EQ(h.rows.size(), 2u);
    EXPECT_EQ(h.value(0, 0), "desfazer");
    EXPECT_EQ(h.value(0, 1), "Liberado Expedição");
    EXPECT_EQ(h.value(0, 2), "Pendente");
    EXPECT_EQ(h.value(1, 0), "liberacao");
    EXPECT_EQ(h.value(1, 1), "Pendente");
    EXPECT_EQ(h.value(1, 2), "Liberado Expedição");
    EXPECT_EQ(h.value(1, 3), "TERM9");
    EXPECT_EQ(h.value(0, 4), "Situação");
    // The release's user, kept although the undo cleared it.
    EXPECT_EQ(must(user, "SELECT valor_novo FROM korva_pcp.pkg_ordem_transferencia__historico($1)"
                         " WHERE coluna = 'usuario_liberacao_expedicao' AND evento = 'liberacao'",
                   {std::to_string(id)}).value(),
              "OT_ADMIN / TERM9");

    // An item's insert reads as "item N: product, quantity, unit type".
    const Outcome inserted = must(user, "SELECT id_ordem_transferencia_item, codigo_produto, descricao_produto <> '',"
                                        "       quantidade, tipo_unidade"
                                        "  FROM korva_pcp.pkg_ordem_transferencia__historico($1)"
                                        " WHERE operacao = 'INSERT' AND id_ordem_transferencia_item IS NOT NULL",
                                  {std::to_string(id)});
    ASSERT_EQ(inserted.rows.size(), 1u);
    EXPECT_EQ(inserted.value(0, 0), item(id));
    EXPECT_EQ(inserted.value(0, 1), "1005");
    EXPECT_EQ(inserted.value(0, 2), "t");
    EXPECT_EQ(inserted.value(0, 3), "50.000");
    EXPECT_EQ(inserted.value(0, 4), "P");
    const Outcome ids = must(user, "SELECT id_historico FROM korva_pcp.pkg_ordem_transferencia__historico($1)",
                             {std::to_string(id)});
    for (std::size_t i = 1; i < ids.rows.size(); ++i)
        EXPECT_GT(std::stoll(ids.value(int(i - 1))), std::stoll(ids.value(int(i))));
}

// An item's update is compared column by column: every column of the table
// is among them (the key and the sales-order link, which only the release
// and the undo change, are covered by the table of changes).
TEST_F(HistoryReadTest, AnItemUpdateRecordsEveryColumnOfTheItemTable)
{
    const int id = order();
    sql("UPDATE korva_pcp.ordem_transferencia_item SET sequencial_produto = 6, tipo_unidade = 'U', quantidade = 51,"
        " valor_unitario = 16, permite_carregar_producao_dia = 'S', quantidade_expedido = 1, peso_expedido = 2,"
        " quantidade_recebida = 3, peso_recebido = 4 WHERE id_ordem_transferencia_item = $1", {item(id)});
    EXPECT_EQ(sql("SELECT string_agg(coluna, ',' ORDER BY coluna) FROM korva_pcp.ordem_transferencia_historico"
                  " WHERE id_ordem_transferencia = $1 AND operacao = 'UPDATE' AND evento = 'itens'",
                  {std::to_string(id)}).value(),
              sql("SELECT string_agg(attname, ',' ORDER BY attname) FROM pg_attribute"
                  " WHERE attrelid = 'korva_pcp.ordem_transferencia_item'::regclass AND attnum > 0 AND NOT attisdropped"
                  "   AND attname NOT IN ('id_ordem_transferencia_item', 'id_ordem_transferencia', 'sequencial_item_pedido')")
                  .value());
}

// One statement changing several items records each item's own old and new
// values, also in a session whose first item statement changed one row.
TEST_F(HistoryReadTest, AStatementOverSeveralItemsRecordsEachItemsOwnValues)
{
    const int id = newOrder(2, 1, "P", {{"1005", "P", "50", "15.70"}, {"1006", "U", "12", "16.46"}, {"1007", "U", "3", "9"}});
    PGconn *user = as("ot_admin");
    must(user, "UPDATE korva_pcp.ordem_transferencia_item SET quantidade = 51 WHERE id_ordem_transferencia_item = $1",
         {item(id)});
    const std::string mark = lastHistory();
    must(user, "UPDATE korva_pcp.ordem_transferencia_item SET quantidade = quantidade * 2"
               " WHERE id_ordem_transferencia = $1", {std::to_string(id)});

    EXPECT_EQ(sql("SELECT string_agg(sequencial_produto || ':' || valor_anterior || '>' || valor_novo, ','"
                  "                  ORDER BY sequencial_produto)"
                  "  FROM korva_pcp.ordem_transferencia_historico"
                  " WHERE id_historico > $1 AND coluna = 'quantidade'",
                  {mark}).value(),
              sql("SELECT string_agg(sequencial_produto || ':' || CAST(quantidade / 2 AS numeric(15,3)) || '>' || quantidade, ','"
                  "                  ORDER BY sequencial_produto)"
                  "  FROM korva_pcp.ordem_transferencia_item WHERE id_ordem_transferencia = $1",
                  {std::to_string(id)}).value());
}

// The header's update compares the columns it lists: every column of the
// order's table but its key (whose change is recorded as the old
// order deleted and the new one inserted) is among them.
TEST_F(HistoryReadTest, AHeaderUpdateComparesEveryColumnOfTheOrderTable)
{
    EXPECT_EQ(sql("SELECT string_agg(a.attname, ',' ORDER BY a.attname) FROM pg_attribute a, pg_proc p"
                  " WHERE a.attrelid = 'korva_pcp.ordem_transferencia'::regclass AND a.attnum > 0"
                  "   AND NOT a.attisdropped AND a.attname <> 'id_ordem_transferencia'"
                  "   AND p.oid = 'korva_pcp.tg_ordem_transferencia_historico'::regproc"
                  "   AND NOT regexp_replace(p.prosrc, '\\s+', ' ', 'g') LIKE ANY (ARRAY["
                  "        format('%%(%1$L, OLD.%1$I::text, NEW.%1$I::text)%%', a.attname),"
                  "        format('%%(%1$L, to_jsonb(OLD.%1$I) #>> ''{}'', to_jsonb(NEW.%1$I) #>> ''{}'')%%', a.attname)])")
                  .value(),
              "")
        << "columns the history does not compare";
}

// The host names the application user in its session row; the module reads
// and deletes the rows, and the session keeps the name.
TEST_F(HistoryReadTest, TheApplicationUserOfTheSessionIsRecordedNextToTheLogin)
{
    const int id = order();
    PGconn *user = as("ot_admin");
    must(user, "INSERT INTO korva.korva_session (name, n_value, c_value) VALUES ('*BDE*USER NAME', 3, 'MARIA')");
    must(user, "DELETE FROM korva.korva_session WHERE name LIKE '*BDE*%'");
    must(user, "UPDATE korva_pcp.ordem_transferencia SET observacao_expedicao = 'X' WHERE id_ordem_transferencia = $1",
         {std::to_string(id)});
    const Outcome h = sql("SELECT usuario, usuario_aplicacao FROM korva_pcp.ordem_transferencia_historico"
                          " WHERE id_ordem_transferencia = $1 AND coluna = 'observacao_expedicao'",
                          {std::to_string(id)});
    EXPECT_EQ(h.value(0, 0), "ot_admin");
    EXPECT_EQ(h.value(0, 1), "MARIA");
}

// Nobody writes the history by hand, whatever their rights.
TEST_F(HistoryReadTest, NoUserWritesOrErasesTheHistory)
{
    order();
    const std::string before = sql("SELECT md5(string_agg(to_jsonb(h)::text, ',' ORDER BY id_historico))"
                                   "  FROM korva_pcp.ordem_transferencia_historico h").value();
    for (const char *login : {"ot_admin", "ot_filial", "ot_consulta"}) {
        PGconn *user = as(login);
        for (const char *statement : {
                 "DELETE FROM korva_pcp.ordem_transferencia_historico",
                 "UPDATE korva_pcp.ordem_transferencia_historico SET valor_novo = 'X'",
                 "INSERT INTO korva_pcp.ordem_transferencia_historico (data_hora, id_ordem_transferencia, operacao,"
                 " evento, usuario) VALUES (now(), 1, 'UPDATE', 'cabecalho', 'outro')",
                 "TRUNCATE korva_pcp.ordem_transferencia_historico",
                 "SELECT 1 FROM korva_pcp.ordem_transferencia_historico FOR UPDATE",
                 "ALTER TABLE korva_pcp.ordem_transferencia DISABLE TRIGGER tg_ordem_transferencia_historico",
             }) {
            const Outcome out = run(user, statement);
            EXPECT_FALSE(out.ok) << login << ": " << statement;
            EXPECT_EQ(out.sqlState, "42501") << login << ": " << statement << "\n" << out.error;
        }
    }
    EXPECT_EQ(sql("SELECT md5(string_agg(to_jsonb(h)::text, ',' ORDER BY id_historico))"
                  "  FROM korva_pcp.ordem_transferencia_historico h").value(),
              before);
}

// A user reads the history of the orders that leave or reach its companies,
// also after the order is deleted, and no other.
TEST_F(HistoryReadTest, AUserReadsOnlyTheHistoryOfItsCompaniesOrders)
{
    const int own = order();                                    // 2 -> 1
    const int other = newOrder(1, 4, "P", {{"1001", "U", "2"}}); // neither leaves nor reaches 2 or 3
    const int arriving = newOrder(1, 3, "P");                   // reaches 3
    sql("DELETE FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia = $1", {std::to_string(own)});

    PGconn *filial = as("ot_filial");
    auto seen = [&](int id) {
        return must(filial, "SELECT count(*) FROM korva_pcp.ordem_transferencia_historico WHERE id_ordem_transferencia = $1",
                    {std::to_string(id)}).value()
               + "/"
               + must(filial, "SELECT count(*) FROM korva_pcp.pkg_ordem_transferencia__historico($1)",
                      {std::to_string(id)}).value();
    };
    // Inserted, its item inserted, deleted, its item deleted.
    EXPECT_EQ(seen(own), "4/4");
    EXPECT_EQ(seen(other), "0/0");
    EXPECT_EQ(seen(arriving), "1/1");
    // A user of every company reads every order's history.
    EXPECT_EQ(must(as("ot_consulta"), "SELECT count(*) FROM korva_pcp.pkg_ordem_transferencia__historico($1)",
                   {std::to_string(other)}).value(),
              sql("SELECT count(*) FROM korva_pcp.ordem_transferencia_historico WHERE id_ordem_transferencia = $1",
                  {std::to_string(other)}).value());
}

} // namespace
