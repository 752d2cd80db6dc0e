-- Tables, sequences, keys and indexes of the six schemas.
--
-- Types: ids and codes are integer; quantities, prices and weights numeric;
-- texts varchar; date-times timestamp(0) without time zone, except the two
-- dates that are only ever written into texts (data_entrada_nota,
-- data_recepcao_produto), which are date.
-- Every name is unquoted (lower case). Tables are created only when missing.

------------------------------------------------------------------------------
-- korva_fis: companies of the group
------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS korva_fis.empresa (
    codigo_empresa          integer      NOT NULL,
    razao_social            varchar(100) NOT NULL,
    nome_fantasia           varchar(60),
    cgc                     varchar(18)  NOT NULL,
    cidade                  varchar(60),
    uf                      varchar(2),
    logotipo                bytea,
    -- 1 = the company's documents are posted to accounting on-line; a
    -- release then refuses products without an accounting account.
    contabilizacao_online   numeric(1)   NOT NULL DEFAULT 0,
    CONSTRAINT pk_empresa PRIMARY KEY (codigo_empresa),
    CONSTRAINT ck_empresa_contabilizacao_online CHECK (contabilizacao_online IN (0, 1))
);
CREATE INDEX IF NOT EXISTS ix_empresa_cgc ON korva_fis.empresa (cgc);

------------------------------------------------------------------------------
-- korva: configuration and users
------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS korva.config_korva (
    id                      smallint     NOT NULL DEFAULT 1,
    utiliza_tabela_preco    numeric(1),
    calculo_faturamento     varchar(30),
    CONSTRAINT pk_config_korva PRIMARY KEY (id),
    CONSTRAINT ck_config_korva_uma_linha CHECK (id = 1)
);

-- Users of the module, by database login name (lower case, as session_user).
-- The flags: 1 = denied, 0 or NULL = allowed.
CREATE TABLE IF NOT EXISTS korva.usuario (
    login                   varchar(63)  NOT NULL,
    nome                    varchar(100) NOT NULL,
    codigo_empresa_padrao   integer,
    no_insert               numeric(1),
    no_update               numeric(1),
    no_delete               numeric(1),
    -- 1 = may use every company; 0 = only those in usuario_empresa
    todas_empresas          numeric(1)   NOT NULL DEFAULT 0,
    CONSTRAINT pk_usuario PRIMARY KEY (login),
    CONSTRAINT fk_usuario_empresa_padrao FOREIGN KEY (codigo_empresa_padrao)
        REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT ck_usuario_todas_empresas CHECK (todas_empresas IN (0, 1))
);

CREATE TABLE IF NOT EXISTS korva.usuario_empresa (
    login                   varchar(63)  NOT NULL,
    codigo_empresa          integer      NOT NULL,
    CONSTRAINT pk_usuario_empresa PRIMARY KEY (login, codigo_empresa),
    CONSTRAINT fk_usuario_empresa_usuario FOREIGN KEY (login)
        REFERENCES korva.usuario (login) ON DELETE CASCADE,
    CONSTRAINT fk_usuario_empresa_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa)
);

------------------------------------------------------------------------------
-- korva_mat: materials, block history, outgoing invoices
------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS korva_mat.material (
    codigo_material         integer      NOT NULL,
    descricao               varchar(120) NOT NULL,
    CONSTRAINT pk_material PRIMARY KEY (codigo_material)
);

-- The latest entry (greatest data) of a material decides: tipo B = blocked,
-- D = released again.
CREATE TABLE IF NOT EXISTS korva_mat.historico_bloqueio_material (
    id_historico_bloqueio   integer      NOT NULL,
    codigo_material         integer      NOT NULL,
    data                    timestamp(0) NOT NULL,
    tipo                    varchar(1)   NOT NULL,
    motivo                  varchar(200),
    CONSTRAINT pk_historico_bloqueio_material PRIMARY KEY (id_historico_bloqueio),
    CONSTRAINT fk_historico_bloqueio_material FOREIGN KEY (codigo_material)
        REFERENCES korva_mat.material (codigo_material),
    CONSTRAINT ck_historico_bloqueio_tipo CHECK (tipo IN ('B', 'D'))
);
CREATE INDEX IF NOT EXISTS ix_historico_bloqueio_material
    ON korva_mat.historico_bloqueio_material (codigo_material, data);

