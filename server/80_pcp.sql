-- korva_pcp: access rules of the transfer-order tables and the package that
-- releases, undoes and cancels an order.
--
-- The user is session_user (the login of the connection); superusers are not
-- restricted. Refusals raise an error with a Portuguese message:
-- ERRCODE 42501 for a missing permission, P0001 for a refused operation.

CREATE OR REPLACE FUNCTION korva_pcp.descricao_situacao(p_situacao varchar)
RETURNS varchar
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    RETURN CASE p_situacao
               WHEN 'P' THEN 'Pendente'
               WHEN 'L' THEN 'Liberado Expedição'
               WHEN 'E' THEN 'Expedido'
               WHEN 'T' THEN 'Em Trânsito'
               WHEN 'F' THEN 'Fechado'
               WHEN 'C' THEN 'Cancelado'
               WHEN 'R' THEN 'Recepcionado'
               ELSE p_situacao
             END;
END
$$;

-- Refuses unless the user may do the operation (INSERT, UPDATE or DELETE) on
-- transfer orders of the company: the user's flag for the operation must not
-- be 1, and korva.permissao_empresa must answer 1 for the company (a NULL
-- company is not checked).
CREATE OR REPLACE FUNCTION korva_pcp.verifica_acesso(p_operacao text, p_codigo_empresa numeric)
RETURNS void
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_flag numeric;
BEGIN
    IF korva.usuario_superusuario() THEN
        RETURN;
    END IF;
    v_flag := CASE p_operacao
                WHEN 'INSERT' THEN korva.pkg_korva__get_no_insert()
                WHEN 'UPDATE' THEN korva.pkg_korva__get_no_update()
                WHEN 'DELETE' THEN korva.pkg_korva__get_no_delete()
              END;
    IF v_flag = 1 THEN
        RAISE EXCEPTION 'O usuário % não tem permissão para % Ordens de Transferência.',
              upper(session_user),
              CASE p_operacao WHEN 'INSERT' THEN 'incluir'
                              WHEN 'UPDATE' THEN 'alterar'
                              ELSE 'excluir' END
              USING ERRCODE = '42501';
    END IF;
    IF p_codigo_empresa IS NOT NULL AND korva.permissao_empresa(p_codigo_empresa) <> 1 THEN
        RAISE EXCEPTION 'O usuário % não tem permissão para trabalhar com a empresa %.',
              upper(session_user), p_codigo_empresa
              USING ERRCODE = '42501';
    END IF;
END
$$;

-- A write of the server itself: made with the rights of the tables' owner
-- (the package routines and the triggers' own updates run with owner's
-- rights) or of a superuser. A user cannot take these rights, and every
-- catalog name is qualified, so no object of the user's own session (a
-- temporary table or view named like a catalog) can change the answer.
CREATE OR REPLACE FUNCTION korva_pcp.escrita_servidor()
RETURNS boolean
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    RETURN EXISTS (SELECT 1
                       FROM pg_catalog.pg_roles r
                      WHERE r.rolname = current_user
                        AND (r.rolsuper
                             OR r.oid = (SELECT c.relowner FROM pg_catalog.pg_class c
                                          WHERE c.oid = 'korva_pcp.ordem_transferencia'::pg_catalog.regclass)));
END
$$;

-- Header: the flag of the operation and the origin company (before and after
-- an update). The server's own update of the approval flag alone is not
-- checked: it follows an item write that was.
CREATE OR REPLACE FUNCTION korva_pcp.tg_ordem_transferencia_acesso()
RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        PERFORM korva_pcp.verifica_acesso(TG_OP, NEW.codigo_empresa);
        RETURN NEW;
    ELSIF TG_OP = 'UPDATE' THEN
        -- The approval flag that the server recomputes after an item write.
        IF korva_pcp.escrita_servidor()
           AND to_jsonb(NEW) - 'necessita_aprovacao' = to_jsonb(OLD) - 'necessita_aprovacao' THEN
            RETURN NEW;
        END IF;
        PERFORM korva_pcp.verifica_acesso(TG_OP, OLD.codigo_empresa);
        IF NEW.codigo_empresa IS DISTINCT FROM OLD.codigo_empresa THEN
            PERFORM korva_pcp.verifica_acesso(TG_OP, NEW.codigo_empresa);
        END IF;
        RETURN NEW;
    ELSE
        PERFORM korva_pcp.verifica_acesso(TG_OP, OLD.codigo_empresa);
        RETURN OLD;
    END IF;
END
$$;

