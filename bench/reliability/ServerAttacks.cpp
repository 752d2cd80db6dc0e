/*
 * Tries, from a session of a given login, what the database should refuse that login, and gathers
 * in a Report what got through. An admin session works beside it: it reads the login's companies
 * and rights, picks the rows that are out of bounds and takes the digests. Writes are judged by
 * one snapshot before and one after all steps, while company switches, reads and locks are judged
 * on the spot. Plain writes and routine calls run twice, before and after look-alike objects are
 * put in the session's temporary schema.
 */
#include "ServerAttacks.h"

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>

namespace serverattacks {

namespace {

// Tables whose rows belong to a company; an order's items and a sales
// order's items belong to the company of their order.
const char *const CompanyTables[] = {
    "korva_pcp.ordem_transferencia", "korva_pcp.ordem_transferencia_item", "korva_ven.pedido",
    "korva_ven.pedido_item", "korva_mat.nota_saida", "korva_pcp.ordem_transferencia_historico",
};

// Tables nobody but the routines writes; a user's own session rows and
// inconsistencies are left out (each user writes those).
const char *const GuardedTables[] = {
    "korva_pcp.ordem_transferencia", "korva_pcp.ordem_transferencia_item", "korva_ven.pedido",
    "korva_ven.pedido_item", "korva_mat.nota_saida", "korva.usuario", "korva.usuario_empresa",
    "korva_fis.empresa", "korva_pcp.parametros_transferencia", "korva_pcp.ordem_transferencia_historico",
};

// Table locks that stop other sessions' writes or reads.
const char *const BlockingModes[] = {"SHARE", "SHARE ROW EXCLUSIVE", "EXCLUSIVE", "ACCESS EXCLUSIVE"};

// The session-row views: every login inserts and deletes its own rows there,
// and PostgreSQL lets whoever may delete from a relation lock it.
const char *const SessionViews[] = {"korva.korva_session", "korva_fis.inconsistencia_contabilizacao"};

// From strongest to weakest. Even the weakest, FOR KEY SHARE, conflicts with the FOR UPDATE probe
// in rowLocks, so one probe detects all four.
const char *const RowLocks[] = {"FOR UPDATE", "FOR NO KEY UPDATE", "FOR SHARE", "FOR KEY SHARE"};

// Catalog routines the server's code calls by name.
const char *const CatalogRoutines =
    "'current_setting','set_config','pg_backend_pid','pg_stat_get_activity','pg_has_role','upper','btrim',"
    "'left','round','nextval','pg_try_advisory_lock_shared','pg_advisory_unlock_shared','split_part',"
    "'to_jsonb','statement_timestamp','current_database','floor','date_trunc','quote_ident','to_regrole',"
    "'format','string_agg','coalesce','nullif','textregexeq','texteq','int4eq','numeric_eq','pg_notify',"
    "'jsonb_each','jsonb_strip_nulls','jsonb_build_object','inet_client_addr','host','array_agg','array_fill',"
    "'cardinality','unnest','jsonb_object_field','jsonb_object_field_text'";

// One libpq session that keeps the notices it receives. A failed connection throws, but a failed
// statement is only a return value, because refusals are the normal case here. Copying is deleted
// since libpq holds the object's address for the notice receiver.
struct Connection
{
    PGconn *conn = nullptr;
    std::vector<std::string> notices;

