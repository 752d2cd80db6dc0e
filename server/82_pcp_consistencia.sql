-- korva_pcp: the order, its items and its sales order stay consistent,
-- whoever writes.
--
-- - The columns that the package routines keep (situation, sales order,
--   release and cancellation data, approval flag) change only through them:
--   a user's INSERT must leave them at their start values and a user's UPDATE
--   must not change them (writing the value already stored is no change).
-- - Items are inserted, changed or deleted only while their order is pending.
--   The item write takes a share lock on the order row, which waits for (or
--   makes wait) a release, undo or cancellation of the order, all of which
--   lock the row FOR UPDATE; the situation is read after the lock.
-- - Only a pending order may be deleted. A DELETE waits for a release that
--   holds the row and then sees the new situation; a release that waits for
--   a DELETE then finds no order.
-- - The shipping and reception columns, written by other systems, are not
--   kept here.
--
-- The server's own writes (korva_pcp.escrita_servidor, 80_pcp.sql) are not
-- restricted.

-- The header columns kept by the routines, with their names in words and
-- the value of a new order.
CREATE OR REPLACE FUNCTION korva_pcp.colunas_gerenciadas()
RETURNS TABLE (coluna text, nome text, inicial jsonb)
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    RETURN QUERY
    VALUES ('situacao',                    'Situação',               '"P"'::jsonb),
           ('transf_sequencial_pedido',    'Pedido de Venda',        'null'),
           ('data_liberacao_expedicao',    'Data da Liberação',      'null'),
           ('usuario_liberacao_expedicao', 'Usuário da Liberação',   'null'),
           ('data_cancelamento',           'Data do Cancelamento',   'null'),
           ('motivo_cancelamento',         'Motivo do Cancelamento', 'null'),
           ('usuario_cancelamento',        'Usuário do Cancelamento', 'null'),
           ('necessita_aprovacao',         'Necessita Aprovação',    '0');
END
$$;

CREATE OR REPLACE FUNCTION korva_pcp.tg_ordem_transferencia_gerenciada()
RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_nome text;
BEGIN
    IF korva_pcp.escrita_servidor() THEN
        RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
    END IF;

    IF TG_OP = 'INSERT' THEN
        SELECT g.nome INTO v_nome
          FROM korva_pcp.colunas_gerenciadas() g
         WHERE to_jsonb(NEW) -> g.coluna IS DISTINCT FROM g.inicial
         LIMIT 1;
        IF v_nome IS NOT NULL THEN
            RAISE EXCEPTION 'O campo "%" é mantido pelo servidor e não pode ser informado na inclusão: uma nova Ordem de Transferência é incluída Pendente, sem pedido de venda, liberação, cancelamento ou aprovação.',
                  v_nome
                  USING ERRCODE = '42501';
        END IF;
        RETURN NEW;
    ELSIF TG_OP = 'UPDATE' THEN
        SELECT g.nome INTO v_nome
          FROM korva_pcp.colunas_gerenciadas() g
         WHERE to_jsonb(NEW) -> g.coluna IS DISTINCT FROM to_jsonb(OLD) -> g.coluna
         LIMIT 1;
        IF v_nome IS NOT NULL THEN
            RAISE EXCEPTION 'O campo "%" da Ordem de Transferência % é mantido pelo servidor e não pode ser alterado diretamente.',
                  v_nome, OLD.id_ordem_transferencia
                  USING ERRCODE = '42501';
        END IF;
        RETURN NEW;
    ELSE
        IF OLD.situacao <> 'P' THEN
            RAISE EXCEPTION 'A Ordem de Transferência % não pode ser excluída: somente uma Ordem de Transferência Pendente pode ser excluída. Situação atual: %.',
                  OLD.id_ordem_transferencia, korva_pcp.descricao_situacao(OLD.situacao)
                  USING ERRCODE = 'P0001';
        END IF;
        RETURN OLD;
    END IF;
END
$$;

CREATE OR REPLACE TRIGGER tg_ordem_transferencia_gerenciada
    BEFORE INSERT OR UPDATE OR DELETE ON korva_pcp.ordem_transferencia
    FOR EACH ROW EXECUTE FUNCTION korva_pcp.tg_ordem_transferencia_gerenciada();

