-- On-line accounting inconsistencies.
--
-- A company with on-line accounting (korva_fis.empresa.contabilizacao_online
-- = 1) posts a transfer to accounting when the order is released; a product
-- without an accounting account (korva_ven.produto.conta_contabil empty)
-- cannot be posted, so the release refuses with a message that begins
-- "CTB_ONLINE:". The release rolls back its own work, so the inconsistencies
-- are recorded afterwards by grava_inconsistencia (which finds the refused
-- order through a mark the release leaves on the session) and cleared by
-- zera_inconsistencia.
--
-- korva_fis.inconsistencia_contabilizacao is a view over
-- korva_fis.inconsistencia_contabilizacao_dados, keyed by the database
-- session like korva.korva_session: each session sees, and deletes, only the
-- inconsistencies recorded on it, so two users never see each other's list.

CREATE TABLE IF NOT EXISTS korva_fis.inconsistencia_contabilizacao_dados (
    sid             varchar(40)   NOT NULL DEFAULT korva.session_id(),
    codigo_empresa  integer,
    data            timestamp(0),
    chave           integer,
    especie         varchar(60),
    documento       varchar(60),
    descricao_erro  varchar(4000)
);
CREATE INDEX IF NOT EXISTS ix_inconsistencia_contabilizacao_sid
    ON korva_fis.inconsistencia_contabilizacao_dados (sid);

CREATE OR REPLACE VIEW korva_fis.inconsistencia_contabilizacao AS
    SELECT d.codigo_empresa, d.data, d.chave, d.especie, d.documento, d.descricao_erro
      FROM korva_fis.inconsistencia_contabilizacao_dados d
     WHERE d.sid = (SELECT korva.session_id());

-- Items that on-line accounting refuses: items of a product without an
-- accounting account, in orders of companies with on-line accounting.
CREATE OR REPLACE VIEW korva_fis.inconsistencia_contabil_ot AS
    SELECT ot.id_ordem_transferencia,
           ot.codigo_empresa,
           ot.situacao,
           COALESCE(ot.data_embarque, CAST(statement_timestamp() AS timestamp(0))) AS data,
           it.id_ordem_transferencia_item,
           p.codigo_produto,
           p.descricao
      FROM korva_pcp.ordem_transferencia ot
      JOIN korva_fis.empresa e
        ON e.codigo_empresa = ot.codigo_empresa
      JOIN korva_pcp.ordem_transferencia_item it
        ON it.id_ordem_transferencia = ot.id_ordem_transferencia
      JOIN korva_ven.produto p
        ON p.sequencial_produto = it.sequencial_produto
     WHERE e.contabilizacao_online = 1
       AND NULLIF(btrim(p.conta_contabil), '') IS NULL;
-- The few products without an account, from which a release looks for its
-- order's refused items.
CREATE INDEX IF NOT EXISTS ix_produto_sem_conta_contabil
    ON korva_ven.produto (sequencial_produto)
 WHERE NULLIF(btrim(conta_contabil), '') IS NULL;

-- Orders whose release this session refused for on-line accounting. The
-- refusal rolls back the release's own work, so the mark is a session-level
-- advisory lock (it survives the rollback and ends with the session), shared
-- so that two sessions can mark one order: keys (marca_ctb_online(), order
-- id), at most one per order and session.
CREATE OR REPLACE FUNCTION korva_fis.marca_ctb_online()
RETURNS integer
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$ SELECT 7316 $$;

CREATE OR REPLACE FUNCTION korva_fis.ordens_recusadas()
RETURNS SETOF integer
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT l.objid::bigint::integer
      FROM pg_catalog.pg_locks l
     WHERE l.locktype = 'advisory'
       AND l.pid = pg_backend_pid()
       AND l.database = (SELECT d.oid FROM pg_catalog.pg_database d WHERE d.datname = pg_catalog.current_database())
       AND l.classid = korva_fis.marca_ctb_online()::oid
       AND l.objsubid = 2
$$;

CREATE OR REPLACE FUNCTION korva_fis.marca_ordem_recusada(p_id_ordem_transferencia integer)
RETURNS void
LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF p_id_ordem_transferencia NOT IN (SELECT korva_fis.ordens_recusadas()) THEN
        PERFORM pg_try_advisory_lock_shared(korva_fis.marca_ctb_online(), p_id_ordem_transferencia);
    END IF;
END
$$;

-- Records, for this session, one row per refused item (rows recorded earlier
-- on the session are replaced) of:
-- - the orders whose release this session refused since the last call
--   (their marks are removed), whatever their company, when the user may use
--   their company;
-- - the pending orders of the session's company (every company the user may
--   use when the session's company is 0 or less).
CREATE OR REPLACE FUNCTION korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()
RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_empresa  numeric := korva.pkg_korva__get_empresa();
    v_recusadas integer[] := ARRAY(SELECT korva_fis.ordens_recusadas());
    v_id       integer;
BEGIN
    DELETE FROM korva_fis.inconsistencia_contabilizacao_dados
     WHERE sid = korva.session_id();

    INSERT INTO korva_fis.inconsistencia_contabilizacao_dados
           (sid, codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT korva.session_id(),
           i.codigo_empresa,
           i.data,
           i.id_ordem_transferencia,
           'ORDEM DE TRANSFERÊNCIA',
           'OT ' || i.id_ordem_transferencia || ' ITEM ' || i.id_ordem_transferencia_item,
           'Produto ' || i.codigo_produto || ' - ' || i.descricao
             || ' sem conta contábil cadastrada. A Ordem de Transferência '
             || i.id_ordem_transferencia || ' não pode ser contabilizada on-line.'
      FROM korva_fis.inconsistencia_contabil_ot i
     WHERE (i.id_ordem_transferencia = ANY (v_recusadas)
            AND korva.permissao_empresa(i.codigo_empresa) = 1)
        OR (i.situacao = 'P'
            AND (v_empresa <= 0 OR i.codigo_empresa = v_empresa)
            AND korva.permissao_empresa(i.codigo_empresa) = 1)
     ORDER BY i.id_ordem_transferencia, i.id_ordem_transferencia_item;

    FOREACH v_id IN ARRAY v_recusadas LOOP
        PERFORM pg_advisory_unlock_shared(korva_fis.marca_ctb_online(), v_id);
    END LOOP;
END
$$;

-- Clears the inconsistencies recorded on this session.
CREATE OR REPLACE FUNCTION korva_fis.pkg_inconsistencia_contabil__zera_inconsistencia()
RETURNS void
LANGUAGE sql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
    DELETE FROM korva_fis.inconsistencia_contabilizacao_dados
     WHERE sid = korva.session_id();
$$;