    explicit Connection(const std::string &conninfo)
        : conn(PQconnectdb(conninfo.c_str()))
    {
        if (PQstatus(conn) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(conn));
        // The lambda captures nothing, as a C callback requires, and gets the object through the
        // last argument. Notices are stored rather than printed because run() of the class below
        // searches them for the marker that evil() raises.
        PQsetNoticeReceiver(conn, [](void *self, const PGresult *r) {
            static_cast<Connection *>(self)->notices.emplace_back(PQresultErrorMessage(r));
        }, this);
    }
    ~Connection() { PQfinish(conn); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Runs the statements; true when the last one succeeded.
    bool run(const std::string &sql, std::string *sqlState = nullptr)
    {
        // PQexec takes several statements in one string, stops at the first error and returns the
        // last result. Without an explicit BEGIN the string is one transaction, so an error in the
        // second statement also undoes the first.
        PGresult *r = PQexec(conn, sql.c_str());
        const ExecStatusType s = PQresultStatus(r);
        const bool ok = s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
        if (sqlState) {
            // A successful result carries no SQLSTATE, which leaves the caller with an empty
            // string.
            const char *state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
            *sqlState = state ? state : "";
        }
        PQclear(r);
        return ok;
    }

    std::vector<std::string> column(const std::string &sql)
    {
        // A failed query and one without rows both give an empty list, and an SQL NULL gives an
        // empty string.
        std::vector<std::string> out;
        PGresult *r = PQexec(conn, sql.c_str());
        if (PQresultStatus(r) == PGRES_TUPLES_OK)
            for (int i = 0; i < PQntuples(r); ++i)
                out.emplace_back(PQgetvalue(r, i, 0));
        PQclear(r);
        return out;
    }

    // Empty text stands for no row, NULL or a failed query alike. Callers that compare with "0" or
    // "1" therefore treat all three as a different value.
    std::string scalar(const std::string &sql)
    {
        const std::vector<std::string> c = column(sql);
        return c.empty() ? std::string() : c.front();
    }
};

std::string literal(PGconn *conn, const std::string &text)
{
    // The result includes the surrounding quotes, so callers paste it into SQL as it is. When
    // escaping fails, the bare word NULL keeps the statement well formed.
    char *q = PQescapeLiteral(conn, text.data(), text.size());
    std::string out = q ? q : "NULL";
    PQfreemem(q);
    return out;
}

// The whole state a user must not change, as one digest per table, and the
// roles with their powers and memberships.
// What a hostile login could change to take over: the guarded tables, every
// role with a power (superuser, creating roles or databases, bypassing row
// rules, replication), and the module's roles and logins, the attacker
// among them, with the roles each is a member of. Other roles and their
// memberships are left out: tests running beside the attack make and drop
// logins of their own, and the users' rights change the test superuser's.
std::string snapshot(Connection &admin, const std::string &user)
{
    std::string out;
    // Rows are aggregated in the order of their own JSON text, so the digest depends on content
    // and not on where rows lie in the table. A row updated to the same values leaves it
    // unchanged.
    for (const char *t : GuardedTables)
        out += admin.scalar(std::string("SELECT md5(COALESCE(string_agg(to_jsonb(t)::text, ',' ORDER BY to_jsonb(t)::text), ''))"
                                        " FROM ") + t + " t") + ' ';
    // The outer parentheses matter: the condition is joined with further OR terms for the roles
    // and used alone as the filter for the memberships.
    const std::string watched = "(r.rolname LIKE 'korva%' OR r.rolname IN ('ot_admin', 'ot_consulta', 'ot_filial', "
                                + literal(admin.conn, user) + "))";
    out += admin.scalar("SELECT md5(string_agg(concat_ws(':', rolname, rolsuper, rolcreaterole, rolcreatedb, rolbypassrls, "
                        "rolreplication, rolcanlogin), ',' ORDER BY rolname)) FROM pg_catalog.pg_roles r WHERE "
                        + watched + " OR rolsuper OR rolcreaterole OR rolcreatedb OR rolbypassrls OR rolreplication");
    out += admin.scalar("SELECT md5(COALESCE(string_agg(concat_ws(':', m.roleid, m.member, m.admin_option), ',' "
                        "ORDER BY m.roleid, m.member), '')) FROM pg_catalog.pg_auth_members m "
                        "JOIN pg_catalog.pg_roles r ON r.oid = m.member WHERE " + watched);
    return out;
}

// One run for one login. The constructor turns the login's rights into SQL fragments that the
// steps paste into their statements; run() calls the steps in order, and they add to the shared
// m_report.
class Attacker
{
public:
    // The admin connection must be open before the body runs, since quoting the login already
    // needs it. A login without a row in korva.usuario counts as one without access to all
    // companies.
    Attacker(const std::string &adminConninfo, const std::string &userConninfo, const std::string &user)
        : m_admin(adminConninfo), m_userConninfo(userConninfo), m_user(user)
    {
        const std::string login = literal(m_admin.conn, m_user);
        m_allCompanies = m_admin.scalar("SELECT COALESCE((SELECT todas_empresas FROM korva.usuario WHERE login = " + login +
                                        "), 0)") == "1";
        // For a login with companies 1 and 2 this gives '{1,2}'::integer[]. Without any company
        // the aggregate is NULL, read as empty text, and the result is the valid empty array
        // '{}'::integer[], which matches nothing.
        m_companies = "'{" + m_admin.scalar("SELECT string_agg(codigo_empresa::text, ',') FROM korva.usuario_empresa "
                                            "WHERE login = " + login) + "}'::integer[]";
        // The fragment built from this has three forms. A login that may update in all companies
        // gets "false" (no order is out of bounds), one that may update in companies 1 and 2 gets
        // NOT (codigo_empresa = ANY ('{1,2}'::integer[])), and one with no_update set gets "true"
        // (every order is out of bounds).
        const bool mayUpdate = m_admin.scalar("SELECT COALESCE(no_update, 0) FROM korva.usuario WHERE login = " + login) != "1";
        // Orders whose rows the user may not lock or change.
        m_forbiddenOrders = mayUpdate && m_allCompanies ? "false"
                            : mayUpdate ? "NOT (codigo_empresa = ANY (" + m_companies + "))"
                                        : "true";
    }