CREATE TABLE IF NOT EXISTS korva_mat.nota_saida (
    sequencial_nota_saida   integer      NOT NULL,
    nota_saida              integer      NOT NULL,
    serie                   varchar(3),
    codigo_empresa          integer      NOT NULL,
    sequencial_pedido       integer,
    codigo_cliente          integer,
    data_emissao            timestamp(0),
    valor_total             numeric(15,2),
    CONSTRAINT pk_nota_saida PRIMARY KEY (sequencial_nota_saida),
    CONSTRAINT fk_nota_saida_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa)
);
CREATE INDEX IF NOT EXISTS ix_nota_saida_pedido ON korva_mat.nota_saida (sequencial_pedido);
-- The order list joins an order's invoice by its sales order: read from the
-- index alone, so that a list of one company and one month never reads the
-- invoices whole.
CREATE INDEX IF NOT EXISTS ix_nota_saida_pedido_nota
    ON korva_mat.nota_saida (sequencial_pedido) INCLUDE (sequencial_nota_saida, nota_saida);

------------------------------------------------------------------------------
-- korva_ven: sales (lines, agents, products, prices, promotions, carriers)
------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS korva_ven.linha (
    sequencial_linha        integer      NOT NULL,
    descricao               varchar(60)  NOT NULL,
    CONSTRAINT pk_linha PRIMARY KEY (sequencial_linha)
);

CREATE TABLE IF NOT EXISTS korva_ven.representante (
    codigo_representante    integer      NOT NULL,
    nome                    varchar(100) NOT NULL,
    CONSTRAINT pk_representante PRIMARY KEY (codigo_representante)
);

CREATE TABLE IF NOT EXISTS korva_ven.regiao_venda (
    sequencial_regiao_venda integer      NOT NULL,
    descricao               varchar(60)  NOT NULL,
    CONSTRAINT pk_regiao_venda PRIMARY KEY (sequencial_regiao_venda)
);

CREATE TABLE IF NOT EXISTS korva_ven.condicao_pagamento (
    sequencial_condicao_pagamento integer NOT NULL,
    descricao               varchar(60)  NOT NULL,
    CONSTRAINT pk_condicao_pagamento PRIMARY KEY (sequencial_condicao_pagamento)
);

CREATE TABLE IF NOT EXISTS korva_ven.produto (
    sequencial_produto      integer      NOT NULL,
    codigo_produto          varchar(20)  NOT NULL,
    descricao               varchar(120) NOT NULL,
    sequencial_linha        integer,
    -- net weight of one unit (box), kilograms
    peso_liquido            numeric(15,4),
    codigo_unidade_medida   varchar(6),
    codigo_unidade_peso     varchar(6),
    -- unit type proposed for a new transfer item: U units, P weight
    tipo_unidade_expedicao  varchar(1),
    forma_expedicao_padrao  varchar(1),
    permite_carregar_producao_dia varchar(1),
    codigo_material         integer,
    -- accounting account; on-line accounting refuses a product without one
    conta_contabil          varchar(30),
    CONSTRAINT pk_produto PRIMARY KEY (sequencial_produto),
    CONSTRAINT uk_produto_codigo UNIQUE (codigo_produto),
    CONSTRAINT fk_produto_linha FOREIGN KEY (sequencial_linha)
        REFERENCES korva_ven.linha (sequencial_linha),
    CONSTRAINT fk_produto_material FOREIGN KEY (codigo_material)
        REFERENCES korva_mat.material (codigo_material),
    CONSTRAINT ck_produto_tipo_unidade_expedicao CHECK (tipo_unidade_expedicao IN ('U', 'P'))
);
CREATE INDEX IF NOT EXISTS ix_produto_linha ON korva_ven.produto (sequencial_linha);
-- The order totals weigh each item by its product's net weight.
CREATE INDEX IF NOT EXISTS ix_produto_peso
    ON korva_ven.produto (sequencial_produto) INCLUDE (peso_liquido);

