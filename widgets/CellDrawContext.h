#pragma once

#include "CellStyle.h"

#include <QRect>
#include <QString>
#include <QVariant>

#include <functional>

namespace widgets {

class DataSetModel;
class GridColumn;

// What a custom-draw hook knows of the cell being drawn.
struct CellDrawContext
{
    int row = -1;               // 0-based row of the view
    int columnIndex = -1;       // index of the column in the view
    GridColumn *column = nullptr;
    bool selected = false;      // the row is the selected (current) row
    bool focused = false;       // the cell has the focus
    QRect rect;
    QVariant value;             // the cell's value
    QString text;               // the cell's text as it will be drawn
    const DataSetModel *model = nullptr;

    // The row's value of any field of the data set (null when absent).
    QVariant fieldValue(const QString &fieldName) const;
};

// Called for every cell before it is drawn; style holds the grid style's
// colours for the cell and may be changed.
using CustomDrawCell = std::function<void(const CellDrawContext &, CellStyle &)>;

} // namespace widgets
