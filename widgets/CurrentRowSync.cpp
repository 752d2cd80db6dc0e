/*
 * Passes moves between the grid's cell and the data set's row, with m_quiet stopping the grid's
 * own moves from returning as user moves.
 */
#include "CurrentRowSync.h"

#include "ErrorRouting.h"

#include <data/Query.h>

#include <QTableView>

namespace widgets {

void CurrentRowSync::cellMoved(const QModelIndex &current, data::Query *dataSet,
                               const std::function<void()> &showDataSetRow)
{
    if (m_quiet || !current.isValid())
        return;
    // recNo() counts from 1 and rows from 0, so row 4 is record 5; a match needs no move.
    if (!dataSet || !dataSet->isOpen() || dataSet->recNo() == current.row() + 1)
        return;
    if (!ErrorRouting::guard([&] { dataSet->setRecNo(current.row() + 1); }))
        showDataSetRow();
}

void CurrentRowSync::showRow(int row, const QModelIndex &cell, QItemSelectionModel::SelectionFlags flags)
{
    const auto quietly = quiet();
    if (row < 0) {
        m_view->setCurrentIndex(QModelIndex());
    } else if (cell.isValid()) {
        m_view->selectionModel()->setCurrentIndex(cell, flags);
        m_view->scrollTo(cell);
    }
}

} // namespace widgets
