#pragma once

#include <QStyledItemDelegate>

namespace widgets {

class GridTableView;

// Draws the cells of a grid view with the style the view gives each cell
// (grid style colours, then the custom-draw hook).
class GridCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit GridCellDelegate(GridTableView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // A cell whose text is cut shows it whole as its tooltip.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
    // Whether the cell's text is cut to fit its rectangle.
    bool isElided(const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
    GridTableView *m_view;
};

} // namespace widgets
