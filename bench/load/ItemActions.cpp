// The item actions of a simulated user: what the editor and the item dialog
// send to add an item, change its quantity or delete it.
#include "Actions.h"

#include "ActionSupport.h"
#include "Session.h"

#include <core/Statements.h>
#include <frame/FrameStatements.h>
#include <framework/FrameworkStatements.h>
#include <transfer/ItemStatements.h>
#include <core/ServerNames.h>
#include <transfer/Statements.h>

using transfer::ItemStatements;
using transfer::Statements;
using namespace load;

// --- items -----------------------------------------------------------------------

// The customer and agent of the destination and the origin's transfer
// parameters, as the editor reads them for an item.
User::Terms User::readTerms()
{
    // The header must have been read, as both company codes come from it. The queries depend on
    // each other: the collection kind is asked for the customer the first one found. Missing rows
    // give empty maps and a collection of 0 instead of an error.
    const QVariantMap &h = m_open.header;
    Terms t;
    t.customer = rowOf(m_session.run(core::Statements::dadosPedido(),
                                     params({{"CODIGO_EMPRESA_DESTINO", value(h, "CODIGO_EMPRESA_DESTINO")},
                                             {"CODIGO_EMPRESA", value(h, "CODIGO_EMPRESA")}})));
    t.collection = rowOf(m_session.run(core::Statements::especieCobranca(),
                                       params({{"CLIENTE", number(t.customer, "CODIGO_CLIENTE")}})))
                       .value(QStringLiteral("ID_ESPECIE_COBRANCA"))
                       .toDouble();
    t.parameters
        = rowOf(m_session.run(core::Statements::parametros(), params({{"CODIGO_EMPRESA", value(h, "CODIGO_EMPRESA")}})));
    return t;
}

// Before the item dialog opens: the item's terms and the list's checks, the
// header stored, and the user's rights read as the dialog opens.
User::Terms User::openItemDialog()
{
    const Terms t = readTerms();
    // storeHeader() runs the company checks once more. The repetition belongs to the load, since
    // the list and the editor each send their own.
    checkCompanies();
    storeHeader();
    m_session.run(framework::Statements::permissoes());
    return t;
}

// The product's checks when its code is left in the item dialog; a new item
// also takes its unit and price. Returns what the item takes.
QVariantMap User::checkProduct(const Terms &t, const QString &code, bool inserting)
{
    const QVariantMap &h = m_open.header;
    const QVariant table = value(t.parameters, "SEQUENCIAL_TABELA_PRECO_OT");
    const QVariant agent = value(t.customer, "CODIGO_REPRESENTANTE");
    QVariantMap item;
    m_session.run(ItemStatements::produtoTabelaPreco(),
                  params({{"CODIGO_PRODUTO", code}, {"SEQUENCIAL_TABELA_PRECO", table}}));
    m_session.run(ItemStatements::produtoLinha(), params({{"codigo_produto", code}}));
    // Only a new item takes anything from here. For a changed one the map stays empty, and
    // updateItem() does not use it.
    if (inserting)
        item = rowOf(m_session.run(ItemStatements::produtoUnidade(), params({{"CODIGO_PRODUTO", code}})));
    m_session.run(ItemStatements::produtoAgente(), params({{"CODIGO_REPRESENTANTE", agent}, {"CODIGO_PRODUTO", code}}));
    m_session.run(ItemStatements::produtoBloqueioMaterial(), params({{"CODIGO_PRODUTO", code}}));
    if (inserting) {
        const QVariantMap price = rowOf(
            m_session.run(ItemStatements::produtoPrecoTabela(), params({{"TABELA", table}, {"CODIGO_PRODUTO", code}})));
        // The price comes back as PRECO but is kept under the item's own field name, where
        // insertItem() looks for it.
        item.insert(QStringLiteral("VALOR_UNITARIO"), price.value(QStringLiteral("PRECO")));
        // Values is an initializer_list and does not own its elements: they live as long as this
        // variable, so it can serve several params() calls here but must not be returned or
        // stored.
        const Values terms = {{"SEQUENCIAL_TABELA_PRECO", table},
                              {"CODIGO_PRODUTO", code},
                              {"CODIGO_EMPRESA", value(h, "CODIGO_EMPRESA")},
                              {"CODIGO_REPRESENTANTE", agent},
                              {"DATA", value(h, "DATA_EMBARQUE")}};
        data::Params released = params(terms);
        released.add(QStringLiteral("CODIGO_CLIENTE"), value(t.customer, "CODIGO_CLIENTE"));
        released.add(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                     value(t.parameters, "SEQUENCIAL_CONDICAO_PAGTO_OT"));
        // Each statement is sent only when the one before found nothing. One row from the price
        // release ends it there; no row there but one from the line's promotion means two
        // statements; no row from either brings the third.
        if (m_session.run(ItemStatements::liberacaoPreco(), released).rowCount() == 0
            && m_session.run(ItemStatements::promocaoLinha(), params(terms)).rowCount() == 0)
            m_session.run(ItemStatements::promocaoProduto(), params(terms));
        // A new item sends this statement twice, here with its price and again below for the
        // quantity; a changed item sends only the one below.
        m_session.run(ItemStatements::pesoLiquido(), params({{"CODIGO_PRODUTO", code}}));
    }
    m_session.run(frame::Statements::buscaValorCampo(core::ServerNames::tabelaProduto(),
                                                     core::ServerNames::descricaoProduto(),
                                                     core::ServerNames::codigoProduto(), QString()),
                  params({{"1", code}}));
    // The quantity typed and left: the total again.
    m_session.run(ItemStatements::pesoLiquido(), params({{"CODIGO_PRODUTO", code}}));
    return item;
}

