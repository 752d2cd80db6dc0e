-- korva_ven.pkg_tabela_preco__ppl_tabela_preco: the prices of one product in
-- a price table, for the item validation of a transfer order.
--
-- Arguments, in this order: price table, product, company (origin), customer,
-- payment condition, date (shipping date), product line, sales region, agent,
-- collection kind, commercial section, weight. Region, collection kind,
-- section and weight are accepted for the caller's sake and do not change the
-- prices.
--
-- One row when the product is in the price table (korva_ven.item_preco),
-- none otherwise:
--   tabela_preco_base        the table's base table (tabela_preco.
--                            sequencial_tabela_preco_base), 0 when none
--   sequencial_produto_base  the product when it is in the base table, else NULL
--   numero_tabela_base       numero_tabela of the base table (NULL when none)
--   preco_base               the product's price in the base table (0 when
--                            there is no base table or the product is not in it)
--   preco_minimo             item_preco.preco_minimo of the table (0 when NULL)
--   preco_liberado           the released price (korva_ven.liberacao_preco) for
--                            this table, product, company and agent, valid on
--                            the date (between data_vencimento and
--                            data_vencimento_final, or that one day), for the
--                            customer itself (rede 0) or, with rede 1, for any
--                            customer of its network (same cgc or same
--                            cgc_matriz), for the payment condition or for any
--                            condition, and only when the company does not
--                            release prices by negotiated quantity
--                            (korva_ven.parametros.liberar_preco_acordo_qtde_neg
--                            = 0); a release for the condition comes before one
--                            for any condition, then the lowest price; 0 when none
--   preco_promocao           the table price less the best active promotion on
--                            the date (ativa = 1, same company and table, the
--                            date's day between the first and last day, no agent
--                            named or the agent named): a line promotion takes
--                            desconto percent off; else a product promotion
--                            takes desconto percent off (valor_desconto 0) or
--                            valor_desconto off (desconto 0); rounded to 2
--                            decimals. Without a promotion: the base price when
--                            the table has a base table, else the minimum price.
--   preco_maximo             item_preco.preco_maximo of the table (0 when NULL)

CREATE OR REPLACE FUNCTION korva_ven.pkg_tabela_preco__ppl_tabela_preco(
    p_seq_tabela_preco        numeric,
    p_seq_produto             numeric,
    p_codigo_empresa          numeric,
    p_codigo_cliente          numeric,
    p_seq_condicao_pagamento  numeric,
    p_data                    timestamp without time zone,
    p_sequencial_linha        numeric,
    p_sequencial_regiao_venda numeric,
    p_codigo_representante    numeric,
    p_seq_especie_cobranca    numeric,
    p_id_secao_comercial      numeric,
    p_peso                    numeric)
