#pragma once

#include "Situation.h"

#include <QString>
#include <QVariant>

namespace core {

class Sessao;

// Cancellation of an order: the server sets it cancelled with the reason
// the user typed.
namespace Cancelamento {

// A reason needs at least this many characters once the blanks and control
// characters at both ends are left out; the order's column holds the most.
constexpr int TamanhoMinimoMotivo = 10;
constexpr int TamanhoMaximoMotivo = 2000;

// The reason without blanks and control characters at both ends.
QString motivoSignificativo(const QString &motivo);
// Refuses (core::Recusa on the reason) a reason too short.
void verificaMotivo(const QString &motivo);

// Whether the user may cancel an order in this situation leaving this
// company: not one already cancelled, and only with the right to change it.
bool podeCancelar(const Sessao &sessao, Situation situacao, const QVariant &origem);

// Has the server cancel the order, the reason checked first and then sent
// exactly as typed. The server's refusals are thrown as the data layer words them.
void cancela(const Sessao &sessao, double ordem, const QString &motivo);

} // namespace Cancelamento

} // namespace core
