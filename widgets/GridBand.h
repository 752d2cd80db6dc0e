#pragma once

#include <QList>
#include <QString>

namespace widgets {

class GridBandedTableView;
class GridColumn;

// A band of a banded view: a caption drawn above the headers of its columns.
class GridBand
{
public:
    GridBand(const GridBand &) = delete;
    GridBand &operator=(const GridBand &) = delete;

    GridBandedTableView *view() const { return m_view; }
    int index() const { return m_index; }
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // Declared width; the band is drawn over its visible columns.
    int width() const { return m_width; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    QList<GridColumn *> columns() const { return m_columns; }

private:
    friend class GridBandedTableView;
    GridBand(GridBandedTableView *view, int index, const QString &caption, int width);

    GridBandedTableView *m_view;
    int m_index;
    QString m_caption;
    int m_width;
    bool m_visible = true;
    QList<GridColumn *> m_columns;
};

} // namespace widgets
