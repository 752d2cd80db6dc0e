/*
 * Holds the SQL of the order list, the order editor and the history window as fixed texts, and
 * lists them by name. Apart from pesquisaDestino, which returns a single text, the statement
 * functions build their lines once, in a static local on the first call, and hand out a reference
 * that stays valid until the program ends. A :NAME in a text is a parameter to bind, and the OLD_
 * ones carry the key of the row to change or delete. ordens and itens both work out item values
 * and must agree. all() ties names to the functions for code that walks through the whole set.
 */
#include "Statements.h"

#include <core/ServerNames.h>
#include <frame/FrameStatements.h>
#include <lookup/LookupStatements.h>

namespace transfer {

// The companies the list offers in its filter.
const QStringList &Statements::empresasFiltro()
{
    // The code is put in brackets before the name. Below 100 it takes the '09' format, which in
    // Oracle pads to two digits and keeps a blank for the sign, so 7 gives '( 07) NAME'; from 100
    // on FM drops the blank and 250 gives '(250) NAME'. The outer select sorts by this composed
    // text, so the code counts before the name.
    static const QStringList lines = {
        QStringLiteral("SELECT /*PRG# 0000*/ * FROM ("),
        QStringLiteral("SELECT CODIGO_EMPRESA,"),
        QStringLiteral("       '(' ||  DECODE(SIGN(CODIGO_EMPRESA - 100), -1, TO_CHAR(CODIGO_EMPRESA, '09'), TO_CHAR(CODIGO_EMPRESA, 'FM9999999990')) || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL"),
        QStringLiteral("       FROM KORVA_FIS.EMPRESA"),
        QStringLiteral("         WHERE KORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1"),
        QStringLiteral(") ORDER BY RAZAO_SOCIAL"),
    };
    return lines;
}

// The orders of the list, with their totals and situation texts.
const QStringList &Statements::ordens()
{
    // The item totals come from an aggregate without GROUP BY, which gives one row even for an
    // order without items: it stays listed with null boxes and weight and, through NVL, the value
    // 0. Shipped boxes and weight win when they are not zero; otherwise both are worked out from
    // the ordered quantity. For 100 kg of a 15 kg product, 6.67 is rounded to 6.7 and cut to 6
    // boxes; 59.99 kg gives 4.0 and so 4, as the rounding absorbs a small shortfall. A net weight
    // of 0 counts as 1 there, which avoids a division by zero.
    static const QStringList lines = {
        QStringLiteral(" SELECT TMP.*,"),
        QStringLiteral("        CASE"),
        QStringLiteral("          WHEN TMP.SITUACAO = 'P' THEN"),
        QStringLiteral("           'Pendente'"),
        QStringLiteral("          WHEN TMP.SITUACAO = 'L' THEN"),
        QStringLiteral("           'Liberado Expedição'"),
        QStringLiteral("          WHEN TMP.SITUACAO = 'E' THEN"),
        QStringLiteral("           'Expedido'"),
        QStringLiteral("          WHEN TMP.SITUACAO = 'T' THEN"),
        QStringLiteral("           'Em Trânsito'"),
        QStringLiteral("          WHEN TMP.SITUACAO = 'F' THEN"),
        QStringLiteral("           'Fechado'"),
        QStringLiteral("          WHEN TMP.SITUACAO = 'C' THEN"),
        QStringLiteral("           'Cancelado'"),
        QStringLiteral("          WHEN TMP.SITUACAO = 'R' THEN"),
        QStringLiteral("           'Recepcionado'"),
        QStringLiteral("        END DESCRICAO_SITUACAO"),
        QStringLiteral("   FROM (SELECT OT.ID_ORDEM_TRANSFERENCIA,"),
        QStringLiteral("                OT.CODIGO_EMPRESA,"),
        QStringLiteral("                OT.CODIGO_EMPRESA_DESTINO,"),
        QStringLiteral("                OT.DATA_EMBARQUE,"),
        QStringLiteral("                OT.DATA_LIBERACAO_EXPEDICAO,"),
        QStringLiteral("                OT.USUARIO_LIBERACAO_EXPEDICAO,"),
        QStringLiteral("                OT.OBSERVACAO_EXPEDICAO,"),
        QStringLiteral("                OT.DATA_CANCELAMENTO,"),
        QStringLiteral("                OT.MOTIVO_CANCELAMENTO,"),
        QStringLiteral("                OT.USUARIO_CANCELAMENTO,"),
        QStringLiteral("                TOT.QTDE_CAIXAS,"),
        QStringLiteral("                TOT.PESO,"),
        QStringLiteral("                NVL(TOT.VALOR_TOTAL, 0) VALOR_TOTAL,"),
        QStringLiteral("                OT.SITUACAO,"),
        QStringLiteral("                OT.TRANSF_NUMERO_NOTA_SAIDA,"),
        QStringLiteral("                OT.TRANSF_ROMANEIO,"),
        QStringLiteral("                OT.TRANSF_DATA_EMISSAO_NS,"),
        QStringLiteral("                OT.TRANSF_SEQ_TRANSPORTADORA,"),
        QStringLiteral("                OT.TRANSF_PLACA_VEICULO,"),
        QStringLiteral("                OT.TRANSF_SEQUENCIAL_PEDIDO,"),
        QStringLiteral("                NS.SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("                NS.NOTA_SAIDA,"),
        QStringLiteral("                OT.TRANSF_SEQ_TRANSPORTADORA || ' - ' ||"),
        QStringLiteral("                (SELECT T.RAZAO_SOCIAL"),
        QStringLiteral("                   FROM KORVA_VEN.TRANSPORTADORA T"),
        QStringLiteral("                  WHERE T.SEQUENCIAL_TRANSPORTADORA ="),
        QStringLiteral("                        OT.TRANSF_SEQ_TRANSPORTADORA) RAZAO_TRANSPORTADORA,"),
        QStringLiteral("                DECODE(OT.SEQUENCIAL_NOTA_ENTRADA,"),
        QStringLiteral("                       NULL,"),
        QStringLiteral("                       'AGUARDANDO RECEPÇÃO',"),
        QStringLiteral("                       'ID: ' || OT.SEQUENCIAL_NOTA_ENTRADA || ' ENTRADA: ' ||"),
        QStringLiteral("                       TO_CHAR(OT.DATA_ENTRADA_NOTA, 'DD/MM/YYYY') || ' SITUAÇÃO: ' ||"),
        QStringLiteral("                       DECODE(OT.SITUACAO_NOTA_ENTRADA,"),
        QStringLiteral("                              'A',"),
        QStringLiteral("                              'ABERTA',"),
        QStringLiteral("                              'C',"),
        QStringLiteral("                              'CANCELADA',"),
        QStringLiteral("                              'R',"),
        QStringLiteral("                              'DENEGADA',"),
        QStringLiteral("                              'D',"),
        QStringLiteral("                              'DIVERGÊNCIAS',"),
        QStringLiteral("                              'V',"),
        QStringLiteral("                              'ADVERTÊNCIAS',"),
        QStringLiteral("                              'FECHADA')) SITUACAO_ENTRADA,"),
        QStringLiteral("                DECODE(OT.ID_RECEPCAO_PRODUTO,"),
        QStringLiteral("                       NULL,"),
        QStringLiteral("                       'AGUARDANDO RECEPÇÃO',"),
        QStringLiteral("                       'ID: ' || OT.ID_RECEPCAO_PRODUTO || ' DATA: ' ||"),
        QStringLiteral("                       TO_CHAR(OT.DATA_RECEPCAO_PRODUTO, 'DD/MM/YYYY') || ' SITUAÇÃO: ' ||"),
        QStringLiteral("                       DECODE(OT.SITUACAO_RECEPCAO,"),
        QStringLiteral("                              'A',"),
        QStringLiteral("                              'ABERTA',"),
        QStringLiteral("                              'ENCERRADA')) SITUACAO_RECEPCAO,"),
        QStringLiteral("                OT.PREVISAO_CHEGADA,"),
        QStringLiteral("                OT.DATA_ABATE,"),
        QStringLiteral("                OT.OPERACAO"),
        // The orders are filtered and put in their order before their items
        // are summed: the first rows come without summing the others.
        QStringLiteral("           FROM (SELECT * FROM KORVA_PCP.ORDEM_TRANSFERENCIA ORDER BY ID_ORDEM_TRANSFERENCIA) OT,"),
        QStringLiteral("                KORVA_MAT.NOTA_SAIDA NS,"),
        // Each order's items summed once: boxes, weight and value.
        QStringLiteral("                LATERAL (SELECT SUM(DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0),"),
        QStringLiteral("                                   0,"),
        QStringLiteral("                                   CASE"),
        QStringLiteral("                                     WHEN (IT.TIPO_UNIDADE = 'U') THEN"),
        QStringLiteral("                                      IT.QUANTIDADE"),
        QStringLiteral("                                     WHEN (IT.TIPO_UNIDADE = 'P') THEN"),
        QStringLiteral("                                      TRUNC(ROUND((IT.QUANTIDADE /"),
        QStringLiteral("                                                  DECODE(PR.PESO_LIQUIDO,"),
        QStringLiteral("                                                          0,"),
        QStringLiteral("                                                          1,"),
        QStringLiteral("                                                          PR.PESO_LIQUIDO)),"),
        QStringLiteral("                                                  1))"),
        QStringLiteral("                                   END,"),
        QStringLiteral("                                   IT.QUANTIDADE_EXPEDIDO)) QTDE_CAIXAS,"),
        QStringLiteral("                         SUM(DECODE(NVL(IT.PESO_EXPEDIDO, 0),"),
        QStringLiteral("                                   0,"),
        QStringLiteral("                                   CASE"),
        QStringLiteral("                                     WHEN (IT.TIPO_UNIDADE = 'U') THEN"),
        QStringLiteral("                                      ROUND((IT.QUANTIDADE *"),
        QStringLiteral("                                            DECODE(PR.PESO_LIQUIDO,"),
        QStringLiteral("                                                    0,"),
        QStringLiteral("                                                    1,"),
        QStringLiteral("                                                    PR.PESO_LIQUIDO)),"),
        QStringLiteral("                                            3)"),
        QStringLiteral("                                     WHEN (IT.TIPO_UNIDADE = 'P') THEN"),
        QStringLiteral("                                      ROUND((IT.QUANTIDADE), 3)"),
        QStringLiteral("                                   END,"),
        QStringLiteral("                                   IT.PESO_EXPEDIDO)) PESO,"),
        // The order's value is the sum of its items' values as the editor
        // shows them (an item weighed in KG is priced by its weight).
        QStringLiteral("                         SUM(ROUND("),
        QStringLiteral("                          CASE WHEN NVL(IT.QUANTIDADE_EXPEDIDO, 0) > 0 THEN"),
        QStringLiteral("                            CASE WHEN IT.TIPO_UNIDADE = 'U' THEN"),
        QStringLiteral("                              DECODE(NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA), 'KG',"),
        QStringLiteral("                                     DECODE(NVL(IT.PESO_EXPEDIDO, 0), 0, IT.QUANTIDADE * PR.PESO_LIQUIDO, IT.PESO_EXPEDIDO) * IT.VALOR_UNITARIO,"),
        QStringLiteral("                                     IT.QUANTIDADE_EXPEDIDO * IT.VALOR_UNITARIO)"),
        QStringLiteral("                            ELSE DECODE(NVL(IT.PESO_EXPEDIDO, 0), 0, IT.QUANTIDADE, IT.PESO_EXPEDIDO) * IT.VALOR_UNITARIO END"),
        QStringLiteral("                          ELSE CASE WHEN IT.TIPO_UNIDADE = 'U' THEN"),
        QStringLiteral("                              DECODE(NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA), 'KG',"),
        QStringLiteral("                                     IT.QUANTIDADE * PR.PESO_LIQUIDO * IT.VALOR_UNITARIO,"),
        QStringLiteral("                                     IT.QUANTIDADE * IT.VALOR_UNITARIO)"),
        QStringLiteral("                            ELSE NVL(IT.QUANTIDADE, 0) * IT.VALOR_UNITARIO END"),
        QStringLiteral("                          END, 2)) VALOR_TOTAL"),
        QStringLiteral("                   FROM KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM IT,"),
        QStringLiteral("                        KORVA_VEN.PRODUTO                  PR"),
        QStringLiteral("                  WHERE IT.ID_ORDEM_TRANSFERENCIA = OT.ID_ORDEM_TRANSFERENCIA"),
        QStringLiteral("                    AND IT.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO) TOT"),
        QStringLiteral("          WHERE OT.TRANSF_SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO(+)) TMP"),
        QStringLiteral("  WHERE ((:PERIODO = 0) OR"),
        QStringLiteral("        (:PERIODO = 1 AND TMP.DATA_EMBARQUE BETWEEN :DATA_INICIAL AND"),
        QStringLiteral("        :DATA_FINAL))"),
        QStringLiteral("    AND ((:PENDENTE = 1 AND TMP.SITUACAO = 'P') OR"),
        QStringLiteral("        (:LIBERADO_EXPEDICAO = 1 AND TMP.SITUACAO = 'L') OR"),
        QStringLiteral("        (:EXPEDIDO = 1 AND TMP.SITUACAO = 'E') OR"),
        QStringLiteral("        (:EM_TRANSITO = 1 AND TMP.SITUACAO = 'T') OR"),
        QStringLiteral("        (:FECHADO = 1 AND TMP.SITUACAO = 'F') OR"),
        QStringLiteral("        (:CANCELADO = 1 AND TMP.SITUACAO = 'C') OR"),
        QStringLiteral("        (:RECEPCIONADO = 1 AND TMP.SITUACAO = 'R'))"),
        QStringLiteral("    AND ((TMP.CODIGO_EMPRESA ="),
        QStringLiteral("        DECODE(:CODIGO_EMPRESA, 0, TMP.CODIGO_EMPRESA, :CODIGO_EMPRESA))"),
        QStringLiteral("     OR (TMP.CODIGO_EMPRESA_DESTINO ="),
        QStringLiteral("        DECODE(:CODIGO_EMPRESA, 0, TMP.CODIGO_EMPRESA, :CODIGO_EMPRESA)))"),
        QStringLiteral("order by id_ordem_transferencia"),
    };
    // PERIODO 0 ignores the dates; 1 keeps shipping dates from DATA_INICIAL to DATA_FINAL, both
    // included, and drops orders without one. Each situation has its own flag, so with all flags 0
    // nothing is found. CODIGO_EMPRESA 5 finds the orders that leave company 5 or go to it; 0
    // makes the first comparison test the column against itself and so lets every origin through.
    // The (+) in the join keeps orders that have no NOTA_SAIDA row.
    return lines;
}

// Stores a new order header.
const QStringList &Statements::insereOrdem()
{
    // The key is bound like the other values; proximaOrdem in all() is the statement that gives a
    // new one. The release and cancellation columns that ordens reads are not named, so they are
    // left to the database.
    static const QStringList lines = {
        QStringLiteral("insert into KORVA_PCP.ORDEM_TRANSFERENCIA"),
        QStringLiteral("  (ID_ORDEM_TRANSFERENCIA, CODIGO_EMPRESA, CODIGO_EMPRESA_DESTINO, DATA_EMBARQUE, OBSERVACAO_EXPEDICAO, SITUACAO,"),
        QStringLiteral("   TRANSF_NUMERO_NOTA_SAIDA, PREVISAO_CHEGADA, DATA_ABATE, OPERACAO)"),
        QStringLiteral("values"),
        QStringLiteral("  (:ID_ORDEM_TRANSFERENCIA, :CODIGO_EMPRESA, :CODIGO_EMPRESA_DESTINO, :DATA_EMBARQUE, :OBSERVACAO_EXPEDICAO, :SITUACAO,"),
        QStringLiteral("   :TRANSF_NUMERO_NOTA_SAIDA, :PREVISAO_CHEGADA, :DATA_ABATE, :OPERACAO)"),
    };
    return lines;
}

// Stores the header of an order.
const QStringList &Statements::alteraOrdem()
{
    // Sets the columns that ordemGravada reads, except TRANSF_SEQUENCIAL_PEDIDO.
    // TRANSF_NUMERO_NOTA_SAIDA is written by insereOrdem only, so an edit leaves it as stored. If
    // no row has the key, nothing is updated and the database raises no error.
    static const QStringList lines = {
        QStringLiteral("update KORVA_PCP.ORDEM_TRANSFERENCIA"),
        QStringLiteral("set"),
        QStringLiteral("  CODIGO_EMPRESA = :CODIGO_EMPRESA,"),
        QStringLiteral("  CODIGO_EMPRESA_DESTINO = :CODIGO_EMPRESA_DESTINO,"),
        QStringLiteral("  DATA_EMBARQUE = :DATA_EMBARQUE,"),
        QStringLiteral("  OBSERVACAO_EXPEDICAO = :OBSERVACAO_EXPEDICAO,"),
        QStringLiteral("  SITUACAO = :SITUACAO,"),
        QStringLiteral("  PREVISAO_CHEGADA = :PREVISAO_CHEGADA,"),
        QStringLiteral("  DATA_ABATE = :DATA_ABATE,"),
        QStringLiteral("  OPERACAO = :OPERACAO"),
        QStringLiteral("where"),
        QStringLiteral("  ID_ORDEM_TRANSFERENCIA = :OLD_ID_ORDEM_TRANSFERENCIA"),
    };
    return lines;
}

// Deletes an order header.
const QStringList &Statements::excluiOrdem()
{
    // Names the header row alone; excluiItem is the statement for the items.
    static const QStringList lines = {
        QStringLiteral("delete from KORVA_PCP.ORDEM_TRANSFERENCIA"),
        QStringLiteral("where"),
        QStringLiteral("  ID_ORDEM_TRANSFERENCIA = :OLD_ID_ORDEM_TRANSFERENCIA"),
    };
    return lines;
}

// The editor's origin companies.
const QStringList &Statements::empresasOrigem()
{
    // Same permission test, text and sort order as empresasFiltro, with CGC as an extra column. A
    // change to the text format has to be made there, here and in empresasDestino, or the same
    // company reads differently from one list to the next.
    static const QStringList lines = {
        QStringLiteral("SELECT /*PRG# 0000*/ * FROM ("),
        QStringLiteral("SELECT CODIGO_EMPRESA, "),
        QStringLiteral("'(' ||  DECODE(SIGN(CODIGO_EMPRESA - 100), -1, TO_CHAR(CODIGO_EMPRESA, '09'), TO_CHAR(CODIGO_EMPRESA, 'FM9999999990')) || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL,"),
        QStringLiteral("CGC"),
        QStringLiteral("FROM KORVA_FIS.EMPRESA"),
        QStringLiteral("WHERE KORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1"),
        QStringLiteral(") ORDER BY RAZAO_SOCIAL"),
    };
    return lines;
}

// The editor's destination companies: every company but the origin.
const QStringList &Statements::empresasDestino()
{
    // The origin is bound as CODIGO_EMPRESA and left out in the outer select. While that parameter
    // is null the <> is not true for any row and no company comes back, so the origin has to be
    // known before the query is opened, and the query reopened when it changes.
    static const QStringList lines = {
        QStringLiteral("SELECT /*PRG# 0000*/ * FROM ("),
        QStringLiteral("SELECT CODIGO_EMPRESA, "),
        QStringLiteral("'(' ||  DECODE(SIGN(CODIGO_EMPRESA - 100), -1, TO_CHAR(CODIGO_EMPRESA, '09'), TO_CHAR(CODIGO_EMPRESA, 'FM9999999990')) || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL,"),
        QStringLiteral("CGC"),
        QStringLiteral("FROM KORVA_FIS.EMPRESA"),
        QStringLiteral("WHERE KORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1"),
        QStringLiteral(") WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA ORDER BY RAZAO_SOCIAL"),
    };
    return lines;
}

// The same choice as empresasDestino, for the lookup dialog. The conditions of the two have to
// stay in step, or the dialog would offer a company that the destination list does not contain.
QString Statements::pesquisaDestino()
{
    // The company name comes without the code in front, so the sort here is by name, unlike in
    // empresasDestino.
    return QStringLiteral("SELECT /*PRG# 0000*/ RAZAO_SOCIAL \"Razão Social\", CODIGO_EMPRESA \"Código\" FROM KORVA_FIS.EMPRESA WHERE KORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1 AND CODIGO_EMPRESA <> :CODIGO_EMPRESA ORDER BY RAZAO_SOCIAL");
}

// Days in transit from the origin to the destination.
const QStringList &Statements::diasTransito()
{
    // The key is spelled id_parametro_transferencia in the origin's table and
    // id_parametros_transferencia in the destination's, and the join needs both spellings. An
    // origin without parameters, or a destination not among them, gives no row rather than zero
    // days. The parameters are in lower case here, while parametrosEmpresaDestino writes the same
    // two in upper case.
    static const QStringList lines = {
        QStringLiteral("SELECT d.dias_transito"),
        QStringLiteral("FROM korva_pcp.parametros_transferencia p,"),
        QStringLiteral("korva_pcp.parametros_transf_destino d"),
        QStringLiteral("WHERE p.id_parametro_transferencia = d.id_parametros_transferencia"),
        QStringLiteral("AND p.codigo_empresa = :codigo_empresa"),
        QStringLiteral("AND d.codigo_empresa_destino = :codigo_empresa_destino"),
    };
    return lines;
}

// The origin's transfer parameters (checked when the origin is left).
const QStringList &Statements::parametrosEmpresa()
{
    // An empty result means the origin has no transfer parameters at all; whether it serves a
    // given destination is asked by parametrosEmpresaDestino.
    static const QStringList lines = {
        QStringLiteral("SELECT *"),
        QStringLiteral("FROM KORVA_PCP.PARAMETROS_TRANSFERENCIA P "),
        QStringLiteral("WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    return lines;
}

// The destination row of the origin's transfer parameters (the destination check).
const QStringList &Statements::parametrosEmpresaDestino()
{
    // The join is that of diasTransito, so both find a row for the same pairs of companies. An
    // empty result covers two cases that the statement does not tell apart: the origin has no
    // parameters, or it has some but not for this destination.
    static const QStringList lines = {
        QStringLiteral("SELECT *"),
        QStringLiteral("FROM KORVA_PCP.PARAMETROS_TRANSF_DESTINO D "),
        QStringLiteral(",KORVA_PCP.PARAMETROS_TRANSFERENCIA P "),
        QStringLiteral("WHERE D.ID_PARAMETROS_TRANSFERENCIA = P.ID_PARAMETRO_TRANSFERENCIA "),
        QStringLiteral("AND D.CODIGO_EMPRESA_DESTINO = :CODIGO_EMPRESA_DESTINO "),
        QStringLiteral("AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    return lines;
}

// The items of an order, with their values.
const QStringList &Statements::itens()
{
    // VALOR_TOTAL depends on the product's unit. Ten units of a 2.5 kg product at 8.00 give 10 *
    // 2.5 * 8 = 200.00 if that unit is KG, and 80.00 otherwise. Once 9 units weighing 23 kg are
    // shipped, these become 23 * 8 = 184.00 and 9 * 8 = 72.00. A type P item is valued by its
    // weight directly, ordered or shipped. ordens rounds each item to two decimals in the same way
    // before it sums, so the list's total agrees with the items here; the two expressions have to
    // be changed together.
    static const QStringList lines = {
        QStringLiteral("SELECT OTI.ID_ORDEM_TRANSFERENCIA_ITEM,"),
        QStringLiteral("OTI.ID_ORDEM_TRANSFERENCIA,"),
        QStringLiteral("OTI.SEQUENCIAL_PRODUTO,"),
        QStringLiteral("OTI.SEQUENCIAL_ITEM_PEDIDO,"),
        QStringLiteral("OTI.TIPO_UNIDADE,"),
        QStringLiteral("OTI.QUANTIDADE,"),
        QStringLiteral("OTI.VALOR_UNITARIO,"),
        QStringLiteral("OTI.QUANTIDADE_EXPEDIDO,"),
        QStringLiteral("OTI.PESO_EXPEDIDO,"),
        QStringLiteral("OTI.PESO_RECEBIDO,"),
        QStringLiteral("OTI.QUANTIDADE_RECEBIDA,"),
        QStringLiteral("OTI.PERMITE_CARREGAR_PRODUCAO_DIA,"),
        QStringLiteral("PR.CODIGO_PRODUTO,"),
        QStringLiteral("PR.PESO_LIQUIDO,"),
        QStringLiteral("PR.DESCRICAO DESCRICAO_PRODUTO,"),
        QStringLiteral("DECODE(OTI.TIPO_UNIDADE, 'U','UN','P','KG') TIPO_UNIDADE_MEDIDA,"),
        QStringLiteral("NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("DECODE(OTI.TIPO_UNIDADE, 'P', 'QUILOS', 'UNIDADE') DESCRICAO_UNIDADE,"),
        QStringLiteral("ROUND("),
        QStringLiteral("CASE WHEN NVL(OTI.QUANTIDADE_EXPEDIDO, 0) > 0 THEN"),
        QStringLiteral("CASE WHEN OTI.TIPO_UNIDADE = 'U' THEN"),
        QStringLiteral("DECODE(NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA),'KG',(DECODE(NVL(OTI.PESO_EXPEDIDO,0),0,(OTI.QUANTIDADE * PR.PESO_LIQUIDO), OTI.PESO_EXPEDIDO) * OTI.VALOR_UNITARIO)"),
        QStringLiteral(",(DECODE(NVL(OTI.QUANTIDADE_EXPEDIDO,0),0,OTI.QUANTIDADE, NVL(OTI.QUANTIDADE_EXPEDIDO,0)) * OTI.VALOR_UNITARIO))"),
        QStringLiteral("ELSE (DECODE(NVL(OTI.PESO_EXPEDIDO,0),0,OTI.QUANTIDADE, NVL(OTI.PESO_EXPEDIDO,0)) * OTI.VALOR_UNITARIO) END"),
        QStringLiteral("ELSE CASE WHEN OTI.TIPO_UNIDADE = 'U' THEN"),
        QStringLiteral("DECODE(NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA),'KG',(OTI.QUANTIDADE * PR.PESO_LIQUIDO * OTI.VALOR_UNITARIO)"),
        QStringLiteral(",(OTI.QUANTIDADE * OTI.VALOR_UNITARIO))"),
        QStringLiteral("ELSE (NVL(OTI.QUANTIDADE,0) * OTI.VALOR_UNITARIO) END"),
        QStringLiteral("END, 2) VALOR_TOTAL"),
        QStringLiteral("FROM KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM OTI,"),
        QStringLiteral("KORVA_VEN.PRODUTO PR"),
        QStringLiteral("WHERE OTI.ID_ORDEM_TRANSFERENCIA = :ID_ORDEM_TRANSFERENCIA"),
        QStringLiteral("AND OTI.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO"),
        QStringLiteral("ORDER BY ID_ORDEM_TRANSFERENCIA_ITEM"),
    };
    // Code, description and net weight come from PRODUTO and are not stored with the item, so they
    // follow later changes to the product. The join leaves out an item whose product has no row.
    return lines;
}

// Stores a new item.
const QStringList &Statements::insereItem()
{
    // The product is stored by SEQUENCIAL_PRODUTO alone, which is why ItemValidation fills that
    // field from the product code before the post. The shipped and received figures are not named;
    // while the shipped ones are null or 0, itens values the item by its ordered quantity.
    static const QStringList lines = {
        QStringLiteral("insert into KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM"),
        QStringLiteral("(ID_ORDEM_TRANSFERENCIA_ITEM, ID_ORDEM_TRANSFERENCIA,SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR_UNITARIO, PERMITE_CARREGAR_PRODUCAO_DIA)"),
        QStringLiteral("values"),
        QStringLiteral("(:ID_ORDEM_TRANSFERENCIA_ITEM, :ID_ORDEM_TRANSFERENCIA,:SEQUENCIAL_PRODUTO, :TIPO_UNIDADE, :QUANTIDADE, :VALOR_UNITARIO, :PERMITE_CARREGAR_PRODUCAO_DIA)"),
    };
    return lines;
}

// Stores an item.
const QStringList &Statements::alteraItem()
{
    // ID_ORDEM_TRANSFERENCIA is not in the set list, so an edit does not move an item to another
    // order. The shipped and received columns are left out too, so saving an item does not
    // overwrite what was recorded there. The last two lines form one condition and must stay
    // together.
    static const QStringList lines = {
        QStringLiteral("update KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM"),
        QStringLiteral("set"),
        QStringLiteral("SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,"),
        QStringLiteral("TIPO_UNIDADE = :TIPO_UNIDADE,"),
        QStringLiteral("QUANTIDADE = :QUANTIDADE,"),
        QStringLiteral("VALOR_UNITARIO = :VALOR_UNITARIO,"),
        QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA = :PERMITE_CARREGAR_PRODUCAO_DIA"),
        QStringLiteral("where"),
        QStringLiteral("ID_ORDEM_TRANSFERENCIA_ITEM = "),
        QStringLiteral(":OLD_ID_ORDEM_TRANSFERENCIA_ITEM"),
    };
    return lines;
}

// Deletes an item.
const QStringList &Statements::excluiItem()
{
    // No total has to be corrected on the header afterwards: ordens sums the items anew at each
    // search.
    static const QStringList lines = {
        QStringLiteral("delete from KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM"),
        QStringLiteral("where"),
        QStringLiteral("ID_ORDEM_TRANSFERENCIA_ITEM = :OLD_ID_ORDEM_TRANSFERENCIA_ITEM"),
    };
    return lines;
}

// The columns of a stored header that the module writes or that the server
// changes when it releases, undoes or cancels an order.
const QStringList &Statements::ordemGravada()
{
    // FOR UPDATE locks the row until the transaction ends, so the values read here cannot be
    // changed by another session in the meantime; one that wants the same lock has to wait. No row
    // means that the order no longer exists, and then nothing is locked. A column added to
    // alteraOrdem belongs here as well.
    static const QStringList lines = {
        QStringLiteral("SELECT CODIGO_EMPRESA, CODIGO_EMPRESA_DESTINO, DATA_EMBARQUE, OBSERVACAO_EXPEDICAO,"),
        QStringLiteral("       SITUACAO, PREVISAO_CHEGADA, DATA_ABATE, OPERACAO, TRANSF_SEQUENCIAL_PEDIDO"),
        QStringLiteral("  FROM KORVA_PCP.ORDEM_TRANSFERENCIA"),
        QStringLiteral(" WHERE ID_ORDEM_TRANSFERENCIA = :ID_ORDEM_TRANSFERENCIA"),
        QStringLiteral("   FOR UPDATE"),
    };
    return lines;
}

// Whether an order waits for the approval of an item's price.
const QStringList &Statements::aprovacaoOrdem()
{
    // Reads the flag kept on the order itself, without the lock ordemGravada takes. The field of
    // the same name in ItemValidation comes from the order category instead. insereOrdem and
    // alteraOrdem do not write this flag.
    static const QStringList lines = {
        QStringLiteral("SELECT NECESSITA_APROVACAO"),
        QStringLiteral("  FROM KORVA_PCP.ORDEM_TRANSFERENCIA"),
        QStringLiteral(" WHERE ID_ORDEM_TRANSFERENCIA = :ID_ORDEM_TRANSFERENCIA"),
    };
    return lines;
}

// The order's changes as the history window shows them, newest first.
const QStringList &Statements::historico()
{
    // A null item parameter makes the condition compare each row's item with itself, so it filters
    // nothing; 15 keeps just the rows of item 15. Rows without an item count as item 0, because
    // null = null is not true in SQL and they would otherwise vanish even without a filter.
    // Sorting by ID_HISTORICO rather than DATA_HORA keeps a fixed order among changes of the same
    // moment.
    static const QStringList lines = {
        QStringLiteral("SELECT H.ID_HISTORICO, H.DATA_HORA, H.OPERACAO, H.EVENTO, H.ID_ORDEM_TRANSFERENCIA_ITEM,"),
        QStringLiteral("       H.CODIGO_PRODUTO, H.DESCRICAO_PRODUTO, H.QUANTIDADE, H.TIPO_UNIDADE, H.COLUNA,"),
        QStringLiteral("       H.NOME_COLUNA, H.VALOR_ANTERIOR_EXIBICAO, H.VALOR_NOVO_EXIBICAO,"),
        QStringLiteral("       H.USUARIO, H.USUARIO_APLICACAO, H.TERMINAL"),
        QStringLiteral("  FROM TABLE(KORVA_PCP.PKG_ORDEM_TRANSFERENCIA.HISTORICO(:ID_ORDEM_TRANSFERENCIA)) H"),
        QStringLiteral(" WHERE NVL(:ID_ORDEM_TRANSFERENCIA_ITEM, NVL(H.ID_ORDEM_TRANSFERENCIA_ITEM, 0)) = NVL(H.ID_ORDEM_TRANSFERENCIA_ITEM, 0)"),
        QStringLiteral("   AND NVL(:USUARIO_APLICACAO, H.USUARIO_APLICACAO) = H.USUARIO_APLICACAO"),
        QStringLiteral(" ORDER BY H.ID_HISTORICO DESC"),
    };
    return lines;
}

// The items and users that occur in an order's history. It takes the order alone and not the
// filters of historico, so the choices do not shrink once one of them is set.
const QStringList &Statements::historicoFiltros()
{
    // DISTINCT works on the four columns together: an item changed by two users comes back twice.
    // A list of items or of users alone has to drop the repeats itself, and no row order may be
    // relied on.
    static const QStringList lines = {
        QStringLiteral("SELECT DISTINCT H.ID_ORDEM_TRANSFERENCIA_ITEM, H.CODIGO_PRODUTO, H.DESCRICAO_PRODUTO, H.USUARIO_APLICACAO"),
        QStringLiteral("  FROM TABLE(KORVA_PCP.PKG_ORDEM_TRANSFERENCIA.HISTORICO(:ID_ORDEM_TRANSFERENCIA)) H"),
    };
    return lines;
}

// The table is filled by hand, so a statement added to this class is found by name only once it
// has its entry here. The entries hold functions, not texts: filling the table builds no SQL, and
// the lines come when an entry is called.
const std::vector<data::NamedStatement> &Statements::all()
{
    // The lambdas serve the entries without a function of this class that returns lines:
    // pesquisaDestino gives a bare text that the lookup still has to wrap, and the two key
    // statements are made from a sequence name, which is all they differ in.
    static const std::vector<data::NamedStatement> statements = {
        {"empresasFiltro", &Statements::empresasFiltro},
        {"ordens", &Statements::ordens},
        {"insereOrdem", &Statements::insereOrdem},
        {"alteraOrdem", &Statements::alteraOrdem},
        {"excluiOrdem", &Statements::excluiOrdem},
        {"ordemGravada", &Statements::ordemGravada},
        {"empresasOrigem", &Statements::empresasOrigem},
        {"empresasDestino", &Statements::empresasDestino},
        // As the lookup dialog sends it.
        {"pesquisaDestino", [] { return lookup::Statements::pesquisa(pesquisaDestino()); }},
        {"diasTransito", &Statements::diasTransito},
        {"parametrosEmpresa", &Statements::parametrosEmpresa},
        {"parametrosEmpresaDestino", &Statements::parametrosEmpresaDestino},
        {"itens", &Statements::itens},
        {"insereItem", &Statements::insereItem},
        {"alteraItem", &Statements::alteraItem},
        {"excluiItem", &Statements::excluiItem},
        {"aprovacaoOrdem", &Statements::aprovacaoOrdem},
        {"historico", &Statements::historico},
        {"historicoFiltros", &Statements::historicoFiltros},
        // The keys of a new order and of a new item.
        {"proximaOrdem", [] { return frame::Statements::proximoSequencial(core::ServerNames::sequenciaOrdem()); }},
        {"proximoItem", [] { return frame::Statements::proximoSequencial(core::ServerNames::sequenciaItem()); }},
    };
    return statements;
}

} // namespace transfer
