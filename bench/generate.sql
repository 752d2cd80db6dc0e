-- Scales a database loaded with server/ (demo data included) to the group's
-- real volume: eleven companies, 3,000 products, 200,000 transfer orders over
-- the last two years with about 1,010,000 items (231 orders with 500 items),
-- their sales orders and invoices, and the benchmark's own orders
-- (orders.sql, which bench/run also runs on its own to make them again). Every value follows from the row number,
-- so two runs give the same rows (dates are relative to the day it runs, as
-- the demo's are). Run it once, as the owner of the objects, on a database of
-- its own: it refuses a database that already holds the scaled orders.
\set ON_ERROR_STOP on

DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia > 100000) THEN
        RAISE EXCEPTION 'this database already holds the scaled orders';
    END IF;
END $$;

-- The server's guards (situation only through the package, items only while
-- pending) and the foreign keys are for the module's sessions, not for a load.
SET session_replication_role = replica;
SET synchronous_commit = off;

BEGIN;

INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, cidade, uf, contabilizacao_online)
SELECT c, 'SERRA AZUL UNIDADE ' || c || ' LTDA', 'UNIDADE ' || c, '112223330' || lpad(c::text, 3, '0') || '99',
       (ARRAY['LAGES', 'JOINVILLE', 'LONDRINA', 'DOURADOS', 'GOIÂNIA'])[c - 5],
       (ARRAY['SC', 'SC', 'PR', 'MS', 'GO'])[c - 5], c % 2
  FROM generate_series(6, 10) c;

INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, cgc_matriz, sequencial_regiao_venda, cidade, uf)
SELECT 1000 + e.codigo_empresa, e.razao_social, e.cgc, '11222333000181', 1, e.cidade, e.uf
  FROM korva_fis.empresa e
 WHERE e.codigo_empresa BETWEEN 6 AND 10;

-- Products 31..3000 in the five lines; every eleventh sold by weight, a few
-- without weight or accounting account, as in the demo.
INSERT INTO korva_ven.produto
       (sequencial_produto, codigo_produto, descricao, sequencial_linha, peso_liquido,
        codigo_unidade_medida, codigo_unidade_peso, tipo_unidade_expedicao, forma_expedicao_padrao,
        permite_carregar_producao_dia, conta_contabil)
SELECT p, (2000 + p)::text,
       (ARRAY['CORTE BOVINO', 'CORTE SUÍNO', 'EMBUTIDO', 'MIÚDO', 'INDUSTRIALIZADO'])[1 + p % 5] || ' ' || p
           || ' CX ' || (2 + p % 24) || 'KG',
       1 + p % 5, CASE WHEN p % 97 = 0 THEN 0 ELSE 2 + p % 24 END, 'CX', 'KG',
       CASE WHEN p % 11 = 0 THEN 'P' ELSE 'U' END, 'C', CASE WHEN p % 5 < 2 THEN 'S' ELSE 'N' END,
       CASE WHEN p % 499 = 0 THEN NULL ELSE '3.1.01.' || (2000 + p) END
  FROM generate_series(31, 3000) p;

-- Orders 100001..300000, oldest first, evenly over the last 730 days. A
-- quarter leave company 1, a quarter go to it, half move between the others.
CREATE TEMP TABLE escala_ordem ON COMMIT DROP AS
SELECT g, 100000 + g AS id,
       CAST(current_date - 729 + (g - 1) * 730 / 200000 AS timestamp(0)) AS embarque,
       729 - (g - 1) * 730 / 200000 AS idade,
       CASE WHEN g % 4 = 0 THEN 1
            ELSE (ARRAY[2, 3, 4, 5, 6, 7, 8, 9, 10, 120])[1 + (g * 7) % 10] END AS origem,
       CASE WHEN g % 4 = 0 THEN (ARRAY[2, 3, 4, 120, 5, 6, 7, 8, 9, 10])[1 + (g * 3) % 10]
            WHEN g % 4 = 1 THEN 1
            ELSE (ARRAY[3, 4, 5, 6, 7, 8, 9, 10, 120, 2])[1 + (g * 7) % 10] END AS destino
  FROM generate_series(1, 200000) g;

