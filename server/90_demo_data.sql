-- Demo data: an invented group of companies with everything the module needs.
-- Master rows have fixed keys and are inserted only when missing; the demo
-- transfer orders are created once, guarded by a row in
-- korva.carga_demonstracao, with shipping dates over the last sixty days
-- counted from the day this script runs.
-- Skip this file on a production server.

CREATE TABLE IF NOT EXISTS korva.carga_demonstracao (
    nome   varchar(60)  NOT NULL,
    data   timestamp(0) NOT NULL DEFAULT CAST(statement_timestamp() AS timestamp(0)),
    CONSTRAINT pk_carga_demonstracao PRIMARY KEY (nome)
);

------------------------------------------------------------------------------
-- Companies. Company 1 posts to accounting on-line; companies 5 and 120 have
-- no transfer parameters of their own (they only receive).
------------------------------------------------------------------------------
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, cidade, uf, contabilizacao_online)
VALUES (1,   'FRIGORÍFICO SERRA AZUL LTDA',                       'SERRA AZUL MATRIZ',        '11222333000181', 'CHAPECÓ',      'SC', 1),
       (2,   'FRIGORÍFICO SERRA AZUL LTDA - FILIAL CAMPOS NOVOS', 'SERRA AZUL CAMPOS NOVOS',  '11222333000262', 'CAMPOS NOVOS', 'SC', 0),
       (3,   'SERRA AZUL DISTRIBUIDORA DE ALIMENTOS LTDA',        'SERRA AZUL DISTRIBUIDORA', '11222333000343', 'CURITIBA',     'PR', 0),
       (4,   'SERRA AZUL CENTRO DE DISTRIBUIÇÃO NORTE LTDA',      'CD NORTE',                 '11222333000424', 'CUIABÁ',       'MT', 0),
       (5,   'SERRA AZUL ENTREPOSTO SUL LTDA',                    'ENTREPOSTO SUL',           '11222333000505', 'PORTO ALEGRE', 'RS', 0),
       (120, 'SERRA AZUL LOJA DE FÁBRICA LTDA',                   'LOJA DE FÁBRICA',          '11222333001200', 'CHAPECÓ',      'SC', 0)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO korva.config_korva (id, utiliza_tabela_preco, calculo_faturamento)
VALUES (1, 1, 'METODO_P')
ON CONFLICT (id) DO NOTHING;

-- Users: ot_admin may do everything in every company; ot_consulta only reads;
-- ot_filial works with companies 2 and 3 and may not delete.
INSERT INTO korva.usuario (login, nome, codigo_empresa_padrao, no_insert, no_update, no_delete, todas_empresas)
VALUES ('ot_admin',    'ADMINISTRADOR DAS ORDENS DE TRANSFERÊNCIA', 1, 0, 0, 0, 1),
       ('ot_consulta', 'USUÁRIO DE CONSULTA',                       1, 1, 1, 1, 1),
       ('ot_filial',   'USUÁRIO DA FILIAL CAMPOS NOVOS',            2, 0, 0, 1, 0)
ON CONFLICT (login) DO NOTHING;

INSERT INTO korva.usuario_empresa (login, codigo_empresa)
VALUES ('ot_filial', 2), ('ot_filial', 3)
ON CONFLICT DO NOTHING;

------------------------------------------------------------------------------
-- Sales registers
------------------------------------------------------------------------------
INSERT INTO korva_ven.regiao_venda (sequencial_regiao_venda, descricao)
VALUES (1, 'SUL'), (2, 'SUDESTE'), (3, 'CENTRO-OESTE')
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, descricao)
VALUES (1, 'À VISTA'), (2, '30 DIAS'), (3, '30/60 DIAS')
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.linha (sequencial_linha, descricao)
VALUES (1, 'BOVINOS IN NATURA'), (2, 'SUÍNOS IN NATURA'), (3, 'EMBUTIDOS'),
       (4, 'MIÚDOS'), (5, 'CONGELADOS INDUSTRIALIZADOS')
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.representante (codigo_representante, nome)
VALUES (501, 'TRANSFERÊNCIAS MATRIZ'),
       (502, 'TRANSFERÊNCIAS FILIAL CAMPOS NOVOS'),
       (503, 'TRANSFERÊNCIAS DISTRIBUIÇÃO'),
       (504, 'JOÃO CARLOS PEREIRA')
