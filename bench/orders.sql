-- The benchmark's own orders of company 1 (900001..900040), made again in the
-- same state each time it runs, so that releases and cancellations of earlier
-- runs leave nothing behind: a pending and a released order of 500 items, a
-- pending order of 1,000 items, a pending order of 8 items and thirty pending
-- orders of 3 items to cancel. Company 1's transfer parameters name both
-- destinations (2 and 3) with operation T. Run as a superuser after
-- generate.sql (which includes it); running it again resets the orders.
\set ON_ERROR_STOP on

SET session_replication_role = replica;

BEGIN;

DELETE FROM korva_ven.pedido_item
 WHERE sequencial_pedido IN (SELECT sequencial_pedido FROM korva_ven.pedido
                              WHERE id_ordem_transferencia BETWEEN 900001 AND 900999);
DELETE FROM korva_ven.pedido WHERE id_ordem_transferencia BETWEEN 900001 AND 900999;
DELETE FROM korva_pcp.ordem_transferencia_item WHERE id_ordem_transferencia BETWEEN 900001 AND 900999;
DELETE FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia BETWEEN 900001 AND 900999;

CREATE TEMP TABLE bancada_ordem ON COMMIT DROP AS
SELECT *
  FROM (VALUES (900001, 2, 500), (900002, 2, 500), (900003, 3, 1000), (900004, 2, 8)) o(id, destino, itens)
 UNION ALL
SELECT 900000 + g, 3, 3 FROM generate_series(11, 40) g;

INSERT INTO korva_pcp.ordem_transferencia
       (id_ordem_transferencia, codigo_empresa, codigo_empresa_destino, data_embarque, previsao_chegada,
        operacao, situacao)
SELECT o.id, 1, o.destino, CAST(current_date AS timestamp(0)), CAST(current_date + 2 AS timestamp(0)), 'T', 'P'
  FROM bancada_ordem o;

-- Distinct products with a weight and an accounting account, priced in the
-- origin's table.
INSERT INTO korva_pcp.ordem_transferencia_item
       (id_ordem_transferencia_item, id_ordem_transferencia, sequencial_produto, tipo_unidade, quantidade,
        valor_unitario, permite_carregar_producao_dia)
SELECT 2500000 + (o.id - 900000) * 1000 + p.n, o.id, p.sequencial_produto, p.tipo_unidade_expedicao,
       CASE WHEN p.tipo_unidade_expedicao = 'U' THEN 1 + p.n % 40 ELSE 10.5 + p.n % 400 / 4.0 END,
       8 + (p.sequencial_produto % 50) * 0.37, p.permite_carregar_producao_dia
  FROM bancada_ordem o
  JOIN (SELECT row_number() OVER (ORDER BY sequencial_produto) AS n, pr.*
          FROM korva_ven.produto pr
         WHERE pr.sequencial_produto > 30 AND pr.peso_liquido > 0 AND pr.conta_contabil IS NOT NULL) p
    ON p.n <= o.itens;

COMMIT;

RESET session_replication_role;

-- The released one through the server's own release, as its user would.
SET SESSION AUTHORIZATION ot_admin;
DO $$ BEGIN PERFORM korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia(900002, 'BENCH'); END $$;
RESET SESSION AUTHORIZATION;

-- The tables the figures write, vacuumed and analyzed now rather than by the
-- autovacuum in the middle of a figure.
VACUUM ANALYZE korva_pcp.ordem_transferencia, korva_pcp.ordem_transferencia_item,
    korva_pcp.ordem_transferencia_historico, korva_ven.pedido, korva_ven.pedido_item;
