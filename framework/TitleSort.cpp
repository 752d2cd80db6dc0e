#include "TitleSort.h"

#include <data/Query.h>
#include <widgets/HourglassGuard.h>

namespace framework {

void TitleSort::sortQuery(data::Query &query, const QString &field,
                          QueryTextMarkers::Direction direction,
                          QueryTextMarkers::WhereMarkerRule rule)
{
    widgets::HourglassGuard hourglass;
    QStringList lines = query.sql();
    QueryTextMarkers::sortBy(lines, field, direction, rule);
    query.setSql(lines); // closes the query; parameter values stay by name
    query.open();
}

} // namespace framework