ON CONFLICT DO NOTHING;

-- Agent 502 sells bovine and swine lines only; 504 is an ordinary agent.
INSERT INTO korva_ven.linha_representante (codigo_representante, sequencial_linha)
VALUES (501, 1), (501, 2), (501, 3), (501, 4),
       (502, 1), (502, 2),
       (503, 1), (503, 2), (503, 3), (503, 4), (503, 5),
       (504, 3), (504, 5)
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.equipe_venda (id_equipe_venda, descricao)
VALUES (1, 'EQUIPE TRANSFERÊNCIAS'), (2, 'EQUIPE VAREJO')
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.equipe_venda_membro (id_equipe_venda, codigo_representante)
VALUES (1, 501), (1, 502), (1, 503), (2, 504)
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.categoria_pedido
       (sequencial_categoria_pedido, descricao, bloqueio_por_limite, necessita_aprovacao, sub_operacao, gerar_nota_remessa)
VALUES (1, 'TRANSFERÊNCIA',                 'N', 'N', 'TRF', 'N'),
       (2, 'TRANSFERÊNCIA COM APROVAÇÃO',   'N', 'S', 'TRF', 'N'),
       (3, 'VENDA',                         'S', 'N', 'VEN', 'N')
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.parametros (codigo_empresa, liberar_preco_acordo_qtde_neg)
VALUES (1, 0), (2, 0), (3, 0), (4, 1), (5, 0), (120, 0)
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cgc)
VALUES (1, 'TRANSPORTES RODOSUL LTDA',              '55666777000110'),
       (2, 'FRIOLOG TRANSPORTES FRIGORIFICADOS LTDA', '55666888000120'),
       (3, 'EXPRESSO OESTE CARGAS LTDA',            '55666999000130')
ON CONFLICT DO NOTHING;

------------------------------------------------------------------------------
-- Customers: one per company with the company's CGC (so a destination maps to
-- a customer), all of one network (same cgc_matriz), and two outside
-- customers.
------------------------------------------------------------------------------
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, cgc_matriz, sequencial_regiao_venda, cidade, uf)
SELECT 1000 + e.codigo_empresa, e.razao_social, e.cgc, '11222333000181',
       CASE e.uf WHEN 'MT' THEN 3 ELSE 1 END, e.cidade, e.uf
  FROM korva_fis.empresa e
 WHERE e.codigo_empresa IN (1, 2, 3, 4, 5, 120)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, cgc_matriz, sequencial_regiao_venda, cidade, uf)
VALUES (2001, 'SUPERMERCADO BOM PREÇO LTDA',          '44555666000101', '44555666000101', 2, 'SÃO PAULO', 'SP'),
       (2002, 'SUPERMERCADO BOM PREÇO LTDA - LOJA 2', '44555666000282', '44555666000101', 2, 'CAMPINAS',  'SP')
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao)
VALUES (1, 'BOLETO BANCÁRIO'), (2, 'DEPÓSITO EM CONTA'), (3, 'TRANSFERÊNCIA ENTRE EMPRESAS')
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.especie_cobranca_cliente (id_especie_cobranca, codigo_cliente)
VALUES (3, 1001), (3, 1002), (3, 1003), (3, 1004), (3, 1005), (3, 1120),
       (1, 2001), (2, 2001), (1, 2002)
ON CONFLICT DO NOTHING;

------------------------------------------------------------------------------
-- Materials, products and block history.
-- 1016 has net weight 0; 1020's material is blocked (latest entry B); 1021's
-- material was blocked and released again (B, then D); 1030 has no
-- accounting account (company 1 then refuses to release it: CTB_ONLINE).
------------------------------------------------------------------------------
INSERT INTO korva_ven.produto
       (sequencial_produto, codigo_produto, descricao, sequencial_linha, peso_liquido,
        codigo_unidade_medida, codigo_unidade_peso, tipo_unidade_expedicao, forma_expedicao_padrao,
        permite_carregar_producao_dia, conta_contabil)
