/*
 * Holds the SQL of the transfer orders, each statement as a list of lines built on first use and
 * then handed out by reference. The rules give a list to Sessao::consulta, bind its named
 * parameters, then open the query, or execute it when it is a PL/SQL block. The parameter and
 * column names in the text are looked up by name in the calling code, so a renaming must be made
 * on both sides. The function all() gathers the statements under names, with two more that the
 * frame builds.
 */
#include "Statements.h"

#include "ServerNames.h"

#include <frame/FrameStatements.h>

namespace core {

// The transfer parameters of the header's origin company.
const QStringList &Statements::parametros()
{
    // No row means that the origin has no transfer parameters, and a null
    // SEQUENCIAL_TABELA_PRECO_OT makes OrdemEmEdicao refuse any item, so both cases must stay
    // distinguishable.
    static const QStringList lines = {
        QStringLiteral("SELECT P.SEQUENCIAL_TABELA_PRECO_OT,"),
        QStringLiteral("P.SEQUENCIAL_CONDICAO_PAGTO_OT,"),
        QStringLiteral("P.ID_ESPECIE_COBRANCA_OT,"),
        QStringLiteral("P.SEQUENCIAL_CATEGORIA_PEDIDO_OT"),
        QStringLiteral("FROM KORVA_PCP.PARAMETROS_TRANSFERENCIA P"),
        QStringLiteral("WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    return lines;
}

// The customer that stands for the destination and the origin's agent.
const QStringList &Statements::dadosPedido()
{
    // The customer is the one whose CGC equals that of the destination company. The inner P is the
    // origin's parameter row and is joined to nothing, which works because it filters on one
    // company; if it is empty, no row comes back even when the customer exists. The team subquery
    // stands in the select list, so it may give at most one row for the agent.
    static const QStringList lines = {
        QStringLiteral("SELECT P.CODIGO_REPRESENTANTE_OT CODIGO_REPRESENTANTE, "),
        QStringLiteral("C.CODIGO_CLIENTE, "),
        QStringLiteral("C.SEQUENCIAL_REGIAO_VENDA, "),
        QStringLiteral("(SELECT EQ.ID_EQUIPE_VENDA "),
        QStringLiteral("FROM KORVA_VEN.EQUIPE_VENDA_MEMBRO EQ "),
        QStringLiteral("WHERE EQ.CODIGO_REPRESENTANTE = "),
        QStringLiteral("P.CODIGO_REPRESENTANTE_OT) ID_EQUIPE_VENDA "),
        QStringLiteral("FROM KORVA_FIN.CLIENTE C, "),
        QStringLiteral("KORVA_FIS.EMPRESA E, "),
        QStringLiteral("(SELECT CODIGO_REPRESENTANTE_OT  "),
        QStringLiteral("FROM KORVA_PCP.PARAMETROS_TRANSFERENCIA P "),
        QStringLiteral("WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA) P "),
        QStringLiteral("WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA_DESTINO "),
        QStringLiteral("AND C.CGC   = E.CGC  "),
    };
    return lines;
}

// The collection kinds of a customer.
const QStringList &Statements::especieCobranca()
{
    // The link table decides the result: a customer without linked kinds gives no row, and one
    // with several gives a row for each, in no set order.
    static const QStringList lines = {
        QStringLiteral("SELECT E.ID_ESPECIE_COBRANCA, E.DESCRICAO"),
        QStringLiteral("FROM KORVA_FIN.ESPECIE_COBRANCA E"),
        QStringLiteral(", KORVA_FIN.ESPECIE_COBRANCA_CLIENTE EC"),
        QStringLiteral("WHERE EC.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA"),
        QStringLiteral("AND EC.CODIGO_CLIENTE = :CLIENTE"),
    };
    return lines;
}

// Releases an order to shipping: the server creates its sales order.
const QStringList &Statements::liberaOrdem()
{
    // A PL/SQL block returns no rows, so it is run with execSql. The parameters are bound by name
    // but reach the procedure by position, so their order here must stay that of the procedure.
    static const QStringList lines = {
        QStringLiteral("BEGIN"),
        QStringLiteral("  KORVA_PCP.PKG_ORDEM_TRANSFERENCIA.liberar_ordem_transferencia(:ID_ORDEM_TRANSFERENCIA,:NOME_TERMINAL); "),
        QStringLiteral("END;"),
    };
    return lines;
}

// Undoes a release: the server removes the sales order.
const QStringList &Statements::desfazLiberacao()
{
    // Takes the order alone, which is why Liberacao::executa binds no terminal name when it
    // undoes.
    static const QStringList lines = {
        QStringLiteral("BEGIN"),
        QStringLiteral("  KORVA_PCP.PKG_ORDEM_TRANSFERENCIA.desfazer_ordem_transferencia(:ID_ORDEM_TRANSFERENCIA); "),
        QStringLiteral("END;"),
    };
    return lines;
}

// The companies and shipping date of one order.
const QStringList &Statements::filtroOrdem()
{
    // The columns match the fields of OrdemNoFiltro: origin, destination and shipping date. No row
    // means that the order does not exist.
    static const QStringList lines = {
        QStringLiteral("SELECT CODIGO_EMPRESA, CODIGO_EMPRESA_DESTINO, DATA_EMBARQUE"),
        QStringLiteral("  FROM KORVA_PCP.ORDEM_TRANSFERENCIA"),
        QStringLiteral(" WHERE ID_ORDEM_TRANSFERENCIA = :ID_ORDEM_TRANSFERENCIA"),
    };
    return lines;
}

// Cancels an order with a reason.
const QStringList &Statements::cancelaOrdem()
{
    // Passed by position as well: the order first, then the reason.
    static const QStringList lines = {
        QStringLiteral("BEGIN"),
        QStringLiteral("  KORVA_PCP.PKG_ORDEM_TRANSFERENCIA.CANCELAR_ORDEM_TRANSFERENCIA(:ID_ORDEM_TRANSFERENCIA, :MOTIVO_CANCELAMENTO);"),
        QStringLiteral("END;"),
    };
    return lines;
}

// The product's line when the agent sells it.
const QStringList &Statements::representante()
{
    // The join on the line gives a row only when the agent has the product's line. An empty result
    // therefore does not tell an unknown product from one the agent does not sell.
    static const QStringList lines = {
        QStringLiteral("SELECT /*PRG# 0000*/ P.SEQUENCIAL_LINHA"),
        QStringLiteral("FROM KORVA_VEN.LINHA_REPRESENTANTE L, KORVA_VEN.PRODUTO P"),
        QStringLiteral("WHERE L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA"),
        QStringLiteral("AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"),
        QStringLiteral("AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO"),
    };
    return lines;
}

// What an item copies from its product.
const QStringList &Statements::dadosProduto()
{
    // The product is found by its code, but items refer to it by SEQUENCIAL_PRODUTO, as the
    // duplicate search shows; that key is returned under the alias SEQUENCIAL.
    static const QStringList lines = {
        QStringLiteral("SELECT /*PRG# 0000*/ SEQUENCIAL_PRODUTO SEQUENCIAL, PERMITE_CARREGAR_PRODUCAO_DIA, PESO_LIQUIDO FROM KORVA_VEN.PRODUTO "),
        QStringLiteral("WHERE (CODIGO_PRODUTO = :CODIGO_PRODUTO )"),
    };
    return lines;
}

// The prices of the item's product from the server's price function.
const QStringList &Statements::precos()
{
    // TABLE makes rows of the collection that the function returns. The twelve parameters go by
    // position, so swapping two lines could price an item with the wrong values and raise no
    // error. The columns are whatever the function's row type has, since all of them are selected.
    static const QStringList lines = {
        QStringLiteral("SELECT PPL.* "),
        QStringLiteral("FROM TABLE(KORVA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(:SEQ_TABELA_PRECO,"),
        QStringLiteral(":SEQ_PRODUTO,"),
        QStringLiteral(":CODIGO_EMPRESA,"),
        QStringLiteral(":CODIGO_CLIENTE,"),
        QStringLiteral(":SEQ_CONDICAO_PAGAMENTO,"),
        QStringLiteral(":DATA,"),
        QStringLiteral(":SEQUENCIAL_LINHA,"),
        QStringLiteral(":SEQUENCIAL_REGIAO_VENDA,"),
        QStringLiteral(":CODIGO_REPRESENTANTE,"),
        QStringLiteral(":SEQ_ESPECIE_COBRANCA,"),
        QStringLiteral(":ID_SECAO_COMERCIAL,"),
        QStringLiteral(":PESO)) PPL     "),
    };
    return lines;
}

// Finds other items of the same order that hold the same product. The item being saved is left out
// by its own key: when item 7 is saved, its own row does not count, but a row 9 with that product
// does. ITEM must not be null, because a comparison with null is never true in SQL and no
// duplicate would be found.
const QStringList &Statements::duplicado()
{
    static const QStringList lines = {
        QStringLiteral(" SELECT I.ID_ORDEM_TRANSFERENCIA_ITEM               "),
        QStringLiteral("   FROM KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM I        "),
        QStringLiteral("  WHERE I.SEQUENCIAL_PRODUTO          = :SEQ_PROD   "),
        QStringLiteral("    AND I.ID_ORDEM_TRANSFERENCIA      = :ORDEM      "),
        QStringLiteral("    AND I.ID_ORDEM_TRANSFERENCIA_ITEM <> :ITEM      "),
    };
    return lines;
}

// The order category of the transfer parameters.
const QStringList &Statements::categoria()
{
    // The key comes from the SEQUENCIAL_CATEGORIA_PEDIDO_OT column of the origin's transfer
    // parameters.
    static const QStringList lines = {
        QStringLiteral("SELECT /*PRG#270*/"),
        QStringLiteral("BLOQUEIO_POR_LIMITE,"),
        QStringLiteral("NECESSITA_APROVACAO,"),
        QStringLiteral("SUB_OPERACAO,"),
        QStringLiteral("GERAR_NOTA_REMESSA"),
        QStringLiteral("FROM KORVA_VEN.CATEGORIA_PEDIDO"),
        QStringLiteral("WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO"),
    };
    return lines;
}

// The product checks repeated when an item is saved.
const QStringList &Statements::situacaoProduto()
{
    // Gives three counts for the product, where zero means no and anything above means yes.
    // LIBERADO counts a part of what NA_TABELA counts, so both subqueries need the same price
    // table. BLOQUEADO looks only at the latest date in the material's history: a 'B' on day 1
    // followed by another type on day 5 gives 0, because no 'B' stands on day 5. An unknown
    // product code gives no row at all, not zeros.
    static const QStringList lines = {
        QStringLiteral("SELECT /*PRG# 0000*/"),
        QStringLiteral("(SELECT COUNT(*) FROM KORVA_VEN.ITEM_PRECO I"),
        QStringLiteral("  WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"),
        QStringLiteral("    AND I.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO) NA_TABELA,"),
        QStringLiteral("(SELECT COUNT(*) FROM KORVA_VEN.ITEM_PRECO I"),
        QStringLiteral("  WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"),
        QStringLiteral("    AND I.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO"),
        QStringLiteral("    AND I.VENDA_LIBERADA = 1) LIBERADO,"),
        QStringLiteral("(SELECT COUNT(*) FROM KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL H"),
        QStringLiteral("  WHERE H.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
        QStringLiteral("    AND H.TIPO = 'B'"),
        QStringLiteral("    AND H.DATA = (SELECT MAX(U.DATA) FROM KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL U"),
        QStringLiteral("                   WHERE U.CODIGO_MATERIAL = P.CODIGO_MATERIAL)) BLOQUEADO"),
        QStringLiteral("FROM KORVA_VEN.PRODUTO P"),
        QStringLiteral("WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO"),
    };
    return lines;
}

// The origin company's transfer parameters (checked before a header is stored).
const QStringList &Statements::parametrosOrigem()
{
    // The header check asks only whether a row comes back and reads none of its columns.
    static const QStringList lines = {
        QStringLiteral("SELECT *"),
        QStringLiteral("  FROM KORVA_PCP.PARAMETROS_TRANSFERENCIA P "),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    return lines;
}

// The destination row of the origin's transfer parameters (checked before a header is stored).
const QStringList &Statements::parametrosDestino()
{
    // Destination rows hang on the origin's parameter row by its id, so an origin without
    // parameters gives no row here whatever the destination is. As with the origin's statement,
    // only the presence of a row is tested.
    static const QStringList lines = {
        QStringLiteral("SELECT *            "),
        QStringLiteral("  FROM KORVA_PCP.PARAMETROS_TRANSF_DESTINO D "),
        QStringLiteral("      ,KORVA_PCP.PARAMETROS_TRANSFERENCIA P  "),
        QStringLiteral(" WHERE D.ID_PARAMETROS_TRANSFERENCIA = P.ID_PARAMETRO_TRANSFERENCIA "),
        QStringLiteral("   AND D.CODIGO_EMPRESA_DESTINO = :CODIGO_EMPRESA_DESTINO "),
        QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    return lines;
}

// Names the statements for code that goes through them all. The list is written by hand, so a
// statement added above appears here only when it gets its own entry.
const std::vector<data::NamedStatement> &Statements::all()
{
    // The entries hold functions and not texts, so building this list builds no SQL. The last two
    // are lambdas because the frame's function needs the column name as an argument.
    static const std::vector<data::NamedStatement> statements = {
        {"parametros", &Statements::parametros},
        {"parametrosOrigem", &Statements::parametrosOrigem},
        {"parametrosDestino", &Statements::parametrosDestino},
        {"dadosPedido", &Statements::dadosPedido},
        {"especieCobranca", &Statements::especieCobranca},
        {"liberaOrdem", &Statements::liberaOrdem},
        {"desfazLiberacao", &Statements::desfazLiberacao},
        {"filtroOrdem", &Statements::filtroOrdem},
        {"cancelaOrdem", &Statements::cancelaOrdem},
        {"representante", &Statements::representante},
        {"dadosProduto", &Statements::dadosProduto},
        {"precos", &Statements::precos},
        {"duplicado", &Statements::duplicado},
        {"categoria", &Statements::categoria},
        {"situacaoProduto", &Statements::situacaoProduto},
        // Asked of the configuration row.
        {"utilizaTabelaPreco", [] { return frame::Statements::valorConfiguracao(ServerNames::utilizaTabelaPreco()); }},
        {"calculoFaturamento", [] { return frame::Statements::valorConfiguracao(ServerNames::calculoFaturamento()); }},
    };
    return statements;
}

} // namespace core
