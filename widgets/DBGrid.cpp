/*
 * A table view over a data set, built on its own DataSetModel. Moves travel both ways through
 * m_sync: currentChanged() passes the user's cell to the data set, and followDataSet() puts the
 * cell back on the data set's row after a source change, a reload or a refused move.
 * m_selectedColumn remembers the column while there is no current cell. Check box columns are
 * written by a click or the space bar, while double clicks and title clicks are left to the screen
 * as signals.
 */
#include "DBGrid.h"

#include "DataSetModel.h"
#include "DataSource.h"
#include "GridExport.h"

#include <data/Query.h>

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace widgets {

namespace {

// The row indicator: a narrow column left of the rows with a mark at the
// current row.
class RowIndicator : public QHeaderView
{
public:
    RowIndicator(DBGrid *grid, DataSetModel *model)
        : QHeaderView(Qt::Vertical, grid)
        , m_model(model)
    {
        setSectionsClickable(false);
        setSectionResizeMode(QHeaderView::Fixed);
    }

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        s.setWidth(12);
        return s;
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        painter->save();
        painter->fillRect(rect, palette().color(QPalette::Button));
        painter->setPen(palette().color(QPalette::Mid));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        if (logicalIndex == m_model->currentRow()) {
            const int cy = rect.center().y();
            const int cx = rect.center().x();
            QPolygon mark;
            // A triangle pointing right: with the centre at (6, 10) its corners are (4, 6), (8,
            // 10) and (4, 14).
            mark << QPoint(cx - 2, cy - 4) << QPoint(cx + 2, cy) << QPoint(cx - 2, cy + 4);
            painter->setPen(Qt::NoPen);
            painter->setBrush(palette().color(QPalette::WindowText));
            painter->drawPolygon(mark);
        }
        painter->restore();
    }

private:
    DataSetModel *m_model;
};

} // namespace

DBGrid::DBGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new DataSetModel(this))
{
    setModel(m_model);
    new GridExport(this, m_model);
    setVerticalHeader(new RowIndicator(this, m_model));
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // The indicator starts hidden; setRowIndicator() shows it.
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    // Called for its effect on the edit triggers and the model, which must agree with m_readOnly
    // from the start.
    setReadOnly(false);

    connect(m_model, &DataSetModel::reloaded, this, &DBGrid::modelReloaded);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        emit titleClicked(column);
    });
}

DBGrid::~DBGrid() = default;

void DBGrid::setDataSource(DataSource *source)
{
    // Without this, a source the grid no longer shows would go on moving its current cell.
    if (DataSource *old = m_model->dataSource())
        disconnect(old, nullptr, this, nullptr);
    m_model->setDataSource(source);
    if (source)
        connect(source, &DataSource::currentChanged, this, &DBGrid::followDataSet);
    // Runs for a null source too, so that the view does not wait for a signal to match the model.
    followDataSet();
}

DataSource *DBGrid::dataSource() const
{
    return m_model->dataSource();
}

data::Query *DBGrid::dataSet() const
{
    return m_model->dataSet();
}

int DBGrid::addColumn(const QString &fieldName, const QString &title, int width, bool visible)
{
    // Only a null title falls back to the field name; an empty but non-null one is kept as an
    // empty heading.
    const int column = m_model->addColumn(fieldName, title.isNull() ? fieldName : title);
    // A negative width leaves the view's default width.
    if (width >= 0)
        setColumnWidth(column, width);
    setColumnHidden(column, !visible);
    return column;
}

void DBGrid::clearColumns()
{
    m_model->clearColumns();
}

int DBGrid::columnCount() const
{
    return m_model->columnCount();
}

QString DBGrid::columnField(int column) const
{
    return m_model->columnField(column);
}

QString DBGrid::columnTitle(int column) const
{
    return m_model->columnTitle(column);
}

void DBGrid::setColumnTitle(int column, const QString &title)
{
    m_model->setColumnTitle(column, title);
}

void DBGrid::setFieldTitles(std::function<QString(const QString &)> titleOf)
{
    m_model->setFieldTitles(std::move(titleOf));
}

void DBGrid::setColumnDisplayFormat(int column, const QString &format)
{
    m_model->setColumnDisplayFormat(column, format);
}

void DBGrid::setCheckBoxColumn(int column, bool on)
{
    m_model->setCheckBoxColumn(column, on);
}

