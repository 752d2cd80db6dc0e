/*
 * Shows the records of a data source as a column of equal panels. The real edit controls exist
 * once and lie over the current record's panel, while the other panels are painted to look like
 * them. Scroll bar, wheel, keys and clicks only move the data set; the source's signals then lead
 * to refresh(), which shifts the visible window, sets the scroll bar, places the controls and
 * repaints. Rows count from 0 and m_top is the first visible one, whereas the data set's recNo
 * counts from 1.
 */
#include "CriteriaCtrlGrid.h"

#include <widgets/DataSource.h>
#include <widgets/DisplayFormat.h>
#include <widgets/ErrorRouting.h>
#include <widgets/SpeedButton.h>

#include <data/Query.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace framework {

namespace {
constexpr int Margin = 2;
constexpr int Gap = 2;
} // namespace

CriteriaCtrlGrid::CriteriaCtrlGrid(QWidget *parent)
    : QWidget(parent)
    , m_scroll(new QScrollBar(Qt::Vertical, this))
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    m_scroll->setRange(0, 0);
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int value) {
        // While refresh() sets the bar itself, m_syncing keeps that change from moving the record
        // again. Otherwise bar value 4 goes to record 5.
        if (m_syncing || !m_source || !m_source->isActive())
            return;
        widgets::ErrorRouting::guard([&] { m_source->dataSet()->setRecNo(value + 1); });
    });
}

CriteriaCtrlGrid::~CriteriaCtrlGrid()
{
    // Cut while the members still exist; the base class would drop the connections only after they
    // are gone, and a late signal would reach refresh() too soon before that.
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
}

void CriteriaCtrlGrid::setDataSource(widgets::DataSource *source)
{
    // The old source is let go first, so it can no longer refresh the grid. A null source is
    // allowed: the refresh at the end then hides the controls.
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_source = source;
    if (source) {
        m_connections << connect(source, &widgets::DataSource::dataChanged, this, &CriteriaCtrlGrid::refresh);
        m_connections << connect(source, &widgets::DataSource::stateChanged, this, &CriteriaCtrlGrid::refresh);
        m_connections << connect(source, &widgets::DataSource::currentChanged, this, &CriteriaCtrlGrid::refresh);
        // A changed field moves no record, so a repaint is enough.
        m_connections << connect(source, &widgets::DataSource::fieldChanged, this, [this] { update(); });
    }
    refresh();
}

// The position in the list is also the field index: control 2 stands for field 2 in the painted
// panels. The grid becomes the parent of the controls, and the list must hold no null pointer.
void CriteriaCtrlGrid::setRowControls(const QList<QWidget *> &controls)
{
    for (const auto &c : std::as_const(m_controls))
        if (c)
            c->removeEventFilter(this);
    m_controls.clear();
    for (QWidget *c : controls) {
        c->setParent(this);
        c->installEventFilter(this);
        c->show();
        m_controls << c;
    }
    // Hides the controls just shown when there is no current panel for them.
    placeControls();
}

int CriteriaCtrlGrid::panelHeight() const
{
    // At least 1, because mousePressEvent divides by this height. A height of 100 with 3 panels
    // gives 33.
    return qMax(1, height() / m_panels);
}

int CriteriaCtrlGrid::dataWidth() const
{
    return width() - m_scroll->sizeHint().width();
}

int CriteriaCtrlGrid::currentPanel() const
{
    data::Query *q = m_source ? m_source->dataSet() : nullptr;
    if (!q || !m_source->isActive())
        return -1;
    // An empty data set counts as standing on row 0, so the controls still appear in the first
    // panel. With m_top 4, record 7 is row 6 and lies in panel 2; a row outside the window gives
    // -1.
    const int row = q->recordCount() == 0 ? 0 : q->recNo() - 1;
    const int panel = row - m_top;
    return panel >= 0 && panel < m_panels ? panel : -1;
}

