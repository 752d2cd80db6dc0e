// The columns that only the package routines change, and the rule that only a
// pending order and its items may be written or deleted: a direct write is
// refused for every demo user, while the module's own statements keep
// working.

#include "ServerFixture.h"

#include <map>

using namespace servertest;

namespace {

// A direct write: $1 is the id of an order in the situation named.
struct DirectWrite
{
    // Shown in the trace of a failure together with the login, as in "SalesOrder as ot_filial".
    const char *name;
    // Key into the test's map of prepared orders, so it must be P, L, E or C; another value makes
    // the lookup throw.
    const char *situacao;
    // Must refer to $1 even when it needs no order, because the test binds one parameter each time
    // and PostgreSQL rejects a surplus one. That is why NEW_ORDER ends in a condition on $1, which
    // holds for a positive id and so lets the row through to the insert.
    const char *sql;
};

// A new order with a managed column set ($1 is not used).
#define NEW_ORDER(columns, values)                                                                         \
    "INSERT INTO korva_pcp.ordem_transferencia (id_ordem_transferencia, codigo_empresa, codigo_empresa_destino" \
    columns ") SELECT nextval('korva_pcp.sq_ordem_transferencia'), 2, 1" values " WHERE CAST($1 AS integer) > 0"

// Each write is paired with a situation in which it would change something: the sales order is
// cleared on a released order, since a pending one has none yet. NewReleasedOrder expands to an
// insert of companies 2 and 1 with situacao 'L'. The commas that open the macro's arguments are
// inside the string literals, so the preprocessor still sees two arguments.
const DirectWrite kWrites[] = {
    {"SituationOfPending", "P",
     "UPDATE korva_pcp.ordem_transferencia SET situacao = 'L' WHERE id_ordem_transferencia = $1"},
    {"SituationOfReleased", "L",
     "UPDATE korva_pcp.ordem_transferencia SET situacao = 'P' WHERE id_ordem_transferencia = $1"},
    {"SalesOrder", "L",
     "UPDATE korva_pcp.ordem_transferencia SET transf_sequencial_pedido = NULL"
     " WHERE id_ordem_transferencia = $1"},
    {"ReleaseDate", "L",
     "UPDATE korva_pcp.ordem_transferencia SET data_liberacao_expedicao = NULL"
     " WHERE id_ordem_transferencia = $1"},
    {"ReleasingUser", "L",
     "UPDATE korva_pcp.ordem_transferencia SET usuario_liberacao_expedicao = 'OUTRO'"
     " WHERE id_ordem_transferencia = $1"},
    {"CancellationDate", "P",
     "UPDATE korva_pcp.ordem_transferencia SET data_cancelamento = current_date"
     " WHERE id_ordem_transferencia = $1"},
    {"CancellationReason", "C",
     "UPDATE korva_pcp.ordem_transferencia SET motivo_cancelamento = 'outro'"
     " WHERE id_ordem_transferencia = $1"},
    {"CancellingUser", "P",
     "UPDATE korva_pcp.ordem_transferencia SET usuario_cancelamento = 'OT_ADMIN'"
     " WHERE id_ordem_transferencia = $1"},
    {"ApprovalFlag", "P",
     "UPDATE korva_pcp.ordem_transferencia SET necessita_aprovacao = 1"
     " WHERE id_ordem_transferencia = $1"},
    {"NewReleasedOrder", "P", NEW_ORDER(", situacao", ", 'L'")},
    {"NewOrderWithReason", "P",
             NEW_ORDER(", motivo_cancelamento", ", 'motivo'")},
    {"NewOrderNeedingApproval", "P",
             NEW_ORDER(", necessita_aprovacao", ", 1")},
    {"ItemLink", "L",
     "UPDATE korva_pcp.ordem_transferencia_item SET sequencial_item_pedido = NULL"
     " WHERE id_ordem_transferencia = $1"},
    {"ItemLinkOfPending", "P",
     "UPDATE korva_pcp.ordem_transferencia_item SET sequencial_item_pedido = 1"
     " WHERE id_ordem_transferencia = $1"},
    {"ItemAddedToReleased", "L",
     "INSERT INTO korva_pcp.ordem_transferencia_item"
     " (id_ordem_transferencia_item, id_ordem_transferencia, sequencial_produto, tipo_unidade, quantidade)"
     " VALUES (nextval('korva_pcp.sq_ordem_transferencia_item'), $1, 8, 'U', 1)"},
    {"ItemOfReleasedChanged", "L",
     "UPDATE korva_pcp.ordem_transferencia_item SET quantidade = quantidade + 1"
     " WHERE id_ordem_transferencia = $1"},
    {"ItemOfShippedDeleted", "E",
     "DELETE FROM korva_pcp.ordem_transferencia_item WHERE id_ordem_transferencia = $1"},
    {"ReleasedOrderDeleted", "L",
     "DELETE FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia = $1"},
    {"CancelledOrderDeleted", "C",
     "DELETE FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia = $1"},
};

// Supplies the test with orders to attack in a given situation, and with a text snapshot that
// shows whether a refused write left a trace.
class ManagedColumnsTest : public ServerTest
{
protected:
    // An order 2 -> 1 in the situation (released through the routine).
    int order(const std::string &situacao)
    {
        // Two items, so that the item writes, which select by order, address more than one row.
        const std::vector<Item> items = {{"1005", "P", "50", "15.70"}, {"1006", "U", "12", "16.46"}};
        // Pending, shipped and cancelled orders are stored by newOrder directly in their
        // situation; only a released one takes the longer way below.
        if (situacao != "L")
            return newOrder(2, 1, situacao, items);
        // Starts pending because the release routine takes an order from P to L. Going through it
        // fills the sales order, release date, releasing user and item links that the writes on L
        // then try to clear or alter.
        const int id = newOrder(2, 1, "P", items);
        sql("SELECT korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia($1, 'T')", {std::to_string(id)});
        return id;
    }

