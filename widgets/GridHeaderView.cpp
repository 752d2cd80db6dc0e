#include "GridHeaderView.h"

#include "GridBandedTableView.h"
#include "GridTableView.h"

#include <QMouseEvent>
#include <QPainter>

namespace widgets {

namespace {

void drawRaisedBox(QPainter *p, const QRect &r, const QColor &fill)
{
    p->fillRect(r, fill);
    p->setPen(fill.lighter(125));
    p->drawLine(r.topLeft(), r.topRight());
    p->drawLine(r.topLeft(), r.bottomLeft());
    p->setPen(fill.darker(140));
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->drawLine(r.topRight(), r.bottomRight());
}

} // namespace

GridHeaderView::GridHeaderView(GridTableView *view)
    : QHeaderView(Qt::Horizontal, view)
    , m_view(view)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setSectionsMovable(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

int GridHeaderView::columnRowHeight() const
{
    return QFontMetrics(m_view->gridStyle().headerFont).height() + 6;
}

QSize GridHeaderView::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    s.setHeight(columnRowHeight() + m_view->bandRowHeight());
    return s;
}

void GridHeaderView::paintEvent(QPaintEvent *event)
{
    QHeaderView::paintEvent(event);
    auto *banded = qobject_cast<GridBandedTableView *>(m_view);
    if (!banded)
        return;
    const int bandHeight = m_view->bandRowHeight();
    if (bandHeight <= 0)
        return;
    QPainter p(viewport());
    const GridStyle &style = m_view->gridStyle();
    p.fillRect(QRect(0, 0, viewport()->width(), bandHeight), style.bandHeaderBackground);
    p.setFont(style.bandHeaderFont);
    for (GridBand *band : banded->bands()) {
        const QRect r = banded->bandRect(band);
        if (r.width() <= 0)
            continue;
        const QRect box(r.left(), 0, r.width(), bandHeight);
        drawRaisedBox(&p, box.adjusted(0, 0, -1, -1), style.bandHeaderBackground);
        p.setPen(style.bandHeaderText);
        p.drawText(box.adjusted(3, 0, -3, 0), Qt::AlignCenter | Qt::TextSingleLine, band->caption());
    }
}

void GridHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const GridStyle &style = m_view->gridStyle();
    const QRect r = rect.adjusted(0, m_view->bandRowHeight(), 0, 0);
    painter->save();
    drawRaisedBox(painter, r.adjusted(0, 0, -1, -1), style.headerBackground);
    GridColumn *column = m_view->column(logicalIndex);
    const QString caption = column ? column->caption()
                                   : model()->headerData(logicalIndex, Qt::Horizontal).toString();
    const Qt::Alignment alignment = column ? column->headerAlignment() : Qt::AlignLeft | Qt::AlignVCenter;
    QRect textRect = r.adjusted(3, 0, -3, 0);
    if (column && column->sortIndicator() != GridColumn::SortOrder::None) {
        const int size = 7;
        const QRect arrow(r.right() - size - 5, r.center().y() - size / 2, size, size / 2 + 1);
        QPolygon triangle;
        if (column->sortIndicator() == GridColumn::SortOrder::Ascending)
            triangle << QPoint(arrow.left(), arrow.bottom()) << QPoint(arrow.right(), arrow.bottom())
                     << QPoint(arrow.center().x(), arrow.top());
        else
            triangle << QPoint(arrow.left(), arrow.top()) << QPoint(arrow.right(), arrow.top())
                     << QPoint(arrow.center().x(), arrow.bottom());
        painter->setPen(Qt::NoPen);
        painter->setBrush(style.headerText);
        painter->drawPolygon(triangle);
        textRect.setRight(arrow.left() - 3);
    }
    painter->setPen(style.headerText);
    painter->setFont(style.headerFont);
    const QString text = painter->fontMetrics().elidedText(caption, Qt::ElideRight, textRect.width());
    painter->drawText(textRect, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    painter->restore();
}

void GridHeaderView::mousePressEvent(QMouseEvent *event)
{
    // A click on a band caption is not a click on a column header.
    m_pressInBands = event->position().y() < m_view->bandRowHeight();
    if (m_pressInBands) {
        event->accept();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void GridHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressInBands) {
        m_pressInBands = false;
        event->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

} // namespace widgets