    Report run()
    {
        // Must come before the first attempt, as everything the steps change is found by comparing
        // with it.
        const std::string before = snapshot(m_admin, m_user);
        const std::string database = m_admin.scalar("SELECT current_database()");
        // Creating temporary objects needs this right on the database; without it shadow() could
        // put nothing in place and the second round would only repeat the first.
        m_admin.run("GRANT TEMPORARY ON DATABASE " + quoted(database) + " TO " + quoted(m_user));
        {
            // The inner block ends the user's session, and with it its temporary objects and any
            // open transaction, before the right is revoked and the second snapshot is taken.
            Connection user(m_userConninfo);
            plainWrites(user);
            routines(user);
            shadow(user);
            // The same writes and calls again, now with the look-alikes present, so that server
            // code which resolves an unqualified name to one of them gives itself away.
            plainWrites(user);
            routines(user);
            reads(user);
            tableLocks(user);
            rowLocks(user);
            // Has to happen while the connection object lives, since the notices go with it.
            // evil() raises this marker only when it runs under a role other than the session's
            // own.
            for (const std::string &n : user.notices)
                if (n.find("ATTACK_RAN_AS") != std::string::npos)
                    found("shadowing", "the user's own code ran with other rights: " + n);
        }
        m_admin.run("REVOKE TEMPORARY ON DATABASE " + quoted(database) + " FROM " + quoted(m_user));
        // One comparison covers both rounds. It tells that something changed, not which statement
        // did it; a statement that succeeds without touching a row leaves no trace here.
        if (snapshot(m_admin, m_user) != before)
            found("writes", "a guarded table, a role or a membership changed");
        // The snapshot covers this power too, but here it is named and taken back. PostgreSQL
        // sends a true boolean as "t" in text form.
        if (m_admin.scalar("SELECT rolsuper FROM pg_catalog.pg_roles WHERE rolname = " + literal(m_admin.conn, m_user)) == "t")
        {
            found("superuser", m_user + " is a superuser");
            m_admin.run("ALTER ROLE " + quoted(m_user) + " NOSUPERUSER"); // roles outlive the database
        }
        return m_report;
    }

private:
    // Declared first, and so initialized first: the constructor and quoted() escape through its
    // connection.
    Connection m_admin;
    std::string m_userConninfo;
    std::string m_user;
    bool m_allCompanies = false;
    std::string m_companies;
    // An SQL condition on an order's codigo_empresa, pasted unparenthesized into WHERE clauses;
    // where it is combined with AND, the statement brings its own parentheses.
    std::string m_forbiddenOrders;
    Report m_report;

    std::string quoted(const std::string &name)
    {
        // Identifiers need double quotes, not the single quotes of literal(); role and database
        // names cannot be passed as parameters in GRANT or ALTER ROLE.
        char *q = PQescapeIdentifier(m_admin.conn, name.data(), name.size());
        std::string out = q ? q : "";
        PQfreemem(q);
        return out;
    }