// The item's checks when it is saved, before its write transaction; returns
// what the item copies from its product.
QVariantMap User::validateItem(const QVariantMap &item)
{
    const QVariantMap &h = m_open.header;
    // Read again and not taken over from the dialog, because the save sends these reads itself.
    const Terms t = readTerms();
    const QString code = item.value(QStringLiteral("CODIGO_PRODUTO")).toString();
    const QVariant table = value(t.parameters, "SEQUENCIAL_TABELA_PRECO_OT");
    const QVariant agent = value(t.customer, "CODIGO_REPRESENTANTE");
    m_session.run(core::Statements::situacaoProduto(),
                  params({{"CODIGO_PRODUTO", code}, {"SEQUENCIAL_TABELA_PRECO", table}}));
    // The agent's row gives the product line that the price query below needs; without a row it is
    // 0.
    const double line = rowOf(m_session.run(core::Statements::representante(),
                                            params({{"CODIGO_REPRESENTANTE", agent}, {"CODIGO_PRODUTO", code}})))
                            .value(QStringLiteral("SEQUENCIAL_LINHA"))
                            .toDouble();
    const QVariantMap product
        = rowOf(m_session.run(core::Statements::dadosProduto(), params({{"CODIGO_PRODUTO", code}})));
    const double quantity = number(item, "QUANTIDADE");
    // With unit "P" the quantity already is the weight. Otherwise it is multiplied by the
    // product's net weight: 10 pieces of 2.5 give a PESO of 25.
    const bool byWeight = item.value(QStringLiteral("TIPO_UNIDADE")).toString() == QLatin1String("P");
    m_session.run(core::Statements::precos(),
                  params({{"SEQ_TABELA_PRECO", table},
                          {"SEQ_PRODUTO", number(product, "SEQUENCIAL")},
                          {"CODIGO_EMPRESA", number(h, "CODIGO_EMPRESA")},
                          {"CODIGO_CLIENTE", number(t.customer, "CODIGO_CLIENTE")},
                          {"SEQ_CONDICAO_PAGAMENTO", value(t.parameters, "SEQUENCIAL_CONDICAO_PAGTO_OT")},
                          {"DATA", value(h, "DATA_EMBARQUE")},
                          {"SEQUENCIAL_LINHA", line},
                          {"SEQUENCIAL_REGIAO_VENDA", number(t.customer, "SEQUENCIAL_REGIAO_VENDA")},
                          {"CODIGO_REPRESENTANTE", number(t.customer, "CODIGO_REPRESENTANTE")},
                          {"SEQ_ESPECIE_COBRANCA", t.collection},
                          {"ID_SECAO_COMERCIAL", 0.0},
                          {"PESO", byWeight ? quantity : quantity * number(product, "PESO_LIQUIDO")}}));
    const data::Result other = m_session.run(core::Statements::duplicado(),
                                             params({{"SEQ_PROD", number(product, "SEQUENCIAL")},
                                                     {"ORDEM", m_open.id},
                                                     {"ITEM", number(item, "ID_ORDEM_TRANSFERENCIA_ITEM")}}));
    // Thrown before writeItem() has begun its transaction, so there is nothing to roll back.
    // insertItem() can end here when its redraws found no product that is not yet on the order.
    if (other.rowCount() > 0)
        throw Refusal{QStringLiteral("the product is already on the order")};
    const data::Result usesTable =
        m_session.run(frame::Statements::valorConfiguracao(core::ServerNames::utilizaTabelaPreco()));
    // The category is read only when the setting exists and its first value is 1; no row counts as
    // switched off.
    if (usesTable.rowCount() > 0 && usesTable.value(0, 0).toDouble() == 1)
        m_session.run(core::Statements::categoria(),
                      params({{"SEQUENCIAL_CATEGORIA_PEDIDO", value(t.parameters, "SEQUENCIAL_CATEGORIA_PEDIDO_OT")}}));
    return product;
}

// An item write as the editor stores it: the order's row locked first, then
// the item; then the items and the list's row read again.
void User::writeItem(const QStringList &statement, const QVariantMap &values)
{
    // Each key of the map becomes a parameter, so callers must pass the names the statement takes
    // and no others. Rereading the items and the row, and keeping m_items up to date, is left to
    // them.
    data::Params p;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        p.add(it.key(), it.value());
    // The lock on the order and the item's write share one transaction, so the lock holds until
    // the commit and writers of the same order wait for one another.
    inTransaction(m_session, [&] {
        m_session.run(ItemStatements::bloqueiaOrdem(), params({{"ID_ORDEM_TRANSFERENCIA", m_open.id}}));
        m_session.run(statement, p);
    });
}

