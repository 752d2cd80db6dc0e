/*
 * Sorts a query by rewriting the order-by part of its text and opening it again. The grid entry
 * point derives field and direction from the focused column, then hands over to the query entry
 * point.
 */
#include "TitleSort.h"

#include <data/Query.h>
#include <widgets/GridColumn.h>
#include <widgets/GridTableView.h>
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

void TitleSort::sortGrid(widgets::GridTableView *view, QueryTextMarkers::WhereMarkerRule rule)
{
    widgets::GridColumn *column = view ? view->focusedColumn() : nullptr;
    data::Query *query = view ? view->dataSet() : nullptr;
    if (!column || !query)
        return;
    using Direction = QueryTextMarkers::Direction;
    using Order = widgets::GridColumn::SortOrder;
    // The old indicator decides: an unsorted column passes false and becomes ascending, the next
    // click passes true and gives descending, and the one after passes false again.
    const Direction direction = QueryTextMarkers::nextDirection(column->sortIndicator() == Order::Ascending);
    const auto columns = view->columns();
    // Clears the mark on the other columns. This happens before the query opens, so the header
    // keeps the new state if opening throws.
    for (widgets::GridColumn *c : columns)
        c->setSortIndicator(c != column ? Order::None
                            : direction == Direction::Descending ? Order::Descending : Order::Ascending);
    sortQuery(*query, column->fieldName(), direction, rule);
}

} // namespace framework
