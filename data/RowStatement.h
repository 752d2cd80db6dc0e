#pragma once

#include <QString>
#include <QStringList>

namespace data {

// A query's statement narrowed to the rows whose key fields equal the given
// parameters: what reading one row of a list again sends. The statement keeps
// its own parameters; the key values are bound to rowKeyParam(0), (1), ...
QStringList rowStatement(const QStringList &sql, const QStringList &keyFields);
QString rowKeyParam(int i);

} // namespace data
