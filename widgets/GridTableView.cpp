/*
 * Binds a table view to a data-set model and keeps the view's current cell and the data set's
 * current row in step. Moves in the data set arrive through followDataSet, moves in the view
 * through currentChanged, and m_sync stands between the two. Visibility and width settings live in
 * the GridColumn objects and are copied from there to the header sections. The footer is a
 * separate widget placed in the viewport's bottom margin, so its layout has to follow each change
 * of geometry.
 */
#include "GridTableView.h"

#include "DataSetModel.h"
#include "DataSource.h"
#include "DisplayFormat.h"
#include "ErrorRouting.h"
#include "GridBand.h"
#include "GridCellDelegate.h"
#include "GridExport.h"
#include "GridFooter.h"
#include "GridHeaderView.h"
#include "Texts.h"

#include <data/Query.h>
#include <frame/DataModule_Library.h>
#include <frame/GridLocalizer.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace widgets {

namespace {

// The flag tells "never set" from "set to null": after setLocalizer(nullptr) the shared data
// module's localizer is no longer consulted and the built-in texts are used.
const frame::GridLocalizer *s_localizer = nullptr;
bool s_localizerSet = false;

} // namespace

GridTableView::GridTableView(QWidget *parent)
    : QTableView(parent)
    , m_model(new DataSetModel(this))
    , m_header(new GridHeaderView(this))
    , m_footer(nullptr)
{
    m_model->setAutoColumns(false);
    setHorizontalHeader(m_header);
    setModel(m_model);
    setItemDelegate(new GridCellDelegate(this));
    m_footer = new GridFooter(this);
    m_footer->hide();
    verticalHeader()->hide();
    setShowGrid(false);
    setWordWrap(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setGridStyle(GridStyle());
    new GridExport(this, m_model);

    connect(m_model, &DataSetModel::reloaded, this, &GridTableView::modelReloaded);
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { m_footer->update(); });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { m_footer->update(); });
    // A click on a title focuses its column first.
    connect(m_header, &QHeaderView::sectionClicked, this, [this](int logical) {
        if (GridColumn *c = column(logical)) {
            setFocusedColumn(c);
            emit headerClicked(c);
        }
    });
    connect(m_header, &QHeaderView::sectionResized, this, [this](int logical, int, int newSize) {
        // Widths set under a quiet scope and the shares of fill mode are not stored. Otherwise a
        // width derived by applyColumnWidths would replace the column's own, and later shares
        // would be worked out from it.
        if (!m_sync.isQuiet() && !m_fillWidth)
            if (GridColumn *c = column(logical))
                c->m_width = newSize;
        m_footer->update();
        m_header->viewport()->update();
    });
}

GridTableView::~GridTableView() = default;

void GridTableView::setDataSource(DataSource *source)
{
    // Without this the previous source would go on driving the view. The lambdas below are removed
    // as well, because they are connected with this view as their context object.
    if (DataSource *old = m_model->dataSource())
        disconnect(old, nullptr, this, nullptr);
    m_model->setDataSource(source);
    if (source) {
        connect(source, &DataSource::currentChanged, this, &GridTableView::followDataSet);
        connect(source, &DataSource::stateChanged, this, [this] { viewport()->update(); });
        // The hourglass while rows still arrive.
        connect(source, &DataSource::fetchingChanged, this, [this](bool fetching) {
            if (fetching)
                viewport()->setCursor(Qt::BusyCursor);
            else
                viewport()->unsetCursor();
        });
    }
    // Runs for a null source too, so that the view is brought in line at once and not at the next
    // signal.
    followDataSet();
}

DataSource *GridTableView::dataSource() const
{
    return m_model->dataSource();
}

data::Query *GridTableView::dataSet() const
{
    return m_model->dataSet();
}

GridColumn *GridTableView::addColumn(const QString &caption, const QString &fieldName, int width, bool visible)
{
    // column() uses the model's column index as the position in m_columns, so both lists must grow
    // together and in the same order.
    const int index = m_model->addColumn(fieldName, caption);
    m_columns.emplace_back(new GridColumn(this, index, caption, fieldName, width, visible));
    GridColumn *c = m_columns.back().get();
    // The hook comes before columnChanged, which reads the column's band and visibility; whatever
    // a subclass sets up here is already counted in the first layout.
    columnAdded(c);
    columnChanged(c);
    return c;
}

GridColumn *GridTableView::column(int index) const
{
    // Out of range gives nullptr; focusedColumn relies on this when m_focusedColumn is -1.
    if (index < 0 || index >= static_cast<int>(m_columns.size()))
        return nullptr;
    return m_columns[static_cast<size_t>(index)].get();
}

