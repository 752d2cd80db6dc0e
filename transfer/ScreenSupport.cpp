#include "ScreenSupport.h"

#include <data/Query.h>

#include <cmath>

namespace transfer {

QString databaseAlias()
{
    return QStringLiteral("Data_Base");
}

std::unique_ptr<data::Query> novaConsulta(const QStringList &lines)
{
    auto q = std::make_unique<data::Query>();
    q->setDatabaseName(databaseAlias());
    q->setSql(lines);
    return q;
}

QString textoCodigo(double value)
{
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return QString::number(static_cast<qlonglong>(value));
    return QString::number(value, 'g', 15);
}

} // namespace transfer