SELECT t.seq, t.codigo, t.descricao, t.linha, t.peso, t.medida, t.unidade_peso, t.tipo, 'C',
       CASE WHEN t.linha IN (1, 2) THEN 'S' ELSE 'N' END,
       CASE WHEN t.codigo = '1030' THEN NULL ELSE '3.1.01.' || t.codigo END
  FROM (VALUES
    ( 1, '1001', 'ACÉM BOVINO RESFRIADO CX 10KG',           1, 10,   'CX', 'KG', 'P'),
    ( 2, '1002', 'CONTRAFILÉ BOVINO RESFRIADO CX 20KG',     1, 20,   'CX', 'KG', 'U'),
    ( 3, '1003', 'PICANHA BOVINA RESFRIADA CX 12KG',        1, 12,   'CX', 'KG', 'U'),
    ( 4, '1004', 'FRALDINHA BOVINA RESFRIADA CX 15KG',      1, 15,   'CX', 'KG', 'P'),
    ( 5, '1005', 'COSTELA BOVINA RESFRIADA CX 25KG',        1, 25,   'CX', 'KG', 'P'),
    ( 6, '1006', 'PATINHO BOVINO RESFRIADO CX 18KG',        1, 18,   'CX', 'KG', 'U'),
    ( 7, '1007', 'MAMINHA BOVINA RESFRIADA CX 10KG',        1, 10,   'CX', 'KG', 'U'),
    ( 8, '1008', 'LOMBO SUÍNO RESFRIADO CX 12KG',           2, 12,   'CX', 'KG', 'U'),
    ( 9, '1009', 'PERNIL SUÍNO RESFRIADO CX 20KG',          2, 20,   'CX', 'KG', 'P'),
    (10, '1010', 'COSTELA SUÍNA RESFRIADA CX 15KG',         2, 15,   'CX', 'KG', 'P'),
    (11, '1011', 'BARRIGA SUÍNA RESFRIADA CX 16KG',         2, 16,   'CX', NULL, 'U'),
    (12, '1012', 'PALETA SUÍNA RESFRIADA CX 22KG',          2, 22,   'CX', 'KG', 'U'),
    (13, '1013', 'LINGUIÇA TOSCANA PCT 5KG',                3, 5,    'KG', NULL, 'U'),
    (14, '1014', 'SALSICHA HOT DOG PCT 3KG',                3, 3,    'KG', NULL, 'U'),
    (15, '1015', 'LINGUIÇA CALABRESA DEFUMADA PCT 2,5KG',   3, 2.5,  'PC', 'KG', 'U'),
    (16, '1016', 'MORTADELA TRADICIONAL PEÇA',              3, 0,    'UN', NULL, 'U'),
    (17, '1017', 'PRESUNTO COZIDO PEÇA 3,5KG',              3, 3.5,  'KG', NULL, 'U'),
    (18, '1018', 'SALAME ITALIANO PEÇA 1KG',                3, 1,    'KG', NULL, 'U'),
    (19, '1019', 'BACON EM MANTA CX 10KG',                  3, 10,   'CX', 'KG', 'P'),
    (20, '1020', 'FÍGADO BOVINO CONGELADO CX 10KG',         4, 10,   'CX', 'KG', 'P'),
    (21, '1021', 'CORAÇÃO BOVINO CONGELADO CX 10KG',        4, 10,   'CX', 'KG', 'P'),
    (22, '1022', 'RABADA BOVINA CONGELADA CX 12KG',         4, 12,   'CX', 'KG', 'P'),
    (23, '1023', 'BUCHO BOVINO CONGELADO CX 15KG',          4, 15,   'CX', 'KG', 'P'),
    (24, '1024', 'LÍNGUA BOVINA CONGELADA CX 8KG',          4, 8,    'CX', 'KG', 'U'),
    (25, '1025', 'HAMBÚRGUER BOVINO CX 3,6KG',              5, 3.6,  'CX', 'KG', 'U'),
    (26, '1026', 'EMPANADO DE FRANGO CX 4KG',               5, 4,    'CX', 'KG', 'U'),
    (27, '1027', 'ALMÔNDEGA BOVINA CX 5KG',                 5, 5,    'CX', 'KG', 'U'),
    (28, '1028', 'LASANHA BOLONHESA CX 6KG',                5, 6,    'CX', 'KG', 'U'),
    (29, '1029', 'PIZZA CALABRESA CX 4,8KG',                5, 4.8,  'CX', 'KG', 'U'),
    (30, '1030', 'CARNE MOÍDA CONGELADA CX 10KG',           1, 10,   'CX', 'KG', 'P')
       ) AS t(seq, codigo, descricao, linha, peso, medida, unidade_peso, tipo)