CREATE TABLE IF NOT EXISTS korva_ven.tipo_tabela (
    id_tipo_tabela          integer      NOT NULL,
    descricao               varchar(60)  NOT NULL,
    permitir_alterar_preco  numeric(1),
    CONSTRAINT pk_tipo_tabela PRIMARY KEY (id_tipo_tabela)
);

CREATE TABLE IF NOT EXISTS korva_ven.tabela_preco (
    sequencial_tabela_preco integer      NOT NULL,
    numero_tabela           integer      NOT NULL,
    descricao               varchar(100) NOT NULL,
    id_tipo_tabela          integer,
    -- the base table whose prices bound this table's prices (none: NULL)
    sequencial_tabela_preco_base integer,
    CONSTRAINT pk_tabela_preco PRIMARY KEY (sequencial_tabela_preco),
    CONSTRAINT fk_tabela_preco_tipo FOREIGN KEY (id_tipo_tabela)
        REFERENCES korva_ven.tipo_tabela (id_tipo_tabela),
    CONSTRAINT fk_tabela_preco_base FOREIGN KEY (sequencial_tabela_preco_base)
        REFERENCES korva_ven.tabela_preco (sequencial_tabela_preco)
);

CREATE TABLE IF NOT EXISTS korva_ven.item_preco (
    sequencial_tabela_preco integer      NOT NULL,
    sequencial_produto      integer      NOT NULL,
    preco                   numeric(15,4),
    preco_minimo            numeric(15,4),
    preco_maximo            numeric(15,4),
    -- 1 = the product may be sold from this table
    venda_liberada          numeric(1),
    CONSTRAINT pk_item_preco PRIMARY KEY (sequencial_tabela_preco, sequencial_produto),
    CONSTRAINT fk_item_preco_tabela FOREIGN KEY (sequencial_tabela_preco)
        REFERENCES korva_ven.tabela_preco (sequencial_tabela_preco),
    CONSTRAINT fk_item_preco_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto)
);
CREATE INDEX IF NOT EXISTS ix_item_preco_produto ON korva_ven.item_preco (sequencial_produto);

CREATE TABLE IF NOT EXISTS korva_ven.linha_representante (
    codigo_representante    integer      NOT NULL,
    sequencial_linha        integer      NOT NULL,
    CONSTRAINT pk_linha_representante PRIMARY KEY (codigo_representante, sequencial_linha),
    CONSTRAINT fk_linha_representante_repr FOREIGN KEY (codigo_representante)
        REFERENCES korva_ven.representante (codigo_representante),
    CONSTRAINT fk_linha_representante_linha FOREIGN KEY (sequencial_linha)
        REFERENCES korva_ven.linha (sequencial_linha)
);

CREATE TABLE IF NOT EXISTS korva_ven.equipe_venda (
    id_equipe_venda         integer      NOT NULL,
    descricao               varchar(60)  NOT NULL,
    CONSTRAINT pk_equipe_venda PRIMARY KEY (id_equipe_venda)
);

-- An agent belongs to one sales team at most: the order's commercial data
-- read the team of an agent as a single value.
CREATE TABLE IF NOT EXISTS korva_ven.equipe_venda_membro (
    id_equipe_venda         integer      NOT NULL,
    codigo_representante    integer      NOT NULL,
    CONSTRAINT pk_equipe_venda_membro PRIMARY KEY (id_equipe_venda, codigo_representante),
    CONSTRAINT uk_equipe_venda_membro_repr UNIQUE (codigo_representante),
    CONSTRAINT fk_equipe_venda_membro_equipe FOREIGN KEY (id_equipe_venda)
        REFERENCES korva_ven.equipe_venda (id_equipe_venda),
    CONSTRAINT fk_equipe_venda_membro_repr FOREIGN KEY (codigo_representante)
        REFERENCES korva_ven.representante (codigo_representante)
);

CREATE TABLE IF NOT EXISTS korva_ven.categoria_pedido (
    sequencial_categoria_pedido integer  NOT NULL,
    descricao               varchar(60)  NOT NULL,
    bloqueio_por_limite     varchar(1),
    -- 'S' = an order above the maximum price goes for approval
    necessita_aprovacao     varchar(1),
    sub_operacao            varchar(10),
    gerar_nota_remessa      varchar(1),
    CONSTRAINT pk_categoria_pedido PRIMARY KEY (sequencial_categoria_pedido)
);