QList<GridColumn *> GridTableView::columns() const
{
    QList<GridColumn *> list;
    list.reserve(static_cast<qsizetype>(m_columns.size()));
    for (const auto &c : m_columns)
        list << c.get();
    return list;
}

GridColumn *GridTableView::columnByField(const QString &fieldName) const
{
    // Case is ignored, and when two columns show the same field the one added first is found.
    for (const auto &c : m_columns)
        if (c->fieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

GridColumn *GridTableView::focusedColumn() const
{
    return column(m_focusedColumn);
}

void GridTableView::setFocusedColumn(GridColumn *c)
{
    // Null stores -1, which makes followDataSet aim at the first column that is not hidden.
    m_focusedColumn = c ? c->index() : -1;
    followDataSet();
}

int GridTableView::focusedRow() const
{
    return m_model->currentRow();
}

void GridTableView::setColumnsFillWidth(bool fill)
{
    m_fillWidth = fill;
    setHorizontalScrollBarPolicy(fill ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    applyColumnWidths();
}

int GridTableView::drawnWidth(const GridColumn *c) const
{
    if (!c || isColumnHidden(c->index()))
        return 0;
    return columnWidth(c->index());
}

void GridTableView::setRowSelect(bool rowSelect)
{
    m_rowSelect = rowSelect;
    setSelectionBehavior(rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    viewport()->update();
}

void GridTableView::setReadOnly(bool readOnly)
{
    // The two settings change together: the model's flag answers isReadOnly(), which the double
    // click consults, and the triggers decide which gestures open an editor.
    m_model->setReadOnly(readOnly);
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed);
}

bool GridTableView::isReadOnly() const
{
    return m_model->isReadOnly();
}

void GridTableView::setFooterVisible(bool visible)
{
    // Passing false only ends the forcing; a column with a footer kind still keeps the row
    // visible.
    m_footerForced = visible;
    updateGeometries();
}

bool GridTableView::isFooterVisible() const
{
    if (m_footerForced)
        return true;
    for (const auto &c : m_columns)
        if (c->footerKind() != GridColumn::FooterKind::None)
            return true;
    return false;
}

QVariant GridTableView::footerValue(const GridColumn *c) const
{
    if (!c)
        return {};
    switch (c->footerKind()) {
    case GridColumn::FooterKind::None:
        return {};
    case GridColumn::FooterKind::Count:
        // Counts the rows of the model, including those where this column's field is null.
        return m_model->rowCount();
    case GridColumn::FooterKind::Sum: {
        const int field = m_model->fieldIndex(c->fieldName());
        // Null values are skipped: 10, null and 2.5 give 12.5. With no rows the result is 0, which
        // is still a valid value, so the footer draws it instead of staying blank.
        double sum = 0;
        const int rows = m_model->rowCount();
        for (int r = 0; r < rows; ++r) {
            const QVariant v = m_model->value(r, field);
            if (v.isValid() && !v.isNull())
                sum += v.toDouble();
        }
        return sum;
    }
    }
    return {};
}

QString GridTableView::footerText(const GridColumn *c) const
{
    const QVariant v = footerValue(c);
    if (!v.isValid())
        return {};
    // The column's own footer format goes first; sums and counts alike fall back to the display
    // format of its cells.
    QString format = c->footerFormat();
    if (format.isEmpty())
        format = m_model->effectiveDisplayFormat(c->index());
    return DisplayFormat::format(v.toDouble(), format);
}

void GridTableView::setHeaderAlignment(Qt::Alignment alignment)
{
    // Copied once into the columns that exist now; a column added later starts with its own
    // alignment.
    for (const auto &c : m_columns)
        c->m_headerAlignment = alignment;
    m_header->viewport()->update();
}

void GridTableView::setGridStyle(const GridStyle &style)
{
    m_style = style;
    setFont(style.contentFont);
    m_header->setFont(style.headerFont);
    // The vertical header is hidden but still governs the row heights. A font 14 pixels high gives
    // rows of 19 pixels and a minimum of 16.
    verticalHeader()->setDefaultSectionSize(QFontMetrics(style.contentFont).height() + 5);
    verticalHeader()->setMinimumSectionSize(QFontMetrics(style.contentFont).height() + 2);
    updateGeometries();
    viewport()->update();
    m_header->viewport()->update();
    m_footer->update();
}

CellStyle GridTableView::cellStyle(int row, int columnIndex) const
{
    CellStyle s;
    s.font = m_style.contentFont;
    s.textColor = m_style.rowText(row);
    s.backgroundColor = m_style.rowBackground(row);
    GridColumn *c = column(columnIndex);
    s.alignment = c ? c->alignment() : Qt::AlignLeft | Qt::AlignVCenter;
    const int current = focusedRow();
    // With row selection the whole current row takes the selection colours, without it only the
    // cell in the focused column.
    const bool selected = row == current && (m_rowSelect || columnIndex == m_focusedColumn);
    if (selected) {
        const bool active = hasFocus();
        s.textColor = active ? m_style.selectionText : m_style.inactiveSelectionText;
        s.backgroundColor = active ? m_style.selectionBackground : m_style.inactiveSelectionBackground;
    }
    if (m_customDraw) {
        CellDrawContext ctx;
        ctx.row = row;
        ctx.columnIndex = columnIndex;
        ctx.column = c;
        // Here the whole current row counts as selected, even in cell mode. A hook that needs the
        // single cell reads focused, which also requires the keyboard focus.
        ctx.selected = row == current;
        ctx.focused = row == current && columnIndex == m_focusedColumn && hasFocus();
        ctx.rect = visualRect(m_model->index(row, columnIndex));
        ctx.value = m_model->value(row, m_model->fieldIndex(m_model->columnField(columnIndex)));
        ctx.text = m_model->displayText(row, columnIndex);
        ctx.model = m_model;
        // The hook works on a copy, so if it throws halfway its partial changes are dropped and
        // the cell keeps the style built above.
        CellStyle changed = s;
        if (ErrorRouting::guard([&] { m_customDraw(ctx, changed); }))
            s = changed;
    }
    return s;
}

void GridTableView::setLocalizer(const frame::GridLocalizer *localizer)
{
    s_localizer = localizer;
    s_localizerSet = true;
}

QString GridTableView::localizedText(const QString &id, const QString &builtIn)
{
    const frame::GridLocalizer *localizer = s_localizer;
    // The shared module is looked up at each call and may be null; then, as with an inactive
    // localizer, the built-in text is returned.
    if (!s_localizerSet && frame::DataModule_Library)
        localizer = &frame::DataModule_Library->cxLocalizer;
    if (localizer && localizer->isActive())
        return localizer->text(id, builtIn);
    return builtIn;
}

QString GridTableView::noDataText() const
{
    return localizedText(QStringLiteral("NoData"), Texts::noData());
}

void GridTableView::resizeEvent(QResizeEvent *event)
{
    // The base class goes first because fill mode divides the viewport's width, which has to be
    // the new one.
    QTableView::resizeEvent(event);
    applyColumnWidths();
    layoutFooter();
}

void GridTableView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    // This painter is opened after the base class has finished its own, as a widget takes one
    // active painter at a time. A grid without columns stays blank.
    if (m_model->rowCount() == 0 && !m_columns.empty()) {
        QPainter p(viewport());
        p.setFont(m_style.contentFont);
        p.setPen(Qt::darkGray);
        const int h = QFontMetrics(m_style.contentFont).height() + 8;
        p.drawText(QRect(0, 0, viewport()->width(), h), Qt::AlignCenter, noDataText());
    }
}

void GridTableView::updateGeometries()
{
    // The base class sets the viewport margins for its headers and leaves no room at the bottom,
    // so the footer's strip must be claimed again afterwards.
    QTableView::updateGeometries();
    layoutFooter();
}

void GridTableView::layoutFooter()
{
    // Calls made while the constructor is still running can arrive here before the footer exists.
    if (!m_footer)
        return;
    const bool visible = isFooterVisible();
    const int h = visible ? m_footer->rowHeight() : 0;
    const QMargins m = viewportMargins();
    // Changing the margins resizes the viewport, which leads back here through resizeEvent. The
    // comparison ends that loop once the margin fits.
    if (m.bottom() != h)
        setViewportMargins(m.left(), m.top(), m.right(), h);
    if (visible) {
        // Read after the margins are set, since they shrink the viewport. QRect::bottom() is the
        // last row inside, hence the + 1: a viewport with top 20 and height 280 has bottom 299,
        // and the footer starts at 300.
        const QRect vg = viewport()->geometry();
        m_footer->setGeometry(vg.left(), vg.bottom() + 1, vg.width(), h);
        m_footer->show();
        m_footer->raise();
        m_footer->update();
    } else {
        m_footer->hide();
    }
}

void GridTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // An invalid index, as when the selection is cleared, keeps the old column, so followDataSet
    // can return to it once there is a row again.
    if (current.isValid())
        m_focusedColumn = current.column();
    viewport()->update();
    m_sync.cellMoved(current, dataSet(), [this] { followDataSet(); });
}

void GridTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || event->button() != Qt::LeftButton) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    // In a read-only grid the base handler is skipped, so it neither tries an editor nor emits
    // Qt's own doubleClicked. cellDoubleClicked goes out in both cases.
    if (!isReadOnly()) {
        QTableView::mouseDoubleClickEvent(event);
    }
    emit cellDoubleClicked(index.row(), column(index.column()));
}

