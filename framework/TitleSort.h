#pragma once

#include "QueryTextMarkers.h"

#include <QString>

namespace data {
class Query;
}

namespace widgets {
class GridColumn;
class GridTableView;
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

    // A grid's column title clicked: its data set is sorted by the focused
    // column, ascending first and then the other way on every click; the
    // header shows the column and its direction.
    static void sortGrid(widgets::GridTableView *view, QueryTextMarkers::WhereMarkerRule rule);
};

} // namespace framework