RETURNS TABLE (
    tabela_preco_base       numeric,
    sequencial_produto_base numeric,
    numero_tabela_base      numeric,
    preco_base              numeric,
    preco_minimo            numeric,
    preco_liberado          numeric,
    preco_promocao          numeric,
    preco_maximo            numeric)
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
    WITH chave AS (
        SELECT korva.chave_inteira(p_seq_tabela_preco) AS tabela,
               korva.chave_inteira(p_seq_produto) AS produto
    ),
    item AS (
        SELECT ip.sequencial_tabela_preco,
               ip.sequencial_produto,
               COALESCE(ip.preco, 0)        AS preco,
               COALESCE(ip.preco_minimo, 0) AS minimo,
               COALESCE(ip.preco_maximo, 0) AS maximo,
               tp.sequencial_tabela_preco_base AS base,
               tb.numero_tabela             AS numero_base,
               ib.sequencial_produto        AS produto_base,
               COALESCE(ib.preco, 0)        AS preco_base,
               COALESCE(pr.sequencial_linha, p_sequencial_linha) AS linha
          FROM chave k
          JOIN korva_ven.item_preco ip
            ON ip.sequencial_tabela_preco = k.tabela
           AND ip.sequencial_produto = k.produto
          JOIN korva_ven.tabela_preco tp
            ON tp.sequencial_tabela_preco = ip.sequencial_tabela_preco
          JOIN korva_ven.produto pr
            ON pr.sequencial_produto = ip.sequencial_produto
          LEFT JOIN korva_ven.tabela_preco tb
            ON tb.sequencial_tabela_preco = tp.sequencial_tabela_preco_base
          LEFT JOIN korva_ven.item_preco ib
            ON ib.sequencial_tabela_preco = tp.sequencial_tabela_preco_base
           AND ib.sequencial_produto = ip.sequencial_produto
    ),
    promocao AS (
        SELECT p.id_promocao
          FROM korva_ven.promocao p
         WHERE p.ativa = 1
           AND p.codigo_empresa = p_codigo_empresa
           AND p.sequencial_tabela_preco = p_seq_tabela_preco
           AND date_trunc('day', p_data) BETWEEN date_trunc('day', p.data_inicial)
                                             AND date_trunc('day', p.data_final)
           AND (NOT EXISTS (SELECT 1 FROM korva_ven.promocao_representante r
                             WHERE r.id_promocao = p.id_promocao)
                OR EXISTS (SELECT 1 FROM korva_ven.promocao_representante r
                            WHERE r.id_promocao = p.id_promocao
                              AND r.codigo_representante = p_codigo_representante))
    )
    SELECT COALESCE(i.base, 0)::numeric,
           i.produto_base::numeric,
           i.numero_base::numeric,
           i.preco_base,
           i.minimo,
           COALESCE((
               SELECT l.preco_liberado
                 FROM korva_ven.liberacao_preco l
                 JOIN korva_ven.parametros pa
                   ON pa.codigo_empresa = l.codigo_empresa
                  AND pa.liberar_preco_acordo_qtde_neg = 0
                WHERE l.sequencial_tabela_preco = p_seq_tabela_preco
                  AND l.sequencial_produto = p_seq_produto
                  AND l.codigo_empresa = p_codigo_empresa
                  AND l.codigo_representante = p_codigo_representante
                  AND ((l.rede = 0 AND l.codigo_cliente = p_codigo_cliente)
                       OR (l.rede = 1 AND l.codigo_cliente IN (
                               SELECT c.codigo_cliente
                                 FROM korva_fin.cliente c, korva_fin.cliente me
                                WHERE me.codigo_cliente = p_codigo_cliente
                                  AND (c.cgc = me.cgc OR c.cgc_matriz = me.cgc_matriz))))
                  AND p_data BETWEEN l.data_vencimento
                                 AND COALESCE(l.data_vencimento_final, l.data_vencimento)
                  AND (l.sequencial_condicao_pagamento = p_seq_condicao_pagamento
                       OR l.sequencial_condicao_pagamento IS NULL)
                ORDER BY l.sequencial_condicao_pagamento NULLS LAST, l.preco_liberado
                LIMIT 1), 0),
           COALESCE(
               (SELECT min(round(i.preco - pl.desconto * i.preco / 100, 2))
                  FROM promocao p
                  JOIN korva_ven.promocao_linha pl ON pl.id_promocao = p.id_promocao
                 WHERE pl.sequencial_linha = i.linha
                   AND pl.desconto <> 0),
               (SELECT min(CASE
                             WHEN COALESCE(pp.desconto, 0) <> 0 AND COALESCE(pp.valor_desconto, 0) = 0
                               THEN round(i.preco - pp.desconto * i.preco / 100, 2)
                             WHEN COALESCE(pp.desconto, 0) = 0 AND COALESCE(pp.valor_desconto, 0) <> 0
                               THEN round(i.preco - pp.valor_desconto, 2)
                           END)
                  FROM promocao p
                  JOIN korva_ven.promocao_produto pp ON pp.id_promocao = p.id_promocao
                 WHERE pp.sequencial_produto = i.sequencial_produto),
               CASE WHEN i.base IS NOT NULL THEN i.preco_base ELSE i.minimo END),
           i.maximo
      FROM item i
$$;
