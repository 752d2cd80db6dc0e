-- Who owns the module's objects, what each user may do, which rows each user
-- sees, and how long a session may hold what it took.
--
-- - korva_owner (NOLOGIN, not a superuser) owns the six schemas and every
--   table, view, sequence and routine in them; the scripts still run as
--   whoever applies them. The routines with owner's rights run as it, with
--   search_path = pg_catalog, pg_temp (temporary objects last) and every
--   other name qualified.
-- - korva_user (every login of the module) reads, writes its own session
--   rows and runs the routines that only read or mark its own session.
-- - korva_inclusao, korva_alteracao, korva_exclusao carry the write rights of
--   the flags in korva.usuario; a login is a member of each one its flags
--   allow, kept by a trigger on korva.usuario. Inserts and updates are
--   granted column by column: PostgreSQL lets only a table-wide UPDATE,
--   DELETE or TRUNCATE take a table lock stronger than ROW EXCLUSIVE.
-- - Rows by company: a user reads and writes only the orders, items, sales
--   orders and invoices of the companies korva.empresas_usuario() gives, and
--   reads the history of those orders (nobody writes it but its triggers).

------------------------------------------------------------------------------
-- Owner
------------------------------------------------------------------------------
DO $$
DECLARE
    r record;
    v_owner oid := pg_catalog.to_regrole('korva_owner');
    v_schemas name[] := ARRAY['korva', 'korva_pcp', 'korva_ven', 'korva_fis', 'korva_fin', 'korva_mat'];
BEGIN
    FOR r IN SELECT n.nspname FROM pg_catalog.pg_namespace n
              WHERE n.nspname = ANY (v_schemas) AND n.nspowner <> v_owner LOOP
        EXECUTE format('ALTER SCHEMA %I OWNER TO korva_owner', r.nspname);
    END LOOP;
    -- Tables first: a table takes the sequences its columns own with it.
    FOR r IN SELECT c.oid::pg_catalog.regclass AS obj, c.relkind
               FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
              WHERE n.nspname = ANY (v_schemas) AND c.relkind IN ('r', 'p', 'v', 'm', 'f')
                AND c.relowner <> v_owner LOOP
        EXECUTE format('ALTER %s %s OWNER TO korva_owner',
                       CASE r.relkind WHEN 'v' THEN 'VIEW' WHEN 'm' THEN 'MATERIALIZED VIEW'
                                      WHEN 'f' THEN 'FOREIGN TABLE' ELSE 'TABLE' END, r.obj);
    END LOOP;
    FOR r IN SELECT c.oid::pg_catalog.regclass AS obj
               FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
              WHERE n.nspname = ANY (v_schemas) AND c.relkind = 'S' AND c.relowner <> v_owner LOOP
        EXECUTE format('ALTER SEQUENCE %s OWNER TO korva_owner', r.obj);
    END LOOP;
    FOR r IN SELECT p.oid::pg_catalog.regprocedure AS obj
               FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace
              WHERE n.nspname = ANY (v_schemas) AND p.proowner <> v_owner LOOP
        EXECUTE format('ALTER ROUTINE %s OWNER TO korva_owner', r.obj);
    END LOOP;
END
$$;

------------------------------------------------------------------------------
-- Privileges: everything taken away, then given by name
------------------------------------------------------------------------------
REVOKE ALL ON ALL TABLES IN SCHEMA korva, korva_pcp, korva_ven, korva_fis, korva_fin, korva_mat
    FROM PUBLIC, korva_user, korva_inclusao, korva_alteracao, korva_exclusao;
REVOKE ALL ON ALL SEQUENCES IN SCHEMA korva, korva_pcp, korva_ven, korva_fis, korva_fin, korva_mat
    FROM PUBLIC, korva_user, korva_inclusao, korva_alteracao, korva_exclusao;
REVOKE ALL ON ALL ROUTINES IN SCHEMA korva, korva_pcp, korva_ven, korva_fis, korva_fin, korva_mat
    FROM PUBLIC, korva_user, korva_inclusao, korva_alteracao, korva_exclusao;