-- Per company: 1 = prices are released by negotiated quantity (the released
-- prices of korva_ven.liberacao_preco then do not apply to transfers).
CREATE TABLE IF NOT EXISTS korva_ven.parametros (
    codigo_empresa          integer      NOT NULL,
    liberar_preco_acordo_qtde_neg numeric(1) NOT NULL DEFAULT 0,
    CONSTRAINT pk_parametros PRIMARY KEY (codigo_empresa),
    CONSTRAINT fk_parametros_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa)
);

CREATE TABLE IF NOT EXISTS korva_ven.transportadora (
    sequencial_transportadora integer    NOT NULL,
    razao_social            varchar(100) NOT NULL,
    cgc                     varchar(18),
    CONSTRAINT pk_transportadora PRIMARY KEY (sequencial_transportadora)
);

------------------------------------------------------------------------------
-- korva_fin: customers and collection kinds
------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS korva_fin.cliente (
    codigo_cliente          integer      NOT NULL,
    razao_social            varchar(100) NOT NULL,
    cgc                     varchar(18),
    -- tax number of the customer's head office (a network of customers)
    cgc_matriz              varchar(18),
    sequencial_regiao_venda integer,
    cidade                  varchar(60),
    uf                      varchar(2),
    CONSTRAINT pk_cliente PRIMARY KEY (codigo_cliente),
    CONSTRAINT fk_cliente_regiao_venda FOREIGN KEY (sequencial_regiao_venda)
        REFERENCES korva_ven.regiao_venda (sequencial_regiao_venda)
);
CREATE INDEX IF NOT EXISTS ix_cliente_cgc ON korva_fin.cliente (cgc);
CREATE INDEX IF NOT EXISTS ix_cliente_cgc_matriz ON korva_fin.cliente (cgc_matriz);

CREATE TABLE IF NOT EXISTS korva_fin.especie_cobranca (
    id_especie_cobranca     integer      NOT NULL,
    descricao               varchar(60)  NOT NULL,
    CONSTRAINT pk_especie_cobranca PRIMARY KEY (id_especie_cobranca)
);

CREATE TABLE IF NOT EXISTS korva_fin.especie_cobranca_cliente (
    id_especie_cobranca     integer      NOT NULL,
    codigo_cliente          integer      NOT NULL,
    CONSTRAINT pk_especie_cobranca_cliente PRIMARY KEY (codigo_cliente, id_especie_cobranca),
    CONSTRAINT fk_especie_cobranca_cliente_esp FOREIGN KEY (id_especie_cobranca)
        REFERENCES korva_fin.especie_cobranca (id_especie_cobranca),
    CONSTRAINT fk_especie_cobranca_cliente_cli FOREIGN KEY (codigo_cliente)
        REFERENCES korva_fin.cliente (codigo_cliente)
);

------------------------------------------------------------------------------
-- korva_ven: released prices and promotions (they name customers)
------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS korva_ven.liberacao_preco (
    id_liberacao_preco      integer      NOT NULL,
    sequencial_tabela_preco integer      NOT NULL,
    sequencial_produto      integer      NOT NULL,
    codigo_empresa          integer      NOT NULL,
    codigo_representante    integer      NOT NULL,
    codigo_cliente          integer      NOT NULL,
    -- 0 = for the customer itself; 1 = for every customer of its network
    -- (same cgc or same cgc_matriz)
    rede                    numeric(1)   NOT NULL DEFAULT 0,
    data_vencimento         timestamp(0) NOT NULL,
    data_vencimento_final   timestamp(0),
    -- NULL = valid for any payment condition
    sequencial_condicao_pagamento integer,
    preco_liberado          numeric(15,4) NOT NULL,
    CONSTRAINT pk_liberacao_preco PRIMARY KEY (id_liberacao_preco),
    CONSTRAINT fk_liberacao_preco_tabela FOREIGN KEY (sequencial_tabela_preco)
        REFERENCES korva_ven.tabela_preco (sequencial_tabela_preco),
    CONSTRAINT fk_liberacao_preco_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto),
    CONSTRAINT fk_liberacao_preco_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT fk_liberacao_preco_repr FOREIGN KEY (codigo_representante)
        REFERENCES korva_ven.representante (codigo_representante),
    CONSTRAINT fk_liberacao_preco_cliente FOREIGN KEY (codigo_cliente)
        REFERENCES korva_fin.cliente (codigo_cliente),
    CONSTRAINT fk_liberacao_preco_condicao FOREIGN KEY (sequencial_condicao_pagamento)
        REFERENCES korva_ven.condicao_pagamento (sequencial_condicao_pagamento),
    CONSTRAINT ck_liberacao_preco_rede CHECK (rede IN (0, 1))
);
CREATE INDEX IF NOT EXISTS ix_liberacao_preco_busca
    ON korva_ven.liberacao_preco (sequencial_tabela_preco, sequencial_produto, codigo_empresa);

