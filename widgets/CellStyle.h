#pragma once

#include <QColor>
#include <QFont>

namespace widgets {

// How one cell is drawn; a custom-draw hook may change any of it.
struct CellStyle
{
    QColor textColor;
    QColor backgroundColor;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace widgets
