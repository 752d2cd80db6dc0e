#include "GridCellDelegate.h"

#include "GridTableView.h"

#include <QPainter>

namespace widgets {

GridCellDelegate::GridCellDelegate(GridTableView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
}

void GridCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const CellStyle style = m_view->cellStyle(index.row(), index.column());
    painter->save();
    painter->fillRect(option.rect, style.backgroundColor);
    painter->setPen(m_view->gridStyle().gridLines);
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->setPen(style.textColor);
    painter->setFont(style.font);
    const QRect textRect = option.rect.adjusted(3, 0, -4, -1);
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->drawText(textRect, int(style.alignment) | Qt::TextSingleLine,
                      painter->fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
    painter->restore();
}

} // namespace widgets