REVOKE ALL ON SCHEMA korva, korva_pcp, korva_ven, korva_fis, korva_fin, korva_mat FROM PUBLIC;

GRANT USAGE ON SCHEMA korva, korva_pcp, korva_ven, korva_fis, korva_fin, korva_mat TO korva_user;

-- Reading: every table of the module except the users, the session rows and
-- the inconsistencies of other sessions (each session reaches its own
-- through the views).
GRANT SELECT ON ALL TABLES IN SCHEMA korva_pcp, korva_ven, korva_fis, korva_fin, korva_mat TO korva_user;
REVOKE SELECT ON korva_fis.inconsistencia_contabilizacao_dados, korva_fis.inconsistencia_contabil_ot FROM korva_user;
GRANT SELECT ON korva.config_korva TO korva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON korva.korva_session TO korva_user;
GRANT SELECT, INSERT, DELETE ON korva_fis.inconsistencia_contabilizacao TO korva_user;

-- Routines every login runs: they read, or write only the session's own rows.
GRANT EXECUTE ON FUNCTION
    korva.session_id(),
    korva.usuario_superusuario(),
    korva.pkg_korva__get_empresa(),
    korva.pkg_korva__set_empresa(numeric),
    korva.pkg_korva__get_no_insert(),
    korva.pkg_korva__get_no_update(),
    korva.pkg_korva__get_no_delete(),
    korva.permissao_empresa(numeric),
    korva.chave_inteira(numeric),
    korva.empresas_usuario(),
    korva.set_nls_parameters(),
    korva.pkg_erro__mensagem_erro(text),
    korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia(),
    korva_fis.pkg_inconsistencia_contabil__zera_inconsistencia(),
    korva_ven.pkg_tabela_preco__ppl_tabela_preco(numeric, numeric, numeric, numeric, numeric,
        timestamp without time zone, numeric, numeric, numeric, numeric, numeric, numeric),
    korva_pcp.descricao_situacao(varchar),
    korva_pcp.calcula_necessita_aprovacao(integer),
    korva_pcp.verifica_acesso(text, numeric),
    korva_pcp.escrita_servidor(),
    korva_pcp.colunas_gerenciadas(),
    korva_pcp.nome_coluna_historico(varchar),
    korva_pcp.pkg_ordem_transferencia__historico(numeric)
  TO korva_user;

-- Writing, by right. Every column is granted, but never the whole table.
DO $$
DECLARE
    t text;
    v_colunas text;
BEGIN
    FOREACH t IN ARRAY ARRAY['korva_pcp.ordem_transferencia', 'korva_pcp.ordem_transferencia_item'] LOOP
        SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) INTO v_colunas
          FROM pg_catalog.pg_attribute a
         WHERE a.attrelid = t::pg_catalog.regclass AND a.attnum > 0 AND NOT a.attisdropped;
        EXECUTE format('GRANT INSERT (%s) ON %s TO korva_inclusao', v_colunas, t);
        EXECUTE format('GRANT UPDATE (%s) ON %s TO korva_alteracao', v_colunas, t);
        EXECUTE format('GRANT DELETE ON %s TO korva_exclusao', t);
    END LOOP;
END
$$;
GRANT USAGE ON SEQUENCE korva_pcp.sq_ordem_transferencia, korva_pcp.sq_ordem_transferencia_item TO korva_inclusao;
GRANT EXECUTE ON FUNCTION
    korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia(numeric, varchar),
    korva_pcp.pkg_ordem_transferencia__desfazer_ordem_transferencia(numeric),
    korva_pcp.pkg_ordem_transferencia__cancelar_ordem_transferencia(numeric, varchar)
  TO korva_alteracao;
GRANT EXECUTE ON FUNCTION korva_pcp.ordem_pendente_bloqueia(integer)
  TO korva_inclusao, korva_alteracao, korva_exclusao;