CREATE TABLE IF NOT EXISTS korva_ven.promocao (
    id_promocao             integer      NOT NULL,
    descricao               varchar(100) NOT NULL,
    codigo_empresa          integer      NOT NULL,
    sequencial_tabela_preco integer      NOT NULL,
    data_inicial            timestamp(0) NOT NULL,
    data_final              timestamp(0) NOT NULL,
    ativa                   numeric(1)   NOT NULL DEFAULT 1,
    CONSTRAINT pk_promocao PRIMARY KEY (id_promocao),
    CONSTRAINT fk_promocao_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT fk_promocao_tabela FOREIGN KEY (sequencial_tabela_preco)
        REFERENCES korva_ven.tabela_preco (sequencial_tabela_preco)
);
CREATE INDEX IF NOT EXISTS ix_promocao_empresa_tabela
    ON korva_ven.promocao (codigo_empresa, sequencial_tabela_preco);

CREATE TABLE IF NOT EXISTS korva_ven.promocao_linha (
    id_promocao             integer      NOT NULL,
    sequencial_linha        integer      NOT NULL,
    -- percentage
    desconto                numeric(7,4) NOT NULL DEFAULT 0,
    CONSTRAINT pk_promocao_linha PRIMARY KEY (id_promocao, sequencial_linha),
    CONSTRAINT fk_promocao_linha_promocao FOREIGN KEY (id_promocao)
        REFERENCES korva_ven.promocao (id_promocao) ON DELETE CASCADE,
    CONSTRAINT fk_promocao_linha_linha FOREIGN KEY (sequencial_linha)
        REFERENCES korva_ven.linha (sequencial_linha)
);

CREATE TABLE IF NOT EXISTS korva_ven.promocao_produto (
    id_promocao             integer      NOT NULL,
    sequencial_produto      integer      NOT NULL,
    -- percentage, or (when desconto is 0) an amount off the table price
    desconto                numeric(7,4),
    valor_desconto          numeric(15,4),
    CONSTRAINT pk_promocao_produto PRIMARY KEY (id_promocao, sequencial_produto),
    CONSTRAINT fk_promocao_produto_promocao FOREIGN KEY (id_promocao)
        REFERENCES korva_ven.promocao (id_promocao) ON DELETE CASCADE,
    CONSTRAINT fk_promocao_produto_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto)
);

-- A promotion without rows here is valid for every agent.
CREATE TABLE IF NOT EXISTS korva_ven.promocao_representante (
    id_promocao             integer      NOT NULL,
    codigo_representante    integer      NOT NULL,
    CONSTRAINT pk_promocao_representante PRIMARY KEY (id_promocao, codigo_representante),
    CONSTRAINT fk_promocao_repr_promocao FOREIGN KEY (id_promocao)
        REFERENCES korva_ven.promocao (id_promocao) ON DELETE CASCADE,
    CONSTRAINT fk_promocao_repr_repr FOREIGN KEY (codigo_representante)
        REFERENCES korva_ven.representante (codigo_representante)
);

------------------------------------------------------------------------------
-- korva_ven: sales orders generated by the release of a transfer order
------------------------------------------------------------------------------
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_pedido START WITH 700001;
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_pedido_item START WITH 1;