void GridTableView::keyPressEvent(QKeyEvent *event)
{
    // Escape is taken only during a wait; at other times it reaches the base class as usual.
    if (m_endWait.isWaiting() && event->key() == Qt::Key_Escape) {
        m_endWait.cancel();
        event->accept();
        return;
    }
    data::Query *q = dataSet();
    // Only a running fetch needs the wait. Once the rows are all there, the base class moves the
    // current cell to the end and currentChanged passes the move on.
    if (q && q->isFetching() && event->matches(QKeySequence::MoveToEndOfDocument)) {
        m_endWait.start(q, [q] { q->last(); });
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void GridTableView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The footer does not scroll with the viewport, so a sideways move needs a repaint to keep it
    // under its columns. A vertical move leaves the column positions alone.
    if (dx != 0) {
        m_footer->update();
        m_header->viewport()->update();
    }
}

void GridTableView::columnChanged(GridColumn *c)
{
    // A column is shown only if both it and its band are visible; a column without a band depends
    // on its own flag. Hiding comes before the widths because fill mode shares the space among the
    // shown columns only.
    const bool bandVisible = !c->band() || c->band()->isVisible();
    setColumnHidden(c->index(), !(c->isVisible() && bandVisible));
    applyColumnWidths();
    m_header->viewport()->update();
    viewport()->update();
    // The column's footer kind may have changed, which can make the whole footer row appear or
    // disappear.
    updateGeometries();
}

void GridTableView::applyColumnWidths()
{
    if (m_columns.empty())
        return;
    // Held to the end of the method, so that the sectionResized signals raised below are
    // recognised as the view's own.
    const auto quietly = m_sync.quiet();
    if (!m_fillWidth) {
        for (const auto &c : m_columns)
            if (columnWidth(c->index()) != c->width())
                setColumnWidth(c->index(), c->width());
    } else {
        int total = 0;
        QList<GridColumn *> shown;
        for (const auto &c : m_columns) {
            if (isColumnHidden(c->index()))
                continue;
            shown << c.get();
            total += qMax(1, c->width());
        }
        const int available = viewport()->width();
        int used = 0;
        for (int i = 0; i < shown.size(); ++i) {
            GridColumn *c = shown.at(i);
            // Each column gets its proportional share rounded down, and the last one takes the
            // rest so that no gap is left. Widths 50, 100 and 50 in 401 pixels give 100, 200 and
            // 101. The product is formed in 64 bits to keep it from overflowing.
            int w = (i == shown.size() - 1) ? available - used
                                            : static_cast<int>(qint64(qMax(1, c->width())) * available / qMax(1, total));
            // In a very narrow view this minimum can make the columns wider together than the
            // viewport.
            w = qMax(w, 8);
            used += w;
            if (columnWidth(c->index()) != w)
                setColumnWidth(c->index(), w);
        }
    }
}

void GridTableView::followDataSet()
{
    const int row = m_model->currentRow();
    if (row < 0) {
        // Clearing raises currentChanged with an invalid index; the quiet scope marks that as the
        // view's own change. It ends with this block, before showRow is called.
        const auto quietly = m_sync.quiet();
        selectionModel()->clear();
    }
    int col = m_focusedColumn;
    // A focused column that is gone or hidden is replaced by the first visible one: with 2 focused
    // but hidden and 0 hidden too, column 1 is taken. If all are hidden, col stays -1 and an
    // invalid index is passed on.
    if (col < 0 || col >= m_model->columnCount() || isColumnHidden(col)) {
        col = -1;
        for (int c = 0; c < m_model->columnCount(); ++c)
            if (!isColumnHidden(c)) {
                col = c;
                break;
            }
    }
    // NoUpdate is zero, so without row selection the flags reduce to ClearAndSelect and only the
    // one cell is selected.
    m_sync.showRow(row, col >= 0 ? m_model->index(row, col) : QModelIndex(),
                   QItemSelectionModel::ClearAndSelect
                       | (m_rowSelect ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
    viewport()->update();
}

void GridTableView::modelReloaded()
{
    // Hidden flags and widths live in the header, which rebuilds its sections when the model is
    // reset, so both are set again from the GridColumn objects. This must precede followDataSet,
    // which passes over hidden columns when it chooses a cell.
    for (const auto &c : m_columns) {
        const bool bandVisible = !c->band() || c->band()->isVisible();
        setColumnHidden(c->index(), !(c->isVisible() && bandVisible));
    }
    applyColumnWidths();
    followDataSet();
    m_footer->update();
}

} // namespace widgets
