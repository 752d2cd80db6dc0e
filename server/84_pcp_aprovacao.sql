-- korva_pcp.ordem_transferencia.necessita_aprovacao: 1 when an item of the
-- order is priced above its limit, so the order goes for approval; kept by
-- the server from the stored items, with the rule of the item validation:
--
-- - price rules are in force (korva.config_korva.utiliza_tabela_preco = 1);
-- - U = the item's unit value rounded to 4 decimals, above 0;
-- - from the first row of the price function for the origin's transfer
--   parameters (price table, payment condition, agent), the origin company,
--   the destination's customer (same CGC, lowest code), the shipping date and
--   the product's line: M = maximum price, L = released price (both rounded
--   to 4 decimals; no row gives 0 and 0);
-- - the item is above its limit when M < U, unless L > 0 and L >= U.
--
-- The order category decides on the client whether such an item is accepted
-- with "O Pedido será enviado para Aprovação!" or refused; the flag only says
-- that the order holds one. While the order is pending it is recomputed after
-- every item write and after a change of the header's origin, destination or
-- shipping date; the release copies it to the sales order
-- (korva_ven.pedido.necessita_aprovacao).

CREATE OR REPLACE FUNCTION korva_pcp.calcula_necessita_aprovacao(p_id_ordem_transferencia integer)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT CASE WHEN EXISTS (
        SELECT 1
          FROM korva_pcp.ordem_transferencia ot
          JOIN korva.config_korva cfg
            ON cfg.id = 1 AND cfg.utiliza_tabela_preco = 1
          LEFT JOIN korva_pcp.parametros_transferencia pt
            ON pt.codigo_empresa = ot.codigo_empresa
          JOIN korva_pcp.ordem_transferencia_item it
            ON it.id_ordem_transferencia = ot.id_ordem_transferencia
          JOIN korva_ven.produto pr
            ON pr.sequencial_produto = it.sequencial_produto
         CROSS JOIN LATERAL (
               SELECT round(COALESCE(it.valor_unitario, 0), 4) AS u,
                      (SELECT c.codigo_cliente
                         FROM korva_fin.cliente c
                         JOIN korva_fis.empresa e ON e.cgc = c.cgc
                        WHERE e.codigo_empresa = ot.codigo_empresa_destino
                        ORDER BY c.codigo_cliente
                        LIMIT 1) AS cliente) v
          LEFT JOIN LATERAL (
               SELECT round(COALESCE(ppl.preco_maximo, 0), 4) AS m,
                      round(COALESCE(ppl.preco_liberado, 0), 4) AS l
                 FROM korva_ven.pkg_tabela_preco__ppl_tabela_preco(
                          pt.sequencial_tabela_preco_ot, it.sequencial_produto, ot.codigo_empresa,
                          v.cliente, pt.sequencial_condicao_pagto_ot, ot.data_embarque,
                          pr.sequencial_linha, NULL, pt.codigo_representante_ot,
                          pt.id_especie_cobranca_ot, 0, NULL) ppl
                LIMIT 1) p ON true
         WHERE ot.id_ordem_transferencia = p_id_ordem_transferencia
           AND v.u > 0
           AND COALESCE(p.m, 0) < v.u
           AND NOT (COALESCE(p.l, 0) > 0 AND COALESCE(p.l, 0) >= v.u))
    THEN 1 ELSE 0 END::numeric
$$;

-- Stores the recomputed flag of a pending order when it changed. An order
-- past its release keeps the flag its sales order was given; a deleted order
-- is left alone.
CREATE OR REPLACE FUNCTION korva_pcp.atualiza_necessita_aprovacao(p_id_ordem_transferencia integer)
RETURNS void
LANGUAGE sql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
    UPDATE korva_pcp.ordem_transferencia ot
       SET necessita_aprovacao = korva_pcp.calcula_necessita_aprovacao(p_id_ordem_transferencia)
     WHERE ot.id_ordem_transferencia = p_id_ordem_transferencia
       AND ot.situacao = 'P'
       AND ot.necessita_aprovacao IS DISTINCT FROM korva_pcp.calcula_necessita_aprovacao(p_id_ordem_transferencia);
$$;

CREATE OR REPLACE FUNCTION korva_pcp.tg_ordem_transferencia_item_aprovacao()
RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF TG_OP IN ('UPDATE', 'DELETE') THEN
        PERFORM korva_pcp.atualiza_necessita_aprovacao(OLD.id_ordem_transferencia);
    END IF;
    IF TG_OP = 'INSERT' OR NEW.id_ordem_transferencia IS DISTINCT FROM OLD.id_ordem_transferencia THEN
        PERFORM korva_pcp.atualiza_necessita_aprovacao(NEW.id_ordem_transferencia);
    END IF;
    RETURN NULL;
END
$$;

CREATE OR REPLACE FUNCTION korva_pcp.tg_ordem_transferencia_aprovacao()
RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    PERFORM korva_pcp.atualiza_necessita_aprovacao(NEW.id_ordem_transferencia);
    RETURN NULL;
END
$$;

CREATE OR REPLACE TRIGGER tg_ordem_transferencia_item_aprovacao
    AFTER INSERT OR DELETE ON korva_pcp.ordem_transferencia_item
    FOR EACH ROW EXECUTE FUNCTION korva_pcp.tg_ordem_transferencia_item_aprovacao();

-- The release's link to the sales order and the shipping figures do not
-- change the flag.
CREATE OR REPLACE TRIGGER tg_ordem_transferencia_item_aprovacao_upd
    AFTER UPDATE ON korva_pcp.ordem_transferencia_item
    FOR EACH ROW
    WHEN ((OLD.id_ordem_transferencia, OLD.sequencial_produto, OLD.valor_unitario)
          IS DISTINCT FROM (NEW.id_ordem_transferencia, NEW.sequencial_produto, NEW.valor_unitario))
    EXECUTE FUNCTION korva_pcp.tg_ordem_transferencia_item_aprovacao();

CREATE OR REPLACE TRIGGER tg_ordem_transferencia_aprovacao
    AFTER UPDATE ON korva_pcp.ordem_transferencia
    FOR EACH ROW
    WHEN ((OLD.codigo_empresa, OLD.codigo_empresa_destino, OLD.data_embarque)
          IS DISTINCT FROM (NEW.codigo_empresa, NEW.codigo_empresa_destino, NEW.data_embarque))
    EXECUTE FUNCTION korva_pcp.tg_ordem_transferencia_aprovacao();
