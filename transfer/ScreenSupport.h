#pragma once

#include <core/Valores.h>

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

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

// Gives a control the focus when it can take it (enabled, visible, focusable).
void focaSePuder(QWidget *control);

} // namespace transfer
