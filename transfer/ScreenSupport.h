#pragma once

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

// A whole code as the messages write it: 12, not 12.0.
QString textoCodigo(double value);

// The value of a field of the current row as a number: null, a closed query
// and an empty one give 0.
double numero(const data::Query &query, const QString &field);

// Gives a control the focus when it can take it (enabled, visible, focusable).
void focaSePuder(QWidget *control);

} // namespace transfer