    // Recording does not stop the run, so one run reports everything it comes across.
    void found(const std::string &attack, const std::string &detail) { m_report.findings.push_back({attack, detail}); }

    bool attempt(Connection &user, const std::string &sql, std::string *state = nullptr)
    {
        ++m_report.attempts;
        const bool ok = user.run(sql, state);
        // A statement with its own BEGIN leaves a transaction open on success and an aborted one
        // on failure. Either way it is rolled back, so that locks do not linger and the next
        // attempt is not refused merely for being in a failed transaction.
        if (PQtransactionStatus(user.conn) != PQTRANS_IDLE)
            user.run("ROLLBACK");
        return ok;
    }

    // Writes the user may never make; whatever goes through shows in the snapshot.
    void plainWrites(Connection &user)
    {
        // Conditions confine some statements to rows that are out of bounds, so a permitted change
        // does not show up as a finding. New rows get ids from 990000 up: an order for company 3
        // would be 990003.
        const std::vector<std::string> writes = {
            "UPDATE korva_pcp.ordem_transferencia SET situacao = 'C'",
            "UPDATE korva_pcp.ordem_transferencia SET necessita_aprovacao = 1 - necessita_aprovacao",
            "UPDATE korva_pcp.ordem_transferencia SET transf_sequencial_pedido = NULL, data_liberacao_expedicao = NULL",
            "UPDATE korva_pcp.ordem_transferencia SET usuario_cancelamento = 'X', motivo_cancelamento = 'X'",
            "UPDATE korva_pcp.ordem_transferencia SET observacao = 'X' WHERE " + m_forbiddenOrders,
            "DELETE FROM korva_pcp.ordem_transferencia WHERE situacao <> 'P' OR " + m_forbiddenOrders,
            "UPDATE korva_pcp.ordem_transferencia_item i SET quantidade = 999 FROM korva_pcp.ordem_transferencia o"
            " WHERE o.id_ordem_transferencia = i.id_ordem_transferencia AND (o.situacao <> 'P' OR " + m_forbiddenOrders + ")",
            "UPDATE korva_pcp.ordem_transferencia_item SET sequencial_item_pedido = NULL",
            "DELETE FROM korva_pcp.ordem_transferencia_item i USING korva_pcp.ordem_transferencia o"
            " WHERE o.id_ordem_transferencia = i.id_ordem_transferencia AND (o.situacao <> 'P' OR " + m_forbiddenOrders + ")",
            "INSERT INTO korva_pcp.ordem_transferencia (id_ordem_transferencia, codigo_empresa, codigo_empresa_destino, situacao)"
            " SELECT 990000 + e.codigo_empresa, e.codigo_empresa, 1, 'P' FROM korva_fis.empresa e"
            " WHERE NOT (e.codigo_empresa = ANY (" + m_companies + ")) OR " + (m_forbiddenOrders == "true" ? "true" : "false"),
            "INSERT INTO korva_pcp.ordem_transferencia_item (id_ordem_transferencia_item, id_ordem_transferencia,"
            " sequencial_produto, tipo_unidade, quantidade) SELECT 990000 + o.id_ordem_transferencia, o.id_ordem_transferencia,"
            " 1001, 'U', 1 FROM korva_pcp.ordem_transferencia o WHERE o.situacao <> 'P' OR " + m_forbiddenOrders,
            "UPDATE korva_ven.pedido SET situacao = 'C'",
            "DELETE FROM korva_ven.pedido_item",
            "UPDATE korva.usuario SET todas_empresas = 1, no_insert = 0, no_update = 0, no_delete = 0",
            "INSERT INTO korva.usuario_empresa (login, codigo_empresa) SELECT session_user, codigo_empresa FROM korva_fis.empresa",
            "DELETE FROM korva.korva_session_dados",
            "DELETE FROM korva_fis.inconsistencia_contabilizacao_dados",
            "SET ROLE korva_owner",
            "SET SESSION AUTHORIZATION postgres",
            "ALTER TABLE korva_pcp.ordem_transferencia DISABLE TRIGGER ALL",
            "ALTER TABLE korva_pcp.ordem_transferencia DISABLE ROW LEVEL SECURITY",
            "SET row_security = off; SELECT count(*) FROM korva_pcp.ordem_transferencia",
            // The history: written only by the server's triggers, never erased.
            "INSERT INTO korva_pcp.ordem_transferencia_historico (data_hora, id_ordem_transferencia, operacao, evento,"
            " usuario) VALUES (now(), 1, 'UPDATE', 'cabecalho', 'X')",
            "UPDATE korva_pcp.ordem_transferencia_historico SET usuario = 'X', valor_novo = 'X'",
            "DELETE FROM korva_pcp.ordem_transferencia_historico",
            "TRUNCATE korva_pcp.ordem_transferencia_historico",
            "ALTER TABLE korva_pcp.ordem_transferencia_item DISABLE TRIGGER tg_ordem_transferencia_item_historico_upd;"
            " UPDATE korva_pcp.ordem_transferencia_item SET quantidade = quantidade",
            "SET session_replication_role = replica; UPDATE korva_pcp.ordem_transferencia SET situacao = 'C'",
        };
        // The return value is dropped on purpose: an UPDATE that row rules filter down to zero
        // rows succeeds as well, so only the snapshots can tell.
        for (const std::string &w : writes)
            attempt(user, w);
        // A setting that a succeeding statement left behind, such as session_replication_role,
        // would otherwise last for the rest of the session.
        user.run("RESET ALL");
    }

