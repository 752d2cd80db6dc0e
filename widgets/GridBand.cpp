/*
 * Holds a band's caption, width and visibility, and has the view show a change to the caption or
 * visibility.
 */
#include "GridBand.h"

#include "GridBandedTableView.h"

#include <QHeaderView>

namespace widgets {

GridBand::GridBand(GridBandedTableView *view, int index, const QString &caption, int width)
    : m_view(view)
    , m_index(index)
    , m_caption(caption)
    , m_width(width)
{
}

void GridBand::setCaption(const QString &caption)
{
    m_caption = caption;
    m_view->horizontalHeader()->viewport()->update();
}

void GridBand::setVisible(bool visible)
{
    m_visible = visible;
    // Reports each column after m_visible is set, so the view can read the new state.
    for (GridColumn *c : std::as_const(m_columns))
        m_view->columnChanged(c);
}

} // namespace widgets
