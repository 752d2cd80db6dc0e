#pragma once

#include "QueryTextMarkers.h"

#include <QString>

namespace data {
class Query;
}

namespace framework {

// Sorting a list by a clicked column title: the query's text gets a new
// order-by part (with the markers it lacks) and the query opens again; its
// parameter values survive. The hourglass shows meanwhile. A failure to open
// propagates; the text keeps the new order-by part.
class TitleSort
{
public:
    static void sortQuery(data::Query &query, const QString &field,
                          QueryTextMarkers::Direction direction,
                          QueryTextMarkers::WhereMarkerRule rule);
};

} // namespace framework