ALTER TABLE escala_ordem ADD COLUMN situacao varchar(1), ADD COLUMN itens integer;
UPDATE escala_ordem
   SET situacao = CASE WHEN g % 23 = 0 THEN 'C'
                       WHEN idade > 20 THEN CASE WHEN g % 3 = 0 THEN 'R' ELSE 'F' END
                       WHEN idade > 7 THEN (ARRAY['E', 'T', 'F', 'R'])[1 + g % 4]
                       ELSE (ARRAY['P', 'P', 'L', 'E', 'T'])[1 + g % 5] END,
       itens = CASE WHEN g % 866 = 0 THEN 500 ELSE 1 + (g * 31) % 8 END;

INSERT INTO korva_pcp.ordem_transferencia
       (id_ordem_transferencia, codigo_empresa, codigo_empresa_destino, data_embarque, previsao_chegada,
        data_abate, operacao, observacao_expedicao, situacao, transf_numero_nota_saida,
        data_liberacao_expedicao, usuario_liberacao_expedicao, data_cancelamento, motivo_cancelamento,
        usuario_cancelamento, transf_sequencial_pedido, transf_romaneio, transf_data_emissao_ns,
        transf_seq_transportadora, transf_placa_veiculo, sequencial_nota_entrada, data_entrada_nota,
        situacao_nota_entrada, id_recepcao_produto, data_recepcao_produto, situacao_recepcao)
SELECT o.id, o.origem, o.destino, o.embarque, o.embarque + make_interval(days => 1 + o.g % 5),
       CASE WHEN o.g % 17 = 0 THEN o.embarque - interval '1 day' END,
       CASE WHEN o.g % 17 = 0 THEN 'A' ELSE 'T' END,
       CASE WHEN o.g % 7 = 0 THEN 'CARREGAR PELA MANHÃ, DOCA ' || (1 + o.g % 6) END,
       o.situacao,
       CASE WHEN o.situacao IN ('E', 'T', 'F', 'R') THEN 500000 + o.g END,
       CASE WHEN o.situacao NOT IN ('P', 'C') THEN o.embarque - interval '9 hours 30 minutes' END,
       CASE WHEN o.situacao NOT IN ('P', 'C') THEN 'OT_ADMIN / EXPEDICAO0' || (1 + o.g % 3) END,
       CASE WHEN o.situacao = 'C' THEN o.embarque END,
       CASE WHEN o.situacao = 'C' THEN 'PEDIDO DESISTIDO PELA UNIDADE DE DESTINO' END,
       CASE WHEN o.situacao = 'C' THEN 'OT_ADMIN' END,
       CASE WHEN o.situacao NOT IN ('P', 'C') THEN 1000000 + o.g END,
       CASE WHEN o.situacao IN ('E', 'T', 'F', 'R') THEN 3000 + o.g END,
       CASE WHEN o.situacao IN ('E', 'T', 'F', 'R') THEN o.embarque + interval '6 hours' END,
       CASE WHEN o.situacao IN ('E', 'T', 'F', 'R') THEN 1 + o.g % 3 END,
       CASE WHEN o.situacao IN ('E', 'T', 'F', 'R') THEN 'MKX' || lpad(((o.g * 37) % 10000)::text, 4, '0') END,
       CASE WHEN o.situacao IN ('F', 'R') THEN 900000 + o.g END,
       CASE WHEN o.situacao IN ('F', 'R') THEN CAST(o.embarque AS date) + 1 + o.g % 5 END,
       CASE o.situacao WHEN 'F' THEN 'F' WHEN 'R' THEN (ARRAY['A', 'C', 'R', 'D', 'V'])[1 + o.g % 5] END,
       CASE WHEN o.situacao IN ('F', 'R') THEN 700000 + o.g END,
       CASE WHEN o.situacao IN ('F', 'R') THEN CAST(o.embarque AS date) + 1 + o.g % 5 END,
       CASE o.situacao WHEN 'F' THEN 'E' WHEN 'R' THEN 'A' END
  FROM escala_ordem o;

