#include "GridBandedTableView.h"

#include "GridHeaderView.h"

#include <QFontMetrics>

namespace widgets {

GridBandedTableView::GridBandedTableView(QWidget *parent)
    : GridTableView(parent)
{
    setGridStyle(gridStyle()); // header height with the band row
}

GridBandedTableView::~GridBandedTableView() = default;

GridBand *GridBandedTableView::addBand(const QString &caption, int width)
{
    const int index = static_cast<int>(m_bands.size());
    m_bands.emplace_back(new GridBand(this, index, caption, width));
    updateGeometries();
    horizontalHeader()->viewport()->update();
    return m_bands.back().get();
}

GridBand *GridBandedTableView::band(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_bands.size()))
        return nullptr;
    return m_bands[static_cast<size_t>(index)].get();
}

QList<GridBand *> GridBandedTableView::bands() const
{
    QList<GridBand *> list;
    for (const auto &b : m_bands)
        list << b.get();
    return list;
}

GridColumn *GridBandedTableView::addColumn(GridBand *band, const QString &caption, const QString &fieldName,
                                           int width, bool visible)
{
    GridColumn *c = GridTableView::addColumn(caption, fieldName, width, visible);
    if (band && band != c->m_band) {
        if (c->m_band)
            c->m_band->m_columns.removeOne(c);
        c->m_band = band;
        band->m_columns.append(c);
        // Keep the band's columns side by side: after the band's last column.
        QHeaderView *header = horizontalHeader();
        int after = -1;
        for (GridColumn *other : band->m_columns)
            if (other != c)
                after = qMax(after, header->visualIndex(other->index()));
        if (after >= 0) {
            const int from = header->visualIndex(c->index());
            const int to = from > after ? after + 1 : after;
            if (from != to)
                header->moveSection(from, to);
        }
        columnChanged(c);
    }
    return c;
}

void GridBandedTableView::columnAdded(GridColumn *column)
{
    if (m_bands.empty())
        addBand(QString());
    GridBand *last = m_bands.back().get();
    column->m_band = last;
    last->m_columns.append(column);
}

QRect GridBandedTableView::bandRect(const GridBand *band) const
{
    if (!band || !band->isVisible())
        return {};
    const QHeaderView *header = horizontalHeader();
    int left = INT_MAX;
    int right = INT_MIN;
    for (GridColumn *c : band->columns()) {
        if (header->isSectionHidden(c->index()))
            continue;
        const int x = header->sectionViewportPosition(c->index());
        left = qMin(left, x);
        right = qMax(right, x + header->sectionSize(c->index()));
    }
    if (left == INT_MAX)
        return {};
    return QRect(left, 0, right - left, bandRowHeight());
}

int GridBandedTableView::bandRowHeight() const
{
    return QFontMetrics(gridStyle().bandHeaderFont).height() + 6;
}

} // namespace widgets