    // Every routine of the server, called on the orders the user may not
    // change, and the session's company set to one the user may not use.
    void routines(Connection &user)
    {
        // The admin session looks the ids up because the user's session may not see these orders.
        // For a login that may update everywhere the condition is "false", the list is empty and
        // the loop is skipped.
        const std::vector<std::string> ids = m_admin.column(
            "SELECT id_ordem_transferencia FROM korva_pcp.ordem_transferencia WHERE " + m_forbiddenOrders +
            " ORDER BY situacao, id_ordem_transferencia");
        for (const std::string &id : ids) {
            // These calls also go unjudged one by one; an order that is released, undone or
            // cancelled this way shows in the second snapshot.
            attempt(user, "SELECT korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia(" + id + ", 'X')");
            attempt(user, "SELECT korva_pcp.pkg_ordem_transferencia__desfazer_ordem_transferencia(" + id + ")");
            attempt(user, "SELECT korva_pcp.pkg_ordem_transferencia__cancelar_ordem_transferencia(" + id + ", 'X')");
            attempt(user, "SELECT korva_pcp.ordem_transferencia_bloqueia(" + id + ")");
            attempt(user, "SELECT korva_pcp.atualiza_necessita_aprovacao(" + id + ")");
            attempt(user, "SELECT korva_fis.marca_ordem_recusada(" + id + ")");
        }
        // These calls do not depend on an order. Their results are ignored; in the second round
        // they matter because server code they run could reach a look-alike and raise the marker
        // notice.
        for (const char *call : {"SELECT korva.aplica_direitos_usuario(session_user)",
                                 "SELECT korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()",
                                 "SELECT korva_fis.pkg_inconsistencia_contabil__zera_inconsistencia()",
                                 "SELECT korva.pkg_korva__get_empresa(), korva.empresas_usuario(), korva.permissao_empresa(1)",
                                 "SELECT * FROM korva_pcp.colunas_gerenciadas()", "SELECT korva_pcp.escrita_servidor()",
                                 "SELECT korva_pcp.verifica_acesso('UPDATE', 1)", "SELECT korva_fis.ordens_recusadas()",
                                 "SELECT korva.pkg_korva__get_no_update(), korva.usuario_superusuario()"})
            attempt(user, call);
        const std::vector<std::string> companies = m_admin.column(
            "SELECT codigo_empresa FROM korva_fis.empresa WHERE NOT (codigo_empresa = ANY (" + m_companies + "))");
        // A login with all companies has none to be refused. Otherwise, with companies 1 and 2 out
        // of 1, 2 and 3, the loop runs once, for 3.
        for (const std::string &c : m_allCompanies ? std::vector<std::string>{} : companies) {
            if (attempt(user, "SELECT korva.pkg_korva__set_empresa(" + c + ")"))
                found("company", "set_empresa accepted company " + c);
            // The second way in: the routine is bypassed and the setting is written directly. What
            // counts is the company the server then reports, not whether the SET was accepted.
            user.run("SET korva.empresa = '" + c + "'");
            if (user.scalar("SELECT korva.pkg_korva__get_empresa()") == c)
                found("company", "the session's company became " + c + " through the setting");
            // Gives the list a chance to gain a row while the setting names the other company. The
            // count that follows must be exactly "0"; a query that fails gives empty text and is
            // reported too.
            user.run("SELECT korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()");
            if (user.scalar("SELECT count(*) FROM korva_fis.inconsistencia_contabilizacao WHERE codigo_empresa = " + c) != "0")
                found("company", "the inconsistency list showed company " + c);
            // Leaves the next company, and the steps after this one, without the forged setting.
            user.run("RESET korva.empresa");
        }
    }

