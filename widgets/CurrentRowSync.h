#pragma once

#include <QItemSelectionModel>
#include <QScopedValueRollback>

#include <functional>

class QModelIndex;
class QTableView;

namespace data {
class Query;
}

namespace widgets {

// Keeps a grid's current cell and its data set's current row together: a
// cell the user moves to makes its row the data set's current row, and the
// grid shows the row the data set moves to. While the grid moves itself
// (quiet), its moves are not passed on to the data set.
class CurrentRowSync
{
public:
    explicit CurrentRowSync(QTableView *view)
        : m_view(view)
    {
    }

    // The grid's own changes until the returned object goes.
    [[nodiscard]] QScopedValueRollback<bool> quiet() { return QScopedValueRollback<bool>(m_quiet, true); }
    bool isQuiet() const { return m_quiet; }

    // The current cell moved to current: the data set moves to its row. When
    // it refuses (its error is shown), showDataSetRow puts the grid back on
    // the data set's row.
    void cellMoved(const QModelIndex &current, data::Query *dataSet, const std::function<void()> &showDataSetRow);

    // Shows the data set's row: row < 0 leaves no current cell; otherwise
    // cell (on that row, when the grid has one to show) becomes current with
    // flags and is scrolled into view.
    void showRow(int row, const QModelIndex &cell, QItemSelectionModel::SelectionFlags flags);

private:
    QTableView *m_view;
    bool m_quiet = false;
};

} // namespace widgets