    // Everything a direct write could change.
    std::string state(int id)
    {
        // Joins the order's row, its items and two table counts into one text. An order without
        // items gives '[]', because a null from jsonb_agg would turn the whole concatenation null.
        // The items are sorted so that two snapshots of the same data are equal. The counts catch
        // what the id cannot: an order inserted by NEW_ORDER has an id of its own, and a new sales
        // order is in another table.
        return sql("SELECT (SELECT to_jsonb(ot) FROM korva_pcp.ordem_transferencia ot"
                   "         WHERE ot.id_ordem_transferencia = $1)::text"
                   "    || (SELECT COALESCE(jsonb_agg(to_jsonb(it) ORDER BY it.id_ordem_transferencia_item), '[]')"
                   "          FROM korva_pcp.ordem_transferencia_item it WHERE it.id_ordem_transferencia = $1)::text"
                   "    || (SELECT count(*) FROM korva_pcp.ordem_transferencia)"
                   "    || (SELECT count(*) FROM korva_ven.pedido)",
                   {std::to_string(id)})
            .value();
    }
};

TEST_F(ManagedColumnsTest, DirectWritesAreRefusedForEveryDemoUser)
{
    // One order per situation serves all the writes and both users, which works only as long as
    // each refused write leaves it as it was.
    std::map<std::string, int> orders;
    for (const char *situacao : {"P", "L", "E", "C"})
        orders[situacao] = order(situacao);
    // The read-only user has no privilege to write at all (AccessTest).
    const std::vector<PGconn *> users = {as("ot_admin"), as("ot_filial")};

    for (const DirectWrite &w : kWrites) {
        // at() throws for a situation without an order, where operator[] would quietly add id 0.
        const int id = orders.at(w.situacao);
        // Taken once per write, before the first user tries it, so both users are measured against
        // the same snapshot.
        const std::string before = state(id);
        for (PGconn *user : users) {
            SCOPED_TRACE(std::string(w.name) + " as " + PQuser(user));
            const Outcome out = run(user, w.sql, {std::to_string(id)});
            // Without an error there is no message to translate below, so the test ends here.
            ASSERT_FALSE(out.ok);
            // P0001 is the code of a PL/pgSQL RAISE and 42501 that of a missing privilege. A write
            // stopped merely by a check constraint would report 23514 and fail here.
            EXPECT_TRUE(out.sqlState == "P0001" || out.sqlState == "42501") << out.sqlState;
            // A message in words, not a constraint's or the server's own text
            // (a missing privilege is worded by the error-text routine).
            const std::string worded = sql("SELECT korva.pkg_erro__mensagem_erro($1)", {out.error}).value();
            // The rules' own messages are recognised by the word "Transferência"; the privilege
            // message does not contain it and is compared whole.
            EXPECT_TRUE(worded.find("Transferência") != std::string::npos
                        || worded == "O usuário não tem permissão para esta operação.")
                << worded;
            // An error alone is not enough: the order, its items and the counts must also match
            // the snapshot.
            EXPECT_EQ(state(id), before);
        }
    }
}

// Needs neither the prepared orders nor the snapshot, so it derives straight from ServerTest.
class ModuleStatementsTest : public ServerTest
{
};

// The module writes the situation it read (unchanged) and empty managed
// columns; shipping figures of other systems stay writable.
TEST_F(ModuleStatementsTest, KeepWorking)
{
    for (const char *user : {"ot_admin", "ot_filial"}) {
        SCOPED_TRACE(user);
        // The inserts and updates below run on this login's connection, so ot_filial has to get
        // them through with its own rights.
        PGconn *c = as(user);
        // Naming situacao is accepted here because the value is 'P'; the same column with 'L' is
        // refused as NewReleasedOrder. The id stays text, ready to be bound again as a parameter.
        const std::string id =
            must(c, "INSERT INTO korva_pcp.ordem_transferencia"
                    " (id_ordem_transferencia, codigo_empresa, codigo_empresa_destino, data_embarque,"
                    "  observacao_expedicao, situacao, transf_numero_nota_saida, previsao_chegada, data_abate, operacao)"
                    " VALUES (nextval('korva_pcp.sq_ordem_transferencia'), 2, 1, CAST(current_date AS timestamp(0)),"
                    "  NULL, 'P', NULL, NULL, NULL, 'T')"
                    " RETURNING id_ordem_transferencia")
                .value();
        // Writes situacao back with the value it already has, which must pass, while
        // SituationOfPending changes it to 'L' and must not. The destination really changes, from
        // company 1 to 3.
        must(c, "UPDATE korva_pcp.ordem_transferencia SET codigo_empresa = 2, codigo_empresa_destino = 3,"
                " data_embarque = CAST(current_date AS timestamp(0)), observacao_expedicao = 'obs', situacao = 'P',"
                " previsao_chegada = NULL, data_abate = NULL, operacao = 'T' WHERE id_ordem_transferencia = $1",
             {id});
        // Leaves the sales-order link out of its column list, since only the release fills it.
        const std::string item =
            must(c, "INSERT INTO korva_pcp.ordem_transferencia_item"
                    " (id_ordem_transferencia_item, id_ordem_transferencia, sequencial_produto, tipo_unidade,"
                    "  quantidade, valor_unitario, permite_carregar_producao_dia)"
                    " VALUES (nextval('korva_pcp.sq_ordem_transferencia_item'), $1, 5, 'P', 50, 17.06, 'S')"
                    " RETURNING id_ordem_transferencia_item",
                 {id})
                .value();
        // Of the listed columns only the quantity changes, from 50 to 60. The same kind of change
        // on a released order is refused as ItemOfReleasedChanged.
        must(c, "UPDATE korva_pcp.ordem_transferencia_item SET sequencial_produto = 5, tipo_unidade = 'P',"
                " quantidade = 60, valor_unitario = 17.06, permite_carregar_producao_dia = 'S'"
                " WHERE id_ordem_transferencia_item = $1",
             {item});
        // The update that named the situation must have left the order pending, which the deletes
        // below also depend on.
        EXPECT_EQ(orderColumn(std::stoi(id), "situacao"), "P");

        // Deleting is for the user who may.
        PGconn *admin = as("ot_admin");
        // The item goes first: deleting the order takes its items along, and this statement would
        // then find nothing to delete.
        must(admin, "DELETE FROM korva_pcp.ordem_transferencia_item WHERE id_ordem_transferencia_item = $1", {item});
        must(admin, "DELETE FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia = $1", {id});
    }

    // A separate order, because the ones above were deleted and the last check needs a released
    // one.
    const int released = newOrder(2, 1, "P", {{"1005", "P", "50"}});
    sql("SELECT korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia($1, 'T')", {std::to_string(released)});
    // On a released order the shipped quantity and weight may still be written, here even by
    // ot_filial, whereas changing quantidade on the same kind of order is refused.
    must(as("ot_filial"), "UPDATE korva_pcp.ordem_transferencia_item SET quantidade_expedido = 2, peso_expedido = 49.5"
                          " WHERE id_ordem_transferencia = $1",
         {std::to_string(released)});
}

} // namespace
