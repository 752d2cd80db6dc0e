/*
 * Decides, just before an item row is posted, whether it may be stored, and fills in the product
 * fields and prices that decision rests on. The handler runs its steps in a fixed sequence,
 * because later ones read what earlier ones leave behind: the line in the editor, the product's
 * key and weight in the row, the prices in Q_PPL_TABELA_PRECO. A step that fails calls recusa,
 * whose exception ends the handler at once, so a step can count on those before it having passed.
 */
#include "ItemValidation.h"

#include "ItemStatements.h"
#include "PriceRules.h"
#include "ScreenSupport.h"
#include "ServerNames.h"
#include "TF_OrdemTransferenciaDetalhe.h"
#include "TF_OrdemTransferenciaDetalheProduto.h"
#include "Texts.h"

#include <data/Abort.h>
#include <data/Field.h>
#include <frame/GlobalFunctions.h>
#include <widgets/DBEdit.h>
#include <widgets/DisplayFormat.h>
#include <widgets/MessageService.h>

namespace transfer {

namespace {

// The callers use the result without a test, so the name must be a field of that query.
const data::Field *campo(const data::Query &query, const char *name)
{
    return query.fieldByName(QString::fromLatin1(name));
}

double valor(const data::Query &query, const char *name)
{
    return numero(query, QString::fromLatin1(name));
}

} // namespace

ItemValidation::ItemValidation(TF_OrdemTransferenciaDetalhe &editor)
    : m_editor(editor)
{
    // The queries are only prepared here. lePrecos and validaPrecoMaximo close, bind and reopen
    // them at each run, since the values change with the item and the order.
    Q_PPL_TABELA_PRECO.setObjectName(QStringLiteral("Q_PPL_TABELA_PRECO"));
    Q_PPL_TABELA_PRECO.setDatabaseName(databaseAlias());
    Q_PPL_TABELA_PRECO.setSql(ItemStatements::precos());
    Q_Categoria.setObjectName(QStringLiteral("Q_Categoria"));
    Q_Categoria.setDatabaseName(databaseAlias());
    Q_Categoria.setSql(ItemStatements::categoria());
}

double ItemValidation::arredonda4(double valor)
{
    return PriceRules::arredonda4(valor);
}

QWidget *ItemValidation::campoProduto() const
{
    const TF_OrdemTransferenciaDetalheProduto *dialogo = m_editor.detalheProduto();
    return dialogo ? dialogo->edtProduto() : nullptr;
}

QWidget *ItemValidation::janela() const
{
    if (TF_OrdemTransferenciaDetalheProduto *dialogo = m_editor.detalheProduto())
        return dialogo;
    return &m_editor;
}

// Does not return: the checks rely on the exception and carry on after a call without an else or a
// return. A null foco, as when the item dialog is closed, leaves the focus where it is.
void ItemValidation::recusa(const QString &texto, QWidget *foco)
{
    widgets::MessageService::warning(texto, janela());
    focaSePuder(foco);
    throw data::Abort();
}

void ItemValidation::Q_OrdemTransferenciaItemBeforePost(data::Query &item)
{
    const TF_OrdemTransferenciaDetalheProduto *dialogo = m_editor.detalheProduto();
    // Both calls come first: the steps below take the agent, the customer and the price table from
    // the editor's fields and from Q_Parametros.
    m_editor.buscaDadosPedido();
    m_editor.abreParametros();

    if (campo(item, "QUANTIDADE")->asFloat() <= 0)
        recusa(Texts::quantidadeInvalida(), dialogo ? dialogo->edtQuantidade() : nullptr);
    // Null and negative values are refused. Zero passes here and is left to the minimum price
    // check, which runs only while the price table is in use.
    const data::Field *unitario = campo(item, "VALOR_UNITARIO");
    if (unitario->isNull() || unitario->asFloat() < 0)
        recusa(Texts::valorUnitarioInvalido(), dialogo ? dialogo->edtValorUnitario() : nullptr);

    // The sequence matters: verificaProduto sets the line that lePrecos binds, and
    // copiaDadosProduto sets the weight that lePrecos reads and the SEQUENCIAL_PRODUTO that both
    // lePrecos and verificaDuplicado read.
    verificaProduto(item);
    copiaDadosProduto(item);
    lePrecos(item);
    verificaDuplicado(item);
    if (!utilizaTabelaPreco())
        return;
    verificaPrecoMinimo(item);
    validaPrecoMaximo(arredonda4(unitario->asFloat()), arredonda4(valor(Q_PPL_TABELA_PRECO, "PRECO_LIBERADO")),
                      arredonda4(valor(Q_PPL_TABELA_PRECO, "PRECO_MAXIMO")));
}

// What the item dialog checks when the product code is left, again: the
// row may be saved while another control has the focus.
void ItemValidation::verificaProduto(const data::Query &item)
{
    const QString codigo = campo(item, "CODIGO_PRODUTO")->asString();
    const auto situacao = novaConsulta(ItemStatements::situacaoProduto());
    situacao->paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(codigo);
    situacao->paramByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO"))
        .setValue(valor(m_editor.Q_Parametros, "SEQUENCIAL_TABELA_PRECO_OT"));
    situacao->open();
    if (valor(*situacao, "NA_TABELA") <= 0)
        recusa(Texts::produtoForaDaTabela(), campoProduto());
    if (valor(*situacao, "LIBERADO") <= 0)
        recusa(Texts::produtoNaoLiberado(), campoProduto());
    if (valor(*situacao, "BLOQUEADO") > 0)
        recusa(Texts::materialBloqueado(), campoProduto());

    // The agent sells the product's line; the line is the one the prices use.
    const auto linha = novaConsulta(ItemStatements::representante());
    linha->paramByName(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(m_editor.vCodigoRepresentante);
    linha->paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(codigo);
    linha->open();
    if (linha->isEmpty())
        recusa(Texts::produtoForaDoRepresentante(), campoProduto());
    // Set only once the product has passed, so a refusal leaves the editor's former line in place.
    m_editor.vSequencialLinha = valor(*linha, "SEQUENCIAL_LINHA");
}

void ItemValidation::copiaDadosProduto(data::Query &item)
{
    const auto produto = novaConsulta(ItemStatements::dadosProduto());
    produto->paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(campo(item, "CODIGO_PRODUTO")->asString());
    produto->open();
    // A product that is not found clears the targets, so the row does not keep the figures of the
    // product it held before.
    const auto copia = [&](const char *destino, const char *origem) {
        item.fieldByName(QString::fromLatin1(destino))
            ->setValue(produto->isEmpty() ? QVariant() : produto->fieldByName(QString::fromLatin1(origem))->value());
    };
    copia("SEQUENCIAL_PRODUTO", "SEQUENCIAL");
    copia("PERMITE_CARREGAR_PRODUCAO_DIA", "PERMITE_CARREGAR_PRODUCAO_DIA");
    copia("PESO_LIQUIDO", "PESO_LIQUIDO");
    // The weight must be positive because lePrecos multiplies by it for an item not given by
    // weight.
    if (campo(item, "PESO_LIQUIDO")->asFloat() <= 0)
        recusa(Texts::produtoSemPesoLiquido());
}

void ItemValidation::lePrecos(const data::Query &item)
{
    const data::Query &parametros = m_editor.Q_Parametros;
    const data::Query &header = *m_editor.MainTable;
    const double quantidade = campo(item, "QUANTIDADE")->asFloat();
    // PESO is bound as a weight in both cases: 10 units of a 2.5 kg product give 25, and a type P
    // item with quantity 25 gives 25 as it stands.
    const bool porPeso = campo(item, "TIPO_UNIDADE")->asString() == QLatin1String("P");
    const std::pair<const char *, QVariant> valores[] = {
        {"SEQ_TABELA_PRECO", valor(parametros, "SEQUENCIAL_TABELA_PRECO_OT")},
        {"SEQ_PRODUTO", campo(item, "SEQUENCIAL_PRODUTO")->asFloat()},
        {"CODIGO_EMPRESA", campo(header, "CODIGO_EMPRESA")->asFloat()},
        {"CODIGO_CLIENTE", m_editor.vCodigoCliente},
        {"SEQ_CONDICAO_PAGAMENTO", valor(parametros, "SEQUENCIAL_CONDICAO_PAGTO_OT")},
        {"DATA", campo(header, "DATA_EMBARQUE")->value()},
        {"SEQUENCIAL_LINHA", m_editor.vSequencialLinha},
        {"SEQUENCIAL_REGIAO_VENDA", m_editor.vSequencialRegiaoVenda},
        {"CODIGO_REPRESENTANTE", m_editor.vCodigoRepresentante},
        {"SEQ_ESPECIE_COBRANCA", m_editor.vIdEspecieCobranca},
        {"ID_SECAO_COMERCIAL", 0.0},
        {"PESO", porPeso ? quantidade : quantidade * campo(item, "PESO_LIQUIDO")->asFloat()},
    };
    Q_PPL_TABELA_PRECO.close();
    for (const auto &[nome, v] : valores)
        Q_PPL_TABELA_PRECO.paramByName(QString::fromLatin1(nome)).setValue(v);
    Q_PPL_TABELA_PRECO.open();
}

void ItemValidation::verificaDuplicado(const data::Query &item)
{
    const auto outro = novaConsulta(ItemStatements::duplicado());
    outro->paramByName(QStringLiteral("SEQ_PROD")).setValue(campo(item, "SEQUENCIAL_PRODUTO")->asFloat());
    outro->paramByName(QStringLiteral("ORDEM")).setValue(campo(item, "ID_ORDEM_TRANSFERENCIA")->asFloat());
    // The row's own key goes along so that an edited row is not taken for its own duplicate.
    outro->paramByName(QStringLiteral("ITEM")).setValue(campo(item, "ID_ORDEM_TRANSFERENCIA_ITEM")->asFloat());
    outro->open();
    if (!outro->isEmpty())
        recusa(Texts::produtoDuplicado(), campoProduto());
}

bool ItemValidation::utilizaTabelaPreco() const
{
    const QVariant v = frame::ValorConfiguracao(ServerNames::utilizaTabelaPreco());
    bool ok = false;
    const double numeroValor = v.toDouble(&ok);
    // A null, a text that is no number and any number but 1 switch the price rules off.
    return !v.isNull() && ok && numeroValor == 1;
}

void ItemValidation::verificaPrecoMinimo(const data::Query &item)
{
    const data::Query &precos = Q_PPL_TABELA_PRECO;
    const double unitario = arredonda4(campo(item, "VALOR_UNITARIO")->asFloat());
    const auto formato = [](double preco) { return widgets::DisplayFormat::formatFloat4(preco); };

    // Without a base table PRECO_MINIMO is the only floor. It is rounded like the unit value
    // before the two are compared, so digits beyond that precision cannot cause a refusal.
    if (valor(precos, "TABELA_PRECO_BASE") == 0) {
        const double minimo = valor(precos, "PRECO_MINIMO");
        if (arredonda4(minimo) > unitario)
            recusa(Texts::valorAbaixoDoMinimo(formato(minimo)), campoProduto());
        return;
    }
    if (precos.isEmpty() || campo(precos, "SEQUENCIAL_PRODUTO_BASE")->isNull())
        recusa(Texts::produtoForaDaTabelaBase(campo(item, "CODIGO_PRODUTO")->asString(),
                                              campo(precos, "NUMERO_TABELA_BASE")->asString()),
               campoProduto());
    // At or above the base price nothing more is asked. Below it a released price becomes the
    // floor, and only without one does the promotion price. With base 10 and promotion 8, 8.50
    // passes; once a price of 9 is released, 8.50 is refused.
    if (arredonda4(valor(precos, "PRECO_BASE")) <= unitario)
        return;
    const double liberado = valor(precos, "PRECO_LIBERADO");
    if (liberado <= 0) {
        const double promocao = valor(precos, "PRECO_PROMOCAO");
        if (unitario < promocao)
            recusa(Texts::valorAbaixoDoMinimo(formato(promocao)), campoProduto());
    } else if (arredonda4(liberado) > unitario) {
        recusa(Texts::valorAbaixoDoLiberado(formato(liberado)), campoProduto());
    }
}

void ItemValidation::validaPrecoMaximo(double unitario, double liberado, double maximo)
{
    Q_Categoria.close();
    Q_Categoria.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        .setValue(valor(m_editor.Q_Parametros, "SEQUENCIAL_CATEGORIA_PEDIDO_OT"));
    Q_Categoria.open();
    // Set before the price is tested, so the editor's flag follows the category even when the
    // price is within the limit.
    m_editor.necessitaAprovacao = !Q_Categoria.isEmpty()
        && campo(Q_Categoria, "NECESSITA_APROVACAO")->asString() == QLatin1String("S");

    const PriceRules::PrecoMaximo verificacao = PriceRules::verificaPrecoMaximo(unitario, liberado, maximo);
    if (!verificacao.acima)
        return;
    const QString limite = widgets::DisplayFormat::formatCurrency(verificacao.limite, 4);
    // A value above the limit is accepted only if the category asks for approval and the setting
    // is not METODO_O; otherwise the refusal below applies.
    if (m_editor.necessitaAprovacao
        && frame::ValorConfiguracao(ServerNames::calculoFaturamento()).toString() != QLatin1String("METODO_O")) {
        widgets::MessageService::warning(Texts::valorAcimaDoMaximoAprovacao(limite), janela());
        return;
    }
    recusa(Texts::valorAcimaDoMaximo(limite));
}

} // namespace transfer