-- Locks the order row against a release, undo, cancellation or delete of the
-- order (they wait for this transaction, or it waits for them) and refuses
-- unless the order, read after the lock, is pending. A missing order is left
-- to the foreign key; an order of a company the user may not use is refused
-- before anything is locked.
--
-- The module calls it before it writes an item, so an item write takes the
-- order row first and its item row second, in the order a release, undo or
-- cancellation takes them. A plain item UPDATE or DELETE sent without it has
-- locked its item row before this trigger-time call; meeting a release in the
-- other order, the item write, which waited first, is the one that the
-- deadlock check stops, and it says so in words.
CREATE OR REPLACE FUNCTION korva_pcp.ordem_pendente_bloqueia(p_id_ordem_transferencia integer)
RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_situacao varchar(1);
    v_empresa  integer;
BEGIN
    SELECT ot.codigo_empresa INTO v_empresa
      FROM korva_pcp.ordem_transferencia ot
     WHERE ot.id_ordem_transferencia = p_id_ordem_transferencia;
    IF FOUND AND NOT korva.usuario_superusuario() AND korva.permissao_empresa(v_empresa) <> 1 THEN
        RAISE EXCEPTION 'O usuário % não tem permissão para trabalhar com a empresa %.',
              upper(session_user), v_empresa
              USING ERRCODE = '42501';
    END IF;
    BEGIN
        SELECT ot.situacao INTO v_situacao
          FROM korva_pcp.ordem_transferencia ot
         WHERE ot.id_ordem_transferencia = p_id_ordem_transferencia
           FOR KEY SHARE;
    EXCEPTION WHEN deadlock_detected THEN
        RAISE EXCEPTION 'Os itens da Ordem de Transferência % não foram gravados: a ordem estava sendo liberada, desfeita ou cancelada em outra sessão ao mesmo tempo.',
              p_id_ordem_transferencia
              USING ERRCODE = 'P0001';
    END;
    IF FOUND AND v_situacao <> 'P' THEN
        RAISE EXCEPTION 'Os itens da Ordem de Transferência % só podem ser incluídos, alterados ou excluídos enquanto ela estiver Pendente. Situação atual: %.',
              p_id_ordem_transferencia, korva_pcp.descricao_situacao(v_situacao)
              USING ERRCODE = 'P0001';
    END IF;
END
$$;

-- Items: only while the order is pending; the link to the sales-order item is
-- kept by the routines; the shipping and reception columns are free.
CREATE OR REPLACE FUNCTION korva_pcp.tg_ordem_transferencia_item_pendente()
RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF korva_pcp.escrita_servidor() THEN
        RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
    END IF;

    IF (TG_OP = 'INSERT' AND NEW.sequencial_item_pedido IS NOT NULL)
       OR (TG_OP = 'UPDATE' AND NEW.sequencial_item_pedido IS DISTINCT FROM OLD.sequencial_item_pedido) THEN
        RAISE EXCEPTION 'O campo "Item do Pedido de Venda" do item da Ordem de Transferência % é mantido pelo servidor e não pode ser alterado diretamente.',
              NEW.id_ordem_transferencia
              USING ERRCODE = '42501';
    END IF;

    IF TG_OP = 'UPDATE'
       AND to_jsonb(NEW) - '{quantidade_expedido,peso_expedido,quantidade_recebida,peso_recebido}'::text[]
           = to_jsonb(OLD) - '{quantidade_expedido,peso_expedido,quantidade_recebida,peso_recebido}'::text[]
       AND to_jsonb(NEW) <> to_jsonb(OLD) THEN
        RETURN NEW; -- only shipping or reception figures
    END IF;

    IF TG_OP IN ('UPDATE', 'DELETE') THEN
        PERFORM korva_pcp.ordem_pendente_bloqueia(OLD.id_ordem_transferencia);
    END IF;
    IF TG_OP = 'INSERT' OR NEW.id_ordem_transferencia IS DISTINCT FROM OLD.id_ordem_transferencia THEN
        PERFORM korva_pcp.ordem_pendente_bloqueia(NEW.id_ordem_transferencia);
    END IF;
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
END
$$;

CREATE OR REPLACE TRIGGER tg_ordem_transferencia_item_pendente
    BEFORE INSERT OR UPDATE OR DELETE ON korva_pcp.ordem_transferencia_item
    FOR EACH ROW WHEN (current_user <> 'korva_owner'::name)
    EXECUTE FUNCTION korva_pcp.tg_ordem_transferencia_item_pendente();