CREATE TABLE IF NOT EXISTS korva_ven.pedido (
    sequencial_pedido       integer      NOT NULL,
    codigo_empresa          integer      NOT NULL,
    codigo_cliente          integer      NOT NULL,
    codigo_representante    integer,
    sequencial_tabela_preco integer,
    sequencial_condicao_pagamento integer,
    id_especie_cobranca     integer,
    sequencial_categoria_pedido integer,
    id_ordem_transferencia  integer,
    data_pedido             timestamp(0) NOT NULL,
    data_entrega            timestamp(0),
    -- A open, C cancelled (the transfer order was cancelled)
    situacao                varchar(1)   NOT NULL DEFAULT 'A',
    usuario                 varchar(100),
    valor_total             numeric(15,2),
    -- 1 = an item is priced above its maximum: the order goes for approval
    necessita_aprovacao     numeric(1)   NOT NULL DEFAULT 0,
    CONSTRAINT pk_pedido PRIMARY KEY (sequencial_pedido),
    CONSTRAINT fk_pedido_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT fk_pedido_cliente FOREIGN KEY (codigo_cliente)
        REFERENCES korva_fin.cliente (codigo_cliente),
    CONSTRAINT ck_pedido_situacao CHECK (situacao IN ('A', 'C'))
);
ALTER TABLE korva_ven.pedido ADD COLUMN IF NOT EXISTS necessita_aprovacao numeric(1) NOT NULL DEFAULT 0;
CREATE INDEX IF NOT EXISTS ix_pedido_ordem_transferencia ON korva_ven.pedido (id_ordem_transferencia);

CREATE TABLE IF NOT EXISTS korva_ven.pedido_item (
    sequencial_item_pedido  integer      NOT NULL,
    sequencial_pedido       integer      NOT NULL,
    sequencial_produto      integer      NOT NULL,
    tipo_unidade            varchar(1),
    quantidade              numeric(15,3),
    valor_unitario          numeric(15,4),
    CONSTRAINT pk_pedido_item PRIMARY KEY (sequencial_item_pedido),
    CONSTRAINT fk_pedido_item_pedido FOREIGN KEY (sequencial_pedido)
        REFERENCES korva_ven.pedido (sequencial_pedido) ON DELETE CASCADE,
    CONSTRAINT fk_pedido_item_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto)
);
CREATE INDEX IF NOT EXISTS ix_pedido_item_pedido ON korva_ven.pedido_item (sequencial_pedido);

------------------------------------------------------------------------------
-- korva_pcp: transfer parameters and transfer orders
------------------------------------------------------------------------------
-- One row per origin company that may send transfers.
CREATE TABLE IF NOT EXISTS korva_pcp.parametros_transferencia (
    id_parametro_transferencia     integer NOT NULL,
    codigo_empresa                 integer NOT NULL,
    sequencial_tabela_preco_ot     integer,
    sequencial_condicao_pagto_ot   integer,
    id_especie_cobranca_ot         integer,
    sequencial_categoria_pedido_ot integer,
    codigo_representante_ot        integer,
    CONSTRAINT pk_parametros_transferencia PRIMARY KEY (id_parametro_transferencia),
    CONSTRAINT uk_parametros_transferencia_empresa UNIQUE (codigo_empresa),
    CONSTRAINT fk_parametros_transf_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT fk_parametros_transf_tabela FOREIGN KEY (sequencial_tabela_preco_ot)
        REFERENCES korva_ven.tabela_preco (sequencial_tabela_preco),
    CONSTRAINT fk_parametros_transf_condicao FOREIGN KEY (sequencial_condicao_pagto_ot)
        REFERENCES korva_ven.condicao_pagamento (sequencial_condicao_pagamento),
    CONSTRAINT fk_parametros_transf_especie FOREIGN KEY (id_especie_cobranca_ot)
        REFERENCES korva_fin.especie_cobranca (id_especie_cobranca),
    CONSTRAINT fk_parametros_transf_categoria FOREIGN KEY (sequencial_categoria_pedido_ot)
        REFERENCES korva_ven.categoria_pedido (sequencial_categoria_pedido),
    CONSTRAINT fk_parametros_transf_repr FOREIGN KEY (codigo_representante_ot)
        REFERENCES korva_ven.representante (codigo_representante)
);

