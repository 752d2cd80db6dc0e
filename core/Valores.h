#pragma once

#include <QString>

namespace data {
class Query;
}

namespace core {

// A whole code as the messages write it: 12, not 12.0.
QString textoCodigo(double value);

// The value of a field of the current row as a number: null, a closed query
// and an empty one give 0.
double numero(const data::Query &query, const QString &field);

} // namespace core