// Used for placing, painting and hit testing alike, so the painted boxes line up with the real
// controls. After widths of 80 and 60 the third control starts at 2 + 82 + 62 = 146, and a height
// of 21 in a panel of 33 starts 6 pixels down.
QRect CriteriaCtrlGrid::controlRect(int panel, int control) const
{
    int x = Margin;
    for (int i = 0; i < control && i < m_controls.size(); ++i)
        x += (m_controls.at(i) ? m_controls.at(i)->width() : 0) + Gap;
    const QWidget *c = m_controls.value(control);
    const int h = c ? c->sizeHint().height() : 21;
    const int ph = panelHeight();
    const int y = panel * ph + qMax(0, (ph - h) / 2);
    return QRect(x, y, c ? c->width() : 0, qMin(h, ph));
}

int CriteriaCtrlGrid::rowCount() const
{
    data::Query *q = m_source && m_source->isActive() ? m_source->dataSet() : nullptr;
    return q ? q->recordCount() : 0;
}

QString CriteriaCtrlGrid::cellText(int row, int field) const
{
    data::Query *q = m_source && m_source->isActive() ? m_source->dataSet() : nullptr;
    if (!q)
        return {};
    // Reads the value by row and field, so painting does not move the current record.
    return widgets::DisplayFormat::display(q->valueAt(row, field)).trimmed();
}

QString CriteriaCtrlGrid::shownText(int row, int field) const
{
    const QString text = cellText(row, field);
    // a drop-down list shows its item's caption for the stored value
    if (const auto *combo = qobject_cast<const QComboBox *>(m_controls.value(field)))
        if (const int item = combo->findData(text); item >= 0)
            return combo->itemText(item);
    return text;
}

void CriteriaCtrlGrid::refresh()
{
    data::Query *q = m_source ? m_source->dataSet() : nullptr;
    const bool active = q && m_source->isActive();
    const int count = active ? q->recordCount() : 0;
    const int current = active && count > 0 ? q->recNo() - 1 : 0;
    // Scrolls only as far as needed: with 3 panels and m_top 0, row 5 moves m_top to 3 and shows
    // rows 3 to 5.
    if (current < m_top)
        m_top = current;
    else if (current >= m_top + m_panels)
        m_top = current - m_panels + 1;
    // The inner qMax keeps the upper bound at 0 for an empty data set.
    m_top = qBound(0, m_top, qMax(0, count - 1));
    // Set before the range as well, since a smaller range can change the bar's value and emit
    // valueChanged too.
    m_syncing = true;
    m_scroll->setRange(0, qMax(0, count - 1));
    m_scroll->setValue(current);
    m_syncing = false;
    // Needs the final m_top, from which the current panel is worked out.
    placeControls();
    update();
}

void CriteriaCtrlGrid::placeControls()
{
    m_scroll->setGeometry(dataWidth(), 0, m_scroll->sizeHint().width(), height());
    const int panel = currentPanel();
    for (int i = 0; i < m_controls.size(); ++i) {
        QWidget *c = m_controls.at(i);
        if (!c)
            continue;
        // The current record is out of view or there is no active data set, so the controls have
        // no panel to lie on.
        if (panel < 0) {
            c->hide();
            continue;
        }
        c->setGeometry(controlRect(panel, i));
        c->show();
    }
}

void CriteriaCtrlGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

void CriteriaCtrlGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int ph = panelHeight();
    const int current = currentPanel();
    QFont font = widgets::SpeedButton::captionFont();
    p.setFont(font);
    for (int panel = 0; panel < m_panels; ++panel) {
        const QRect panelRect(0, panel * ph, dataWidth(), ph);
        if (panel == current)
            p.fillRect(panelRect, palette().color(QPalette::Midlight));
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(panelRect.bottomLeft(), panelRect.bottomRight());
        const int row = m_top + panel;
        // The current panel is left to the real controls above it, and panels past the last record
        // show only their dividing line.
        if (panel == current || row >= rowCount())
            continue;
        for (int i = 0; i < m_controls.size(); ++i) {
            const QRect r = controlRect(panel, i);
            p.fillRect(r, Qt::white);
            p.setPen(palette().color(QPalette::Mid));
            // One pixel smaller, because drawRect draws its right and bottom edges just outside
            // the rectangle's size.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.setPen(widgets::SpeedButton::captionColor());
            p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, shownText(row, i));
        }
    }
}

