/*
 * Supplies the SQL used for an item of an order: the product's line, units, weight, price,
 * released prices and promotions. Most statements take the product's code and reach other tables
 * through the internal key held in PRODUTO. Values enter only as named parameters, so the texts
 * are constant; each list is built on the first call and returned by reference from then on. Many
 * lines have no space at their ends, so they must be joined with white space between them. all()
 * gathers the statements under their names.
 */
#include "ItemStatements.h"

#include <core/ServerNames.h>
#include <frame/FrameStatements.h>
#include <lookup/LookupStatements.h>

namespace transfer {

// The product's row in the order's price table.
const QStringList &ItemStatements::produtoTabelaPreco()
{
    // ITEM_PRECO is keyed by the product's internal number, so PRODUTO is joined only to find that
    // number from the code. No row means that the product isn't in the price table.
    static const QStringList lines = {
        QStringLiteral(" SELECT /*PRG# 0000*/ I.* FROM KORVA_VEN.ITEM_PRECO I, KORVA_VEN.PRODUTO P "),
        QStringLiteral("  WHERE SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO "),
        QStringLiteral("    AND I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO "),
        QStringLiteral("    AND P.CODIGO_PRODUTO     = :CODIGO_PRODUTO "),
    };
    return lines;
}

// The line of a product.
const QStringList &ItemStatements::produtoLinha()
{
    static const QStringList lines = {
        QStringLiteral("select /*PRG# 271*/ sequencial_linha from korva_ven.produto"),
        QStringLiteral("where codigo_produto = :codigo_produto"),
    };
    return lines;
}

// The unit type and unit of measure a new item of a product starts with.
const QStringList &ItemStatements::produtoUnidade()
{
    // The weight unit wins over the unit of measure when it is set. The result carries the name
    // CODIGO_UNIDADE_MEDIDA either way, so the reader can't tell which column it came from.
    static const QStringList lines = {
        QStringLiteral("SELECT /*PRG #0000*/ P.TIPO_UNIDADE_EXPEDICAO, NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA, FORMA_EXPEDICAO_PADRAO FROM  KORVA_VEN.PRODUTO P WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO "),
    };
    return lines;
}

// The product when the agent sells its line.
const QStringList &ItemStatements::produtoAgente()
{
    // Works as a yes-or-no question: the code comes back when the agent is linked to the product's
    // line, and an empty result means that he isn't.
    static const QStringList lines = {
        QStringLiteral("SELECT /*PRG# 0000*/ P.CODIGO_PRODUTO"),
        QStringLiteral("FROM KORVA_VEN.PRODUTO P, KORVA_VEN.LINHA_REPRESENTANTE L"),
        QStringLiteral("WHERE P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA"),
        QStringLiteral("AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"),
        QStringLiteral("AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO"),
    };
    return lines;
}

// The block history of the product's material, latest first.
const QStringList &ItemStatements::produtoBloqueioMaterial()
{
    // Returns the whole history, so the present state is in the first row only. The subquery is
    // compared with "=" and therefore may give at most one material.
    static const QStringList lines = {
        QStringLiteral("SELECT /*PRG# 0000*/ H.TIPO"),
        QStringLiteral("FROM KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL H"),
        QStringLiteral("WHERE H.CODIGO_MATERIAL = (SELECT P.CODIGO_MATERIAL FROM KORVA_VEN.PRODUTO P"),
        QStringLiteral("                           WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO)"),
        QStringLiteral("ORDER BY H.DATA DESC"),
    };
    return lines;
}

// The product's price in a price table.
const QStringList &ItemStatements::produtoPrecoTabela()
{
    // A null price comes back as 0, while a product absent from the table gives no row at all;
    // callers have to tell the two apart.
    static const QStringList lines = {
        QStringLiteral("SELECT /*PRG #0000*/ NVL(IP.PRECO,0)PRECO"),
        QStringLiteral("FROM KORVA_VEN.ITEM_PRECO IP, KORVA_VEN.PRODUTO P"),
        QStringLiteral("WHERE IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"),
        QStringLiteral("AND IP.SEQUENCIAL_TABELA_PRECO = :TABELA"),
        QStringLiteral("AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO"),
    };
    return lines;
}

// Released prices of the product for the order's customer or its network, best first.
const QStringList &ItemStatements::liberacaoPreco()
{
    // With REDE = 0 a release holds for its own customer; with REDE = 1 it also holds for
    // customers sharing that customer's CGC or CGC_MATRIZ. Without a final date it is valid on
    // DATA_VENCIMENTO alone. Nulls sort last, so releases for the given payment condition come
    // before general ones, and the lower price decides only among equals: 12.00 for the condition
    // precedes 10.00 without one. The company's parameter must be 0, or nothing is returned.
    static const QStringList lines = {
        QStringLiteral("SELECT /*PRG#271*/"),
        QStringLiteral("L.PRECO_LIBERADO"),
        QStringLiteral("FROM KORVA_VEN.LIBERACAO_PRECO L,"),
        QStringLiteral("KORVA_VEN.PRODUTO         PR,"),
        QStringLiteral("KORVA_VEN.PARAMETROS      P"),
        QStringLiteral("WHERE L.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO"),
        QStringLiteral("AND L.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO"),
        QStringLiteral("AND L.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral("AND P.LIBERAR_PRECO_ACORDO_QTDE_NEG = 0"),
        QStringLiteral("AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO"),
        QStringLiteral("AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"),
        QStringLiteral("AND ((L.CODIGO_CLIENTE = :CODIGO_CLIENTE AND REDE = 0) OR"),
        QStringLiteral("(L.CODIGO_CLIENTE IN"),
        QStringLiteral("(SELECT CODIGO_CLIENTE"),
        QStringLiteral("FROM KORVA_FIN.CLIENTE"),
        QStringLiteral("WHERE CLIENTE.CGC ="),
        QStringLiteral("(SELECT CGC"),
        QStringLiteral("FROM KORVA_FIN.CLIENTE"),
        QStringLiteral("WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE)"),
        QStringLiteral("UNION"),
        QStringLiteral("SELECT CODIGO_CLIENTE"),
        QStringLiteral("FROM KORVA_FIN.CLIENTE"),
        QStringLiteral("WHERE CLIENTE.CGC_MATRIZ ="),
        QStringLiteral("(SELECT CGC_MATRIZ"),
        QStringLiteral("FROM KORVA_FIN.CLIENTE"),
        QStringLiteral("WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE)) AND REDE = 1))"),
        QStringLiteral("AND :DATA BETWEEN L.DATA_VENCIMENTO AND"),
        QStringLiteral("NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)"),
        QStringLiteral("AND ((L.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO) OR"),
        QStringLiteral("(L.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL))"),
        QStringLiteral("ORDER BY L.SEQUENCIAL_CONDICAO_PAGAMENTO, L.PRECO_LIBERADO"),
    };
    return lines;
}

// Promotions on the product's line.
const QStringList &ItemStatements::promocaoLinha()
{
    // The outer join keeps promotions without agents, and NVL then compares the parameter with
    // itself, so they hold for every agent. A promotion listing agents 7 and 9 gives agent 7 one
    // row and agent 8 none. TRUNC drops the times of both limits, so :data should carry none
    // either: 15:00 on the last day is already past its midnight. Several promotions may match, in
    // no fixed order.
    static const QStringList lines = {
        QStringLiteral("SELECT /*PRG#271*/ PL.DESCONTO"),
        QStringLiteral("FROM KORVA_VEN.PROMOCAO P"),
        QStringLiteral(", KORVA_VEN.PROMOCAO_LINHA PL"),
        QStringLiteral(", korva_ven.promocao_representante pr"),
        QStringLiteral("WHERE P.ID_PROMOCAO             = PL.ID_PROMOCAO"),
        QStringLiteral("AND P.CODIGO_EMPRESA          = :codigo_empresa"),
        QStringLiteral("AND P.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO"),
        QStringLiteral("AND :data BETWEEN TRUNC(P.DATA_INICIAL) AND TRUNC(P.DATA_FINAL)"),
        QStringLiteral("AND PL.SEQUENCIAL_LINHA IN ( SELECT SEQUENCIAL_LINHA FROM KORVA_VEN.PRODUTO"),
        QStringLiteral("WHERE CODIGO_PRODUTO = :codigo_produto )"),
        QStringLiteral("AND pr.id_promocao (+)        = p.id_promocao"),
        QStringLiteral("AND :codigo_representante    = NVL(pr.codigo_representante,:codigo_representante)"),
        QStringLiteral("AND P.ativa = 1"),
    };
    return lines;
}

// Promotions on the product.
const QStringList &ItemStatements::promocaoProduto()
{
    // Uses the same date and agent conditions as promocaoLinha(), so a change to one usually
    // belongs in both. Both discounts are returned, with 0 for the one that is not set.
    static const QStringList lines = {
        QStringLiteral("SELECT /*PRG#271*/ NVL(PP.desconto,0)desconto, NVL(PP.valor_desconto,0)valor_desconto"),
        QStringLiteral("FROM korva_ven.promocao P"),
        QStringLiteral(", korva_ven.promocao_produto PP"),
        QStringLiteral(", korva_ven.promocao_representante pr"),
        QStringLiteral(", korva_ven.produto pro"),
        QStringLiteral("WHERE P.id_promocao             = PP.id_promocao"),
        QStringLiteral("AND P.codigo_empresa          = :codigo_empresa"),
        QStringLiteral("AND P.sequencial_tabela_preco = :SEQUENCIAL_TABELA_PRECO"),
        QStringLiteral("AND :data BETWEEN TRUNC(P.data_inicial) AND TRUNC(P.data_final)"),
        QStringLiteral("AND PP.sequencial_produto     = pro.sequencial_produto"),
        QStringLiteral("AND pro.codigo_produto        = :codigo_produto"),
        QStringLiteral("AND pr.id_promocao (+)        = p.id_promocao"),
        QStringLiteral("AND :codigo_representante     = NVL(pr.codigo_representante,:codigo_representante)"),
        QStringLiteral("AND P.ativa = 1"),
    };
    return lines;
}

// The net weight of a product.
const QStringList &ItemStatements::pesoLiquido()
{
    // There is no NVL here, so a product without a weight gives a row holding null.
    static const QStringList lines = {
        QStringLiteral("SELECT /*PRG# 0000*/ PESO_LIQUIDO FROM KORVA_VEN.PRODUTO "),
        QStringLiteral("WHERE (CODIGO_PRODUTO = :CODIGO_PRODUTO)"),
    };
    return lines;
}

// Another item of the order with the same product.
const QStringList &ItemStatements::bloqueiaOrdem()
{
    // Read for its lock rather than its result. Until the transaction ends, FOR KEY SHARE keeps
    // others from deleting the order or changing its key, yet lets them update other columns and
    // take the same lock. Outside a transaction the lock would be gone at once.
    static const QStringList lines = {
        QStringLiteral(" SELECT O.ID_ORDEM_TRANSFERENCIA                    "),
        QStringLiteral("   FROM KORVA_PCP.ORDEM_TRANSFERENCIA O             "),
        QStringLiteral("  WHERE O.ID_ORDEM_TRANSFERENCIA = :ID_ORDEM_TRANSFERENCIA "),
        QStringLiteral("    FOR KEY SHARE                                   "),
    };
    return lines;
}

// The product lookup: the products of the agent's lines in the order's price
// table, by description.
QString ItemStatements::pesquisaProduto()
{
    // The quoted aliases keep their capitals and accents. Both joins are inner, so a product
    // appears only if it is in the price table and its line belongs to the agent.
    return QStringLiteral("SELECT /*PRG# 0000*/ P.DESCRICAO \"Descrição\", P.CODIGO_PRODUTO \"Código\" FROM KORVA_VEN.PRODUTO P, KORVA_VEN.LINHA_REPRESENTANTE L, KORVA_VEN.ITEM_PRECO I WHERE P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND I.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO ORDER BY P.DESCRICAO");
}

// Pairs each statement with a name and the function that yields it. A new statement has to be
// entered here by hand. The last two are wrapped in lambdas because their final text is put
// together by the lookup and frame modules, so they are listed in the form those modules give
// them.
const std::vector<data::NamedStatement> &ItemStatements::all()
{
    static const std::vector<data::NamedStatement> statements = {
        {"produtoTabelaPreco", &ItemStatements::produtoTabelaPreco},
        {"produtoLinha", &ItemStatements::produtoLinha},
        {"produtoUnidade", &ItemStatements::produtoUnidade},
        {"produtoAgente", &ItemStatements::produtoAgente},
        {"produtoBloqueioMaterial", &ItemStatements::produtoBloqueioMaterial},
        {"produtoPrecoTabela", &ItemStatements::produtoPrecoTabela},
        {"liberacaoPreco", &ItemStatements::liberacaoPreco},
        {"promocaoLinha", &ItemStatements::promocaoLinha},
        {"promocaoProduto", &ItemStatements::promocaoProduto},
        {"pesoLiquido", &ItemStatements::pesoLiquido},
        {"bloqueiaOrdem", &ItemStatements::bloqueiaOrdem},
        // As the lookup dialog sends it.
        {"pesquisaProduto", [] { return lookup::Statements::pesquisa(pesquisaProduto()); }},
        // Asked through the frame's global query functions.
        {"descricaoProduto",
         [] {
             return frame::Statements::buscaValorCampo(core::ServerNames::tabelaProduto(), core::ServerNames::descricaoProduto(),
                                                       core::ServerNames::codigoProduto(), QString());
         }},
    };
    return statements;
}

} // namespace transfer