void User::insertItem()
{
    const Terms terms = openItemDialog();
    // The id is drawn before the product is checked, so a refusal further down leaves it unused.
    const double id = m_session.run(frame::Statements::proximoSequencial(core::ServerNames::sequenciaItem()))
                          .value(0, 0).toDouble();
    QStringList onOrder;
    for (const QVariantMap &i : std::as_const(m_open.items))
        onOrder << i.value(QStringLiteral("CODIGO_PRODUTO")).toString();
    // One draw and at most 20 more look for a product the order does not have. The limit keeps an
    // order that already holds every product from looping for ever; the last draw then goes on to
    // validateItem(), which decides. The list of products must not be empty.
    QString code = m_fixture.products.at(int(m_random.bounded(m_fixture.products.size())));
    for (int tries = 0; onOrder.contains(code) && tries < 20; ++tries)
        code = m_fixture.products.at(int(m_random.bounded(m_fixture.products.size())));

    const QVariantMap product = checkProduct(terms, code, true);
    QVariantMap item{{QStringLiteral("ID_ORDEM_TRANSFERENCIA_ITEM"), id},
                     {QStringLiteral("CODIGO_PRODUTO"), code},
                     {QStringLiteral("TIPO_UNIDADE"), product.value(QStringLiteral("TIPO_UNIDADE_EXPEDICAO"))},
                     {QStringLiteral("QUANTIDADE"), 10.0},
                     {QStringLiteral("VALOR_UNITARIO"), product.value(QStringLiteral("VALOR_UNITARIO"))}};
    const QVariantMap stored = validateItem(item);
    // validateItem() needs the product's code, but the insert does not take it: the code is
    // removed and the product's SEQUENCIAL, which validateItem() returned, goes in its place.
    item.remove(QStringLiteral("CODIGO_PRODUTO"));
    item.insert(QStringLiteral("ID_ORDEM_TRANSFERENCIA"), m_open.id);
    item.insert(QStringLiteral("SEQUENCIAL_PRODUTO"), stored.value(QStringLiteral("SEQUENCIAL")));
    item.insert(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"),
                stored.value(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA")));
    writeItem(Statements::insereItem(), item);
    // Recorded after the commit, so deleteItem() and itemsLeft() only see items that were stored.
    m_items << std::make_pair(m_open.id, id);
    readItems();
    readRow(m_open);
}

void User::updateItem()
{
    // choose() turns the update of an order without items into an insertion, so there is one to
    // draw. It is copied because readItems() replaces the list at the end.
    const QVariantMap old = m_open.items.at(int(m_random.bounded(m_open.items.size())));
    const Terms terms = openItemDialog();
    const QString code = old.value(QStringLiteral("CODIGO_PRODUTO")).toString();
    checkProduct(terms, code, false);
    QVariantMap item = old;
    const double quantity = number(old, "QUANTIDADE");
    // Even goes up by one and odd goes down by one: 10 becomes 11, and 11 becomes 10 again. The
    // save therefore always changes something, yet repeated updates do not make the quantity
    // drift. A fraction is kept: 10.5 counts as even and becomes 11.5.
    item.insert(QStringLiteral("QUANTIDADE"), qint64(quantity) % 2 ? quantity - 1 : quantity + 1);
    validateItem(item);
    // The parameters are picked one by one because the item is a whole row as read. The product's
    // fields come from that row too, so validateItem()'s return value is not needed.
    writeItem(
        Statements::alteraItem(),
        {{QStringLiteral("SEQUENCIAL_PRODUTO"), item.value(QStringLiteral("SEQUENCIAL_PRODUTO"))},
         {QStringLiteral("TIPO_UNIDADE"), item.value(QStringLiteral("TIPO_UNIDADE"))},
         {QStringLiteral("QUANTIDADE"), item.value(QStringLiteral("QUANTIDADE"))},
         {QStringLiteral("VALOR_UNITARIO"), item.value(QStringLiteral("VALOR_UNITARIO"))},
         {QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"), item.value(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"))},
         {QStringLiteral("OLD_ID_ORDEM_TRANSFERENCIA_ITEM"),
          item.value(QStringLiteral("ID_ORDEM_TRANSFERENCIA_ITEM"))}});
    readItems();
    readRow(m_open);
}

void User::deleteItem()
{
    // The last item the user added itself, so items that were on the order before are never
    // deleted. writeItem() locks m_open, which choose() has made the order of this item.
    const std::pair<double, double> item = m_items.constLast();
    storeHeader();
    writeItem(Statements::excluiItem(), {{QStringLiteral("OLD_ID_ORDEM_TRANSFERENCIA_ITEM"), item.second}});
    // Removed only once the write has gone through; after an error the pair stays, for another
    // attempt or for itemsLeft().
    m_items.removeLast();
    readItems();
    readRow(m_open);
}