void CriteriaCtrlGrid::mousePressEvent(QMouseEvent *event)
{
    data::Query *q = m_source ? m_source->dataSet() : nullptr;
    if (!q || !m_source->isActive())
        return;
    // With panels of 33 pixels and m_top 4, a click at y 70 falls in panel 2, row 6, and moves to
    // record 7.
    const int panel = event->position().toPoint().y() / panelHeight();
    const int row = m_top + panel;
    // A click that reaches the grid inside the current panel changes nothing.
    if (panel == currentPanel() || row >= q->recordCount())
        return;
    // When the move fails, focus stays where it was.
    if (!widgets::ErrorRouting::guard([&] { q->setRecNo(row + 1); }))
        return;
    // the control under the click takes the focus, as on a real panel
    const QPoint at = event->position().toPoint();
    // Asked again, because the move can change which panel is current.
    const int now = currentPanel();
    for (int i = 0; i < m_controls.size(); ++i) {
        if (m_controls.at(i) && now >= 0 && controlRect(now, i).contains(at)) {
            m_controls.at(i)->setFocus(Qt::MouseFocusReason);
            return;
        }
    }
    // The click met no control, so the grid itself takes the focus and keeps receiving Up and
    // Down.
    setFocus(Qt::MouseFocusReason);
}

void CriteriaCtrlGrid::wheelEvent(QWheelEvent *event)
{
    // A wheel notch is 120 units and a negative delta means down: -240 calls moveNext() twice,
    // which can add a row at the end.
    const int steps = event->angleDelta().y() / 120;
    for (int i = 0; i < qAbs(steps); ++i) {
        if (steps < 0)
            moveNext();
        else
            movePrior();
    }
    // Accepted even at either end of the list, so a surrounding scroll area does not scroll as
    // well.
    event->accept();
}

void CriteriaCtrlGrid::moveNext()
{
    data::Query *q = m_source ? m_source->dataSet() : nullptr;
    if (!q || !m_source->isActive())
        return;
    widgets::ErrorRouting::guard([&] {
        // An empty data set counts as being on its last row, so moving down starts its first
        // record.
        const bool last = q->recordCount() == 0 || q->recNo() >= q->recordCount();
        if (!last) {
            q->next();
            return;
        }
        // past the last row: a new row, unless the last row is a new one untouched
        if (q->state() == data::Query::Insert && !q->isModified())
            return;
        q->append();
    });
}

void CriteriaCtrlGrid::movePrior()
{
    data::Query *q = m_source ? m_source->dataSet() : nullptr;
    if (!q || !m_source->isActive())
        return;
    widgets::ErrorRouting::guard([&] {
        // Leaving an untouched new last row upwards cancels it instead of moving off it, so no
        // empty record stays behind.
        if (q->state() == data::Query::Insert && !q->isModified() && q->recNo() >= q->recordCount()) {
            q->cancel();
            return;
        }
        q->prior();
    });
}

bool CriteriaCtrlGrid::handleKey(QKeyEvent *event)
{
    // Arrow keys can carry the keypad modifier, so it is ignored; with Shift, Ctrl or Alt the key
    // is left to the control.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Down:
        moveNext();
        // The key counts as handled even when no move was possible.
        return true;
    case Qt::Key_Up:
        movePrior();
        return true;
    default:
        return false;
    }
}

void CriteriaCtrlGrid::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(event))
        QWidget::keyPressEvent(event);
}

bool CriteriaCtrlGrid::eventFilter(QObject *watched, QEvent *event)
{
    // Up and Down in the value boxes move between rows; the drop-down lists
    // keep them to change their choice.
    if (event->type() == QEvent::KeyPress && watched->inherits("QLineEdit")) {
        // Returning true keeps the key from the box; other keys go on to it as usual.
        if (handleKey(static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace framework
