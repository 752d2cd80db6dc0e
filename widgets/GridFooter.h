#pragma once

#include <QWidget>

namespace widgets {

class GridTableView;

// The footer row under a grid view: each column's sum or count, written
// with its format, under the column.
class GridFooter : public QWidget
{
    Q_OBJECT
public:
    explicit GridFooter(GridTableView *view);

    int rowHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GridTableView *m_view;
};

} // namespace widgets