void DBGrid::setColumnReadOnly(int column, bool readOnly)
{
    m_model->setColumnReadOnly(column, readOnly);
}

void DBGrid::fitColumnsToContent()
{
    resizeColumnsToContents();
}

int DBGrid::selectedColumn() const
{
    const QModelIndex current = currentIndex();
    // With no current cell, the last column used still answers.
    return current.isValid() ? current.column() : m_selectedColumn;
}

void DBGrid::setSelectedColumn(int column)
{
    if (column < 0 || column >= m_model->columnCount())
        return;
    // Stored before followDataSet(), which reads it to choose the cell.
    m_selectedColumn = column;
    followDataSet();
}

QString DBGrid::selectedField() const
{
    return m_model->columnField(selectedColumn());
}

void DBGrid::setRowIndicator(bool on)
{
    m_indicator = on;
    verticalHeader()->setVisible(on);
}

void DBGrid::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_model->setReadOnly(readOnly);
    // Editing starts from the edit key, from typing or from a click on the selected cell. Double
    // click is left out because it is reported as a signal instead.
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                   | QAbstractItemView::SelectedClicked);
}

void DBGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // An invalid current cell does not erase the remembered column, so the next followDataSet()
    // can return to it.
    if (current.isValid())
        m_selectedColumn = current.column();
    // The mark is drawn from the model's current row, so the indicator is repainted whenever the
    // cell moves.
    verticalHeader()->viewport()->update();
    // Does nothing while the grid moves itself. If the data set refuses the row, the callback
    // takes the cell back.
    m_sync.cellMoved(current, dataSet(), [this] { followDataSet(); });
}

void DBGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || event->button() != Qt::LeftButton) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    // The base class is not called, so a double click on a cell starts no edit.
    event->accept();
    emit cellDoubleClicked(index.column());
}

void DBGrid::mousePressEvent(QMouseEvent *event)
{
    // The cell is looked up before the base class handles the press, which can move the current
    // row or scroll the view. The toggle comes after it, when the clicked cell has had its chance
    // to become current.
    const QModelIndex index = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && index.isValid() && m_model->isCheckBoxColumn(index.column()))
        toggleCheckBox(index);
}

void DBGrid::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    switch (event->key()) {
    case Qt::Key_Space:
        // In other columns the space goes on to the base class, where it can start an edit like
        // any typed character.
        if (current.isValid() && m_model->isCheckBoxColumn(current.column())) {
            toggleCheckBox(current);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The window decides what Enter does; the grid itself only starts an
        // edit of an editable cell.
        if (state() != QAbstractItemView::EditingState && current.isValid()
            && (m_model->flags(current) & Qt::ItemIsEditable))
            edit(current);
        event->accept();
        return;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

bool DBGrid::toggleCheckBox(const QModelIndex &index)
{
    // Needed here because the toggle writes through the model directly and does not pass through
    // the edit triggers.
    if (m_readOnly || m_model->isColumnReadOnly(index.column()))
        return false;
    const QVariant v = m_model->value(index.row(), m_model->fieldIndex(m_model->columnField(index.column())));
    // Only exactly 1 counts as checked. Null, 0 or 2 are taken as clear and become 1; a 1 becomes
    // 0.
    const bool checked = v.isValid() && !v.isNull() && v.toDouble() == 1.0;
    return m_model->writeValue(index.row(), index.column(), checked ? 0 : 1);
}

// Puts the current cell on the data set's row in the remembered column. showRow() works quietly,
// so the resulting currentChanged() does not move the data set again.
void DBGrid::followDataSet()
{
    const int row = m_model->currentRow();
    const int columns = m_model->columnCount();
    // The remembered column may be past the end after the columns were rebuilt: column 5 of a grid
    // that now has 3 is bounded to 2.
    const QModelIndex cell = columns > 0 ? m_model->index(row, qBound(0, m_selectedColumn, columns - 1)) : QModelIndex();
    // A grid without columns has no cell to show, so it passes -1, which clears the current cell.
    m_sync.showRow(columns > 0 ? row : -1, cell, QItemSelectionModel::ClearAndSelect);
    verticalHeader()->viewport()->update();
}

void DBGrid::modelReloaded()
{
    followDataSet();
}

} // namespace widgets