-- Items: distinct products per order; units or weight as the product ships;
-- shipped quantities and weights once the order left.
INSERT INTO korva_pcp.ordem_transferencia_item
       (id_ordem_transferencia_item, id_ordem_transferencia, sequencial_produto, tipo_unidade, quantidade,
        valor_unitario, permite_carregar_producao_dia, sequencial_item_pedido, quantidade_expedido,
        peso_expedido, quantidade_recebida, peso_recebido)
SELECT 1000000 + row_number() OVER (ORDER BY o.g, k), o.id, p.sequencial_produto, p.tipo_unidade_expedicao,
       q.quantidade, 8 + (p.sequencial_produto % 50) * 0.37, p.permite_carregar_producao_dia,
       CASE WHEN o.situacao NOT IN ('P', 'C') THEN (o.g * 1000 + k) END,
       CASE WHEN o.situacao IN ('E', 'T', 'F', 'R') THEN
           CASE WHEN p.tipo_unidade_expedicao = 'U' THEN q.quantidade
                ELSE trunc(q.quantidade / greatest(p.peso_liquido, 1)) + 1 END END,
       CASE WHEN o.situacao IN ('E', 'T', 'F', 'R') AND k % 9 <> 0 THEN
           CASE WHEN p.tipo_unidade_expedicao = 'U' THEN q.quantidade * p.peso_liquido
                ELSE q.quantidade - (k % 3) * 0.125 END END,
       NULL, NULL
  FROM escala_ordem o
 CROSS JOIN LATERAL generate_series(1, o.itens) k
  JOIN korva_ven.produto p ON p.sequencial_produto = 1 + (o.g * 97 + k * 1009) % 3000
 CROSS JOIN LATERAL (SELECT CASE WHEN p.tipo_unidade_expedicao = 'U' THEN (1 + (o.g + k) % 40)::numeric
                                 ELSE 10.5 + ((o.g * k) % 400) / 4.0 END AS quantidade) q;

-- Sales orders of the released orders, invoices of the shipped ones.
INSERT INTO korva_ven.pedido
       (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante, sequencial_tabela_preco,
        sequencial_condicao_pagamento, id_especie_cobranca, sequencial_categoria_pedido, id_ordem_transferencia,
        data_pedido, situacao, usuario, valor_total)
SELECT 1000000 + o.g, o.origem, 1000 + o.destino, 501, 11, 1, 3, 1, o.id,
       o.embarque - interval '9 hours 30 minutes', 'A', 'OT_ADMIN', 100 + o.g % 5000
  FROM escala_ordem o
 WHERE o.situacao NOT IN ('P', 'C');

INSERT INTO korva_mat.nota_saida
       (sequencial_nota_saida, nota_saida, serie, codigo_empresa, sequencial_pedido, codigo_cliente,
        data_emissao, valor_total)
SELECT 1000000 + o.g, 500000 + o.g, '1', o.origem, 1000000 + o.g, 1000 + o.destino,
       o.embarque + interval '6 hours', 100 + o.g % 5000
  FROM escala_ordem o
 WHERE o.situacao IN ('E', 'T', 'F', 'R');

-- The scaled products in the three price tables, priced around the unit value
-- their items carry, so that an item of a scaled pending order can be saved.
INSERT INTO korva_ven.item_preco
       (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, preco_maximo, venda_liberada)
SELECT t.tabela, p.sequencial_produto, v.preco, round(v.preco * 0.90, 2), round(v.preco * 1.30, 2), 1
  FROM korva_ven.produto p
 CROSS JOIN LATERAL (SELECT 8 + (p.sequencial_produto % 50) * 0.37 AS preco) v
 CROSS JOIN (VALUES (10), (11), (12)) t(tabela)
 WHERE p.sequencial_produto > 30;

SELECT setval('korva_pcp.sq_ordem_transferencia', 400000);
SELECT setval('korva_pcp.sq_ordem_transferencia_item', 3000000);
SELECT setval('korva_ven.sq_pedido', 2000000);

COMMIT;

RESET session_replication_role;
VACUUM ANALYZE;

\ir orders.sql
