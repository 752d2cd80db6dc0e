#pragma once

#include <core/Valores.h>

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace core {
class Recusa;
}

namespace data {
class Query;
}

namespace transfer {

// The alias every query of the transfer screens runs on.
QString databaseAlias();

// A one-off statement on a new query over Data_Base.
std::unique_ptr<data::Query> novaConsulta(const QStringList &lines);

// A whole code as the messages write it, and a field's value as a number.
using core::numero;
using core::textoCodigo;

// A rule's refusal in a box of its kind: a warning or an error.
void mostraRecusa(const core::Recusa &recusa, QWidget *parent);

// Gives a control the focus when it can take it (enabled, visible, focusable).
void focaSePuder(QWidget *control);

} // namespace transfer
