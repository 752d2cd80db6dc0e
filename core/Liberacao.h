#pragma once

#include <QString>

namespace data {
class Query;
}

namespace core {

class Sessao;

// Release of an order to shipping, or the undo of its release: an order
// with a sales order has its release undone, any other is released.
class Liberacao
{
public:
    // The header row of the order (its number and its sales order).
    Liberacao(const Sessao &sessao, const data::Query &cabecalho);

    bool desfaz() const { return m_desfaz; }
    // What the user is asked before.
    QString pergunta() const;
    // Has the server release the order, or undo its release, as the machine
    // the user sits at. A lost connection and another session's lock are
    // thrown as the data layer words them (nothing was done); a refused
    // release is thrown as a data::DatabaseError worded for the user, a
    // refused undo as a core::Recusa.
    void executa() const;
    // What the user reads once it was done.
    QString feito() const;

private:
    const Sessao &m_sessao;
    double m_ordem;
    bool m_desfaz;
};

} // namespace core
