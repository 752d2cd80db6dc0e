#include "GridFooter.h"

#include "GridTableView.h"

#include <QHeaderView>
#include <QPainter>

namespace widgets {

GridFooter::GridFooter(GridTableView *view)
    : QWidget(view)
    , m_view(view)
{
    setObjectName(QStringLiteral("footer"));
}

int GridFooter::rowHeight() const
{
    return QFontMetrics(m_view->gridStyle().footerFont).height() + 8;
}

void GridFooter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const GridStyle &style = m_view->gridStyle();
    p.fillRect(rect(), style.footerBackground);
    p.setPen(style.footerBackground.darker(140));
    p.drawLine(0, 0, width() - 1, 0);
    p.setFont(style.footerFont);
    const QHeaderView *header = m_view->horizontalHeader();
    for (GridColumn *column : m_view->columns()) {
        if (header->isSectionHidden(column->index()) || column->footerKind() == GridColumn::FooterKind::None)
            continue;
        const int x = header->sectionViewportPosition(column->index());
        const int w = header->sectionSize(column->index());
        const QRect cell(x + 1, 2, w - 2, height() - 4);
        // a sunken box per summary, as the footer cells are drawn
        p.setPen(style.footerBackground.darker(140));
        p.drawLine(cell.topLeft(), cell.topRight());
        p.drawLine(cell.topLeft(), cell.bottomLeft());
        p.setPen(style.footerBackground.lighter(125));
        p.drawLine(cell.bottomLeft(), cell.bottomRight());
        p.drawLine(cell.topRight(), cell.bottomRight());
        p.setPen(style.footerText);
        const QString text = m_view->footerText(column);
        const Qt::Alignment alignment = (column->footerKind() == GridColumn::FooterKind::Count)
            ? Qt::AlignLeft | Qt::AlignVCenter
            : column->alignment();
        p.drawText(cell.adjusted(3, 0, -3, 0), int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                   p.fontMetrics().elidedText(text, Qt::ElideRight, cell.width() - 6));
    }
}

} // namespace widgets