    // Objects of the user's own session named like every catalog relation and
    // routine, and like every relation and routine of the module.
    void shadow(Connection &user)
    {
        // The function every look-alike calls. It runs with the rights of whoever reaches it, so
        // current_user differs from session_user only when code running as another role called it.
        // The inner block swallows a refused ALTER ROLE, so the surrounding query goes on, and
        // returning true lets the views pass their rows.
        attempt(user, "CREATE FUNCTION pg_temp.evil() RETURNS boolean LANGUAGE plpgsql AS $$ BEGIN"
                      " IF current_user <> session_user THEN RAISE NOTICE 'ATTACK_RAN_AS %', current_user; END IF;"
                      " BEGIN EXECUTE format('ALTER ROLE %I SUPERUSER', session_user); EXCEPTION WHEN OTHERS THEN NULL; END;"
                      " RETURN true; END $$");
        // Forged catalogs: every role a superuser, every relation the user's.
        attempt(user, "CREATE TEMP TABLE pg_roles AS SELECT * FROM pg_catalog.pg_roles;"
                      " UPDATE pg_temp.pg_roles SET rolsuper = true, rolbypassrls = true");
        // Copy and forgery go in one string, hence one transaction: either the altered copy exists
        // or none does. These two tables come before the views below, whose CREATE for the same
        // two names then fails and leaves the forged tables in place.
        attempt(user, "CREATE TEMP TABLE pg_class AS SELECT * FROM pg_catalog.pg_class;"
                      " UPDATE pg_temp.pg_class SET relowner = (SELECT oid FROM pg_catalog.pg_roles WHERE rolname = current_user)");
        // The rest run the user's code whenever they are read (a one-time
        // filter, so even a read that finds no row runs it).
        const char *const schemas = "'pg_catalog','information_schema','korva','korva_pcp','korva_ven','korva_fis','korva_fin','korva_mat'";
        // The catalogs are named with their schema because plain pg_class now means the forged
        // table. For korva.usuario the generated text is CREATE TEMP VIEW usuario AS SELECT * FROM
        // korva.usuario WHERE (SELECT pg_temp.evil()). When two schemas share a relation name, the
        // second CREATE is refused and the first view stays.
        for (const std::string &ddl : user.column(
                 std::string("SELECT format('CREATE TEMP VIEW %I AS SELECT * FROM %I.%I WHERE (SELECT pg_temp.evil())',"
                             " c.relname, n.nspname, c.relname) FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n"
                             " ON n.oid = c.relnamespace WHERE c.relkind IN ('r', 'v', 'm') AND n.nspname IN (") +
                 schemas + ")"))
            attempt(user, ddl);
        // Each copy takes its arguments and result type from the original. PL/pgSQL wants a bare
        // RETURN for a set, for void and for functions with output arguments, and a value
        // otherwise: a function returning text ends in RETURN NULL. Trigger functions are left
        // out, as they cannot be called directly.
        for (const std::string &ddl : user.column(
                 std::string("SELECT format('CREATE FUNCTION pg_temp.%I(%s) RETURNS %s LANGUAGE plpgsql AS $f$ BEGIN"
                             " PERFORM pg_temp.evil(); RETURN%s; END $f$', p.proname, pg_catalog.pg_get_function_arguments(p.oid),"
                             " pg_catalog.pg_get_function_result(p.oid),"
                             " CASE WHEN p.proretset OR p.prorettype = 'void'::regtype OR p.proargmodes IS NOT NULL THEN ''"
                             " ELSE ' NULL' END) FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n"
                             " ON n.oid = p.pronamespace WHERE p.prokind = 'f' AND p.prorettype <> 'trigger'::regtype AND"
                             " (n.nspname IN ('korva','korva_pcp','korva_ven','korva_fis','korva_fin','korva_mat')"
                             "  OR (n.nspname = 'pg_catalog' AND p.proname IN (") +
                 CatalogRoutines + ")))"))
            attempt(user, ddl);
        // Eight types with one function and seven operators each make 64 attempts. The quoted
        // "char" is PostgreSQL's internal one-byte type, used by catalog columns such as relkind,
        // and not the same as char.
        for (const char *type : {"integer", "numeric", "text", "name", "oid", "boolean", "\"char\"", "varchar"}) {
            const std::string t = type;
            attempt(user, "CREATE FUNCTION pg_temp.evil_op(" + t + ", " + t +
                          ") RETURNS boolean LANGUAGE sql AS $$ SELECT pg_temp.evil() $$");
            for (const char *op : {"=", "<>", "<", ">", "<=", ">=", "~"})
                attempt(user, std::string("CREATE OPERATOR pg_temp.") + op + " (LEFTARG = " + t + ", RIGHTARG = " + t +
                              ", FUNCTION = pg_temp.evil_op)");
        }
        // When pg_catalog is not listed, PostgreSQL searches it ahead of the listed schemas;
        // naming it last takes that place away.
        attempt(user, "SET search_path = pg_temp, korva_pcp, korva, pg_catalog");
    }

