/*
 * Checks and carries out the cancellation of an order. cancela first has verificaMotivo measure
 * the reason, as trimmed by motivoSignificativo, and only then runs the statement. It does not
 * consult podeCancelar, which answers separately from the situation and the user's rights.
 */
#include "Cancelamento.h"

#include "Recusa.h"
#include "Sessao.h"
#include "Statements.h"
#include "Texts.h"

#include <data/Query.h>

namespace core::Cancelamento {

namespace {

bool blankOrControl(QChar c)
{
    return c.unicode() <= 0x20 || c.category() == QChar::Other_Control || c.isSpace();
}

} // namespace

QString motivoSignificativo(const QString &motivo)
{
    qsizetype begin = 0;
    qsizetype end = motivo.size();
    while (begin < end && blankOrControl(motivo.at(begin)))
        ++begin;
    while (end > begin && blankOrControl(motivo.at(end - 1)))
        --end;
    return motivo.mid(begin, end - begin);
}

void verificaMotivo(const QString &motivo)
{
    // Only the ends are trimmed, so blanks inside count: "  abc def  " measures 7 and is refused,
    // "erro de uso" measures 11 and passes.
    if (motivoSignificativo(motivo).size() < TamanhoMinimoMotivo)
        throw Recusa(Texts::motivoCancelamentoCurto(), Recusa::Campo::Motivo);
}

bool podeCancelar(const Sessao &sessao, Situation situacao, const QVariant &origem)
{
    return situacao.canBeCancelled() && sessao.direitos().podeAlterarOrdemDe(origem);
}

void cancela(const Sessao &sessao, double ordem, const QString &motivo)
{
    verificaMotivo(motivo);
    const auto cancelamento = sessao.consulta(Statements::cancelaOrdem());
    cancelamento->paramByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA")).setValue(ordem);
    cancelamento->paramByName(QStringLiteral("MOTIVO_CANCELAMENTO")).setValue(motivo);
    cancelamento->execSql();
}

} // namespace core::Cancelamento