ON CONFLICT DO NOTHING;

-- One material per demo product (code 5000 + product).
INSERT INTO korva_mat.material (codigo_material, descricao)
SELECT 5000 + p.sequencial_produto, p.descricao
  FROM korva_ven.produto p
 WHERE p.sequencial_produto BETWEEN 1 AND 30
ON CONFLICT DO NOTHING;

UPDATE korva_ven.produto
   SET codigo_material = 5000 + sequencial_produto
 WHERE sequencial_produto BETWEEN 1 AND 30
   AND codigo_material IS NULL;

INSERT INTO korva_mat.historico_bloqueio_material (id_historico_bloqueio, codigo_material, data, tipo, motivo)
VALUES (1, 5020, CAST(current_date AS timestamp(0)) - interval '200 days', 'D', 'LIBERADO APÓS ANÁLISE'),
       (2, 5020, CAST(current_date AS timestamp(0)) - interval '10 days',  'B', 'BLOQUEADO POR LAUDO LABORATORIAL'),
       (3, 5021, CAST(current_date AS timestamp(0)) - interval '100 days', 'B', 'BLOQUEADO PARA INVENTÁRIO'),
       (4, 5021, CAST(current_date AS timestamp(0)) - interval '20 days',  'D', 'INVENTÁRIO CONCLUÍDO'),
       (5, 5022, CAST(current_date AS timestamp(0)) - interval '50 days',  'D', 'LIBERADO')
ON CONFLICT DO NOTHING;

------------------------------------------------------------------------------
-- Price tables: 10 is the base of 11; 12 has no base.
-- Table 11: 1018 not released for sale (0), 1019 NULL. 1017 is missing from
-- the base table; 1028 and 1029 are missing from table 12.
------------------------------------------------------------------------------
INSERT INTO korva_ven.tipo_tabela (id_tipo_tabela, descricao, permitir_alterar_preco)
VALUES (1, 'TRANSFERÊNCIA', 1), (2, 'TABELA FIXA', 0)
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, id_tipo_tabela, sequencial_tabela_preco_base)
VALUES (10, 100, 'TABELA BASE DE TRANSFERÊNCIAS', 2, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, id_tipo_tabela, sequencial_tabela_preco_base)
VALUES (11, 110, 'TRANSFERÊNCIAS MATRIZ',  1, 10),
       (12, 120, 'TRANSFERÊNCIAS FILIAIS', 2, NULL)
ON CONFLICT DO NOTHING;

-- Base price of product n: 12 + 0.85 n.
INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, preco_maximo, venda_liberada)
SELECT 10, p.sequencial_produto, b.preco, round(b.preco * 0.90, 2), round(b.preco * 1.30, 2), 1
  FROM korva_ven.produto p
 CROSS JOIN LATERAL (SELECT round(12 + 0.85 * p.sequencial_produto, 2) AS preco) b
 WHERE p.sequencial_produto BETWEEN 1 AND 30 AND p.codigo_produto <> '1017'
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, preco_maximo, venda_liberada)
SELECT 11, p.sequencial_produto, t.preco, round(t.preco * 0.95, 2), round(t.preco * 1.15, 2),
       CASE p.codigo_produto WHEN '1018' THEN 0 WHEN '1019' THEN NULL ELSE 1 END
  FROM korva_ven.produto p
 CROSS JOIN LATERAL (SELECT round((12 + 0.85 * p.sequencial_produto) * 1.08, 2) AS preco) t
 WHERE p.sequencial_produto BETWEEN 1 AND 30
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, preco_maximo, venda_liberada)
SELECT 12, p.sequencial_produto, t.preco, round(t.preco * 0.92, 2), round(t.preco * 1.20, 2), 1
  FROM korva_ven.produto p
 CROSS JOIN LATERAL (SELECT round((12 + 0.85 * p.sequencial_produto) * 1.05, 2) AS preco) t
 WHERE p.sequencial_produto BETWEEN 1 AND 30 AND p.codigo_produto NOT IN ('1028', '1029')
ON CONFLICT DO NOTHING;

