/*
 * Converts between field values, numbers and the text of codes.
 */
#include "Valores.h"

#include <data/Field.h>
#include <data/Query.h>

#include <cmath>

namespace core {

QString textoCodigo(double value)
{
    // Below 1e15 a whole double converts to an integer exactly; 12.5 takes the other path.
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return QString::number(static_cast<qlonglong>(value));
    return QString::number(value, 'g', 15);
}

double numero(const data::Query &query, const QString &field)
{
    if (!query.isOpen() || query.isEmpty())
        return 0;
    return query.fieldByName(field)->asFloat();
}

} // namespace core
