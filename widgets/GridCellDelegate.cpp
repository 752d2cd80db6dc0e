#include "GridCellDelegate.h"

#include "GridTableView.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace widgets {

namespace {

QRect textRectOf(const QRect &cell)
{
    return cell.adjusted(3, 0, -4, -1);
}

} // namespace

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
    const QRect textRect = textRectOf(option.rect);
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->drawText(textRect, int(style.alignment) | Qt::TextSingleLine,
                      painter->fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
    painter->restore();
}

bool GridCellDelegate::isElided(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QFont font = m_view->cellStyle(index.row(), index.column()).font;
    const QString text = index.data(Qt::DisplayRole).toString();
    return QFontMetrics(font).horizontalAdvance(text) > textRectOf(option.rect).width();
}

bool GridCellDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    if (isElided(option, index))
        QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view->viewport(), option.rect);
    else
        QToolTip::hideText();
    return true;
}

} // namespace widgets
