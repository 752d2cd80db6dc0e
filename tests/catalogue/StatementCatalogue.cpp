#include "StatementCatalogue.h"

#include <transfer/ItemStatements.h>
#include <transfer/Statements.h>

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>

#include <initializer_list>
#include <utility>

namespace catalogue {

namespace {

using Values = std::initializer_list<std::pair<const char *, QVariant>>;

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

// The values as a parameter map.
QVariantMap map(Values values)
{
    QVariantMap m;
    for (const auto &[name, value] : values)
        m.insert(QString::fromLatin1(name), value);
    return m;
}

std::vector<transfer::NamedStatement> screenStatements()
{
    std::vector<transfer::NamedStatement> all = transfer::Statements::all();
    const std::vector<transfer::NamedStatement> &items = transfer::ItemStatements::all();
    all.insert(all.end(), items.begin(), items.end());
    return all;
}

// Values for the parameters of the transfer screens' statements, by the
// statement's name. A statement without parameters needs none.
QHash<QString, QVariantMap> screenValues()
{
    QHash<QString, QVariantMap> v;
    auto set = [&v](const char *name, Values values) { v.insert(QString::fromLatin1(name), map(values)); };
    set("ordens", {{"PERIODO", 1.0}, {"DATA_INICIAL", day(-30)}, {"DATA_FINAL", day(0)}, {"PENDENTE", 1.0}, {"LIBERADO_EXPEDICAO", 1.0}, {"EXPEDIDO", 1.0}, {"EM_TRANSITO", 1.0}, {"FECHADO", 1.0}, {"CANCELADO", 1.0}, {"RECEPCIONADO", 1.0}, {"CODIGO_EMPRESA", 1.0}});
    set("insereOrdem", {{"ID_ORDEM_TRANSFERENCIA", 900001.0}, {"CODIGO_EMPRESA", 1.0}, {"CODIGO_EMPRESA_DESTINO", 2.0}, {"DATA_EMBARQUE", day(1)}, {"OBSERVACAO_EXPEDICAO", text("CARREGAR NA DOCA 2")}, {"SITUACAO", text("P")}, {"PREVISAO_CHEGADA", day(3)}, {"DATA_ABATE", QVariant()}, {"OPERACAO", text("T")}, {"TRANSF_NUMERO_NOTA_SAIDA", text("")}});
    set("alteraOrdem", {{"CODIGO_EMPRESA", 1.0}, {"CODIGO_EMPRESA_DESTINO", 2.0}, {"DATA_EMBARQUE", day(1)}, {"OBSERVACAO_EXPEDICAO", text("CARREGAR NA DOCA 2")}, {"SITUACAO", text("P")}, {"PREVISAO_CHEGADA", day(3)}, {"DATA_ABATE", QVariant()}, {"OPERACAO", text("T")}, {"OLD_ID_ORDEM_TRANSFERENCIA", 1.0}});
    set("excluiOrdem", {{"OLD_ID_ORDEM_TRANSFERENCIA", 3.0}});
    set("parametrosOrigem", {{"CODIGO_EMPRESA", 1.0}});
    set("parametrosDestino", {{"CODIGO_EMPRESA_DESTINO", 2.0}, {"CODIGO_EMPRESA", 0.0}});
    set("ordemGravada", {{"ID_ORDEM_TRANSFERENCIA", 3.0}});
    set("empresasDestino", {{"CODIGO_EMPRESA", 1.0}});
    set("parametros", {{"CODIGO_EMPRESA", 1.0}});
    set("diasTransito", {{"CODIGO_EMPRESA", 1.0}, {"CODIGO_EMPRESA_DESTINO", 2.0}});
    set("parametrosEmpresa", {{"CODIGO_EMPRESA", 1.0}});
    set("parametrosEmpresaDestino", {{"CODIGO_EMPRESA_DESTINO", 4.0}, {"CODIGO_EMPRESA", 1.0}});
    set("dadosPedido", {{"CODIGO_EMPRESA", 1.0}, {"CODIGO_EMPRESA_DESTINO", 2.0}});
    set("especieCobranca", {{"CLIENTE", 1002.0}});
    set("itens", {{"ID_ORDEM_TRANSFERENCIA", 15.0}});
    set("insereItem", {{"ID_ORDEM_TRANSFERENCIA_ITEM", 900001.0}, {"ID_ORDEM_TRANSFERENCIA", 3.0}, {"SEQUENCIAL_PRODUTO", 2.0}, {"TIPO_UNIDADE", text("U")}, {"QUANTIDADE", 10.0}, {"VALOR_UNITARIO", 25.5}, {"PERMITE_CARREGAR_PRODUCAO_DIA", text("S")}});
    set("alteraItem", {{"SEQUENCIAL_PRODUTO", 1.0}, {"TIPO_UNIDADE", text("P")}, {"QUANTIDADE", 26.5}, {"VALOR_UNITARIO", 20.85}, {"PERMITE_CARREGAR_PRODUCAO_DIA", text("S")}, {"OLD_ID_ORDEM_TRANSFERENCIA_ITEM", 1.0}});
    set("excluiItem", {{"OLD_ID_ORDEM_TRANSFERENCIA_ITEM", 3.0}});
    set("liberaOrdem", {{"ID_ORDEM_TRANSFERENCIA", 6.0}, {"NOME_TERMINAL", text("TERMINAL01")}});
    set("desfazLiberacao", {{"ID_ORDEM_TRANSFERENCIA", 11.0}});
    set("aprovacaoOrdem", {{"ID_ORDEM_TRANSFERENCIA", 6.0}});
    set("filtroOrdem", {{"ID_ORDEM_TRANSFERENCIA", 1.0}});
    set("cancelaOrdem", {{"ID_ORDEM_TRANSFERENCIA", 1.0}, {"MOTIVO_CANCELAMENTO", text("  Cliente desistiu da transferência  ")}});
    set("produtoTabelaPreco", {{"SEQUENCIAL_TABELA_PRECO", 11.0}, {"CODIGO_PRODUTO", text("1003")}});
    set("produtoLinha", {{"CODIGO_PRODUTO", text("1003")}});
    set("produtoUnidade", {{"CODIGO_PRODUTO", text("1011")}});
    set("produtoAgente", {{"CODIGO_REPRESENTANTE", 502.0}, {"CODIGO_PRODUTO", text("1003")}});
    set("produtoBloqueioMaterial", {{"CODIGO_PRODUTO", text("1020")}});
    set("produtoPrecoTabela", {{"TABELA", 11.0}, {"CODIGO_PRODUTO", text("1003")}});
    set("liberacaoPreco", {{"SEQUENCIAL_TABELA_PRECO", 11.0}, {"CODIGO_PRODUTO", text("1003")}, {"CODIGO_EMPRESA", 1.0}, {"CODIGO_REPRESENTANTE", 501.0}, {"CODIGO_CLIENTE", 1002.0}, {"DATA", day(0)}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", 1.0}});
    set("promocaoLinha", {{"CODIGO_EMPRESA", 1.0}, {"SEQUENCIAL_TABELA_PRECO", 11.0}, {"DATA", day(0)}, {"CODIGO_PRODUTO", text("1013")}, {"CODIGO_REPRESENTANTE", 501.0}});
    set("promocaoProduto", {{"CODIGO_EMPRESA", 2.0}, {"SEQUENCIAL_TABELA_PRECO", 12.0}, {"DATA", day(0)}, {"CODIGO_PRODUTO", text("1005")}, {"CODIGO_REPRESENTANTE", 502.0}});
    set("pesoLiquido", {{"CODIGO_PRODUTO", text("1003")}});
    set("representante", {{"CODIGO_REPRESENTANTE", 501.0}, {"CODIGO_PRODUTO", text("1003")}});
    set("dadosProduto", {{"CODIGO_PRODUTO", text("1003")}});
    set("precos", {{"SEQ_TABELA_PRECO", 11.0}, {"SEQ_PRODUTO", 3.0}, {"CODIGO_EMPRESA", 1.0}, {"CODIGO_CLIENTE", 1002.0}, {"SEQ_CONDICAO_PAGAMENTO", 1.0}, {"DATA", day(0)}, {"SEQUENCIAL_LINHA", 1.0}, {"SEQUENCIAL_REGIAO_VENDA", 1.0}, {"CODIGO_REPRESENTANTE", 501.0}, {"SEQ_ESPECIE_COBRANCA", 3.0}, {"ID_SECAO_COMERCIAL", 0.0}, {"PESO", 60.0}});
    set("duplicado", {{"SEQ_PROD", 1.0}, {"ORDEM", 1.0}, {"ITEM", 2.0}});
    set("categoria", {{"SEQUENCIAL_CATEGORIA_PEDIDO", 2.0}});
    set("situacaoProduto", {{"SEQUENCIAL_TABELA_PRECO", 11.0}, {"CODIGO_PRODUTO", text("1020")}});
    return v;
}

std::vector<CatalogueEntry> build()
{
    std::vector<CatalogueEntry> c;
    auto add = [&c](const char *id, const QString &sql, Values values) {
        c.push_back({QString::fromLatin1(id), sql, map(values)});
    };

    // Session parameters left by the host: read, then deleted.
    add("session_read",
        lines({"select * from korva.korva_session where name like '*BDE*%' order by n_value"}),
        {});
    add("session_delete",
        lines({"delete korva.korva_session where name like '*BDE*%'"}),
        {});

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
        {});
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
        {});

    // The price permission of a price table (no screen sends it today).
    add("produto_permissao_preco",
        lines({
            "SELECT /*PRG #0000*/ NVL(TP.PERMITIR_ALTERAR_PRECO, 1) PERMISSAO",
            "FROM KORVA_VEN.TABELA_PRECO TAB, KORVA_VEN.TIPO_TABELA TP",
            "WHERE TAB.ID_TIPO_TABELA = TP.ID_TIPO_TABELA (+)",
            "AND TAB.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO"}),
        {{"SEQUENCIAL_TABELA_PRECO", 11.0}});

    // The statements of the transfer screens, as the screens give them.
    const QHash<QString, QVariantMap> values = screenValues();
    for (const transfer::NamedStatement &s : screenStatements()) {
        const QString name = QString::fromLatin1(s.name);
        c.push_back({name, s.lines().join(QLatin1Char('\n')), values.value(name)});
    }

    return c;
}

} // namespace

const std::vector<CatalogueEntry> &statementCatalogue()
{
    static const std::vector<CatalogueEntry> entries = build();
    return entries;
}

QStringList valuesWithoutStatement()
{
    QStringList names = screenValues().keys();
    for (const transfer::NamedStatement &s : screenStatements())
        names.removeAll(QString::fromLatin1(s.name));
    names.sort();
    return names;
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