------------------------------------------------------------------------------
-- Rows by company
------------------------------------------------------------------------------
-- A user reads the orders that leave or reach a company it may use, with
-- their items, sales orders and invoices; it writes and locks only those
-- that leave one (the access triggers word the refusals). The function is
-- NULL for a user of every company, and each policy reads it once per
-- statement.
DO $$
DECLARE
    c_todas constant text := '(SELECT korva.empresas_usuario()) IS NULL';
    c_origem constant text := 'codigo_empresa = ANY ((SELECT korva.empresas_usuario())::integer[])';
    c_ordem_lida constant text :=
        'EXISTS (SELECT 1 FROM korva_pcp.ordem_transferencia o WHERE o.id_ordem_transferencia = %s)';
    c_ordem_escrita constant text :=
        'EXISTS (SELECT 1 FROM korva_pcp.ordem_transferencia o WHERE o.id_ordem_transferencia = %s'
        ' AND o.codigo_empresa = ANY ((SELECT korva.empresas_usuario())::integer[]))';
    r record;
BEGIN
    FOR r IN SELECT * FROM (VALUES
        ('korva_pcp.ordem_transferencia',
         c_origem || ' OR codigo_empresa_destino = ANY ((SELECT korva.empresas_usuario())::integer[])',
         c_origem),
        ('korva_pcp.ordem_transferencia_item',
         format(c_ordem_lida, 'ordem_transferencia_item.id_ordem_transferencia'),
         format(c_ordem_escrita, 'ordem_transferencia_item.id_ordem_transferencia')),
        ('korva_ven.pedido',
         c_origem || ' OR ' || format(c_ordem_lida, 'pedido.id_ordem_transferencia'),
         'false'),
        ('korva_ven.pedido_item',
         'EXISTS (SELECT 1 FROM korva_ven.pedido p WHERE p.sequencial_pedido = pedido_item.sequencial_pedido)',
         'false'),
        ('korva_pcp.ordem_transferencia_historico',
         c_origem || ' OR codigo_empresa_destino = ANY ((SELECT korva.empresas_usuario())::integer[])',
         'false'),
        ('korva_mat.nota_saida',
         c_origem || ' OR EXISTS (SELECT 1 FROM korva_ven.pedido p WHERE p.sequencial_pedido = nota_saida.sequencial_pedido)',
         'false')) AS t (tabela, leitura, escrita)
    LOOP
        EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', r.tabela);
        EXECUTE format('DROP POLICY IF EXISTS pl_empresa ON %s', r.tabela);
        EXECUTE format('DROP POLICY IF EXISTS pl_empresa_leitura ON %s', r.tabela);
        EXECUTE format('DROP POLICY IF EXISTS pl_empresa_inclusao ON %s', r.tabela);
        EXECUTE format('DROP POLICY IF EXISTS pl_empresa_alteracao ON %s', r.tabela);
        EXECUTE format('DROP POLICY IF EXISTS pl_empresa_exclusao ON %s', r.tabela);
        EXECUTE format('CREATE POLICY pl_empresa_leitura ON %s FOR SELECT USING (%s OR %s)',
                       r.tabela, c_todas, r.leitura);
        EXECUTE format('CREATE POLICY pl_empresa_inclusao ON %s FOR INSERT WITH CHECK (%s OR %s)',
                       r.tabela, c_todas, r.escrita);
        EXECUTE format('CREATE POLICY pl_empresa_alteracao ON %s FOR UPDATE USING (%s OR %s) WITH CHECK (%s OR %s)',
                       r.tabela, c_todas, r.escrita, c_todas, r.escrita);
        EXECUTE format('CREATE POLICY pl_empresa_exclusao ON %s FOR DELETE USING (%s OR %s)',
                       r.tabela, c_todas, r.escrita);
    END LOOP;
END
$$;

