/*
 * Reads what the rules need to know about an order's origin and destination, and throws a Recusa
 * when the transfer parameters do not allow the action. Before an item is added or altered, the
 * customer codes and the parameter row are loaded afresh into the object, then checked. The header
 * check keeps nothing: it runs its own queries, so it can be called without an order in edit.
 */
#include "OrdemEmEdicao.h"

#include "Recusa.h"
#include "Sessao.h"
#include "Statements.h"
#include "Texts.h"
#include "Valores.h"

#include <data/Field.h>

namespace core {

OrdemEmEdicao::OrdemEmEdicao()
{
    parametros.setObjectName(QStringLiteral("Q_Parametros"));
    parametros.setSql(Statements::parametros());
}

void OrdemEmEdicao::buscaDadosPedido(const Sessao &sessao, const data::Query &cabecalho)
{
    // Cleared first, so that the early return below, or a query without rows, leaves zeros and not
    // the codes of the header read before.
    codigoCliente = 0;
    codigoRepresentante = 0;
    sequencialRegiaoVenda = 0;
    idEspecieCobranca = 0;

    const data::Field *destino = cabecalho.fieldByName(QStringLiteral("CODIGO_EMPRESA_DESTINO"));
    if (destino->isNull() || destino->asFloat() == 0)
        return;

    const auto dados = sessao.consulta(Statements::dadosPedido());
    dados->paramByName(QStringLiteral("CODIGO_EMPRESA_DESTINO")).setValue(destino->asFloat());
    dados->paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(cabecalho.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asFloat());
    dados->open();
    // Without a matching customer the codes stay zero, and the collection kind below is looked up
    // for customer 0.
    if (!dados->isEmpty()) {
        codigoCliente = numero(*dados, QStringLiteral("CODIGO_CLIENTE"));
        codigoRepresentante = numero(*dados, QStringLiteral("CODIGO_REPRESENTANTE"));
        sequencialRegiaoVenda = numero(*dados, QStringLiteral("SEQUENCIAL_REGIAO_VENDA"));
    }

    const auto especie = sessao.consulta(Statements::especieCobranca());
    especie->paramByName(QStringLiteral("CLIENTE")).setValue(codigoCliente);
    especie->open();
    idEspecieCobranca = numero(*especie, QStringLiteral("ID_ESPECIE_COBRANCA"));
}

void OrdemEmEdicao::abreParametros(const Sessao &sessao, const data::Query &cabecalho)
{
    // Closed before the origin is bound, so that the opening below runs the statement again for
    // this header instead of keeping the row of an earlier one.
    parametros.close();
    parametros.setDatabase(&sessao.conexao());
    parametros.paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(cabecalho.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value());
    parametros.open();
}

double OrdemEmEdicao::parametro(const QString &nome) const
{
    return numero(parametros, nome);
}

void OrdemEmEdicao::verificaParametrosItem(const Sessao &sessao, const data::Query &cabecalho, AcaoItem acao)
{
    const bool inclusao = acao == AcaoItem::Inclusao;
    // Both reads come before any check, because the checks below look at the row that
    // abreParametros has just opened.
    buscaDadosPedido(sessao, cabecalho);
    abreParametros(sessao, cabecalho);
    if (parametros.isEmpty())
        throw Recusa(inclusao ? Texts::semParametrosTransferencia() : Texts::semParametrosVenda());
    // Nothing is lost by skipping this without a destination: the origin's parameters were found
    // just above, and they are all it would check.
    if (!cabecalho.fieldByName(QStringLiteral("CODIGO_EMPRESA_DESTINO"))->isNull())
        verificaParametros(sessao, cabecalho);
    // The parameter row can exist with its price table column null, so finding a row is not
    // enough.
    if (parametros.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO_OT"))->isNull())
        throw Recusa(inclusao ? Texts::semTabelaPrecoInclusao() : Texts::semTabelaPrecoAlteracao());
}

void OrdemEmEdicao::verificaParametros(const Sessao &sessao, const data::Query &cabecalho)
{
    const data::Field *origem = cabecalho.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    const data::Field *destino = cabecalho.fieldByName(QStringLiteral("CODIGO_EMPRESA_DESTINO"));
    const double codigoOrigem = origem->isNull() ? 0.0 : origem->asFloat();
    // The destination goes first so that its error wins over the origin's warning. Its statement
    // joins the origin's parameters, so an origin without them already stops here when a
    // destination is given.
    if (!destino->isNull()) {
        const auto q = sessao.consulta(Statements::parametrosDestino());
        q->paramByName(QStringLiteral("CODIGO_EMPRESA_DESTINO")).setValue(destino->asFloat());
        q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(codigoOrigem);
        q->open();
        if (q->isEmpty())
            throw Recusa(Texts::destinoNaoParametrizado(textoCodigo(destino->asFloat()), textoCodigo(codigoOrigem)),
                         Recusa::Campo::Nenhum, Recusa::Gravidade::Erro);
    }
    if (!origem->isNull()) {
        const auto q = sessao.consulta(Statements::parametrosOrigem());
        q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(codigoOrigem);
        q->open();
        if (q->isEmpty())
            throw Recusa(Texts::semParametrosTransferencia());
    }
}

} // namespace core
