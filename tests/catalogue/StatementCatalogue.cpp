#include "StatementCatalogue.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <initializer_list>
#include <utility>

namespace catalogue {

namespace {

using Values = std::initializer_list<std::pair<const char *, QVariant>>;

constexpr bool Writes = true;

// The lines of a statement, joined as the module joins a query's lines.
QString lines(std::initializer_list<const char *> parts)
{
    QStringList l;
    for (const char *p : parts)
        l << QString::fromUtf8(p);
    return l.join(QLatin1Char('\n'));
}

// Pieces that the module joins without any separator.
QString pieces(std::initializer_list<const char *> parts)
{
    QString s;
    for (const char *p : parts)
        s += QString::fromUtf8(p);
    return s;
}

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A day counted from today, at midnight (the demo data lie around today).
QDateTime day(int offset)
{
    return QDateTime(QDate::currentDate().addDays(offset), QTime(0, 0));
}

std::vector<CatalogueEntry> build()
{
    std::vector<CatalogueEntry> c;
    auto add = [&c](const char *id, const QString &sql, Values values, bool writes = false) {
        CatalogueEntry e;
        e.id = QString::fromLatin1(id);
        e.sql = sql;
        for (const auto &[name, value] : values)
            e.params.insert(QString::fromLatin1(name), value);
        e.writes = writes;
        c.push_back(std::move(e));
    };

    // Session parameters left by the host: read, then deleted.
    add("session_read",
        lines({"select * from korva.korva_session where name like '*BDE*%' order by n_value"}),
        {});
    add("session_delete",
        lines({"delete korva.korva_session where name like '*BDE*%'"}),
        {}, Writes);

    // After-connect routine and the company of the session.
    add("connect_set_nls",
        lines({"BEGIN KORVA.SET_NLS_PARAMETERS; END;"}),
        {});
    add("connect_set_empresa",
        lines({"BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"}),
        {{"EMPRESA", 1.0}});

    // Global query functions.
    add("nome_empresa",
        lines({"select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"}),
        {{"EMPRESA", 1.0}});
    add("logotipo_empresa",
        lines({
            "SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA",
            " WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA"}),
        {});
    add("busca_valor_campo",
        lines({"SELECT DESCRICAO FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :1"}),
        {{"1", text("1003")}});
    add("busca_valor_campo_condicao",
        lines({
            "SELECT DESCRICAO FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :1",
            "AND (SEQUENCIAL_LINHA IS NOT NULL)"}),
        {{"1", text("1003")}});
    add("valor_configuracao_tabela_preco",
        lines({"SELECT UTILIZA_TABELA_PRECO FROM KORVA.CONFIG_KORVA"}),
        {});
    add("valor_configuracao_calculo",
        lines({"SELECT CALCULO_FATURAMENTO FROM KORVA.CONFIG_KORVA"}),
        {});
    add("empresa_atual",
        lines({"select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual"}),
        {});
    add("proximo_sequencial_ordem",
        lines({"SELECT KORVA_PCP.SQ_ORDEM_TRANSFERENCIA.NEXTVAL SEQUENCIAL FROM DUAL"}),
        {});
    add("proximo_sequencial_item",
        lines({"SELECT KORVA_PCP.SQ_ORDEM_TRANSFERENCIA_ITEM.NEXTVAL SEQUENCIAL FROM DUAL"}),
        {});
    add("data_servidor",
        lines({"SELECT SYSDATE \"Data\" FROM DUAL"}),
        {});

    // Permission flags of the list and editor bases.
    add("permissoes",
        lines({"SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT, NVL(korva.pkg_korva.get_NO_UPDATE,0) NO_UPDATE, NVL(korva.pkg_korva.get_NO_DELETE,0) NO_DELETE from DUAL"}),
        {});

    // Criteria dialog: where lines after the base lines, the test of a new text, title-click ordering.
    add("criterio_empresa",
        lines({
            "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF",
            "  FROM KORVA_FIS.EMPRESA",
            "/* Clausula WHERE */",
            "WHERE ",
            "  \"CODIGO_EMPRESA\" = 10",
            "OR  \"RAZAO_SOCIAL\" LIKE '%a''b%'",
            "/* Clausula ORDER BY */"}),
        {});
    add("criterio_ordem",
        lines({
            "SELECT ID_ORDEM_TRANSFERENCIA, CODIGO_EMPRESA, DATA_EMBARQUE, DATA_ABATE, OBSERVACAO_EXPEDICAO, SITUACAO",
            "  FROM KORVA_PCP.ORDEM_TRANSFERENCIA",
            "/* Clausula WHERE */",
            "WHERE ",
            "  \"CODIGO_EMPRESA\" = 1",
            "AND  \"OBSERVACAO_EXPEDICAO\" LIKE '%MANHÃ%'",
            "OR  \"OBSERVACAO_EXPEDICAO\" LIKE 'CARREGAR%'",
            "AND  \"DATA_EMBARQUE\" BETWEEN TO_DATE('01/01/2020', 'DD-MM-YYYY') AND TO_DATE('31/12/2039', 'DD-MM-YYYY')",
            "AND  \"SITUACAO\" IN ('P','L')",
            "AND  \"ID_ORDEM_TRANSFERENCIA\" >= -1.5",
            "AND  \"DATA_ABATE\" IS NULL ",
            "/* Clausula ORDER BY */",
            "ORDER BY \"ID_ORDEM_TRANSFERENCIA\" DESC"}),
        {});
    add("criterio_testa",
        lines({
            "SELECT ID_ORDEM_TRANSFERENCIA, CODIGO_EMPRESA, DATA_EMBARQUE, DATA_ABATE, OBSERVACAO_EXPEDICAO, SITUACAO",
            "  FROM KORVA_PCP.ORDEM_TRANSFERENCIA",
            "/* Clausula WHERE */",
            "WHERE ",
            "  \"CODIGO_EMPRESA\" = 1",
            "AND  \"OBSERVACAO_EXPEDICAO\" LIKE '%MANHÃ%'",
            "OR  \"OBSERVACAO_EXPEDICAO\" LIKE 'CARREGAR%'",
            "AND  \"DATA_EMBARQUE\" BETWEEN TO_DATE('01/01/2020', 'DD-MM-YYYY') AND TO_DATE('31/12/2039', 'DD-MM-YYYY')",
            "AND  \"SITUACAO\" IN ('P','L')",
            "AND  \"ID_ORDEM_TRANSFERENCIA\" >= -1.5",
            "AND  \"DATA_ABATE\" IS NULL ",
            "AND 1 = 0"}),
        {});
    add("criterio_testa_sem_criterios",
        lines({
            "SELECT ID_ORDEM_TRANSFERENCIA, CODIGO_EMPRESA, DATA_EMBARQUE, DATA_ABATE, OBSERVACAO_EXPEDICAO, SITUACAO",
            "  FROM KORVA_PCP.ORDEM_TRANSFERENCIA",
            "WHERE 1 = 0"}),
        {});
    add("criterio_ordenacao_titulo",
        lines({
            "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF",
            "  FROM KORVA_FIS.EMPRESA",
            "/* Clausula WHERE */",
            "/* Clausula ORDER BY */",
            "ORDER BY \"RAZAO_SOCIAL\""}),
        {});

    // Product lookup: the item dialog's statement inside the lookup wrapper, then searches and orderings.
    add("pesquisa_produto",
        lines({
            "SELECT * FROM (",
            "SELECT /*PRG# 0000*/ P.DESCRICAO \"Descrição\", P.CODIGO_PRODUTO \"Código\" FROM KORVA_VEN.PRODUTO P, KORVA_VEN.LINHA_REPRESENTANTE L, KORVA_VEN.ITEM_PRECO I WHERE P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND I.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO ORDER BY P.DESCRICAO",
            ")",
            "/* Clausula WHERE */",
            "/* Clausula ORDER BY */"}),
        {{"CODIGO_REPRESENTANTE", 501.0}, {"SEQUENCIAL_TABELA_PRECO", 11.0}});
    add("pesquisa_produto_contendo",
        lines({
            "SELECT * FROM (",
            "SELECT /*PRG# 0000*/ P.DESCRICAO \"Descrição\", P.CODIGO_PRODUTO \"Código\" FROM KORVA_VEN.PRODUTO P, KORVA_VEN.LINHA_REPRESENTANTE L, KORVA_VEN.ITEM_PRECO I WHERE P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND I.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO ORDER BY P.DESCRICAO",
            ")",
            "/* Clausula WHERE */",
            "WHERE Upper(\"Descrição\") LIKE :VALOR",
            "/* Clausula ORDER BY */"}),
        {{"VALOR", text("%PICANHA%")}, {"CODIGO_REPRESENTANTE", 501.0}, {"SEQUENCIAL_TABELA_PRECO", 11.0}});
    add("pesquisa_produto_minusculas",
        lines({
            "SELECT * FROM (",
            "SELECT /*PRG# 0000*/ P.DESCRICAO \"Descrição\", P.CODIGO_PRODUTO \"Código\" FROM KORVA_VEN.PRODUTO P, KORVA_VEN.LINHA_REPRESENTANTE L, KORVA_VEN.ITEM_PRECO I WHERE P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND I.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO ORDER BY P.DESCRICAO",
            ")",
            "/* Clausula WHERE */",
            "WHERE Lower(\"Descrição\") LIKE :VALOR",
            "/* Clausula ORDER BY */",
            "ORDER BY \"Descrição\""}),
        {{"VALOR", text("acém%")}, {"CODIGO_REPRESENTANTE", 501.0}, {"SEQUENCIAL_TABELA_PRECO", 11.0}});
    add("pesquisa_produto_identico",
        lines({
            "SELECT * FROM (",
            "SELECT /*PRG# 0000*/ P.DESCRICAO \"Descrição\", P.CODIGO_PRODUTO \"Código\" FROM KORVA_VEN.PRODUTO P, KORVA_VEN.LINHA_REPRESENTANTE L, KORVA_VEN.ITEM_PRECO I WHERE P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND I.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO ORDER BY P.DESCRICAO",
            ")",
            "/* Clausula WHERE */",
            "WHERE \"Código\" >= :VALOR",
            "/* Clausula ORDER BY */",
            "ORDER BY \"Código\""}),
        {{"VALOR", text("1003")}, {"CODIGO_REPRESENTANTE", 501.0}, {"SEQUENCIAL_TABELA_PRECO", 11.0}});
    add("pesquisa_multipla",
        lines({
            "SELECT T.*  FROM (",
            "SELECT 0 SEL, P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\", 1 ATIVO FROM KORVA_VEN.PRODUTO P",
            ") T ",
            "/* Clausula WHERE */",
            "WHERE Upper(\"Descrição\") LIKE :VALOR",
            "/* Clausula ORDER BY */",
            "AND ATIVO = 1"}),
        {{"VALOR", text("%BOVIN%")}});

    // Error dialog and accounting inconsistencies.
    add("erro_mensagem",
        lines({"select korva.pkg_erro.mensagem_erro(:1) mensagem from dual"}),
        {{"1", text("ERROR:  A Ordem de Transferência 99 não existe.\nCONTEXT:  PL/pgSQL function korva_pcp.ordem_transferencia_bloqueia(numeric) line 7 at RAISE")}});
    add("inconsistencia_grava",
        pieces({
            "BEGIN",
            "  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;",
            "END;"}),
        {}, Writes);
    add("inconsistencia_lista",
        lines({
            "select i.*,",
            "       substr(i.descricao_erro, 1, 250) descricao",
            "  from korva_fis.inconsistencia_contabilizacao i",
            "order by i.data,",
            "         i.especie"}),
        {});
    add("inconsistencia_zera",
        pieces({
            "BEGIN",
            "  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;",
            "  DELETE KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;",
            "END;"}),
        {}, Writes);

    // Transfer-order list.
    add("lista_empresas",
        lines({
            "SELECT /*PRG# 0000*/ * FROM (",
            "SELECT CODIGO_EMPRESA,",
            "       '(' ||  TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL",
            "       FROM KORVA_FIS.EMPRESA",
            "         WHERE KORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1",
            ") ORDER BY RAZAO_SOCIAL"}),
        {});
    add("lista_ordens",
        lines({
            " SELECT TMP.*,",
            "        CASE",
            "          WHEN TMP.SITUACAO = 'P' THEN",
            "           'Pendente'",
            "          WHEN TMP.SITUACAO = 'L' THEN",
            "           'Liberado Expedição'",
            "          WHEN TMP.SITUACAO = 'E' THEN",
            "           'Expedido'",
            "          WHEN TMP.SITUACAO = 'T' THEN",
            "           'Em Trânsito'",
            "          WHEN TMP.SITUACAO = 'F' THEN",
            "           'Fechado'",
            "          WHEN TMP.SITUACAO = 'C' THEN",
            "           'Cancelado'",
            "          WHEN TMP.SITUACAO = 'R' THEN",
            "           'Recepcionado'",
            "        END DESCRICAO_SITUACAO",
            "   FROM (SELECT OT.ID_ORDEM_TRANSFERENCIA,",
            "                OT.CODIGO_EMPRESA,",
            "                OT.CODIGO_EMPRESA_DESTINO,",
            "                OT.DATA_EMBARQUE,",
            "                OT.DATA_LIBERACAO_EXPEDICAO,",
            "                OT.USUARIO_LIBERACAO_EXPEDICAO,",
            "                OT.OBSERVACAO_EXPEDICAO,",
            "                OT.DATA_CANCELAMENTO,",
            "                OT.MOTIVO_CANCELAMENTO,",
            "                OT.USUARIO_CANCELAMENTO,",
            "                (SELECT SUM(DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0),",
            "                               0,",
            "                               CASE",
            "                                 WHEN (I.TIPO_UNIDADE = 'U') THEN",
            "                                  I.QUANTIDADE",
            "                                 WHEN (I.TIPO_UNIDADE = 'P') THEN",
            "                                  TRUNC(ROUND((I.QUANTIDADE /",
            "                                              DECODE(PR.PESO_LIQUIDO,",
            "                                                      0,",
            "                                                      1,",
            "                                                      PR.PESO_LIQUIDO)),",
            "                                              1))",
            "                               END,",
            "                               I.QUANTIDADE_EXPEDIDO))",
            "                   FROM KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM I,",
            "                        KORVA_VEN.PRODUTO                  PR",
            "                  WHERE I.ID_ORDEM_TRANSFERENCIA = OT.ID_ORDEM_TRANSFERENCIA",
            "                    AND I.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO) QTDE_CAIXAS,",
            "                (SELECT SUM(DECODE(NVL(IT.PESO_EXPEDIDO, 0),",
            "                                   0,",
            "                                   CASE",
            "                                     WHEN (IT.TIPO_UNIDADE = 'U') THEN",
            "                                      ROUND((IT.QUANTIDADE *",
            "                                            DECODE(PR.PESO_LIQUIDO,",
            "                                                    0,",
            "                                                    1,",
            "                                                    PR.PESO_LIQUIDO)),",
            "                                            3)",
            "                                     WHEN (IT.TIPO_UNIDADE = 'P') THEN",
            "                                      ROUND((IT.QUANTIDADE), 3)",
            "                                   END,",
            "                                   IT.PESO_EXPEDIDO))",
            "                   FROM KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM IT,",
            "                        KORVA_VEN.PRODUTO                  PR",
            "                  WHERE IT.ID_ORDEM_TRANSFERENCIA = OT.ID_ORDEM_TRANSFERENCIA",
            "                    AND IT.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO) PESO,",
            "                NVL((SELECT SUM(DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0),",
            "                                      0,",
            "                                      CASE",
            "                                        WHEN (IT.TIPO_UNIDADE = 'U') THEN",
            "                                         IT.QUANTIDADE",
            "                                        WHEN (IT.TIPO_UNIDADE = 'P') THEN",
            "                                         ROUND(IT.QUANTIDADE, 3)",
            "                                      END,",
            "                                      CASE",
            "                                        WHEN (IT.TIPO_UNIDADE = 'U') THEN",
            "                                         IT.QUANTIDADE_EXPEDIDO",
            "                                        WHEN (IT.TIPO_UNIDADE = 'P') THEN",
            "                                         ROUND(IT.PESO_EXPEDIDO, 3)",
            "                                      END) * IT.VALOR_UNITARIO) VALOR_TOTAL",
            "                      FROM KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM IT,",
            "                           KORVA_VEN.PRODUTO                  PR",
            "                     WHERE IT.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO",
            "                       AND IT.ID_ORDEM_TRANSFERENCIA =",
            "                           OT.ID_ORDEM_TRANSFERENCIA",
            "                    ),",
            "                    0) VALOR_TOTAL,",
            "                OT.SITUACAO,",
            "                OT.TRANSF_NUMERO_NOTA_SAIDA,",
            "                OT.TRANSF_ROMANEIO,",
            "                OT.TRANSF_DATA_EMISSAO_NS,",
            "                OT.TRANSF_SEQ_TRANSPORTADORA,",
            "                OT.TRANSF_PLACA_VEICULO,",
            "                OT.TRANSF_SEQUENCIAL_PEDIDO,",
            "                NS.SEQUENCIAL_NOTA_SAIDA,",
            "                NS.NOTA_SAIDA,",
            "                OT.TRANSF_SEQ_TRANSPORTADORA || ' - ' ||",
            "                (SELECT T.RAZAO_SOCIAL",
            "                   FROM KORVA_VEN.TRANSPORTADORA T",
            "                  WHERE T.SEQUENCIAL_TRANSPORTADORA =",
            "                        OT.TRANSF_SEQ_TRANSPORTADORA) RAZAO_TRANSPORTADORA,",
            "                DECODE(OT.SEQUENCIAL_NOTA_ENTRADA,",
            "                       NULL,",
            "                       'AGUARDANDO RECEPÇÃO',",
            "                       'ID: ' || OT.SEQUENCIAL_NOTA_ENTRADA || ' ENTRADA: ' ||",
            "                       OT.DATA_ENTRADA_NOTA || ' SITUAÇÃO: ' ||",
            "                       DECODE(OT.SITUACAO_NOTA_ENTRADA,",
            "                              'A',",
            "                              'ABERTA',",
            "                              'C',",
            "                              'CANCELADA',",
            "                              'R',",
            "                              'DENEGADA',",
            "                              'D',",
            "                              'DIVERGÊNCIAS',",
            "                              'V',",
            "                              'ADVERTÊNCIAS',",
            "                              'FECHADA')) SITUACAO_ENTRADA,",
            "                DECODE(OT.ID_RECEPCAO_PRODUTO,",
            "                       NULL,",
            "                       'AGUARDANDO RECEPÇÃO',",
            "                       'ID: ' || OT.ID_RECEPCAO_PRODUTO || ' DATA: ' ||",
            "                       OT.DATA_RECEPCAO_PRODUTO || ' SITUAÇÃO: ' ||",
            "                       DECODE(OT.SITUACAO_RECEPCAO,",
            "                              'A',",
            "                              'ABERTA',",
            "                              'ENCERRADA')) SITUACAO_RECEPCAO,",
            "                OT.PREVISAO_CHEGADA,",
            "                OT.DATA_ABATE,",
            "                OT.OPERACAO",
            "           FROM KORVA_PCP.ORDEM_TRANSFERENCIA OT, KORVA_MAT.NOTA_SAIDA NS",
            "          WHERE OT.TRANSF_SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO(+)) TMP",
            "  WHERE ((:PERIODO = 0) OR",
            "        (:PERIODO = 1 AND TMP.DATA_EMBARQUE BETWEEN :DATA_INICIAL AND",
            "        :DATA_FINAL))",
            "    AND ((:PENDENTE = 1 AND TMP.SITUACAO = 'P') OR",
            "        (:LIBERADO_EXPEDICAO = 1 AND TMP.SITUACAO = 'L') OR",
            "        (:EXPEDIDO = 1 AND TMP.SITUACAO = 'E') OR",
            "        (:EM_TRANSITO = 1 AND TMP.SITUACAO = 'T') OR",
            "        (:FECHADO = 1 AND TMP.SITUACAO = 'F') OR",
            "        (:CANCELADO = 1 AND TMP.SITUACAO = 'C') OR",
            "        (:RECEPCIONADO = 1 AND TMP.SITUACAO = 'R'))",
            "    AND ((TMP.CODIGO_EMPRESA =",
            "        DECODE(:CODIGO_EMPRESA, 0, TMP.CODIGO_EMPRESA, :CODIGO_EMPRESA))",
            "     OR (TMP.CODIGO_EMPRESA_DESTINO =",
            "        DECODE(:CODIGO_EMPRESA, 0, TMP.CODIGO_EMPRESA, :CODIGO_EMPRESA)))",
            "order by id_ordem_transferencia"}),
        {{"PERIODO", 1.0}, {"DATA_INICIAL", day(-30)}, {"DATA_FINAL", day(0)}, {"PENDENTE", 1.0}, {"LIBERADO_EXPEDICAO", 1.0}, {"EXPEDIDO", 1.0}, {"EM_TRANSITO", 1.0}, {"FECHADO", 1.0}, {"CANCELADO", 1.0}, {"RECEPCIONADO", 1.0}, {"CODIGO_EMPRESA", 1.0}});
    add("ordem_insert",
        lines({
            "insert into KORVA_PCP.ORDEM_TRANSFERENCIA",
            "  (ID_ORDEM_TRANSFERENCIA, CODIGO_EMPRESA, CODIGO_EMPRESA_DESTINO, DATA_EMBARQUE, OBSERVACAO_EXPEDICAO, SITUACAO,",
            "   TRANSF_NUMERO_NOTA_SAIDA, PREVISAO_CHEGADA, DATA_ABATE, OPERACAO)",
            "values",
            "  (:ID_ORDEM_TRANSFERENCIA, :CODIGO_EMPRESA, :CODIGO_EMPRESA_DESTINO, :DATA_EMBARQUE, :OBSERVACAO_EXPEDICAO, :SITUACAO,",
            "   :TRANSF_NUMERO_NOTA_SAIDA, :PREVISAO_CHEGADA, :DATA_ABATE, :OPERACAO)"}),
        {{"ID_ORDEM_TRANSFERENCIA", 900001.0}, {"CODIGO_EMPRESA", 1.0}, {"CODIGO_EMPRESA_DESTINO", 2.0}, {"DATA_EMBARQUE", day(1)}, {"OBSERVACAO_EXPEDICAO", text("CARREGAR NA DOCA 2")}, {"SITUACAO", text("P")}, {"PREVISAO_CHEGADA", day(3)}, {"DATA_ABATE", QVariant()}, {"OPERACAO", text("T")}, {"TRANSF_NUMERO_NOTA_SAIDA", text("")}}, Writes);
    add("ordem_update",
        lines({
            "update KORVA_PCP.ORDEM_TRANSFERENCIA",
            "set",
            "  CODIGO_EMPRESA = :CODIGO_EMPRESA,",
            "  CODIGO_EMPRESA_DESTINO = :CODIGO_EMPRESA_DESTINO,",
            "  DATA_EMBARQUE = :DATA_EMBARQUE,",
            "  OBSERVACAO_EXPEDICAO = :OBSERVACAO_EXPEDICAO,",
            "  SITUACAO = :SITUACAO,",
            "  PREVISAO_CHEGADA = :PREVISAO_CHEGADA,",
            "  DATA_ABATE = :DATA_ABATE,",
            "  OPERACAO = :OPERACAO",
            "where",
            "  ID_ORDEM_TRANSFERENCIA = :OLD_ID_ORDEM_TRANSFERENCIA"}),
        {{"CODIGO_EMPRESA", 1.0}, {"CODIGO_EMPRESA_DESTINO", 2.0}, {"DATA_EMBARQUE", day(1)}, {"OBSERVACAO_EXPEDICAO", text("CARREGAR NA DOCA 2")}, {"SITUACAO", text("P")}, {"PREVISAO_CHEGADA", day(3)}, {"DATA_ABATE", QVariant()}, {"OPERACAO", text("T")}, {"OLD_ID_ORDEM_TRANSFERENCIA", 1.0}}, Writes);
    add("ordem_delete",
        lines({
            "delete from KORVA_PCP.ORDEM_TRANSFERENCIA",
            "where",
            "  ID_ORDEM_TRANSFERENCIA = :OLD_ID_ORDEM_TRANSFERENCIA"}),
        {{"OLD_ID_ORDEM_TRANSFERENCIA", 3.0}}, Writes);
    add("valida_parametros_origem",
        lines({
            "SELECT *",
            "  FROM KORVA_PCP.PARAMETROS_TRANSFERENCIA P ",
            " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"}),
        {{"CODIGO_EMPRESA", 1.0}});
    add("valida_parametros_destino",
        lines({
            "SELECT *            ",
            "  FROM KORVA_PCP.PARAMETROS_TRANSF_DESTINO D ",
            "      ,KORVA_PCP.PARAMETROS_TRANSFERENCIA P  ",
            " WHERE D.ID_PARAMETROS_TRANSFERENCIA = P.ID_PARAMETRO_TRANSFERENCIA ",
            "   AND D.CODIGO_EMPRESA_DESTINO = :CODIGO_EMPRESA_DESTINO ",
            "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"}),
        {{"CODIGO_EMPRESA_DESTINO", 2.0}, {"CODIGO_EMPRESA", 0.0}});
    add("cancelar_ordem",
        lines({
            "BEGIN",
            "  KORVA_PCP.PKG_ORDEM_TRANSFERENCIA.CANCELAR_ORDEM_TRANSFERENCIA(:ID_ORDEM_TRANSFERENCIA, :MOTIVO_CANCELAMENTO);",
            "END;"}),
        {{"ID_ORDEM_TRANSFERENCIA", 1.0}, {"MOTIVO_CANCELAMENTO", text("  Cliente desistiu da transferência  ")}}, Writes);

    // Editor: header.
    add("editor_empresas",
        lines({
            "SELECT /*PRG# 0000*/ * FROM (",
            "SELECT CODIGO_EMPRESA, ",
            "'(' ||  TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL,",
            "CGC",
            "FROM KORVA_FIS.EMPRESA",
            "WHERE KORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1",
            ") ORDER BY RAZAO_SOCIAL"}),
        {});
    add("editor_empresas_destino",
        lines({
            "SELECT /*PRG# 0000*/ * FROM (",
            "SELECT CODIGO_EMPRESA, ",
            "'(' ||  TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL,",
            "CGC",
            "FROM KORVA_FIS.EMPRESA",
            "WHERE KORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1",
            ") WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA ORDER BY RAZAO_SOCIAL"}),
        {{"CODIGO_EMPRESA", 1.0}});
    add("editor_parametros",
        lines({
            "SELECT P.SEQUENCIAL_TABELA_PRECO_OT,",
            "P.SEQUENCIAL_CONDICAO_PAGTO_OT,",
            "P.ID_ESPECIE_COBRANCA_OT,",
            "P.SEQUENCIAL_CATEGORIA_PEDIDO_OT",
            "FROM KORVA_PCP.PARAMETROS_TRANSFERENCIA P",
            "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"}),
        {{"CODIGO_EMPRESA", 1.0}});
    add("editor_dias_transito",
        lines({
            "SELECT d.dias_transito",
            "FROM korva_pcp.parametros_transferencia p,",
            "korva_pcp.parametros_transf_destino d",
            "WHERE p.id_parametro_transferencia = d.id_parametros_transferencia",
            "AND p.codigo_empresa = :codigo_empresa",
            "AND d.codigo_empresa_destino = :codigo_empresa_destino"}),
        {{"CODIGO_EMPRESA", 1.0}, {"CODIGO_EMPRESA_DESTINO", 2.0}});
    add("editor_parametros_origem",
        lines({
            "SELECT *",
            "FROM KORVA_PCP.PARAMETROS_TRANSFERENCIA P ",
            "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"}),
        {{"CODIGO_EMPRESA", 1.0}});
    add("editor_parametros_destino",
        lines({
            "SELECT *",
            "FROM KORVA_PCP.PARAMETROS_TRANSF_DESTINO D ",
            ",KORVA_PCP.PARAMETROS_TRANSFERENCIA P ",
            "WHERE D.ID_PARAMETROS_TRANSFERENCIA = P.ID_PARAMETRO_TRANSFERENCIA ",
            "AND D.CODIGO_EMPRESA_DESTINO = :CODIGO_EMPRESA_DESTINO ",
            "AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"}),
        {{"CODIGO_EMPRESA_DESTINO", 4.0}, {"CODIGO_EMPRESA", 1.0}});
    add("editor_dados_pedido",
        lines({
            "SELECT P.CODIGO_REPRESENTANTE_OT CODIGO_REPRESENTANTE, ",
            "C.CODIGO_CLIENTE, ",
            "C.SEQUENCIAL_REGIAO_VENDA, ",
            "(SELECT EQ.ID_EQUIPE_VENDA ",
            "FROM KORVA_VEN.EQUIPE_VENDA_MEMBRO EQ ",
            "WHERE EQ.CODIGO_REPRESENTANTE = ",
            "P.CODIGO_REPRESENTANTE_OT) ID_EQUIPE_VENDA ",
            "FROM KORVA_FIN.CLIENTE C, ",
            "KORVA_FIS.EMPRESA E, ",
            "(SELECT CODIGO_REPRESENTANTE_OT  ",
            "FROM KORVA_PCP.PARAMETROS_TRANSFERENCIA P ",
            "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA) P ",
            "WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA_DESTINO ",
            "AND C.CGC   = E.CGC  "}),
        {{"CODIGO_EMPRESA", 1.0}, {"CODIGO_EMPRESA_DESTINO", 2.0}});
    add("editor_especie_cobranca",
        lines({
            "SELECT E.ID_ESPECIE_COBRANCA, E.DESCRICAO",
            "FROM KORVA_FIN.ESPECIE_COBRANCA E",
            ", KORVA_FIN.ESPECIE_COBRANCA_CLIENTE EC",
            "WHERE EC.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA",
            "AND EC.CODIGO_CLIENTE = :CLIENTE"}),
        {{"CLIENTE", 1002.0}});

    // Editor: items.
    add("itens",
        lines({
            "SELECT OTI.ID_ORDEM_TRANSFERENCIA_ITEM,",
            "OTI.ID_ORDEM_TRANSFERENCIA,",
            "OTI.SEQUENCIAL_PRODUTO,",
            "OTI.SEQUENCIAL_ITEM_PEDIDO,",
            "OTI.TIPO_UNIDADE,",
            "OTI.QUANTIDADE,",
            "OTI.VALOR_UNITARIO,",
            "OTI.QUANTIDADE_EXPEDIDO,",
            "OTI.PESO_EXPEDIDO,",
            "OTI.PESO_RECEBIDO,",
            "OTI.QUANTIDADE_RECEBIDA,",
            "OTI.PERMITE_CARREGAR_PRODUCAO_DIA,",
            "PR.CODIGO_PRODUTO,",
            "PR.PESO_LIQUIDO,",
            "PR.DESCRICAO DESCRICAO_PRODUTO,",
            "DECODE(OTI.TIPO_UNIDADE, 'U','UN','P','KG') TIPO_UNIDADE_MEDIDA,",
            "NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,",
            "DECODE(OTI.TIPO_UNIDADE, 'P', 'QUILOS', 'UNIDADE') DESCRICAO_UNIDADE,",
            "ROUND(",
            "CASE WHEN NVL(OTI.QUANTIDADE_EXPEDIDO, 0) > 0 THEN",
            "CASE WHEN OTI.TIPO_UNIDADE = 'U' THEN",
            "DECODE(NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA),'KG',(DECODE(NVL(OTI.PESO_EXPEDIDO,0),0,(OTI.QUANTIDADE * PR.PESO_LIQUIDO), OTI.PESO_EXPEDIDO) * OTI.VALOR_UNITARIO)",
            ",(DECODE(NVL(OTI.QUANTIDADE_EXPEDIDO,0),0,OTI.QUANTIDADE, NVL(OTI.QUANTIDADE_EXPEDIDO,0)) * OTI.VALOR_UNITARIO))",
            "ELSE (DECODE(NVL(OTI.PESO_EXPEDIDO,0),0,OTI.QUANTIDADE, NVL(OTI.PESO_EXPEDIDO,0)) * OTI.VALOR_UNITARIO) END",
            "ELSE CASE WHEN OTI.TIPO_UNIDADE = 'U' THEN",
            "DECODE(NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA),'KG',(OTI.QUANTIDADE * PR.PESO_LIQUIDO * OTI.VALOR_UNITARIO)",
            ",(OTI.QUANTIDADE * OTI.VALOR_UNITARIO))",
            "ELSE (NVL(OTI.QUANTIDADE,0) * OTI.VALOR_UNITARIO) END",
            "END, 2) VALOR_TOTAL",
            "FROM KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM OTI,",
            "KORVA_VEN.PRODUTO PR",
            "WHERE OTI.ID_ORDEM_TRANSFERENCIA = :ID_ORDEM_TRANSFERENCIA",
            "AND OTI.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO"}),
        {{"ID_ORDEM_TRANSFERENCIA", 15.0}});
    add("item_insert",
        lines({
            "insert into KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM",
            "(ID_ORDEM_TRANSFERENCIA_ITEM, ID_ORDEM_TRANSFERENCIA,SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR_UNITARIO, PERMITE_CARREGAR_PRODUCAO_DIA)",
            "values",
            "(:ID_ORDEM_TRANSFERENCIA_ITEM, :ID_ORDEM_TRANSFERENCIA,:SEQUENCIAL_PRODUTO, :TIPO_UNIDADE, :QUANTIDADE, :VALOR_UNITARIO, :PERMITE_CARREGAR_PRODUCAO_DIA)"}),
        {{"ID_ORDEM_TRANSFERENCIA_ITEM", 900001.0}, {"ID_ORDEM_TRANSFERENCIA", 3.0}, {"SEQUENCIAL_PRODUTO", 2.0}, {"TIPO_UNIDADE", text("U")}, {"QUANTIDADE", 10.0}, {"VALOR_UNITARIO", 25.5}, {"PERMITE_CARREGAR_PRODUCAO_DIA", text("S")}}, Writes);
    add("item_update",
        lines({
            "update KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM",
            "set",
            "SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,",
            "TIPO_UNIDADE = :TIPO_UNIDADE,",
            "QUANTIDADE = :QUANTIDADE,",
            "VALOR_UNITARIO = :VALOR_UNITARIO,",
            "PERMITE_CARREGAR_PRODUCAO_DIA = :PERMITE_CARREGAR_PRODUCAO_DIA",
            "where",
            "ID_ORDEM_TRANSFERENCIA_ITEM = ",
            ":OLD_ID_ORDEM_TRANSFERENCIA_ITEM"}),
        {{"SEQUENCIAL_PRODUTO", 1.0}, {"TIPO_UNIDADE", text("P")}, {"QUANTIDADE", 26.5}, {"VALOR_UNITARIO", 20.85}, {"PERMITE_CARREGAR_PRODUCAO_DIA", text("S")}, {"OLD_ID_ORDEM_TRANSFERENCIA_ITEM", 1.0}}, Writes);
    add("item_delete",
        lines({
            "delete from KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM",
            "where",
            "ID_ORDEM_TRANSFERENCIA_ITEM = :OLD_ID_ORDEM_TRANSFERENCIA_ITEM"}),
        {{"OLD_ID_ORDEM_TRANSFERENCIA_ITEM", 3.0}}, Writes);

    // Release to shipping and its undo.
    add("liberar_ordem",
        lines({
            "BEGIN",
            "  KORVA_PCP.PKG_ORDEM_TRANSFERENCIA.liberar_ordem_transferencia(:ID_ORDEM_TRANSFERENCIA,:NOME_TERMINAL); ",
            "END;"}),
        {{"ID_ORDEM_TRANSFERENCIA", 6.0}, {"NOME_TERMINAL", text("TERMINAL01")}}, Writes);
    add("desfazer_liberacao",
        lines({
            "BEGIN",
            "  KORVA_PCP.PKG_ORDEM_TRANSFERENCIA.desfazer_ordem_transferencia(:ID_ORDEM_TRANSFERENCIA); ",
            "END;"}),
        {{"ID_ORDEM_TRANSFERENCIA", 11.0}}, Writes);

    add("editor_aprovacao",
        lines({
            "SELECT NECESSITA_APROVACAO",
            "  FROM KORVA_PCP.ORDEM_TRANSFERENCIA",
            " WHERE ID_ORDEM_TRANSFERENCIA = :ID_ORDEM_TRANSFERENCIA"}),
        {{"ID_ORDEM_TRANSFERENCIA", 6.0}});
    add("editor_filtro_ordem",
        lines({
            "SELECT CODIGO_EMPRESA, CODIGO_EMPRESA_DESTINO, DATA_EMBARQUE",
            "  FROM KORVA_PCP.ORDEM_TRANSFERENCIA",
            " WHERE ID_ORDEM_TRANSFERENCIA = :ID_ORDEM_TRANSFERENCIA"}),
        {{"ID_ORDEM_TRANSFERENCIA", 1.0}});

    // Item dialog. The agent, block, table-price and price-permission statements are this module's own wording of the checks.
    add("produto_tabela_preco",
        lines({
            " SELECT /*PRG# 0000*/ I.* FROM KORVA_VEN.ITEM_PRECO I, KORVA_VEN.PRODUTO P ",
            "  WHERE SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO ",
            "    AND I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO ",
            "    AND P.CODIGO_PRODUTO     = :CODIGO_PRODUTO "}),
        {{"SEQUENCIAL_TABELA_PRECO", 11.0}, {"CODIGO_PRODUTO", text("1003")}});
    add("produto_linha",
        lines({
            "select /*PRG# 271*/ sequencial_linha from korva_ven.produto",
            "where codigo_produto = :codigo_produto"}),
        {{"CODIGO_PRODUTO", text("1003")}});
    add("produto_unidade",
        lines({"SELECT /*PRG #0000*/ P.TIPO_UNIDADE_EXPEDICAO, NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA, FORMA_EXPEDICAO_PADRAO FROM  KORVA_VEN.PRODUTO P WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO "}),
        {{"CODIGO_PRODUTO", text("1011")}});
    add("produto_agente",
        lines({
            "SELECT /*PRG# 0000*/ P.CODIGO_PRODUTO",
            "FROM KORVA_VEN.PRODUTO P, KORVA_VEN.LINHA_REPRESENTANTE L",
            "WHERE P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA",
            "AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
            "AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO"}),
        {{"CODIGO_REPRESENTANTE", 502.0}, {"CODIGO_PRODUTO", text("1003")}});
    add("produto_bloqueio_material",
        lines({
            "SELECT /*PRG# 0000*/ H.TIPO",
            "FROM KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL H",
            "WHERE H.CODIGO_MATERIAL = (SELECT P.CODIGO_MATERIAL FROM KORVA_VEN.PRODUTO P",
            "                           WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO)",
            "ORDER BY H.DATA DESC"}),
        {{"CODIGO_PRODUTO", text("1020")}});
    add("produto_preco_tabela",
        lines({
            "SELECT /*PRG #0000*/ NVL(IP.PRECO,0)PRECO",
            "FROM KORVA_VEN.ITEM_PRECO IP, KORVA_VEN.PRODUTO P",
            "WHERE IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO",
            "AND IP.SEQUENCIAL_TABELA_PRECO = :TABELA",
            "AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO"}),
        {{"TABELA", 11.0}, {"CODIGO_PRODUTO", text("1003")}});
    add("produto_liberacao_preco",
        lines({
            "SELECT /*PRG#271*/",
            "L.PRECO_LIBERADO",
            "FROM KORVA_VEN.LIBERACAO_PRECO L,",
            "KORVA_VEN.PRODUTO         PR,",
            "KORVA_VEN.PARAMETROS      P",
            "WHERE L.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO",
            "AND L.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO",
            "AND L.CODIGO_EMPRESA = P.CODIGO_EMPRESA",
            "AND P.LIBERAR_PRECO_ACORDO_QTDE_NEG = 0",
            "AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO",
            "AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA",
            "AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
            "AND ((L.CODIGO_CLIENTE = :CODIGO_CLIENTE AND REDE = 0) OR",
            "(L.CODIGO_CLIENTE IN",
            "(SELECT CODIGO_CLIENTE",
            "FROM KORVA_FIN.CLIENTE",
            "WHERE CLIENTE.CGC =",
            "(SELECT CGC",
            "FROM KORVA_FIN.CLIENTE",
            "WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE)",
            "UNION",
            "SELECT CODIGO_CLIENTE",
            "FROM KORVA_FIN.CLIENTE",
            "WHERE CLIENTE.CGC_MATRIZ =",
            "(SELECT CGC_MATRIZ",
            "FROM KORVA_FIN.CLIENTE",
            "WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE)) AND REDE = 1))",
            "AND :DATA BETWEEN L.DATA_VENCIMENTO AND",
            "NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)",
            "AND ((L.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO) OR",
            "(L.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL))",
            "ORDER BY L.SEQUENCIAL_CONDICAO_PAGAMENTO, L.PRECO_LIBERADO"}),
        {{"SEQUENCIAL_TABELA_PRECO", 11.0}, {"CODIGO_PRODUTO", text("1003")}, {"CODIGO_EMPRESA", 1.0}, {"CODIGO_REPRESENTANTE", 501.0}, {"CODIGO_CLIENTE", 1002.0}, {"DATA", day(0)}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", 1.0}});
    add("produto_promocao_linha",
        lines({
            "SELECT /*PRG#271*/ PL.DESCONTO",
            "FROM KORVA_VEN.PROMOCAO P",
            ", KORVA_VEN.PROMOCAO_LINHA PL",
            ", korva_ven.promocao_representante pr",
            "WHERE P.ID_PROMOCAO             = PL.ID_PROMOCAO",
            "AND P.CODIGO_EMPRESA          = :codigo_empresa",
            "AND P.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO",
            "AND :data BETWEEN TRUNC(P.DATA_INICIAL) AND TRUNC(P.DATA_FINAL)",
            "AND PL.SEQUENCIAL_LINHA IN ( SELECT SEQUENCIAL_LINHA FROM KORVA_VEN.PRODUTO",
            "WHERE CODIGO_PRODUTO = :codigo_produto )",
            "AND pr.id_promocao (+)        = p.id_promocao",
            "AND :codigo_representante    = NVL(pr.codigo_representante,:codigo_representante)",
            "AND P.ativa = 1"}),
        {{"CODIGO_EMPRESA", 1.0}, {"SEQUENCIAL_TABELA_PRECO", 11.0}, {"DATA", day(0)}, {"CODIGO_PRODUTO", text("1013")}, {"CODIGO_REPRESENTANTE", 501.0}});
    add("produto_promocao_produto",
        lines({
            "SELECT /*PRG#271*/ NVL(PP.desconto,0)desconto, NVL(PP.valor_desconto,0)valor_desconto",
            "FROM korva_ven.promocao P",
            ", korva_ven.promocao_produto PP",
            ", korva_ven.promocao_representante pr",
            ", korva_ven.produto pro",
            "WHERE P.id_promocao             = PP.id_promocao",
            "AND P.codigo_empresa          = :codigo_empresa",
            "AND P.sequencial_tabela_preco = :SEQUENCIAL_TABELA_PRECO",
            "AND :data BETWEEN TRUNC(P.data_inicial) AND TRUNC(P.data_final)",
            "AND PP.sequencial_produto     = pro.sequencial_produto",
            "AND pro.codigo_produto        = :codigo_produto",
            "AND pr.id_promocao (+)        = p.id_promocao",
            "AND :codigo_representante     = NVL(pr.codigo_representante,:codigo_representante)",
            "AND P.ativa = 1"}),
        {{"CODIGO_EMPRESA", 2.0}, {"SEQUENCIAL_TABELA_PRECO", 12.0}, {"DATA", day(0)}, {"CODIGO_PRODUTO", text("1005")}, {"CODIGO_REPRESENTANTE", 502.0}});
    add("produto_peso_liquido",
        lines({
            "SELECT /*PRG# 0000*/ PESO_LIQUIDO FROM KORVA_VEN.PRODUTO ",
            "WHERE (CODIGO_PRODUTO = :CODIGO_PRODUTO)"}),
        {{"CODIGO_PRODUTO", text("1003")}});
    add("produto_permissao_preco",
        lines({
            "SELECT /*PRG #0000*/ NVL(TP.PERMITIR_ALTERAR_PRECO, 1) PERMISSAO",
            "FROM KORVA_VEN.TABELA_PRECO TAB, KORVA_VEN.TIPO_TABELA TP",
            "WHERE TAB.ID_TIPO_TABELA = TP.ID_TIPO_TABELA (+)",
            "AND TAB.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO"}),
        {{"SEQUENCIAL_TABELA_PRECO", 11.0}});

    // Item validation. The representative check is this module's own wording.
    add("validacao_representante",
        lines({
            "SELECT /*PRG# 0000*/ P.SEQUENCIAL_LINHA",
            "FROM KORVA_VEN.LINHA_REPRESENTANTE L, KORVA_VEN.PRODUTO P",
            "WHERE L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA",
            "AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
            "AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO"}),
        {{"CODIGO_REPRESENTANTE", 501.0}, {"CODIGO_PRODUTO", text("1003")}});
    add("validacao_situacao_produto",
        lines({
            "SELECT /*PRG# 0000*/",
            "(SELECT COUNT(*) FROM KORVA_VEN.ITEM_PRECO I",
            "  WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO",
            "    AND I.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO) NA_TABELA,",
            "(SELECT COUNT(*) FROM KORVA_VEN.ITEM_PRECO I",
            "  WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO",
            "    AND I.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO",
            "    AND I.VENDA_LIBERADA = 1) LIBERADO,",
            "(SELECT COUNT(*) FROM KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL H",
            "  WHERE H.CODIGO_MATERIAL = P.CODIGO_MATERIAL",
            "    AND H.TIPO = 'B'",
            "    AND H.DATA = (SELECT MAX(U.DATA) FROM KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL U",
            "                   WHERE U.CODIGO_MATERIAL = P.CODIGO_MATERIAL)) BLOQUEADO",
            "FROM KORVA_VEN.PRODUTO P",
            "WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO"}),
        {{"SEQUENCIAL_TABELA_PRECO", 11.0}, {"CODIGO_PRODUTO", text("1020")}});
    add("validacao_produto",
        lines({
            "SELECT /*PRG# 0000*/ SEQUENCIAL_PRODUTO SEQUENCIAL, PERMITE_CARREGAR_PRODUCAO_DIA, PESO_LIQUIDO FROM KORVA_VEN.PRODUTO ",
            "WHERE (CODIGO_PRODUTO = :CODIGO_PRODUTO )"}),
        {{"CODIGO_PRODUTO", text("1003")}});
    add("validacao_precos",
        lines({
            "SELECT PPL.* ",
            "FROM TABLE(KORVA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(:SEQ_TABELA_PRECO,",
            ":SEQ_PRODUTO,",
            ":CODIGO_EMPRESA,",
            ":CODIGO_CLIENTE,",
            ":SEQ_CONDICAO_PAGAMENTO,",
            ":DATA,",
            ":SEQUENCIAL_LINHA,",
            ":SEQUENCIAL_REGIAO_VENDA,",
            ":CODIGO_REPRESENTANTE,",
            ":SEQ_ESPECIE_COBRANCA,",
            ":ID_SECAO_COMERCIAL,",
            ":PESO)) PPL     "}),
        {{"SEQ_TABELA_PRECO", 11.0}, {"SEQ_PRODUTO", 3.0}, {"CODIGO_EMPRESA", 1.0}, {"CODIGO_CLIENTE", 1002.0}, {"SEQ_CONDICAO_PAGAMENTO", 1.0}, {"DATA", day(0)}, {"SEQUENCIAL_LINHA", 1.0}, {"SEQUENCIAL_REGIAO_VENDA", 1.0}, {"CODIGO_REPRESENTANTE", 501.0}, {"SEQ_ESPECIE_COBRANCA", 3.0}, {"ID_SECAO_COMERCIAL", 0.0}, {"PESO", 60.0}});
    add("validacao_duplicado",
        lines({
            " SELECT I.ID_ORDEM_TRANSFERENCIA_ITEM               ",
            "   FROM KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM I        ",
            "  WHERE I.SEQUENCIAL_PRODUTO          = :SEQ_PROD   ",
            "    AND I.ID_ORDEM_TRANSFERENCIA      = :ORDEM      ",
            "    AND I.ID_ORDEM_TRANSFERENCIA_ITEM <> :ITEM      "}),
        {{"SEQ_PROD", 1.0}, {"ORDEM", 1.0}, {"ITEM", 2.0}});
    add("validacao_categoria",
        lines({
            "SELECT /*PRG#270*/",
            "BLOQUEIO_POR_LIMITE,",
            "NECESSITA_APROVACAO,",
            "SUB_OPERACAO,",
            "GERAR_NOTA_REMESSA",
            "FROM KORVA_VEN.CATEGORIA_PEDIDO",
            "WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO"}),
        {{"SEQUENCIAL_CATEGORIA_PEDIDO", 2.0}});

    return c;
}

} // namespace

const std::vector<CatalogueEntry> &statementCatalogue()
{
    static const std::vector<CatalogueEntry> entries = build();
    return entries;
}

const CatalogueEntry *findStatement(const QString &id)
{
    for (const CatalogueEntry &e : statementCatalogue()) {
        if (e.id == id)
            return &e;
    }
    return nullptr;
}

} // namespace catalogue