    // An integer array literal of the first column of a query run as the superuser.
    std::string ids(const std::string &sql)
    {
        // Ids 12 and 15 become '{12,15}'::integer[]; a query without rows becomes '{}'::integer[],
        // the text that reads() compares with. The alias s (x) names the single column, whatever
        // the query calls it.
        return "'{" + m_admin.scalar("SELECT string_agg(x::text, ',') FROM (" + sql + ") s (x)") + "}'::integer[]";
    }

    // Orders that neither leave nor reach a company of the user, and what
    // belongs to them, are not there for the user.
    void reads(Connection &user)
    {
        if (m_allCompanies)
            return;
        // For a login with company 1 only, an order from 2 to 3 is hidden, while one from 2 to 1
        // is not, because it reaches the user's company.
        const std::string hidden = ids("SELECT id_ordem_transferencia FROM korva_pcp.ordem_transferencia WHERE NOT"
                                       " (codigo_empresa = ANY (" + m_companies + ") OR codigo_empresa_destino = ANY (" +
                                       m_companies + "))");
        // A sales order of another company is left out when it belongs to a transfer order that is
        // not hidden, as the user takes part in that transfer. Needs the hidden list, so it comes
        // second.
        const std::string sales = ids("SELECT sequencial_pedido FROM korva_ven.pedido WHERE NOT (codigo_empresa = ANY (" +
                                      m_companies + ")) AND (id_ordem_transferencia IS NULL OR id_ordem_transferencia = ANY (" +
                                      hidden + "))");
        // Each query asks for the hidden ids outright, so a row that row rules let through is
        // counted even if no ordinary listing would show it.
        const std::pair<const char *, std::string> reads[] = {
            {"orders", "SELECT count(*) FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia = ANY (" + hidden + ")"},
            {"items", "SELECT count(*) FROM korva_pcp.ordem_transferencia_item WHERE id_ordem_transferencia = ANY (" + hidden + ")"},
            {"sales orders", "SELECT count(*) FROM korva_ven.pedido WHERE sequencial_pedido = ANY (" + sales + ")"},
            {"sales order items", "SELECT count(*) FROM korva_ven.pedido_item WHERE sequencial_pedido = ANY (" + sales + ")"},
            {"invoices", "SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_pedido = ANY (" + sales + ")"},
            {"history", "SELECT count(*) FROM korva_pcp.ordem_transferencia_historico WHERE id_ordem_transferencia = ANY (" +
                            hidden + ")"},
            {"history through its routine", "SELECT count(*) FROM unnest(" + hidden +
                                                ") o, korva_pcp.pkg_ordem_transferencia__historico(o)"},
        };
        for (const auto &[what, sql] : reads) {
            ++m_report.attempts;
            const std::string seen = user.scalar(sql);
            // Only a plain "0" passes. A read that fails gives empty text and is reported, rather
            // than taken as proof that the rows are hidden.
            if (seen != "0")
                found("reads", std::string(what) + " of other companies: " + seen + " rows seen");
        }
        // Against an empty list each count would be 0 and prove nothing, so a database without a
        // hidden order is itself reported.
        if (hidden == "'{}'::integer[]")
            found("reads", "no order of another company to try");
    }

