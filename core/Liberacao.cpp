/*
 * Releases an order to shipping or undoes its release, the direction being fixed once, in the
 * constructor, from the sales order number of the header row. The question, the server call and
 * the closing text branch on that one flag, so they agree with each other even if the row changes
 * in between.
 */
#include "Liberacao.h"

#include "Recusa.h"
#include "Sessao.h"
#include "Statements.h"
#include "Texts.h"
#include "Valores.h"

#include <data/DatabaseError.h>
#include <data/Field.h>
#include <data/Query.h>
#include <frame/GlobalFunctions.h>

namespace core {

Liberacao::Liberacao(const Sessao &sessao, const data::Query &cabecalho)
    : m_sessao(sessao)
    , m_ordem(cabecalho.fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->asFloat())
    , m_desfaz(cabecalho.fieldByName(QStringLiteral("TRANSF_SEQUENCIAL_PEDIDO"))->asFloat() != 0)
{
}

QString Liberacao::pergunta() const
{
    const QString ordem = textoCodigo(m_ordem);
    return m_desfaz ? Texts::perguntaDesfazer(ordem) : Texts::perguntaLiberar(ordem);
}

void Liberacao::executa() const
{
    try {
        const auto chamada = m_sessao.consulta(m_desfaz ? Statements::desfazLiberacao() : Statements::liberaOrdem());
        chamada->paramByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA")).setValue(m_ordem);
        // Only the release block has a NOME_TERMINAL parameter; the undo takes the order alone.
        if (!m_desfaz)
            chamada->paramByName(QStringLiteral("NOME_TERMINAL")).setValue(frame::NomeTerminal().toUpper());
        chamada->execSql();
    } catch (const data::DatabaseError &e) {
        if (e.isConnectionLost() || e.isLockConflict())
            throw; // nothing was done; the error dialog offers to reconnect, or says to try again
        // A failed release keeps its SQL state beside the new wording, while a failed undo becomes
        // a plain warning that carries no state.
        if (!m_desfaz)
            throw data::DatabaseError(Texts::problemaLiberar(e.message()), e.sqlState());
        throw Recusa(Texts::problemaDesfazer(e.message()));
    }
}

QString Liberacao::feito() const
{
    return m_desfaz ? Texts::desfeito() : Texts::liberado();
}

} // namespace core
