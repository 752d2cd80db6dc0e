-- korva_pcp: the history of every order and item, and the announcement of
-- each change.
--
-- Triggers on korva_pcp.ordem_transferencia and korva_pcp.ordem_transferencia_item
-- (AFTER, once per statement, with the statement's old and new rows) write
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
-- korva_ordem_transferencia, once per order and change of the statement,
-- delivered at commit (never on rollback), with the payload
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

-- Announces a change of each order once: rows of (order, evento).
CREATE OR REPLACE FUNCTION korva_pcp.anuncia_ordens(p_ordens integer[], p_eventos text[])
RETURNS void
LANGUAGE sql VOLATILE
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT pg_catalog.pg_notify('korva_ordem_transferencia',
                                pg_catalog.jsonb_build_object('ordem', a.ordem, 'evento', a.evento,
                                                              'pid', pg_catalog.pg_backend_pid(),
                                                              'usuario', session_user)::text)
      FROM (SELECT DISTINCT u.ordem, u.evento
              FROM unnest(p_ordens, p_eventos) AS u (ordem, evento)
             ORDER BY u.ordem, u.evento) a
$$;

-- The company of the order of an item: the order's, or, when the order is
-- gone in the same statement (a delete of the order deletes its items), the
-- one its history last recorded.
CREATE OR REPLACE FUNCTION korva_pcp.historico_empresas(p_id_ordem_transferencia integer,
                                                        OUT codigo_empresa integer,
                                                        OUT codigo_empresa_destino integer)
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
    -- The second part runs only when the first finds no order.
    (SELECT ot.codigo_empresa, ot.codigo_empresa_destino
       FROM korva_pcp.ordem_transferencia ot
      WHERE ot.id_ordem_transferencia = p_id_ordem_transferencia)
    UNION ALL
    (SELECT h.codigo_empresa, h.codigo_empresa_destino
       FROM korva_pcp.ordem_transferencia_historico h
      WHERE h.id_ordem_transferencia = p_id_ordem_transferencia
        AND h.id_ordem_transferencia_item IS NULL
      ORDER BY h.id_historico DESC
      LIMIT 1)
    LIMIT 1
$$;

-- The order's header. The statement's rows, old and new, are paired by the
-- order's id: a row only new was inserted, only old deleted, both updated.
CREATE OR REPLACE FUNCTION korva_pcp.tg_ordem_transferencia_historico()
RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_velhos  jsonb[];
    v_novos   jsonb[];
    v_ordens  integer[];
    v_eventos text[];
BEGIN
    -- A statement's rows are named only in the triggers of its own event.
    IF TG_OP IN ('UPDATE', 'DELETE') THEN
        SELECT array_agg(to_jsonb(o)) INTO v_velhos FROM antigos o;
    END IF;
    IF TG_OP IN ('UPDATE', 'INSERT') THEN
        SELECT array_agg(to_jsonb(n)) INTO v_novos FROM novos n;
    END IF;

    WITH m AS MATERIALIZED (
        SELECT COALESCE(n.l, o.l) AS linha, o.l AS velho, n.l AS novo,
               -- An update is named after what the situation did (release,
               -- undo, cancellation), else after the approval flag when only
               -- it changed.
               CASE WHEN o.l IS NULL THEN 'inclusao'
                    WHEN n.l IS NULL THEN 'exclusao'
                    WHEN o.l ->> 'situacao' = 'P' AND n.l ->> 'situacao' = 'L' THEN 'liberacao'
                    WHEN o.l ->> 'situacao' IN ('L', 'E') AND n.l ->> 'situacao' = 'P' THEN 'desfazer'
                    WHEN n.l ->> 'situacao' = 'C' AND o.l ->> 'situacao' <> 'C' THEN 'cancelamento'
                    WHEN n.l ->> 'situacao' <> o.l ->> 'situacao' THEN 'situacao'
                    WHEN n.l - 'necessita_aprovacao' = o.l - 'necessita_aprovacao' THEN 'aprovacao'
                    ELSE 'cabecalho'
               END AS evento
          FROM unnest(v_novos) n (l)
          FULL JOIN unnest(v_velhos) o (l) ON n.l -> 'id_ordem_transferencia' = o.l -> 'id_ordem_transferencia'),
    c AS (
        SELECT m.linha, m.evento, CASE WHEN m.velho IS NULL THEN 'INSERT' ELSE 'DELETE' END AS operacao,
               NULL::text AS coluna,
               CASE WHEN m.novo IS NULL THEN jsonb_strip_nulls(m.velho)::text END AS anterior,
               CASE WHEN m.velho IS NULL THEN jsonb_strip_nulls(m.novo)::text END AS novo
          FROM m
         WHERE m.velho IS NULL OR m.novo IS NULL
        UNION ALL
        SELECT m.linha, m.evento, 'UPDATE', k.key, m.velho ->> k.key, m.novo ->> k.key
          FROM m
         CROSS JOIN LATERAL jsonb_each(m.novo) k
         WHERE m.velho IS NOT NULL AND m.novo IS NOT NULL
           AND k.value IS DISTINCT FROM m.velho -> k.key),
    h AS (
        INSERT INTO korva_pcp.ordem_transferencia_historico
               (id_ordem_transferencia, codigo_empresa, codigo_empresa_destino, operacao, evento,
                coluna, valor_anterior, valor_novo)
        SELECT (c.linha ->> 'id_ordem_transferencia')::integer, (c.linha ->> 'codigo_empresa')::integer,
               (c.linha ->> 'codigo_empresa_destino')::integer, c.operacao, c.evento, c.coluna, c.anterior, c.novo
          FROM c
        RETURNING id_ordem_transferencia, evento)
    SELECT array_agg(h.id_ordem_transferencia), array_agg(h.evento) INTO v_ordens, v_eventos FROM h;

    IF v_ordens IS NOT NULL THEN
        PERFORM korva_pcp.anuncia_ordens(v_ordens, v_eventos);
    END IF;
    RETURN NULL;
END
$$;

-- The items. A release or an undo changes every item of an order in one
-- statement, so an update compares the columns one by one, typed, rather
-- than through JSON: a column added to the table is added to the list here.
CREATE OR REPLACE FUNCTION korva_pcp.tg_ordem_transferencia_item_historico()
RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_linhas jsonb[];
    v_ordens integer[];
BEGIN
    IF TG_OP = 'UPDATE' THEN
        WITH c AS (
            SELECT n.id_ordem_transferencia, n.id_ordem_transferencia_item, n.sequencial_produto,
                   d.coluna, d.anterior, d.novo
              FROM novos n
              JOIN antigos o ON o.id_ordem_transferencia_item = n.id_ordem_transferencia_item
             CROSS JOIN LATERAL (VALUES
                   ('id_ordem_transferencia', o.id_ordem_transferencia::text, n.id_ordem_transferencia::text),
                   ('sequencial_produto', o.sequencial_produto::text, n.sequencial_produto::text),
                   ('tipo_unidade', o.tipo_unidade::text, n.tipo_unidade::text),
                   ('quantidade', o.quantidade::text, n.quantidade::text),
                   ('valor_unitario', o.valor_unitario::text, n.valor_unitario::text),
                   ('permite_carregar_producao_dia', o.permite_carregar_producao_dia::text,
                    n.permite_carregar_producao_dia::text),
                   ('sequencial_item_pedido', o.sequencial_item_pedido::text, n.sequencial_item_pedido::text),
                   ('quantidade_expedido', o.quantidade_expedido::text, n.quantidade_expedido::text),
                   ('peso_expedido', o.peso_expedido::text, n.peso_expedido::text),
                   ('quantidade_recebida', o.quantidade_recebida::text, n.quantidade_recebida::text),
                   ('peso_recebido', o.peso_recebido::text, n.peso_recebido::text)) d (coluna, anterior, novo)
             WHERE d.anterior IS DISTINCT FROM d.novo),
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
              JOIN e ON e.id_ordem_transferencia = c.id_ordem_transferencia
            RETURNING id_ordem_transferencia)
        SELECT array_agg(DISTINCT h.id_ordem_transferencia) INTO v_ordens FROM h;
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