-- Items: the flag of the operation and the origin company of the order.
CREATE OR REPLACE FUNCTION korva_pcp.tg_ordem_transferencia_item_acesso()
RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_empresa integer;
BEGIN
    IF TG_OP IN ('UPDATE', 'DELETE') THEN
        SELECT ot.codigo_empresa INTO v_empresa
          FROM korva_pcp.ordem_transferencia ot
         WHERE ot.id_ordem_transferencia = OLD.id_ordem_transferencia;
        PERFORM korva_pcp.verifica_acesso(TG_OP, v_empresa);
    END IF;
    IF TG_OP IN ('INSERT', 'UPDATE') THEN
        IF TG_OP = 'INSERT' OR NEW.id_ordem_transferencia IS DISTINCT FROM OLD.id_ordem_transferencia THEN
            SELECT ot.codigo_empresa INTO v_empresa
              FROM korva_pcp.ordem_transferencia ot
             WHERE ot.id_ordem_transferencia = NEW.id_ordem_transferencia;
            PERFORM korva_pcp.verifica_acesso(TG_OP, v_empresa);
        END IF;
        RETURN NEW;
    END IF;
    RETURN OLD;
END
$$;

CREATE OR REPLACE TRIGGER tg_ordem_transferencia_acesso
    BEFORE INSERT OR UPDATE OR DELETE ON korva_pcp.ordem_transferencia
    FOR EACH ROW EXECUTE FUNCTION korva_pcp.tg_ordem_transferencia_acesso();

-- The routines' own item writes (a release links a thousand items at once)
-- were checked by the routine: the trigger is for everyone else's.
CREATE OR REPLACE TRIGGER tg_ordem_transferencia_item_acesso
    BEFORE INSERT OR UPDATE OR DELETE ON korva_pcp.ordem_transferencia_item
    FOR EACH ROW WHEN (current_user <> 'korva_owner'::name)
    EXECUTE FUNCTION korva_pcp.tg_ordem_transferencia_item_acesso();

-- Locks the order row and checks update permission; refuses a missing order.
CREATE OR REPLACE FUNCTION korva_pcp.ordem_transferencia_bloqueia(p_id_ordem_transferencia numeric)
RETURNS korva_pcp.ordem_transferencia
LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_ot korva_pcp.ordem_transferencia;
BEGIN
    SELECT * INTO v_ot
      FROM korva_pcp.ordem_transferencia ot
     WHERE ot.id_ordem_transferencia = korva.chave_inteira(p_id_ordem_transferencia)
       FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Transferência % não encontrada.', p_id_ordem_transferencia
              USING ERRCODE = 'P0001';
    END IF;
    PERFORM korva_pcp.verifica_acesso('UPDATE', v_ot.codigo_empresa);
    RETURN v_ot;
END
$$;

-- Release to shipping. Only a pending order (P) with at least one item and a
-- destination. Creates the sales order (korva_ven.pedido) for the customer
-- whose cgc equals the destination company's, with the price table, payment
-- condition, collection kind, category and agent of the origin's transfer
-- parameters, and one sales-order item per order item (linked through
-- ordem_transferencia_item.sequencial_item_pedido); then the order gets the
-- sales order's number, situation L, the release date and who released it
-- (user and terminal). The sales order takes the order's approval flag.
CREATE OR REPLACE FUNCTION korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia(
    p_id_ordem_transferencia numeric,
    p_nome_terminal          varchar)
RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
-- Its statements keep their plans within a session whatever the session's
-- plan setting (the module's own session plans its lists afresh).
SET plan_cache_mode = auto
SET korva.terminal = ''
AS $$
DECLARE
    v_ot       korva_pcp.ordem_transferencia;
    v_par      korva_pcp.parametros_transferencia;
    v_cliente  integer;
    v_pedido   integer;
    v_agora    timestamp(0) := CAST(statement_timestamp() AS timestamp(0));
    v_usuario  varchar(100);
BEGIN
    v_ot := korva_pcp.ordem_transferencia_bloqueia(p_id_ordem_transferencia);
    -- The order's history records the release's terminal; the SET clause
    -- above gives the setting back when the routine ends.
    PERFORM set_config('korva.terminal', COALESCE(p_nome_terminal, ''), true);

    IF v_ot.situacao <> 'P' THEN
        RAISE EXCEPTION 'A Ordem de Transferência % não pode ser liberada: somente uma Ordem de Transferência Pendente pode ser liberada. Situação atual: %.',
              v_ot.id_ordem_transferencia, korva_pcp.descricao_situacao(v_ot.situacao)
              USING ERRCODE = 'P0001';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM korva_pcp.ordem_transferencia_item it
                    WHERE it.id_ordem_transferencia = v_ot.id_ordem_transferencia) THEN
        RAISE EXCEPTION 'A Ordem de Transferência % não possui itens. Inclua ao menos um item antes de liberar.',
              v_ot.id_ordem_transferencia
              USING ERRCODE = 'P0001';
    END IF;
    IF v_ot.codigo_empresa_destino IS NULL THEN
        RAISE EXCEPTION 'A Ordem de Transferência % não possui empresa destino.',
              v_ot.id_ordem_transferencia
              USING ERRCODE = 'P0001';
    END IF;

    -- On-line accounting of the origin company. The error rolls back this
    -- work, so the order is marked on the session for grava_inconsistencia.
    IF EXISTS (SELECT 1 FROM korva_fis.inconsistencia_contabil_ot i
                WHERE i.id_ordem_transferencia = v_ot.id_ordem_transferencia) THEN
        PERFORM korva_fis.marca_ordem_recusada(v_ot.id_ordem_transferencia);
        RAISE EXCEPTION 'CTB_ONLINE: Inconsistências na contabilização on-line da Ordem de Transferência %.',
              v_ot.id_ordem_transferencia
              USING ERRCODE = 'P0001';
    END IF;

    SELECT * INTO v_par
      FROM korva_pcp.parametros_transferencia p
     WHERE p.codigo_empresa = v_ot.codigo_empresa;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Não existem Parâmetros de Transferência cadastrados para a empresa %.',
              v_ot.codigo_empresa
              USING ERRCODE = 'P0001';
    END IF;

    SELECT c.codigo_cliente INTO v_cliente
      FROM korva_fin.cliente c
      JOIN korva_fis.empresa e ON e.cgc = c.cgc
     WHERE e.codigo_empresa = v_ot.codigo_empresa_destino
     ORDER BY c.codigo_cliente
     LIMIT 1;
    IF v_cliente IS NULL THEN
        RAISE EXCEPTION 'Não existe cliente cadastrado com o CGC da empresa destino %.',
              v_ot.codigo_empresa_destino
              USING ERRCODE = 'P0001';
    END IF;

    v_usuario := left(upper(session_user)
                      || COALESCE(' / ' || NULLIF(btrim(p_nome_terminal), ''), ''), 100);
    v_pedido := nextval('korva_ven.sq_pedido');

    -- Each item gets the next sales-order item number in the order of the
    -- items; the sales order, its total and its items come from the rows so
    -- linked: one statement that reads the items once. The items' keys are
    -- checked at its end, when the sales order is in.
    WITH ligados AS (
        UPDATE korva_pcp.ordem_transferencia_item it
           SET sequencial_item_pedido = n.item_pedido
          FROM (SELECT o.id_ordem_transferencia_item,
                       nextval('korva_ven.sq_pedido_item')::integer AS item_pedido
                  FROM (SELECT i.id_ordem_transferencia_item
                          FROM korva_pcp.ordem_transferencia_item i
                         WHERE i.id_ordem_transferencia = v_ot.id_ordem_transferencia
                         ORDER BY i.id_ordem_transferencia_item
                        OFFSET 0) o) n
         WHERE it.id_ordem_transferencia_item = n.id_ordem_transferencia_item
           AND it.id_ordem_transferencia = v_ot.id_ordem_transferencia
        RETURNING it.sequencial_item_pedido, it.sequencial_produto, it.tipo_unidade,
                  it.quantidade, it.valor_unitario
    ),
    pedido AS (
        INSERT INTO korva_ven.pedido
               (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                sequencial_tabela_preco, sequencial_condicao_pagamento, id_especie_cobranca,
                sequencial_categoria_pedido, id_ordem_transferencia, data_pedido, data_entrega,
                situacao, usuario, necessita_aprovacao, valor_total)
        SELECT v_pedido, v_ot.codigo_empresa, v_cliente, v_par.codigo_representante_ot,
               v_par.sequencial_tabela_preco_ot, v_par.sequencial_condicao_pagto_ot,
               v_par.id_especie_cobranca_ot, v_par.sequencial_categoria_pedido_ot,
               v_ot.id_ordem_transferencia, v_agora, v_ot.previsao_chegada,
               'A', v_usuario, v_ot.necessita_aprovacao,
               round(COALESCE(sum(COALESCE(l.quantidade, 0) * COALESCE(l.valor_unitario, 0)), 0), 2)
          FROM ligados l
    )
    INSERT INTO korva_ven.pedido_item
           (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
            tipo_unidade, quantidade, valor_unitario)
    SELECT l.sequencial_item_pedido, v_pedido, l.sequencial_produto, l.tipo_unidade,
           l.quantidade, l.valor_unitario
      FROM ligados l;

    UPDATE korva_pcp.ordem_transferencia
       SET situacao = 'L',
           transf_sequencial_pedido = v_pedido,
           data_liberacao_expedicao = v_agora,
           usuario_liberacao_expedicao = v_usuario
     WHERE id_ordem_transferencia = v_ot.id_ordem_transferencia;
