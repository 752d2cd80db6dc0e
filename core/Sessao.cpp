/*
 * Carries the connection, company, user, language and rights of whoever acts, and makes the
 * queries that the rules run on that connection.
 */
#include "Sessao.h"

#include <data/Field.h>
#include <data/Query.h>
#include <frame/FrameStatements.h>

#include <utility>

namespace core {

bool Direitos::podeAlterarOrdemDe(const QVariant &origem) const
{
    if (!altera || !origem.isValid() || origem.isNull())
        return false;
    // An empty text would convert to 0 and be looked up as company 0, so it is refused before the
    // conversion.
    if (origem.typeId() == QMetaType::QString && origem.toString().isEmpty())
        return false;
    return empresas.contains(origem.toDouble());
}

Sessao::Sessao(data::Database &conexao, double empresa, const QString &usuario, int idioma, Direitos direitos)
    : m_conexao(&conexao)
    , m_empresa(empresa)
    , m_usuario(usuario)
    , m_idioma(idioma)
    , m_direitos(std::move(direitos))
{
}

// The query comes back unopened, so that the caller can bind its parameters before opening or
// executing it; the caller owns it.
std::unique_ptr<data::Query> Sessao::consulta(const QStringList &sql) const
{
    auto q = std::make_unique<data::Query>();
    q->setDatabase(m_conexao);
    q->setSql(sql);
    return q;
}

QVariant Sessao::valorConfiguracao(const QString &coluna) const
{
    const auto q = consulta(frame::Statements::valorConfiguracao(coluna));
    q->open();
    if (q->isEmpty())
        return {};
    return q->field(0)->value();
}

} // namespace core
