-- korva_pcp: the history of every order and item, and the announcement of
-- each change.
--
-- Triggers on korva_pcp.ordem_transferencia (AFTER, once per row) and
-- korva_pcp.ordem_transferencia_item (AFTER, once per statement, with the
-- statement's old and new rows) write
-- korva_pcp.ordem_transferencia_historico in the writer's transaction,
-- whoever writes: the module, the package routines, another program. Per
-- order or item:
-- - an insert or a delete: one row holding the whole row (as JSON, without
--   its empty columns) in valor_novo or valor_anterior;
-- - an update: one row per column whose value changed, with the old and the
--   new value as text (dates as 2026-12-18T14:30:00, numbers with a point).
-- Each row says who (the login and the application user of the session),
-- when (server time), from where (terminal and client address), and which
-- change it belongs to (evento): inclusao, cabecalho, itens, liberacao,
-- desfazer, cancelamento, situacao, aprovacao, exclusao.
--
-- The same triggers announce the change on the channel
-- korva_ordem_transferencia, once per order and change (the server drops a
-- transaction's repeated announcements), delivered at commit (never on
-- rollback), with the payload
-- {"pid": 4711, "ordem": 12, "evento": "itens", "usuario": "ot_admin"}.
--
-- Nobody writes the history but these triggers (owner's rights); a user
-- reads the history of the orders of its companies (88_seguranca.sql).

-- Who, when and from where are the columns' defaults, evaluated for each row
-- the triggers write: the login; the application user the host named in its
-- session row "*BDE*USER NAME" (kept in the session setting
-- korva.usuario_aplicacao, 30_session.sql), else the login; the terminal
-- the release names (set for its own statements), else the client program's
-- application_name; the client's address (NULL over a local socket).
CREATE TABLE IF NOT EXISTS korva_pcp.ordem_transferencia_historico (
    id_historico                bigint       GENERATED ALWAYS AS IDENTITY,
    data_hora                   timestamp(0) NOT NULL DEFAULT CAST(statement_timestamp() AS timestamp(0)),
    id_ordem_transferencia      integer      NOT NULL,
    -- NULL for a change of the order's header
    id_ordem_transferencia_item integer,
    sequencial_produto          integer,
    -- origin and destination of the order when it changed: the rows a user
    -- reads, also after the order is deleted
    codigo_empresa              integer,
    codigo_empresa_destino      integer,
    -- INSERT, UPDATE or DELETE
    operacao                    varchar(6)   NOT NULL,
    evento                      varchar(20)  NOT NULL,
    -- NULL for an insert or a delete
    coluna                      varchar(63),
    valor_anterior              text,
    valor_novo                  text,
    usuario                     varchar(63)  NOT NULL DEFAULT session_user,
    usuario_aplicacao           varchar(100) DEFAULT left(COALESCE(NULLIF(btrim(current_setting('korva.usuario_aplicacao', true)), ''),
                                                               session_user), 100),
    terminal                    varchar(100) DEFAULT left(COALESCE(NULLIF(current_setting('korva.terminal', true), ''),
                                                               NULLIF(current_setting('application_name', true), '')), 100),
    endereco_cliente            varchar(50)  DEFAULT host(inet_client_addr()),
    pid                         integer      DEFAULT pg_backend_pid(),
    -- One index, the one an order's history is read by: a release writes a
    -- row per item.
    CONSTRAINT pk_ordem_transferencia_historico PRIMARY KEY (id_ordem_transferencia, id_historico),
    CONSTRAINT ck_ordem_transferencia_historico_operacao CHECK (operacao IN ('INSERT', 'UPDATE', 'DELETE'))
);

-- Announces a change of each order once: rows of (order, evento). In
-- PL/pgSQL, so that its statement is planned once per session.
CREATE OR REPLACE FUNCTION korva_pcp.anuncia_ordens(p_ordens integer[], p_eventos text[])
RETURNS void
LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    PERFORM pg_notify('korva_ordem_transferencia',
                      jsonb_build_object('ordem', a.ordem, 'evento', a.evento, 'pid', pg_backend_pid(),
                                         'usuario', session_user)::text)
       FROM (SELECT DISTINCT u.ordem, u.evento
               FROM unnest(p_ordens, p_eventos) AS u (ordem, evento)
              ORDER BY u.ordem, u.evento) a;
END
$$;

-- The company of the order of an item: the order's, or, when the order is
-- gone in the same statement (a delete of the order deletes its items), the
-- one its history last recorded.
CREATE OR REPLACE FUNCTION korva_pcp.historico_empresas(p_id_ordem_transferencia integer,
                                                        OUT codigo_empresa integer,
                                                        OUT codigo_empresa_destino integer)
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    SELECT ot.codigo_empresa, ot.codigo_empresa_destino INTO codigo_empresa, codigo_empresa_destino
      FROM korva_pcp.ordem_transferencia ot
     WHERE ot.id_ordem_transferencia = p_id_ordem_transferencia;
    IF NOT FOUND THEN
        SELECT h.codigo_empresa, h.codigo_empresa_destino INTO codigo_empresa, codigo_empresa_destino
          FROM korva_pcp.ordem_transferencia_historico h
         WHERE h.id_ordem_transferencia = p_id_ordem_transferencia
           AND h.id_ordem_transferencia_item IS NULL
         ORDER BY h.id_historico DESC
         LIMIT 1;
    END IF;
END
$$;

-- The order's header, a row at a time: a header statement changes one order
-- as a rule, and a row's trigger reads its old and new values directly. An
-- update writes one row per column whose value changed, compared as text
-- (dates the way JSON writes them, 2026-12-18T14:30:00, whatever the
-- session's date style): a column added to the table is added to the list
-- here. An insert or a delete writes the whole row; an update of the id
-- itself, the old order deleted and the new one inserted.
CREATE OR REPLACE FUNCTION korva_pcp.tg_ordem_transferencia_historico()
RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_evento text;
BEGIN
    IF TG_OP = 'UPDATE' AND OLD.id_ordem_transferencia = NEW.id_ordem_transferencia THEN
        -- Named after what the situation did (release, undo, cancellation),
        -- else after the approval flag when only it changed.
        v_evento := CASE WHEN OLD.situacao = 'P' AND NEW.situacao = 'L' THEN 'liberacao'
                         WHEN OLD.situacao IN ('L', 'E') AND NEW.situacao = 'P' THEN 'desfazer'
                         WHEN NEW.situacao = 'C' AND OLD.situacao <> 'C' THEN 'cancelamento'
                         WHEN NEW.situacao <> OLD.situacao THEN 'situacao'
                    END;
        WITH h AS (
            INSERT INTO korva_pcp.ordem_transferencia_historico
                   (id_ordem_transferencia, codigo_empresa, codigo_empresa_destino, operacao, evento,
                    coluna, valor_anterior, valor_novo)
            SELECT NEW.id_ordem_transferencia, NEW.codigo_empresa, NEW.codigo_empresa_destino, 'UPDATE',
                   COALESCE(v_evento, CASE WHEN bool_and(d.coluna = 'necessita_aprovacao') OVER () THEN 'aprovacao'
                                           ELSE 'cabecalho' END),
                   d.coluna, d.anterior, d.novo
              FROM (VALUES
                       ('codigo_empresa', OLD.codigo_empresa::text, NEW.codigo_empresa::text),
                       ('codigo_empresa_destino', OLD.codigo_empresa_destino::text, NEW.codigo_empresa_destino::text),
                       ('data_embarque', to_jsonb(OLD.data_embarque) #>> '{}', to_jsonb(NEW.data_embarque) #>> '{}'),
                       ('previsao_chegada',
                        to_jsonb(OLD.previsao_chegada) #>> '{}', to_jsonb(NEW.previsao_chegada) #>> '{}'),
                       ('data_abate', to_jsonb(OLD.data_abate) #>> '{}', to_jsonb(NEW.data_abate) #>> '{}'),
                       ('operacao', OLD.operacao::text, NEW.operacao::text),
                       ('observacao_expedicao', OLD.observacao_expedicao::text, NEW.observacao_expedicao::text),
                       ('situacao', OLD.situacao::text, NEW.situacao::text),
                       ('transf_numero_nota_saida',
                        OLD.transf_numero_nota_saida::text, NEW.transf_numero_nota_saida::text),
                       ('data_liberacao_expedicao',
                        to_jsonb(OLD.data_liberacao_expedicao) #>> '{}', to_jsonb(NEW.data_liberacao_expedicao) #>> '{}'),
                       ('usuario_liberacao_expedicao',
                        OLD.usuario_liberacao_expedicao::text, NEW.usuario_liberacao_expedicao::text),
                       ('data_cancelamento',
                        to_jsonb(OLD.data_cancelamento) #>> '{}', to_jsonb(NEW.data_cancelamento) #>> '{}'),
                       ('motivo_cancelamento', OLD.motivo_cancelamento::text, NEW.motivo_cancelamento::text),
                       ('usuario_cancelamento', OLD.usuario_cancelamento::text, NEW.usuario_cancelamento::text),
                       ('transf_sequencial_pedido',
                        OLD.transf_sequencial_pedido::text, NEW.transf_sequencial_pedido::text),
                       ('transf_romaneio', OLD.transf_romaneio::text, NEW.transf_romaneio::text),
                       ('transf_data_emissao_ns',
                        to_jsonb(OLD.transf_data_emissao_ns) #>> '{}', to_jsonb(NEW.transf_data_emissao_ns) #>> '{}'),
                       ('transf_seq_transportadora',
                        OLD.transf_seq_transportadora::text, NEW.transf_seq_transportadora::text),
                       ('transf_placa_veiculo', OLD.transf_placa_veiculo::text, NEW.transf_placa_veiculo::text),
                       ('sequencial_nota_entrada', OLD.sequencial_nota_entrada::text, NEW.sequencial_nota_entrada::text),
                       ('data_entrada_nota',
                        to_jsonb(OLD.data_entrada_nota) #>> '{}', to_jsonb(NEW.data_entrada_nota) #>> '{}'),
                       ('situacao_nota_entrada', OLD.situacao_nota_entrada::text, NEW.situacao_nota_entrada::text),
                       ('id_recepcao_produto', OLD.id_recepcao_produto::text, NEW.id_recepcao_produto::text),
                       ('data_recepcao_produto',
                        to_jsonb(OLD.data_recepcao_produto) #>> '{}', to_jsonb(NEW.data_recepcao_produto) #>> '{}'),
                       ('situacao_recepcao', OLD.situacao_recepcao::text, NEW.situacao_recepcao::text),
                       ('necessita_aprovacao', OLD.necessita_aprovacao::text, NEW.necessita_aprovacao::text)
                   ) d (coluna, anterior, novo)
             WHERE d.anterior IS DISTINCT FROM d.novo
            RETURNING evento)
        SELECT min(h.evento) INTO v_evento FROM h; -- none when nothing changed
        IF v_evento IS NOT NULL THEN
            PERFORM korva_pcp.anuncia_ordens(ARRAY[NEW.id_ordem_transferencia], ARRAY[v_evento]);
        END IF;
        RETURN NULL;
    END IF;

    IF TG_OP IN ('UPDATE', 'DELETE') THEN
        INSERT INTO korva_pcp.ordem_transferencia_historico
               (id_ordem_transferencia, codigo_empresa, codigo_empresa_destino, operacao, evento, valor_anterior)
        VALUES (OLD.id_ordem_transferencia, OLD.codigo_empresa, OLD.codigo_empresa_destino, 'DELETE', 'exclusao',
                jsonb_strip_nulls(to_jsonb(OLD))::text);
        PERFORM korva_pcp.anuncia_ordens(ARRAY[OLD.id_ordem_transferencia], ARRAY['exclusao']);
    END IF;
    IF TG_OP IN ('UPDATE', 'INSERT') THEN
        INSERT INTO korva_pcp.ordem_transferencia_historico
               (id_ordem_transferencia, codigo_empresa, codigo_empresa_destino, operacao, evento, valor_novo)
        VALUES (NEW.id_ordem_transferencia, NEW.codigo_empresa, NEW.codigo_empresa_destino, 'INSERT', 'inclusao',
                jsonb_strip_nulls(to_jsonb(NEW))::text);
        PERFORM korva_pcp.anuncia_ordens(ARRAY[NEW.id_ordem_transferencia], ARRAY['inclusao']);
    END IF;
    RETURN NULL;
END
$$;

-- The items. A release or an undo changes every item of an order in one
-- statement, so an update compares the columns one by one, typed, and turns
-- only the changed ones into text: a column added to the table is added to
-- the list here. The old and new rows are paired by a hash join on the
-- item's id. The statement's plan is made once per session, often for a
-- one-row item save, and a nested loop planned for one row would grow with
-- the square of a later release's items. So the function plans without
-- nested loops or merge joins (the lateral list of columns stays a loop), and
-- without JIT compilation, which the cost given to that loop would start.
CREATE OR REPLACE FUNCTION korva_pcp.tg_ordem_transferencia_item_historico()
RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
SET enable_nestloop = off
SET enable_mergejoin = off
SET jit = off
AS $$
DECLARE
    v_linhas jsonb[];
    v_ordens integer[];
BEGIN
    IF TG_OP = 'UPDATE' THEN
        WITH c AS (
            SELECT n.id_ordem_transferencia, n.id_ordem_transferencia_item, n.sequencial_produto,
                   d.coluna, d.anterior, d.novo
              FROM antigos o
              JOIN novos n ON n.id_ordem_transferencia_item = o.id_ordem_transferencia_item
             CROSS JOIN LATERAL (
                          SELECT 'id_ordem_transferencia',
                                 o.id_ordem_transferencia::text, n.id_ordem_transferencia::text
                          WHERE o.id_ordem_transferencia IS DISTINCT FROM n.id_ordem_transferencia
                UNION ALL SELECT 'sequencial_produto', o.sequencial_produto::text, n.sequencial_produto::text
                          WHERE o.sequencial_produto IS DISTINCT FROM n.sequencial_produto
                UNION ALL SELECT 'tipo_unidade', o.tipo_unidade::text, n.tipo_unidade::text
                          WHERE o.tipo_unidade IS DISTINCT FROM n.tipo_unidade
                UNION ALL SELECT 'quantidade', o.quantidade::text, n.quantidade::text
                          WHERE o.quantidade IS DISTINCT FROM n.quantidade
                UNION ALL SELECT 'valor_unitario', o.valor_unitario::text, n.valor_unitario::text
                          WHERE o.valor_unitario IS DISTINCT FROM n.valor_unitario
                UNION ALL SELECT 'permite_carregar_producao_dia',
                                 o.permite_carregar_producao_dia::text, n.permite_carregar_producao_dia::text
                          WHERE o.permite_carregar_producao_dia IS DISTINCT FROM n.permite_carregar_producao_dia
                UNION ALL SELECT 'sequencial_item_pedido',
                                 o.sequencial_item_pedido::text, n.sequencial_item_pedido::text
                          WHERE o.sequencial_item_pedido IS DISTINCT FROM n.sequencial_item_pedido
                UNION ALL SELECT 'quantidade_expedido',
                                 o.quantidade_expedido::text, n.quantidade_expedido::text
                          WHERE o.quantidade_expedido IS DISTINCT FROM n.quantidade_expedido
                UNION ALL SELECT 'peso_expedido', o.peso_expedido::text, n.peso_expedido::text
                          WHERE o.peso_expedido IS DISTINCT FROM n.peso_expedido
                UNION ALL SELECT 'quantidade_recebida',
                                 o.quantidade_recebida::text, n.quantidade_recebida::text
                          WHERE o.quantidade_recebida IS DISTINCT FROM n.quantidade_recebida
                UNION ALL SELECT 'peso_recebido', o.peso_recebido::text, n.peso_recebido::text
                          WHERE o.peso_recebido IS DISTINCT FROM n.peso_recebido
                   ) d (coluna, anterior, novo)),
        e AS MATERIALIZED (
            SELECT d.id_ordem_transferencia, x.codigo_empresa, x.codigo_empresa_destino
              FROM (SELECT DISTINCT c.id_ordem_transferencia FROM c) d
             CROSS JOIN LATERAL korva_pcp.historico_empresas(d.id_ordem_transferencia) x),
        h AS (
            INSERT INTO korva_pcp.ordem_transferencia_historico
                   (id_ordem_transferencia, id_ordem_transferencia_item, sequencial_produto, codigo_empresa,
                    codigo_empresa_destino, operacao, evento, coluna, valor_anterior, valor_novo)
            SELECT c.id_ordem_transferencia, c.id_ordem_transferencia_item, c.sequencial_produto, e.codigo_empresa,
                   e.codigo_empresa_destino, 'UPDATE', 'itens', c.coluna, c.anterior, c.novo
              FROM c
              JOIN e ON e.id_ordem_transferencia = c.id_ordem_transferencia)
        -- The insert above runs whether or not this reads it.
        SELECT array_agg(e.id_ordem_transferencia) INTO v_ordens FROM e;
    ELSE
        -- A statement's rows are named only in the triggers of its own event.
        IF TG_OP = 'INSERT' THEN
            SELECT array_agg(to_jsonb(n)) INTO v_linhas FROM novos n;
        ELSE
            SELECT array_agg(to_jsonb(o)) INTO v_linhas FROM antigos o;
        END IF;
        WITH r AS (
            SELECT (l ->> 'id_ordem_transferencia')::integer AS id_ordem_transferencia,
                   (l ->> 'id_ordem_transferencia_item')::integer AS id_ordem_transferencia_item,
                   (l ->> 'sequencial_produto')::integer AS sequencial_produto,
                   jsonb_strip_nulls(l)::text AS linha
              FROM unnest(v_linhas) l),
        e AS MATERIALIZED (
            SELECT d.id_ordem_transferencia, x.codigo_empresa, x.codigo_empresa_destino
              FROM (SELECT DISTINCT r.id_ordem_transferencia FROM r) d
             CROSS JOIN LATERAL korva_pcp.historico_empresas(d.id_ordem_transferencia) x),
        h AS (
            INSERT INTO korva_pcp.ordem_transferencia_historico
                   (id_ordem_transferencia, id_ordem_transferencia_item, sequencial_produto, codigo_empresa,
                    codigo_empresa_destino, operacao, evento, valor_anterior, valor_novo)
            SELECT r.id_ordem_transferencia, r.id_ordem_transferencia_item, r.sequencial_produto, e.codigo_empresa,
                   e.codigo_empresa_destino, TG_OP, 'itens',
                   CASE WHEN TG_OP = 'DELETE' THEN r.linha END, CASE WHEN TG_OP = 'INSERT' THEN r.linha END
              FROM r
              JOIN e ON e.id_ordem_transferencia = r.id_ordem_transferencia
            RETURNING id_ordem_transferencia)
        SELECT array_agg(DISTINCT h.id_ordem_transferencia) INTO v_ordens FROM h;
    END IF;
    IF v_ordens IS NOT NULL THEN
        PERFORM korva_pcp.anuncia_ordens(v_ordens, array_fill('itens'::text, ARRAY[cardinality(v_ordens)]));
    END IF;
    RETURN NULL;
END
$$;

-- The header's trigger, once per row; the items', once per statement with
-- the statement's rows, which PostgreSQL gives a trigger of one event only:
-- three of them, named after the function and the event.
DROP TRIGGER IF EXISTS tg_ordem_transferencia_historico_ins ON korva_pcp.ordem_transferencia;
DROP TRIGGER IF EXISTS tg_ordem_transferencia_historico_upd ON korva_pcp.ordem_transferencia;
DROP TRIGGER IF EXISTS tg_ordem_transferencia_historico_del ON korva_pcp.ordem_transferencia;
CREATE OR REPLACE TRIGGER tg_ordem_transferencia_historico
    AFTER INSERT OR UPDATE OR DELETE ON korva_pcp.ordem_transferencia
    FOR EACH ROW EXECUTE FUNCTION korva_pcp.tg_ordem_transferencia_historico();
DO $$
DECLARE
    e record;
BEGIN
    FOR e IN SELECT * FROM (VALUES ('ins', 'INSERT', 'NEW TABLE AS novos'),
                                   ('upd', 'UPDATE', 'OLD TABLE AS antigos NEW TABLE AS novos'),
                                   ('del', 'DELETE', 'OLD TABLE AS antigos')) AS y (sufixo, evento, tabelas) LOOP
        EXECUTE format('CREATE OR REPLACE TRIGGER %I AFTER %s ON korva_pcp.ordem_transferencia_item REFERENCING %s'
                       ' FOR EACH STATEMENT EXECUTE FUNCTION korva_pcp.tg_ordem_transferencia_item_historico()',
                       'tg_ordem_transferencia_item_historico_' || e.sufixo, e.evento, e.tabelas);
    END LOOP;
END
$$;

-- The columns of an order and of an item in words, for the history window.
CREATE OR REPLACE FUNCTION korva_pcp.nome_coluna_historico(p_coluna varchar)
RETURNS varchar
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    RETURN COALESCE((SELECT g.nome FROM korva_pcp.colunas_gerenciadas() g WHERE g.coluna = p_coluna),
                      CASE p_coluna
                        WHEN 'codigo_empresa' THEN 'Empresa Origem'
                        WHEN 'codigo_empresa_destino' THEN 'Empresa Destino'
                        WHEN 'data_embarque' THEN 'Data de Embarque'
                        WHEN 'previsao_chegada' THEN 'Previsão de Chegada'
                        WHEN 'data_abate' THEN 'Data de Abate'
                        WHEN 'operacao' THEN 'Operação'
                        WHEN 'observacao_expedicao' THEN 'Observação da Expedição'
                        WHEN 'transf_numero_nota_saida' THEN 'Nota Fiscal de Saída'
                        WHEN 'transf_romaneio' THEN 'Romaneio'
                        WHEN 'transf_data_emissao_ns' THEN 'Emissão da Nota Fiscal'
                        WHEN 'transf_seq_transportadora' THEN 'Transportadora'
                        WHEN 'transf_placa_veiculo' THEN 'Placa do Veículo'
                        WHEN 'sequencial_nota_entrada' THEN 'Nota Fiscal de Entrada'
                        WHEN 'data_entrada_nota' THEN 'Data de Entrada da Nota'
                        WHEN 'situacao_nota_entrada' THEN 'Situação da Nota de Entrada'
                        WHEN 'id_recepcao_produto' THEN 'Recepção'
                        WHEN 'data_recepcao_produto' THEN 'Data da Recepção'
                        WHEN 'situacao_recepcao' THEN 'Situação da Recepção'
                        WHEN 'id_ordem_transferencia' THEN 'Ordem de Transferência'
                        WHEN 'sequencial_produto' THEN 'Produto'
                        WHEN 'tipo_unidade' THEN 'Tipo de Unidade'
                        WHEN 'quantidade' THEN 'Quantidade'
                        WHEN 'valor_unitario' THEN 'Valor Unitário'
                        WHEN 'permite_carregar_producao_dia' THEN 'Carregar Produção do Dia'
                        WHEN 'sequencial_item_pedido' THEN 'Item do Pedido de Venda'
                        WHEN 'quantidade_expedido' THEN 'Quantidade Expedida'
                        WHEN 'peso_expedido' THEN 'Peso Expedido'
                        WHEN 'quantidade_recebida' THEN 'Quantidade Recebida'
                        WHEN 'peso_recebido' THEN 'Peso Recebido'
                      END,
                      p_coluna)::varchar;
END
$$;

-- The history of an order, newest first, as the history window shows it:
-- the column in words, the situation as a word (valor_*_exibicao), and for
-- an item its product and, when it was inserted or deleted, its quantity
-- and unit type. The user's row rights apply (it runs with the caller's).
CREATE OR REPLACE FUNCTION korva_pcp.pkg_ordem_transferencia__historico(p_id_ordem_transferencia numeric)
RETURNS TABLE (id_historico bigint, data_hora timestamp(0), operacao varchar, evento varchar,
               id_ordem_transferencia_item integer, codigo_produto varchar, descricao_produto varchar,
               quantidade text, tipo_unidade text, coluna varchar, nome_coluna varchar,
               valor_anterior text, valor_novo text, valor_anterior_exibicao text, valor_novo_exibicao text,
               usuario varchar, usuario_aplicacao varchar, terminal varchar, endereco_cliente varchar)
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT h.id_historico, h.data_hora, h.operacao, h.evento, h.id_ordem_transferencia_item,
           p.codigo_produto, p.descricao,
           CASE WHEN h.coluna IS NULL AND h.id_ordem_transferencia_item IS NOT NULL
                THEN COALESCE(h.valor_novo, h.valor_anterior)::jsonb ->> 'quantidade' END,
           CASE WHEN h.coluna IS NULL AND h.id_ordem_transferencia_item IS NOT NULL
                THEN COALESCE(h.valor_novo, h.valor_anterior)::jsonb ->> 'tipo_unidade' END,
           h.coluna, CASE WHEN h.coluna IS NOT NULL THEN korva_pcp.nome_coluna_historico(h.coluna) END,
           h.valor_anterior, h.valor_novo,
           CASE WHEN h.coluna = 'situacao' THEN korva_pcp.descricao_situacao(h.valor_anterior) ELSE h.valor_anterior END,
           CASE WHEN h.coluna = 'situacao' THEN korva_pcp.descricao_situacao(h.valor_novo) ELSE h.valor_novo END,
           h.usuario, h.usuario_aplicacao, h.terminal, h.endereco_cliente
      FROM korva_pcp.ordem_transferencia_historico h
      LEFT JOIN korva_ven.produto p ON p.sequencial_produto = h.sequencial_produto
     WHERE h.id_ordem_transferencia = p_id_ordem_transferencia
     ORDER BY h.id_historico DESC
$$;
