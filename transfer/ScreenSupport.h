#pragma once

#include <QString>
#include <QStringList>

#include <memory>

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

} // namespace transfer