------------------------------------------------------------------------------
-- Transfer parameters: companies 1 to 4 send; 5 and 120 only receive.
-- 1 -> 4 is the slaughter pair (operation A).
------------------------------------------------------------------------------
INSERT INTO korva_pcp.parametros_transferencia
       (id_parametro_transferencia, codigo_empresa, sequencial_tabela_preco_ot, sequencial_condicao_pagto_ot,
        id_especie_cobranca_ot, sequencial_categoria_pedido_ot, codigo_representante_ot)
VALUES (1, 1, 11, 1, 3, 1, 501),
       (2, 2, 12, 2, 3, 2, 502),
       (3, 3, 12, 2, 3, 1, 503),
       (4, 4, 11, 3, 3, 2, 501)
ON CONFLICT DO NOTHING;

INSERT INTO korva_pcp.parametros_transf_destino (id_parametros_transferencia, codigo_empresa_destino, dias_transito, operacao)
VALUES (1, 2, 2, 'T'), (1, 3, 1, 'T'), (1, 4, 5, 'A'), (1, 120, 0, 'T'),
       (2, 1, 2, 'T'), (2, 3, 2, 'T'),
       (3, 1, 1, 'T'), (3, 2, 2, 'T'), (3, 5, 3, 'T'),
       (4, 1, 5, 'T')
ON CONFLICT DO NOTHING;

------------------------------------------------------------------------------
-- Released prices and promotions, valid around the day the script runs.
------------------------------------------------------------------------------
INSERT INTO korva_ven.liberacao_preco
       (id_liberacao_preco, sequencial_tabela_preco, sequencial_produto, codigo_empresa, codigo_representante,
        codigo_cliente, rede, data_vencimento, data_vencimento_final, sequencial_condicao_pagamento, preco_liberado)
VALUES
    -- 1002 for company 2's customer only, any payment condition
    (1, 11, 2, 1, 501, 1002, 0, CAST(current_date AS timestamp(0)) - interval '60 days',
                                CAST(current_date AS timestamp(0)) + interval '60 days', NULL, 12.345),
    -- 1003 for the whole network of customer 1003 (the group), condition 1
    (2, 11, 3, 1, 501, 1003, 1, CAST(current_date AS timestamp(0)) - interval '60 days',
                                CAST(current_date AS timestamp(0)) + interval '60 days', 1, 14.50),
    -- 1003 for the same network, any condition, at a lower price
    (3, 11, 3, 1, 501, 1003, 1, CAST(current_date AS timestamp(0)) - interval '60 days',
                                CAST(current_date AS timestamp(0)) + interval '60 days', NULL, 13.90),
    -- 1006 from company 2 to company 1's customer, condition 2
    (4, 12, 6, 2, 502, 1001, 0, CAST(current_date AS timestamp(0)) - interval '30 days',
                                CAST(current_date AS timestamp(0)) + interval '30 days', 2, 15.00),
    -- expired
    (5, 11, 4, 1, 501, 1002, 0, CAST(current_date AS timestamp(0)) - interval '90 days',
                                CAST(current_date AS timestamp(0)) - interval '31 days', NULL, 10.00),
    -- company 4 releases by negotiated quantity: not used for transfers
    (6, 11, 2, 4, 501, 1001, 0, CAST(current_date AS timestamp(0)) - interval '60 days',
                                CAST(current_date AS timestamp(0)) + interval '60 days', NULL, 11.00)
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.promocao (id_promocao, descricao, codigo_empresa, sequencial_tabela_preco, data_inicial, data_final, ativa)
VALUES (1, 'PROMOÇÃO EMBUTIDOS MATRIZ',           1, 11, CAST(current_date AS timestamp(0)) - interval '30 days',
                                                         CAST(current_date AS timestamp(0)) + interval '30 days', 1),
       (2, 'PROMOÇÃO BOVINOS CAMPOS NOVOS',       2, 12, CAST(current_date AS timestamp(0)) - interval '15 days',
                                                         CAST(current_date AS timestamp(0)) + interval '15 days', 1),
       (3, 'PROMOÇÃO ENCERRADA',                  1, 11, CAST(current_date AS timestamp(0)) - interval '120 days',
                                                         CAST(current_date AS timestamp(0)) - interval '90 days', 1),
       (4, 'PROMOÇÃO INATIVA',                    1, 11, CAST(current_date AS timestamp(0)) - interval '10 days',
                                                         CAST(current_date AS timestamp(0)) + interval '10 days', 0),
       (5, 'PROMOÇÃO LOMBO AGENTE JOÃO CARLOS',   1, 11, CAST(current_date AS timestamp(0)) - interval '5 days',
                                                         CAST(current_date AS timestamp(0)) + interval '30 days', 1),
       (6, 'PROMOÇÃO PALETA DISTRIBUIDORA',       3, 12, CAST(current_date AS timestamp(0)) - interval '10 days',
                                                         CAST(current_date AS timestamp(0)) + interval '30 days', 1)
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.promocao_linha (id_promocao, sequencial_linha, desconto)
VALUES (1, 3, 5), (3, 1, 20), (4, 2, 15)
ON CONFLICT DO NOTHING;

