/*
 * Builds the list of SQL texts that the tests run, each paired with sample parameter values. The
 * texts come from the lists of the module's own layers, so a statement added to one of those lists
 * appears here by itself. The values live in a separate table and are joined to the texts by
 * statement name. The product lookup also yields entries with a search condition filled in. The
 * list is built once and shared, and a separate check finds values whose statement name no longer
 * exists.
 */
#include "StatementCatalogue.h"

#include <core/Statements.h>
#include <errors/ErrorStatements.h>
#include <frame/FrameStatements.h>
#include <framework/FrameworkStatements.h>
#include <framework/QueryTextMarkers.h>
#include <lookup/LookupStatements.h>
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

QString text(const char *utf8)
{
    // The sample texts and column titles hold accented letters, as in "Descrição", so the literals
    // are decoded as UTF-8. Parameter and statement names go through fromLatin1 instead.
    return QString::fromUtf8(utf8);
}

// A day counted from today, at midnight (the demo data lie around today).
QDateTime day(int offset)
{
    // The offset is turned into a date when the values are built. The shared catalogue is built
    // once, so a run that passes midnight keeps the day it began with.
    return QDateTime(QDate::currentDate().addDays(offset), QTime(0, 0));
}

// The values as a parameter map.
QVariantMap map(Values values)
{
    // A parameter name given twice keeps its last value, because insert overwrites.
    QVariantMap m;
    for (const auto &[name, value] : values)
        m.insert(QString::fromLatin1(name), value);
    return m;
}

