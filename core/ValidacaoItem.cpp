/*
 * Runs an item through a fixed chain of checks, each of which either returns or throws a refusal
 * that ends the save. The steps feed one another: the product check leaves the product line in the
 * shared order, the product copy puts the product's key and net weight into the item, and the
 * price query binds all of these. The minimum and maximum checks then read the open price query,
 * so the order of calls in valida cannot be changed freely. The order and the item are altered
 * along the way and are not restored when a later check refuses.
 */
#include "ValidacaoItem.h"

#include "OrdemEmEdicao.h"
#include "PriceRules.h"
#include "Recusa.h"
#include "ServerNames.h"
#include "Sessao.h"
#include "Statements.h"
#include "Texts.h"
#include "Valores.h"

#include <data/Field.h>

#include <utility>

namespace core {

namespace {

using Campo = Recusa::Campo;

const data::Field *campo(const data::Query &query, const char *name)
{
    return query.fieldByName(QString::fromLatin1(name));
}

// Reads through numero, so a query without a row gives 0 here; campo has no such guard.
double valor(const data::Query &query, const char *name)
{
    return numero(query, QString::fromLatin1(name));
}

// Being noreturn, it lets validaPrecoMaximo end in a refusal without a return value after it.
[[noreturn]] void recusa(const QString &texto, Campo campo = Campo::Nenhum)
{
    throw Recusa(texto, campo);
}

} // namespace

// The session, the order and the header are kept by reference and must outlive this object. Both
// member queries get their SQL once here; lePrecos and validaPrecoMaximo only close, bind and open
// them again.
ValidacaoItem::ValidacaoItem(const Sessao &sessao, OrdemEmEdicao &ordem, const data::Query &cabecalho,
                             Formatos formatos)
    : m_sessao(sessao)
    , m_ordem(ordem)
    , m_cabecalho(cabecalho)
    , m_formatos(std::move(formatos))
{
    m_precos.setObjectName(QStringLiteral("Q_PPL_TABELA_PRECO"));
    m_precos.setDatabase(&sessao.conexao());
    m_precos.setSql(Statements::precos());
    m_categoria.setObjectName(QStringLiteral("Q_Categoria"));
    m_categoria.setDatabase(&sessao.conexao());
    m_categoria.setSql(Statements::categoria());
}

QString ValidacaoItem::valida(data::Query &item)
{
    m_ordem.buscaDadosPedido(m_sessao, m_cabecalho);
    m_ordem.abreParametros(m_sessao, m_cabecalho);

    // Zero is refused as well as a negative quantity.
    if (campo(item, "QUANTIDADE")->asFloat() <= 0)
        recusa(Texts::quantidadeInvalida(), Campo::Quantidade);
    const data::Field *unitario = campo(item, "VALOR_UNITARIO");
    // Null needs its own test because it reads as 0, which would pass the test for negative
    // values. An entered 0 is accepted here and is left to the price checks.
    if (unitario->isNull() || unitario->asFloat() < 0)
        recusa(Texts::valorUnitarioInvalido(), Campo::ValorUnitario);

    verificaProduto(item);
    copiaDadosProduto(item);
    lePrecos(item);
    verificaDuplicado(item);
    // With the price table switched off the prices have still been read, so precos() is up to
    // date, but they are not compared and necessitaAprovacao is not set again.
    if (!utilizaTabelaPreco())
        return {};
    verificaPrecoMinimo(item);
    using PriceRules::arredonda4;
    return validaPrecoMaximo(arredonda4(unitario->asFloat()), arredonda4(valor(m_precos, "PRECO_LIBERADO")),
                             arredonda4(valor(m_precos, "PRECO_MAXIMO")));
}

void ValidacaoItem::verificaExclusao(const data::Query &item)
{
    // Either figure is enough: a shipped quantity of 0 with a shipped weight of 2.5 still blocks
    // the deletion.
    if (campo(item, "QUANTIDADE_EXPEDIDO")->asFloat() > 0 || campo(item, "PESO_EXPEDIDO")->asFloat() > 0)
        recusa(Texts::itemComCaixasExpedidas());
}

// What the item dialog checks when the product code is left, again: the
// row may be saved while another control has the focus.
void ValidacaoItem::verificaProduto(const data::Query &item)
{
    const QString codigo = campo(item, "CODIGO_PRODUTO")->asString();
    const auto situacao = m_sessao.consulta(Statements::situacaoProduto());
    situacao->paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(codigo);
    situacao->paramByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO"))
        .setValue(m_ordem.parametro(QStringLiteral("SEQUENCIAL_TABELA_PRECO_OT")));
    situacao->open();
    // An empty result reads as 0 and is therefore refused here as not in the table, before the
    // other two flags are looked at.
    if (valor(*situacao, "NA_TABELA") <= 0)
        recusa(Texts::produtoForaDaTabela(), Campo::Produto);
    if (valor(*situacao, "LIBERADO") <= 0)
        recusa(Texts::produtoNaoLiberado(), Campo::Produto);
    if (valor(*situacao, "BLOQUEADO") > 0)
        recusa(Texts::materialBloqueado(), Campo::Produto);

    // The agent sells the product's line; the line is the one the prices use.
    const auto linha = m_sessao.consulta(Statements::representante());
    linha->paramByName(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(m_ordem.codigoRepresentante);
    linha->paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(codigo);
    linha->open();
    if (linha->isEmpty())
        recusa(Texts::produtoForaDoRepresentante(), Campo::Produto);
    // Kept in the order because lePrecos binds it as SEQUENCIAL_LINHA.
    m_ordem.sequencialLinha = valor(*linha, "SEQUENCIAL_LINHA");
}

void ValidacaoItem::copiaDadosProduto(data::Query &item)
{
    const auto produto = m_sessao.consulta(Statements::dadosProduto());
    produto->paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(campo(item, "CODIGO_PRODUTO")->asString());
    produto->open();
    // When the product is not found the targets are set to null, so the item keeps no data of a
    // product chosen earlier. The null net weight then fails the test below.
    const auto copia = [&](const char *destino, const char *origem) {
        item.fieldByName(QString::fromLatin1(destino))
            ->setValue(produto->isEmpty() ? QVariant() : produto->fieldByName(QString::fromLatin1(origem))->value());
    };
    copia("SEQUENCIAL_PRODUTO", "SEQUENCIAL");
    copia("PERMITE_CARREGAR_PRODUCAO_DIA", "PERMITE_CARREGAR_PRODUCAO_DIA");
    copia("PESO_LIQUIDO", "PESO_LIQUIDO");
    if (campo(item, "PESO_LIQUIDO")->asFloat() <= 0)
        recusa(Texts::produtoSemPesoLiquido());
}

void ValidacaoItem::lePrecos(const data::Query &item)
{
    const double quantidade = campo(item, "QUANTIDADE")->asFloat();
    // The price query wants a weight. For unit type P the quantity already is one; otherwise it is
    // multiplied by the net weight, so 10 units of 2.5 give 25. This is why copiaDadosProduto has
    // to run first.
    const bool porPeso = campo(item, "TIPO_UNIDADE")->asString() == QLatin1String("P");
    const std::pair<const char *, QVariant> valores[] = {
        {"SEQ_TABELA_PRECO", m_ordem.parametro(QStringLiteral("SEQUENCIAL_TABELA_PRECO_OT"))},
        {"SEQ_PRODUTO", campo(item, "SEQUENCIAL_PRODUTO")->asFloat()},
        {"CODIGO_EMPRESA", campo(m_cabecalho, "CODIGO_EMPRESA")->asFloat()},
        {"CODIGO_CLIENTE", m_ordem.codigoCliente},
        {"SEQ_CONDICAO_PAGAMENTO", m_ordem.parametro(QStringLiteral("SEQUENCIAL_CONDICAO_PAGTO_OT"))},
        {"DATA", campo(m_cabecalho, "DATA_EMBARQUE")->value()},
        {"SEQUENCIAL_LINHA", m_ordem.sequencialLinha},
        {"SEQUENCIAL_REGIAO_VENDA", m_ordem.sequencialRegiaoVenda},
        {"CODIGO_REPRESENTANTE", m_ordem.codigoRepresentante},
        {"SEQ_ESPECIE_COBRANCA", m_ordem.idEspecieCobranca},
        {"ID_SECAO_COMERCIAL", 0.0},
        {"PESO", porPeso ? quantidade : quantidade * campo(item, "PESO_LIQUIDO")->asFloat()},
    };
    // Closed before binding so that the query is run again with this item's values. It is left
    // open afterwards for the price checks and for precos().
    m_precos.close();
    for (const auto &[nome, v] : valores)
        m_precos.paramByName(QString::fromLatin1(nome)).setValue(v);
    m_precos.open();
}

void ValidacaoItem::verificaDuplicado(const data::Query &item)
{
    const auto outro = m_sessao.consulta(Statements::duplicado());
    outro->paramByName(QStringLiteral("SEQ_PROD")).setValue(campo(item, "SEQUENCIAL_PRODUTO")->asFloat());
    outro->paramByName(QStringLiteral("ORDEM")).setValue(campo(item, "ID_ORDEM_TRANSFERENCIA")->asFloat());
    // The item's own number goes along so that saving an existing item again does not find itself
    // as the duplicate.
    outro->paramByName(QStringLiteral("ITEM")).setValue(campo(item, "ID_ORDEM_TRANSFERENCIA_ITEM")->asFloat());
    outro->open();
    if (!outro->isEmpty())
        recusa(Texts::produtoDuplicado(), Campo::Produto);
}

bool ValidacaoItem::utilizaTabelaPreco() const
{
    const QVariant v = m_sessao.valorConfiguracao(ServerNames::utilizaTabelaPreco());
    bool ok = false;
    const double numeroValor = v.toDouble(&ok);
    // Only a value that converts to the number 1 switches the rules on; null, other numbers and
    // text that is not a number leave them off.
    return !v.isNull() && ok && numeroValor == 1;
}

void ValidacaoItem::verificaPrecoMinimo(const data::Query &item)
{
    using PriceRules::arredonda4;
    const data::Query &precos = m_precos;
    const double unitario = arredonda4(campo(item, "VALOR_UNITARIO")->asFloat());

    // Without a base table only the minimum price counts. A price query without a row also comes
    // this way, with a minimum of 0.
    if (valor(precos, "TABELA_PRECO_BASE") == 0) {
        const double minimo = valor(precos, "PRECO_MINIMO");
        if (arredonda4(minimo) > unitario)
            recusa(Texts::valorAbaixoDoMinimo(m_formatos.preco(minimo)), Campo::Produto);
        return;
    }
    if (precos.isEmpty() || campo(precos, "SEQUENCIAL_PRODUTO_BASE")->isNull())
        recusa(Texts::produtoForaDaTabelaBase(campo(item, "CODIGO_PRODUTO")->asString(),
                                              campo(precos, "NUMERO_TABELA_BASE")->asString()),
               Campo::Produto);
    // A unit value at or above the base price needs no further check. Below it, a released price
    // decides if there is one, else the promotion price. With base 10 and unit 9, a released price
    // of 9.20 refuses and 8.50 accepts; with none released, a promotion price of 9.50 refuses and
    // 8 accepts.
    if (arredonda4(valor(precos, "PRECO_BASE")) <= unitario)
        return;
    const double liberado = valor(precos, "PRECO_LIBERADO");
    if (liberado <= 0) {
        const double promocao = valor(precos, "PRECO_PROMOCAO");
        if (unitario < promocao)
            recusa(Texts::valorAbaixoDoMinimo(m_formatos.preco(promocao)), Campo::Produto);
    } else if (arredonda4(liberado) > unitario) {
        recusa(Texts::valorAbaixoDoLiberado(m_formatos.preco(liberado)), Campo::Produto);
    }
}

QString ValidacaoItem::validaPrecoMaximo(double unitario, double liberado, double maximo)
{
    m_categoria.close();
    m_categoria.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        .setValue(m_ordem.parametro(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO_OT")));
    m_categoria.open();
    // Set before the prices are compared, so the order carries the current answer even when the
    // price is within the maximum. No category found means no approval.
    m_ordem.necessitaAprovacao = !m_categoria.isEmpty()
        && campo(m_categoria, "NECESSITA_APROVACAO")->asString() == QLatin1String("S");

    const PriceRules::PrecoMaximo verificacao = PriceRules::verificaPrecoMaximo(unitario, liberado, maximo);
    if (!verificacao.acima)
        return {};
    const QString limite = m_formatos.limite(verificacao.limite);
    // Above the maximum, the item passes with a warning only if the category needs approval and
    // the billing setting is not METODO_O; every other case is refused.
    if (m_ordem.necessitaAprovacao
        && m_sessao.valorConfiguracao(ServerNames::calculoFaturamento()).toString() != QLatin1String("METODO_O"))
        return Texts::valorAcimaDoMaximoAprovacao(limite);
    recusa(Texts::valorAcimaDoMaximo(limite));
}

} // namespace core