-- Destinations allowed for an origin, with days in transit and the operation
-- code (A = slaughter: the order carries a slaughter date).
CREATE TABLE IF NOT EXISTS korva_pcp.parametros_transf_destino (
    id_parametros_transferencia integer   NOT NULL,
    codigo_empresa_destino  integer      NOT NULL,
    dias_transito           integer,
    operacao                varchar(1),
    CONSTRAINT pk_parametros_transf_destino PRIMARY KEY (id_parametros_transferencia, codigo_empresa_destino),
    CONSTRAINT fk_parametros_transf_destino_p FOREIGN KEY (id_parametros_transferencia)
        REFERENCES korva_pcp.parametros_transferencia (id_parametro_transferencia) ON DELETE CASCADE,
    CONSTRAINT fk_parametros_transf_destino_e FOREIGN KEY (codigo_empresa_destino)
        REFERENCES korva_fis.empresa (codigo_empresa)
);

CREATE SEQUENCE IF NOT EXISTS korva_pcp.sq_ordem_transferencia START WITH 1;
CREATE SEQUENCE IF NOT EXISTS korva_pcp.sq_ordem_transferencia_item START WITH 1;

CREATE TABLE IF NOT EXISTS korva_pcp.ordem_transferencia (
    id_ordem_transferencia      integer      NOT NULL,
    codigo_empresa              integer      NOT NULL,
    codigo_empresa_destino      integer,
    data_embarque               timestamp(0),
    previsao_chegada            timestamp(0),
    data_abate                  timestamp(0),
    operacao                    varchar(1),
    observacao_expedicao        varchar(2000),
    -- P pending, L released to shipping, E shipped, T in transit, F closed,
    -- C cancelled, R received, D (shown read-only)
    situacao                    varchar(1)   NOT NULL DEFAULT 'P',
    transf_numero_nota_saida    integer,
    data_liberacao_expedicao    timestamp(0),
    usuario_liberacao_expedicao varchar(100),
    data_cancelamento           timestamp(0),
    motivo_cancelamento         varchar(2000),
    usuario_cancelamento        varchar(100),
    transf_sequencial_pedido    integer,
    transf_romaneio             integer,
    transf_data_emissao_ns      timestamp(0),
    transf_seq_transportadora   integer,
    transf_placa_veiculo        varchar(10),
    sequencial_nota_entrada     integer,
    data_entrada_nota           date,
    -- A open, C cancelled, R denied, D divergences, V warnings, other closed
    situacao_nota_entrada       varchar(1),
    id_recepcao_produto         integer,
    data_recepcao_produto       date,
    -- A open, other closed
    situacao_recepcao           varchar(1),
    -- 1 = an item is priced above its maximum (kept by the server from the
    -- items; see 84_pcp_aprovacao.sql)
    necessita_aprovacao         numeric(1)   NOT NULL DEFAULT 0,
    CONSTRAINT pk_ordem_transferencia PRIMARY KEY (id_ordem_transferencia),
    CONSTRAINT fk_ordem_transferencia_origem FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT fk_ordem_transferencia_destino FOREIGN KEY (codigo_empresa_destino)
        REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT fk_ordem_transferencia_transp FOREIGN KEY (transf_seq_transportadora)
        REFERENCES korva_ven.transportadora (sequencial_transportadora),
    CONSTRAINT ck_ordem_transferencia_situacao
        CHECK (situacao IN ('P', 'L', 'E', 'T', 'F', 'C', 'R', 'D')),
    CONSTRAINT ck_ordem_transferencia_destino
        CHECK (codigo_empresa_destino <> codigo_empresa)
);
ALTER TABLE korva_pcp.ordem_transferencia ADD COLUMN IF NOT EXISTS necessita_aprovacao numeric(1) NOT NULL DEFAULT 0;
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'ck_ordem_transferencia_aprovacao') THEN
        ALTER TABLE korva_pcp.ordem_transferencia
            ADD CONSTRAINT ck_ordem_transferencia_aprovacao CHECK (necessita_aprovacao IN (0, 1));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'ck_pedido_aprovacao') THEN
        ALTER TABLE korva_ven.pedido
            ADD CONSTRAINT ck_pedido_aprovacao CHECK (necessita_aprovacao IN (0, 1));
    END IF;
    -- A sales order always belongs to an existing transfer order. A database
    -- that already holds sales orders of deleted orders gets the key for new
    -- rows; it is validated once those are gone.
    IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'fk_pedido_ordem_transferencia') THEN
        ALTER TABLE korva_ven.pedido
            ADD CONSTRAINT fk_pedido_ordem_transferencia FOREIGN KEY (id_ordem_transferencia)
                REFERENCES korva_pcp.ordem_transferencia (id_ordem_transferencia) NOT VALID;
    END IF;
    IF EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'fk_pedido_ordem_transferencia' AND NOT convalidated)
       AND NOT EXISTS (SELECT 1 FROM korva_ven.pedido pe
                        WHERE pe.id_ordem_transferencia IS NOT NULL
                          AND NOT EXISTS (SELECT 1 FROM korva_pcp.ordem_transferencia ot
                                           WHERE ot.id_ordem_transferencia = pe.id_ordem_transferencia)) THEN
        ALTER TABLE korva_ven.pedido VALIDATE CONSTRAINT fk_pedido_ordem_transferencia;
    END IF;
