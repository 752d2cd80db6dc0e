#pragma once

#include <data/Query.h>

namespace core {

class Sessao;

// The order being edited: which order it is, and what the rules read about
// its header (the list's row the editor edits). Whole codes are held as
// doubles, zero when not found.
class OrdemEmEdicao
{
public:
    // An item the user adds to the order, or one he alters.
    enum class AcaoItem { Inclusao, Alteracao };

    OrdemEmEdicao();

    double id = 0;
    // The customer standing for the destination, the origin's agent, the
    // customer's sales region and collection kind.
    double codigoCliente = 0;
    double codigoRepresentante = 0;
    double sequencialRegiaoVenda = 0;
    double idEspecieCobranca = 0;
    // The line of the product last checked (the one the prices use).
    double sequencialLinha = 0;
    // The order category sends the order for approval.
    bool necessitaAprovacao = false;
    // The transfer parameters of the header's origin.
    data::Query parametros;

    // Reads the customer, agent, region and collection kind for the header's
    // destination and origin (all zero without a destination or a customer).
    void buscaDadosPedido(const Sessao &sessao, const data::Query &cabecalho);
    // Reads the transfer parameters of the header's origin.
    void abreParametros(const Sessao &sessao, const data::Query &cabecalho);
    // A value of the transfer parameters; 0 when null or not read.
    double parametro(const QString &nome) const;

    // Whether an item may be added or altered: reads the customer, agent and
    // transfer parameters again, and refuses (core::Recusa) an origin without
    // transfer parameters, a destination the origin is not parametrized for,
    // and parameters without a price table (no product could be priced).
    void verificaParametrosItem(const Sessao &sessao, const data::Query &cabecalho, AcaoItem acao);

    // Whether a header may be stored as to its transfer parameters: refuses
    // (core::Recusa) an origin without them with a warning, and a destination
    // the origin is not parametrized for with an error (the error wins).
    static void verificaParametros(const Sessao &sessao, const data::Query &cabecalho);
};

} // namespace core