// Every statement the module sends, as each layer lists them.
std::vector<data::NamedStatement> moduleStatements()
{
    std::vector<data::NamedStatement> all;
    // The braces hold addresses, so the lists themselves are not copied, only their entries into
    // the result. This needs each all() to return a reference to a list that outlives the loop.
    for (const std::vector<data::NamedStatement> *list :
         {&frame::Statements::all(), &framework::Statements::all(), &errors::Statements::all(),
          &core::Statements::all(), &transfer::Statements::all(), &transfer::ItemStatements::all()})
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

// Values for the parameters of the module's statements, by the statement's
// name. A statement without parameters needs none.
QHash<QString, QVariantMap> statementValues()
{
    QHash<QString, QVariantMap> v;
    // Each parameter of a statement needs a value here, as the test reports a missing one as a
    // failure instead of binding NULL. To send NULL on purpose, give QVariant(), as for
    // DATA_ABATE, or an empty text, as for TRANSF_NUMERO_NOTA_SAIDA. The "1" in mensagemErro and
    // descricaoProduto is a parameter name like the others, not a position. A second call with the
    // same statement name would replace the first one's values.
    auto set = [&v](const char *name, Values values) { v.insert(QString::fromLatin1(name), map(values)); };
    set("setEmpresa", {{"EMPRESA", 1.0}});
    set("nomeEmpresa", {{"EMPRESA", 1.0}});
    set("mensagemErro", {{"1", text("ERROR:  A Ordem de Transferência 99 não existe.\nCONTEXT:  PL/pgSQL function korva_pcp.ordem_transferencia_bloqueia(numeric) line 7 at RAISE")}});
    set("ordens", {{"PERIODO", 1.0}, {"DATA_INICIAL", day(-30)}, {"DATA_FINAL", day(0)}, {"PENDENTE", 1.0}, {"LIBERADO_EXPEDICAO", 1.0}, {"EXPEDIDO", 1.0}, {"EM_TRANSITO", 1.0}, {"FECHADO", 1.0}, {"CANCELADO", 1.0}, {"RECEPCIONADO", 1.0}, {"CODIGO_EMPRESA", 1.0}});
    set("insereOrdem", {{"ID_ORDEM_TRANSFERENCIA", 900001.0}, {"CODIGO_EMPRESA", 1.0}, {"CODIGO_EMPRESA_DESTINO", 2.0}, {"DATA_EMBARQUE", day(1)}, {"OBSERVACAO_EXPEDICAO", text("CARREGAR NA DOCA 2")}, {"SITUACAO", text("P")}, {"PREVISAO_CHEGADA", day(3)}, {"DATA_ABATE", QVariant()}, {"OPERACAO", text("T")}, {"TRANSF_NUMERO_NOTA_SAIDA", text("")}});
    set("alteraOrdem", {{"CODIGO_EMPRESA", 1.0}, {"CODIGO_EMPRESA_DESTINO", 2.0}, {"DATA_EMBARQUE", day(1)}, {"OBSERVACAO_EXPEDICAO", text("CARREGAR NA DOCA 2")}, {"SITUACAO", text("P")}, {"PREVISAO_CHEGADA", day(3)}, {"DATA_ABATE", QVariant()}, {"OPERACAO", text("T")}, {"OLD_ID_ORDEM_TRANSFERENCIA", 1.0}});
    set("excluiOrdem", {{"OLD_ID_ORDEM_TRANSFERENCIA", 3.0}});
    set("parametrosOrigem", {{"CODIGO_EMPRESA", 1.0}});
    set("parametrosDestino", {{"CODIGO_EMPRESA_DESTINO", 2.0}, {"CODIGO_EMPRESA", 0.0}});
    set("ordemGravada", {{"ID_ORDEM_TRANSFERENCIA", 3.0}});
    set("empresasDestino", {{"CODIGO_EMPRESA", 1.0}});
    set("pesquisaDestino", {{"CODIGO_EMPRESA", 1.0}});
    set("parametros", {{"CODIGO_EMPRESA", 1.0}});
    set("diasTransito", {{"CODIGO_EMPRESA", 1.0}, {"CODIGO_EMPRESA_DESTINO", 2.0}});
    set("parametrosEmpresa", {{"CODIGO_EMPRESA", 1.0}});
    set("parametrosEmpresaDestino", {{"CODIGO_EMPRESA_DESTINO", 4.0}, {"CODIGO_EMPRESA", 1.0}});
    set("dadosPedido", {{"CODIGO_EMPRESA", 1.0}, {"CODIGO_EMPRESA_DESTINO", 2.0}});
    set("especieCobranca", {{"CLIENTE", 1002.0}});
    set("itens", {{"ID_ORDEM_TRANSFERENCIA", 15.0}});
    set("bloqueiaOrdem", {{"ID_ORDEM_TRANSFERENCIA", 3.0}});
    set("insereItem", {{"ID_ORDEM_TRANSFERENCIA_ITEM", 900001.0}, {"ID_ORDEM_TRANSFERENCIA", 3.0}, {"SEQUENCIAL_PRODUTO", 2.0}, {"TIPO_UNIDADE", text("U")}, {"QUANTIDADE", 10.0}, {"VALOR_UNITARIO", 25.5}, {"PERMITE_CARREGAR_PRODUCAO_DIA", text("S")}});
    set("alteraItem", {{"SEQUENCIAL_PRODUTO", 1.0}, {"TIPO_UNIDADE", text("P")}, {"QUANTIDADE", 26.5}, {"VALOR_UNITARIO", 20.85}, {"PERMITE_CARREGAR_PRODUCAO_DIA", text("S")}, {"OLD_ID_ORDEM_TRANSFERENCIA_ITEM", 1.0}});
    set("excluiItem", {{"OLD_ID_ORDEM_TRANSFERENCIA_ITEM", 3.0}});
    set("liberaOrdem", {{"ID_ORDEM_TRANSFERENCIA", 6.0}, {"NOME_TERMINAL", text("TERMINAL01")}});
    set("desfazLiberacao", {{"ID_ORDEM_TRANSFERENCIA", 11.0}});
    set("aprovacaoOrdem", {{"ID_ORDEM_TRANSFERENCIA", 6.0}});
    set("historico", {{"ID_ORDEM_TRANSFERENCIA", 6.0}, {"ID_ORDEM_TRANSFERENCIA_ITEM", 0.0}, {"USUARIO_APLICACAO", text("ot_admin")}});
    set("historicoFiltros", {{"ID_ORDEM_TRANSFERENCIA", 6.0}});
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
    set("pesquisaProduto", {{"CODIGO_REPRESENTANTE", 501.0}, {"SEQUENCIAL_TABELA_PRECO", 11.0}});
    set("descricaoProduto", {{"1", text("1003")}});
    return v;
}

// The product lookup's searches: a condition between the markers and, when
// a column title was clicked, an ordering after them.
struct Search {
    // Becomes the entry's id and from there part of a test name, so it must be unique and hold
    // only ASCII letters, digits and underscores.
    const char *name;
    const char *column;
    lookup::Statements::LetterCase letterCase;
    const char *operador;
    // Bound exactly as written. The % signs and the letter case must already suit the operator and
    // letterCase, as nothing here adds or converts them.
    const char *value;
    // Empty when the statement keeps its own ordering. It must not be null, because its first
    // character is read to find out.
    const char *orderField;
};

// Between them the rows use the three letter cases, each with a different operator. The first
// leaves the ordering alone and the other two replace it.
const Search kProductSearches[] = {
    {"pesquisaProduto_contendo", "Descrição", lookup::Statements::LetterCase::Upper, "Contendo", "%PICANHA%", ""},
    {"pesquisaProduto_minusculas", "Descrição", lookup::Statements::LetterCase::Lower, "Iniciado", "acém%", "Descrição"},
    {"pesquisaProduto_identico", "Código", lookup::Statements::LetterCase::AsTyped, ">=", "1003", "Código"},
};

// The base entry is taken by value because the caller passes c.back(): the push_back below may
// move the vector's storage, and a reference into it would then dangle.
void addProductSearches(std::vector<CatalogueEntry> &c, CatalogueEntry base)
{
    using framework::QueryTextMarkers;
    for (const Search &s : kProductSearches) {
        // Each search starts again from the base text, so the condition and ordering of one do not
        // carry over into the next.
        QStringList lines = base.sql.split(QLatin1Char('\n'));
        QueryTextMarkers::replaceWherePart(
            lines, {lookup::Statements::condicao(text(s.column), s.letterCase, text(s.operador))});
        if (*s.orderField)
            QueryTextMarkers::replaceOrderByPart(lines, QueryTextMarkers::orderByClause(text(s.orderField)));
        // The search value is added to a copy of the base statement's values, which the text still
        // needs: pesquisaProduto keeps its CODIGO_REPRESENTANTE and SEQUENCIAL_TABELA_PRECO.
        QVariantMap params = base.params;
        params.insert(lookup::Statements::searchParameter(), text(s.value));
        c.push_back({text(s.name), lines.join(QLatin1Char('\n')), params});
    }
}

std::vector<CatalogueEntry> build()
{
    std::vector<CatalogueEntry> c;
    const QHash<QString, QVariantMap> values = statementValues();
    for (const data::NamedStatement &s : moduleStatements()) {
        const QString name = QString::fromLatin1(s.name);
        // A name without values gets an empty map. That suits a statement without parameters; one
        // that has some then fails in the test with "no value for" and the parameter's name.
        c.push_back({name, s.lines().join(QLatin1Char('\n')), values.value(name)});
        // The plain statement stays in the list and its searches follow directly behind it. At
        // this point c.back() is still the entry just added.
        if (name == QLatin1String("pesquisaProduto"))
            addProductSearches(c, c.back());
    }
    return c;
}

} // namespace

const std::vector<CatalogueEntry> &statementCatalogue()
{
    // Built on the first call and not changed afterwards, so the addresses of entries that
    // findStatement and the tests hand out stay valid until the process ends.
    static const std::vector<CatalogueEntry> entries = build();
    return entries;
}

QStringList valuesWithoutStatement()
{
    // Starts from the names that have values and strikes out each one the module still has, so an
    // empty result means that no values are left over. The ids of the product searches play no
    // part, as their values are not in this table.
    QStringList names = statementValues().keys();
    for (const data::NamedStatement &s : moduleStatements())
        names.removeAll(QString::fromLatin1(s.name));
    // The order of a QHash's keys can differ from run to run; sorting gives the same list each
    // time.
    names.sort();
    return names;
}

const CatalogueEntry *findStatement(const QString &id)
{
    // Compares the whole id, including its case, and returns the first match, so the product
    // searches can be found by their own names too. The result points into the shared list and
    // must not be deleted; an unknown id gives null.
    for (const CatalogueEntry &e : statementCatalogue()) {
        if (e.id == id)
            return &e;
    }
    return nullptr;
}

} // namespace catalogue