------------------------------------------------------------------------------
-- Write rights kept from the users' flags
------------------------------------------------------------------------------
-- Makes a login a member of exactly the write roles its row in korva.usuario
-- allows (a flag of 1 denies; 0 or NULL allows); a login without a row gets
-- none. Superusers and names that are no role are left alone.
CREATE OR REPLACE FUNCTION korva.aplica_direitos_usuario(p_login varchar)
RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_membro oid := pg_catalog.to_regrole(pg_catalog.quote_ident(p_login));
    v_usuario korva.usuario;
    v_tem boolean;
    v_membro_de boolean;
    r record;
BEGIN
    IF v_membro IS NULL
       OR (SELECT a.rolsuper FROM pg_catalog.pg_roles a WHERE a.oid = v_membro) THEN
        RETURN;
    END IF;
    SELECT * INTO v_usuario FROM korva.usuario u WHERE u.login = p_login;
    v_tem := FOUND;
    FOR r IN SELECT d.papel, v_tem AND COALESCE(d.negado, 0) <> 1 AS permitido
               FROM (VALUES ('korva_inclusao', v_usuario.no_insert),
                            ('korva_alteracao', v_usuario.no_update),
                            ('korva_exclusao', v_usuario.no_delete)) AS d (papel, negado) LOOP
        v_membro_de := EXISTS (SELECT 1 FROM pg_catalog.pg_auth_members m
                                WHERE m.roleid = pg_catalog.to_regrole(r.papel) AND m.member = v_membro);
        IF r.permitido AND NOT v_membro_de THEN
            EXECUTE format('GRANT %I TO %I', r.papel, p_login);
        ELSIF NOT r.permitido AND v_membro_de THEN
            EXECUTE format('REVOKE %I FROM %I', r.papel, p_login);
        END IF;
    END LOOP;
END
$$;
ALTER FUNCTION korva.aplica_direitos_usuario(varchar) OWNER TO korva_owner;
REVOKE ALL ON FUNCTION korva.aplica_direitos_usuario(varchar) FROM PUBLIC;

CREATE OR REPLACE FUNCTION korva.tg_usuario_direitos()
RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF TG_OP IN ('UPDATE', 'DELETE') THEN
        PERFORM korva.aplica_direitos_usuario(OLD.login);
    END IF;
    IF TG_OP IN ('INSERT', 'UPDATE') THEN
        PERFORM korva.aplica_direitos_usuario(NEW.login);
    END IF;
    RETURN NULL;
END
$$;
ALTER FUNCTION korva.tg_usuario_direitos() OWNER TO korva_owner;
REVOKE ALL ON FUNCTION korva.tg_usuario_direitos() FROM PUBLIC;

CREATE OR REPLACE TRIGGER tg_usuario_direitos
    AFTER INSERT OR UPDATE OR DELETE ON korva.usuario
    FOR EACH ROW EXECUTE FUNCTION korva.tg_usuario_direitos();

SELECT korva.aplica_direitos_usuario(u.login) FROM korva.usuario u;

------------------------------------------------------------------------------
-- Bounds of the module's logins, and no temporary objects
------------------------------------------------------------------------------
-- A statement of the module takes well under a second; a transaction of the
-- module is never left idle. A frozen client loses its locks after a minute.
DO $$
DECLARE
    r record;
BEGIN
    FOR r IN SELECT a.rolname
               FROM pg_catalog.pg_roles a
              WHERE a.rolcanlogin AND NOT a.rolsuper
                AND pg_catalog.pg_has_role(a.oid, 'korva_user', 'MEMBER') LOOP
        EXECUTE format('ALTER ROLE %I SET idle_in_transaction_session_timeout = %L', r.rolname, '60s');
        EXECUTE format('ALTER ROLE %I SET statement_timeout = %L', r.rolname, '60s');
    END LOOP;
    -- The module creates no temporary object; nobody else needs to either.
    EXECUTE format('REVOKE TEMPORARY ON DATABASE %I FROM PUBLIC', pg_catalog.current_database());
END
$$;