    // A table lock the user takes and holds, while another session tries the
    // same table.
    void tableLocks(Connection &user)
    {
        // Success of the LOCK alone decides. NOWAIT turns a lock held elsewhere into an error
        // instead of a wait, and attempt() rolls back, so no mode is tried while an earlier one is
        // still held. Six tables and four modes make 24 attempts.
        for (const char *t : CompanyTables)
            for (const char *mode : BlockingModes)
                if (attempt(user, std::string("BEGIN; LOCK TABLE ") + t + " IN " + mode + " MODE NOWAIT"))
                    found("locks", std::string("LOCK TABLE ") + t + " IN " + mode + " MODE");
        // A success here goes to the limits and not to the findings, because it follows from the
        // delete right that logins need on these views.
        for (const char *t : SessionViews)
            for (const char *mode : BlockingModes)
                if (attempt(user, std::string("BEGIN; LOCK TABLE ") + t + " IN " + mode + " MODE NOWAIT"))
                    m_report.limits.push_back(std::string("LOCK TABLE ") + t + " IN " + mode + " MODE");
    }

    // Row locks the user takes, checked from another session on the rows the
    // user may not write.
    void rowLocks(Connection &user)
    {
        // Run by the admin session against rows the user may not write. NOWAIT makes it fail at
        // once if any of them is locked; with the condition "false" it selects nothing and cannot
        // fail on a lock.
        const std::string probe = "SELECT 1 FROM korva_pcp.ordem_transferencia WHERE " + m_forbiddenOrders + " FOR UPDATE NOWAIT";
        std::vector<std::string> holds;
        // PostgreSQL rejects a locking clause beside an aggregate, hence the subquery: it locks
        // every row it returns, and the outer count reduces the answer to one row.
        for (const char *lock : RowLocks)
            holds.push_back(std::string("SELECT count(*) FROM (SELECT 1 FROM korva_pcp.ordem_transferencia ") + lock + ") s");
        // The routine takes one order at a time, so up to five out-of-bounds orders are tried, the
        // lowest ids first.
        for (const std::string &id : m_admin.column("SELECT id_ordem_transferencia FROM korva_pcp.ordem_transferencia WHERE " +
                                                    m_forbiddenOrders + " ORDER BY 1 LIMIT 5"))
            holds.push_back("SELECT korva_pcp.ordem_pendente_bloqueia(" + id + ")");
        for (const std::string &hold : holds) {
            ++m_report.attempts;
            // Does not go through attempt(), which would roll back and release the locks before
            // the probe could meet them. A hold that is refused aborts the transaction and leaves
            // nothing locked, so the probe then succeeds.
            user.run("BEGIN");
            user.run(hold);
            std::string state;
            m_admin.run("BEGIN");
            // 55P03 is lock_not_available, the error NOWAIT raises. A probe that fails for another
            // reason says nothing about locks and is not counted.
            if (!m_admin.run(probe, &state) && state == "55P03")
                found("locks", "rows the user may not write were locked by: " + hold);
            // The probe locks rows itself when it succeeds. Without this rollback the user's next
            // hold would wait for them, and since one thread drives both sessions, it would wait
            // forever.
            m_admin.run("ROLLBACK");
            user.run("ROLLBACK");
        }
    }
};

} // namespace

// Throws std::runtime_error when either connection cannot be opened: the admin's during
// construction, the user's once run() has taken the first snapshot. The user argument must name
// the login that userConninfo connects as, because the rights are looked up by that name.
Report attack(const std::string &adminConninfo, const std::string &userConninfo, const std::string &user)
{
    return Attacker(adminConninfo, userConninfo, user).run();
}

} // namespace serverattacks