-- PostgreSQL gives a trigger with the statement's rows one event only: three
-- triggers per table, named after the function and the event.
DO $$
DECLARE
    t record;
    e record;
BEGIN
    FOR t IN SELECT * FROM (VALUES ('ordem_transferencia', 'tg_ordem_transferencia_historico'),
                                   ('ordem_transferencia_item', 'tg_ordem_transferencia_item_historico'))
                           AS x (tabela, funcao) LOOP
        FOR e IN SELECT * FROM (VALUES ('ins', 'INSERT', 'NEW TABLE AS novos'),
                                       ('upd', 'UPDATE', 'OLD TABLE AS antigos NEW TABLE AS novos'),
                                       ('del', 'DELETE', 'OLD TABLE AS antigos')) AS y (sufixo, evento, tabelas) LOOP
            EXECUTE format('CREATE OR REPLACE TRIGGER %I AFTER %s ON korva_pcp.%I REFERENCING %s'
                           ' FOR EACH STATEMENT EXECUTE FUNCTION korva_pcp.%I()',
                           t.funcao || '_' || e.sufixo, e.evento, t.tabela, e.tabelas, t.funcao);
        END LOOP;
    END LOOP;
END
$$;

-- The columns of an order and of an item in words, for the history window.
CREATE OR REPLACE FUNCTION korva_pcp.nome_coluna_historico(p_coluna varchar)
RETURNS varchar
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT COALESCE((SELECT g.nome FROM korva_pcp.colunas_gerenciadas() g WHERE g.coluna = p_coluna),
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
                    p_coluna)::varchar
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