-- 1005: 10 percent; 1006: 1.50 off; 1007: both given (no promotional price);
-- 1012 from company 3: 5 percent for every agent, which keeps it above its
-- minimum price, so the item dialog accepts the promotional price.
INSERT INTO korva_ven.promocao_produto (id_promocao, sequencial_produto, desconto, valor_desconto)
VALUES (2, 5, 10, 0), (2, 6, 0, 1.50), (2, 7, 5, 2.00), (5, 8, 7, 0), (6, 12, 5, 0)
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.promocao_representante (id_promocao, codigo_representante)
VALUES (2, 502), (5, 504)
ON CONFLICT DO NOTHING;

------------------------------------------------------------------------------
-- Transfer orders in every situation over the last sixty days.
-- Items: 'code:unit type:quantity[:shipped quantity:shipped weight]', ';'
-- between items; the unit price is the origin's table price.
------------------------------------------------------------------------------
DO $$
DECLARE
    o          record;
    v_id       integer;
    v_item     text;
    v_campos   text[];
    v_produto  korva_ven.produto;
    v_preco    numeric;
    v_destino  korva_pcp.parametros_transf_destino;
    v_embarque timestamp(0);
    v_pedido   integer;
    v_nota     integer;
BEGIN
    IF EXISTS (SELECT 1 FROM korva.carga_demonstracao WHERE nome = 'ordens_transferencia') THEN
        RETURN;
    END IF;

    FOR o IN
        SELECT *
          FROM (VALUES
            ( 1, 1,   2,  1, 'P', '1001:P:25;1002:U:10;1013:U:6',  NULL),
            ( 2, 1,   3,  2, 'P', '1001:P:29.96;1016:U:7',         NULL),
            ( 3, 1,   2,  3, 'P', '',                              'ORDEM SEM ITENS'),
            ( 4, 1,   3,  4, 'P', '1030:P:40;1003:U:5',            'PRODUTO SEM CONTA CONTÁBIL'),
            ( 5, 1,   4,  5, 'P', '',                              'TRANSFERÊNCIA PARA ABATE'),
            ( 6, 2,   1,  3, 'P', '1005:P:50;1006:U:12',           NULL),
            ( 7, 2,   3,  6, 'P', '1008:U:20;1009:P:120.5',        NULL),
            ( 8, 3,   1,  2, 'P', '1013:U:30;1014:U:40',           NULL),
            ( 9, 3,   2,  8, 'P', '1025:U:15',                     NULL),
            (10, 4,   1,  5, 'P', '1022:P:36',                     NULL),
            (11, 1,   2,  7, 'L', '1002:U:8;1004:P:45',            NULL),
            (12, 1,   3,  9, 'L', '1008:U:10',                     'CARREGAR PELA MANHÃ'),
            (13, 2,   1, 10, 'L', '1006:U:5;1010:P:60',            NULL),
            (14, 3,   2, 11, 'L', '1026:U:25',                     NULL),
            (15, 1,   2, 12, 'E', '1001:P:30:3:30.4;1003:U:4:4:47.9', 'EXPEDIDO PARCIALMENTE'),
            (16, 2,   3, 14, 'E', '1009:P:80:4:79.6',              NULL),
            (17, 1,   4, 15, 'E', '1021:P:100:10:98.7',            'ABATE LOTE 17'),
            (18, 3,   1, 16, 'E', '1013:U:12:12:60',               NULL),
            (19, 1,   2, 18, 'T', '1002:U:6:6:121.2',              NULL),
            (20, 2,   1, 20, 'T', '1005:P:75:3:74.8',              NULL),
            (21, 3,   2, 21, 'T', '1014:U:20:20:60.3',             NULL),
            (22, 4,   1, 22, 'T', '1024:U:9:9:71.5',               NULL),
            (23, 1,   3, 24, 'F', '1007:U:10:10:100.2',            NULL),
            (24, 2,   3, 26, 'F', '1012:U:8:8:176.4',              NULL),
            (25, 3,   1, 27, 'F', '1027:U:20:20:100.5',            NULL),
            (26, 1,   2, 29, 'F', '1004:P:60:4:59.2',              NULL),
            (27, 1,   2, 30, 'R', '1003:U:6:6:72.5',               NULL),
            (28, 2,   1, 32, 'R', '1006:U:10:10:180.3',            NULL),
            (29, 3,   2, 34, 'R', '1025:U:18:18:64.8',             NULL),
            (30, 1,   3, 36, 'R', '1009:P:90:5:88.9',              NULL),
            (31, 1,   2, 38, 'C', '1002:U:3',                      NULL),
            (32, 2,   1, 40, 'C', '1008:U:5',                      NULL),
            (33, 3,   1, 42, 'C', '',                              NULL),
            (34, 4,   1, 44, 'C', '1022:P:20',                     NULL),
            (35, 1, 120, 45, 'P', '1029:U:10',                     'LOJA DE FÁBRICA'),
            (36, 1,   2, 48, 'L', '1011:U:14',                     NULL),
            (37, 2,   3, 50, 'F', '1010:P:30:2:29.9',              NULL),
            (38, 3,   5, 52, 'P', '1013:U:5',                      NULL),
            (39, 1,   3, 55, 'E', '1012:U:7:7:154.1',              NULL),
            (40, 1,   2, 58, 'R', '1008:U:12:12:144.6',            NULL),
            (41, 1,   2,  0, 'P', '1015:U:10;1017:U:4',            NULL)
          ) AS t(n, origem, destino, dias, situacao, itens, observacao)
         ORDER BY n
    LOOP
        v_id := nextval('korva_pcp.sq_ordem_transferencia');
        v_embarque := CAST(current_date - o.dias AS timestamp(0));

        SELECT d.* INTO v_destino
          FROM korva_pcp.parametros_transf_destino d
          JOIN korva_pcp.parametros_transferencia p
            ON p.id_parametro_transferencia = d.id_parametros_transferencia
         WHERE p.codigo_empresa = o.origem
           AND d.codigo_empresa_destino = o.destino;

        INSERT INTO korva_pcp.ordem_transferencia
               (id_ordem_transferencia, codigo_empresa, codigo_empresa_destino, data_embarque,
                previsao_chegada, data_abate, operacao, observacao_expedicao, situacao)
        VALUES (v_id, o.origem, o.destino, v_embarque,
                v_embarque + make_interval(days => COALESCE(v_destino.dias_transito, 0)),
                CASE WHEN v_destino.operacao = 'A' THEN v_embarque - interval '1 day' END,
                v_destino.operacao, o.observacao, 'P');

        IF o.itens <> '' THEN
            FOREACH v_item IN ARRAY string_to_array(o.itens, ';') LOOP
                v_campos := string_to_array(v_item, ':');
                SELECT * INTO v_produto FROM korva_ven.produto WHERE codigo_produto = v_campos[1];
                SELECT ip.preco INTO v_preco
                  FROM korva_ven.item_preco ip
                  JOIN korva_pcp.parametros_transferencia p
                    ON p.sequencial_tabela_preco_ot = ip.sequencial_tabela_preco
                 WHERE p.codigo_empresa = o.origem
                   AND ip.sequencial_produto = v_produto.sequencial_produto;
                INSERT INTO korva_pcp.ordem_transferencia_item
                       (id_ordem_transferencia_item, id_ordem_transferencia, sequencial_produto, tipo_unidade,
                        quantidade, valor_unitario, permite_carregar_producao_dia)
                VALUES (nextval('korva_pcp.sq_ordem_transferencia_item'), v_id, v_produto.sequencial_produto,
                        v_campos[2], v_campos[3]::numeric, COALESCE(v_preco, 10),
                        v_produto.permite_carregar_producao_dia);
            END LOOP;
        END IF;

        IF o.situacao IN ('L', 'E', 'T', 'F', 'R') THEN
            PERFORM korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia(v_id, 'EXPEDICAO01');
            UPDATE korva_pcp.ordem_transferencia
               SET data_liberacao_expedicao = v_embarque - interval '1 day' + interval '14 hours 30 minutes'
             WHERE id_ordem_transferencia = v_id
            RETURNING transf_sequencial_pedido INTO v_pedido;
            UPDATE korva_ven.pedido
               SET data_pedido = v_embarque - interval '1 day' + interval '14 hours 30 minutes'
             WHERE sequencial_pedido = v_pedido;
        END IF;

        IF o.situacao IN ('E', 'T', 'F', 'R') THEN
            -- Shipped: quantities and weights per item, loading list, invoice.
            FOREACH v_item IN ARRAY string_to_array(o.itens, ';') LOOP
                v_campos := string_to_array(v_item, ':');
                UPDATE korva_pcp.ordem_transferencia_item it
                   SET quantidade_expedido = v_campos[4]::numeric,
                       peso_expedido = v_campos[5]::numeric,
                       quantidade_recebida = CASE WHEN o.situacao IN ('F', 'R') THEN v_campos[4]::numeric END,
                       peso_recebido = CASE WHEN o.situacao IN ('F', 'R') THEN v_campos[5]::numeric END
                  FROM korva_ven.produto p
                 WHERE it.id_ordem_transferencia = v_id
                   AND p.sequencial_produto = it.sequencial_produto
                   AND p.codigo_produto = v_campos[1];
            END LOOP;

            v_nota := 45000 + v_id;
            INSERT INTO korva_mat.nota_saida
                   (sequencial_nota_saida, nota_saida, serie, codigo_empresa, sequencial_pedido, codigo_cliente,
                    data_emissao, valor_total)
            SELECT 800000 + v_id, v_nota, '1', o.origem, v_pedido, pe.codigo_cliente, v_embarque, pe.valor_total
              FROM korva_ven.pedido pe
             WHERE pe.sequencial_pedido = v_pedido;

            UPDATE korva_pcp.ordem_transferencia
               SET situacao = o.situacao,
                   transf_numero_nota_saida = v_nota,
                   transf_romaneio = 3000 + v_id,
                   transf_data_emissao_ns = v_embarque + interval '6 hours',
                   transf_seq_transportadora = 1 + v_id % 3,
                   transf_placa_veiculo = 'MKX' || lpad((1000 + v_id * 37)::text, 4, '0'),
                   sequencial_nota_entrada = CASE WHEN o.situacao IN ('F', 'R') THEN 90000 + v_id END,
                   data_entrada_nota = CASE WHEN o.situacao IN ('F', 'R')
                                            THEN CAST(v_embarque AS date) + COALESCE(v_destino.dias_transito, 0) END,
                   situacao_nota_entrada = CASE o.situacao WHEN 'F' THEN 'F' WHEN 'R' THEN
                                               CASE WHEN v_id % 2 = 0 THEN 'A' ELSE 'D' END END,
                   id_recepcao_produto = CASE WHEN o.situacao IN ('F', 'R') THEN 70000 + v_id END,
                   data_recepcao_produto = CASE WHEN o.situacao IN ('F', 'R')
                                                THEN CAST(v_embarque AS date) + COALESCE(v_destino.dias_transito, 0) END,
                   situacao_recepcao = CASE o.situacao WHEN 'F' THEN 'E' WHEN 'R' THEN 'A' END
             WHERE id_ordem_transferencia = v_id;
        END IF;

        IF o.situacao = 'C' THEN
            PERFORM korva_pcp.pkg_ordem_transferencia__cancelar_ordem_transferencia(
                v_id, 'Ordem lançada em duplicidade, cancelada pelo expedidor.');
            UPDATE korva_pcp.ordem_transferencia
               SET data_cancelamento = v_embarque - interval '1 day' + interval '10 hours',
                   usuario_cancelamento = 'OT_ADMIN'
             WHERE id_ordem_transferencia = v_id;
        END IF;
    END LOOP;

    INSERT INTO korva.carga_demonstracao (nome) VALUES ('ordens_transferencia');
END
$$;
