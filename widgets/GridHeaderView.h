#pragma once

#include <QHeaderView>

namespace widgets {

class GridTableView;

// Column headers of a grid view, drawn in the grid style: the column's
// caption with its header alignment and sort indicator; for banded views the
// band captions in a row above.
class GridHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit GridHeaderView(GridTableView *view);

    QSize sizeHint() const override;
    int columnRowHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    GridTableView *m_view;
    bool m_pressInBands = false;
};

} // namespace widgets