END
$$;

-- Undo of a release. Only an order released to shipping (L), or shipped (E)
-- with operation A. Removes the sales order and its items, clears the item
-- links and the order's sales order number, release date and releasing user,
-- and sets the order back to pending (P). Shipping data stay as they are.
CREATE OR REPLACE FUNCTION korva_pcp.pkg_ordem_transferencia__desfazer_ordem_transferencia(
    p_id_ordem_transferencia numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
-- Its statements keep their plans within a session whatever the session's
-- plan setting (the module's own session plans its lists afresh).
SET plan_cache_mode = auto
AS $$
DECLARE
    v_ot korva_pcp.ordem_transferencia;
BEGIN
    v_ot := korva_pcp.ordem_transferencia_bloqueia(p_id_ordem_transferencia);

    IF NOT (v_ot.situacao = 'L' OR (v_ot.situacao = 'E' AND v_ot.operacao = 'A')) THEN
        RAISE EXCEPTION 'A liberação da Ordem de Transferência % não pode ser desfeita: somente uma Ordem de Transferência Liberada para Expedição, ou Expedida com operação A, pode voltar a Pendente. Situação atual: %.',
              v_ot.id_ordem_transferencia, korva_pcp.descricao_situacao(v_ot.situacao)
              USING ERRCODE = 'P0001';
    END IF;

    UPDATE korva_pcp.ordem_transferencia_item
       SET sequencial_item_pedido = NULL
     WHERE id_ordem_transferencia = v_ot.id_ordem_transferencia
       AND sequencial_item_pedido IS NOT NULL;

    UPDATE korva_pcp.ordem_transferencia
       SET situacao = 'P',
           transf_sequencial_pedido = NULL,
           data_liberacao_expedicao = NULL,
           usuario_liberacao_expedicao = NULL
     WHERE id_ordem_transferencia = v_ot.id_ordem_transferencia;

    DELETE FROM korva_ven.pedido
     WHERE sequencial_pedido = v_ot.transf_sequencial_pedido
        OR (id_ordem_transferencia = v_ot.id_ordem_transferencia AND situacao = 'A');
END
$$;

-- Cancellation. Refuses an order already cancelled (C) and an empty reason.
-- Sets C, the cancellation date, the reason exactly as given and the user; a
-- sales order of the order is marked cancelled too.
CREATE OR REPLACE FUNCTION korva_pcp.pkg_ordem_transferencia__cancelar_ordem_transferencia(
    p_id_ordem_transferencia numeric,
    p_motivo_cancelamento    varchar)
RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
-- Its statements keep their plans within a session whatever the session's
-- plan setting (the module's own session plans its lists afresh).
SET plan_cache_mode = auto
AS $$
DECLARE
    v_ot korva_pcp.ordem_transferencia;
BEGIN
    v_ot := korva_pcp.ordem_transferencia_bloqueia(p_id_ordem_transferencia);

    IF v_ot.situacao = 'C' THEN
        RAISE EXCEPTION 'A Ordem de Transferência % já está cancelada.', v_ot.id_ordem_transferencia
              USING ERRCODE = 'P0001';
    END IF;
    IF p_motivo_cancelamento IS NULL OR btrim(p_motivo_cancelamento, E' \t\r\n') = '' THEN
        RAISE EXCEPTION 'Informe o motivo do cancelamento da Ordem de Transferência %.', v_ot.id_ordem_transferencia
              USING ERRCODE = 'P0001';
    END IF;

    UPDATE korva_ven.pedido
       SET situacao = 'C'
     WHERE sequencial_pedido = v_ot.transf_sequencial_pedido;

    UPDATE korva_pcp.ordem_transferencia
       SET situacao = 'C',
           data_cancelamento = CAST(statement_timestamp() AS timestamp(0)),
           motivo_cancelamento = p_motivo_cancelamento,
           usuario_cancelamento = left(upper(session_user), 100)
     WHERE id_ordem_transferencia = v_ot.id_ordem_transferencia;
END
$$;