END
$$;
-- The list filters by shipping date and by origin or destination company.
CREATE INDEX IF NOT EXISTS ix_ordem_transferencia_empresa_data
    ON korva_pcp.ordem_transferencia (codigo_empresa, data_embarque);
CREATE INDEX IF NOT EXISTS ix_ordem_transferencia_destino_data
    ON korva_pcp.ordem_transferencia (codigo_empresa_destino, data_embarque);
CREATE INDEX IF NOT EXISTS ix_ordem_transferencia_data
    ON korva_pcp.ordem_transferencia (data_embarque);
CREATE INDEX IF NOT EXISTS ix_ordem_transferencia_pedido
    ON korva_pcp.ordem_transferencia (transf_sequencial_pedido);

-- Deleting an order deletes its items (ON DELETE CASCADE).
-- A product occurs at most once per order.
CREATE TABLE IF NOT EXISTS korva_pcp.ordem_transferencia_item (
    id_ordem_transferencia_item integer      NOT NULL,
    id_ordem_transferencia      integer      NOT NULL,
    sequencial_produto          integer      NOT NULL,
    -- U units (boxes), P kilograms
    tipo_unidade                varchar(1)   NOT NULL,
    quantidade                  numeric(15,3),
    valor_unitario              numeric(15,4),
    permite_carregar_producao_dia varchar(1),
    sequencial_item_pedido      integer,
    quantidade_expedido         numeric(15,3),
    peso_expedido               numeric(15,3),
    quantidade_recebida         numeric(15,3),
    peso_recebido               numeric(15,3),
    CONSTRAINT pk_ordem_transferencia_item PRIMARY KEY (id_ordem_transferencia_item),
    CONSTRAINT uk_ordem_transferencia_item_produto UNIQUE (id_ordem_transferencia, sequencial_produto),
    CONSTRAINT fk_ordem_transferencia_item_ot FOREIGN KEY (id_ordem_transferencia)
        REFERENCES korva_pcp.ordem_transferencia (id_ordem_transferencia) ON DELETE CASCADE,
    CONSTRAINT fk_ordem_transferencia_item_produto FOREIGN KEY (sequencial_produto)
        REFERENCES korva_ven.produto (sequencial_produto),
    CONSTRAINT ck_ordem_transferencia_item_tipo CHECK (tipo_unidade IN ('U', 'P'))
);
-- Half of each page is left free: a release and its undo rewrite every item
-- of an order (its sales-order link, which no index holds), and the new row
-- versions then stay on their pages, the indexes untouched. Applies to the
-- pages written from now on.
ALTER TABLE korva_pcp.ordem_transferencia_item SET (fillfactor = 50);
-- The unique key above serves the lookup of an order's items; the order
-- list sums boxes, weight and value per order three times from this index
-- alone, without visiting the items' rows.
CREATE INDEX IF NOT EXISTS ix_ordem_transferencia_item_totais
    ON korva_pcp.ordem_transferencia_item (id_ordem_transferencia)
    INCLUDE (sequencial_produto, tipo_unidade, quantidade, quantidade_expedido, peso_expedido, valor_unitario);
