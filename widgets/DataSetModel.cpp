/*
 * Presents a query's rows as a Qt table: cells are read from the query on demand, while the model
 * keeps the row count, field names and last seen state. Signals of the source drive it: fetched
 * pages are counted as pending and announced in batches, an insert adds one row, a field change
 * repaints the current row, and other changes end in reload(). m_rowCount is what the views were
 * told and m_pendingRows what was fetched after that; the two together must match the query's
 * fetched rows. Edits travel the other way, from setData() through writeValue() to the field.
 */
#include "DataSetModel.h"

#include "DataSource.h"
#include "DataTexts.h"
#include "DisplayFormat.h"
#include "ErrorRouting.h"

#include <data/Field.h>
#include <data/Query.h>

namespace widgets {

namespace {

// Rows announced as soon as they arrive (the first screenfuls), and the
// shortest time between two announcements of the rows after them.
constexpr int ImmediateRows = 200;
// A page arriving 30 ms after the last announcement therefore waits about 70 ms more, together
// with the pages that follow it.
constexpr qint64 AnnounceMillis = 100;

} // namespace

DataSetModel::DataSetModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    // Single shot, because sourceRowsFetched() starts it again when a later page has to wait.
    m_announce.setSingleShot(true);
    connect(&m_announce, &QTimer::timeout, this, &DataSetModel::announcePendingRows);
}

DataSetModel::~DataSetModel() = default;

void DataSetModel::setDataSource(DataSource *source)
{
    if (m_source == source)
        return;
    // The old source's connections go first; otherwise its signals would still change a model that
    // now reads from another source.
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_source = source;
    if (source) {
        m_connections << connect(source, &DataSource::dataChanged, this, &DataSetModel::sourceDataChanged);
        m_connections << connect(source, &DataSource::dataSetChanged, this, &DataSetModel::sourceDataChanged);
        m_connections << connect(source, &DataSource::stateChanged, this, &DataSetModel::sourceStateChanged);
        m_connections << connect(source, &DataSource::fieldChanged, this, &DataSetModel::sourceFieldChanged);
        m_connections << connect(source, &DataSource::rowsFetched, this, &DataSetModel::sourceRowsFetched);
        // Before the views follow the data set's row, which may be one of the pending ones.
        m_connections << connect(source, &DataSource::currentChanged, this, &DataSetModel::announcePendingRows);
        // The last page may still be waiting for the timer when fetching ends; announcing here
        // shows it at once.
        m_connections << connect(source, &DataSource::fetchingChanged, this, [this](bool fetching) {
            if (!fetching)
                announcePendingRows();
        });
        // QPointer is already null when destroyed() is emitted, so reload() finds no data set and
        // leaves the model empty.
        m_connections << connect(source, &QObject::destroyed, this, [this] {
            m_connections.clear();
            reload();
        });
    }
    reload();
}

data::Query *DataSetModel::dataSet() const
{
    return m_source ? m_source->dataSet() : nullptr;
}

// Returns the new column's index. The first configured column replaces the automatic ones, so a
// data set of five fields drops from five columns to one, which an insert notification cannot
// describe; hence the reset. Later columns are plain inserts at the end.
int DataSetModel::addColumn(const QString &fieldName, const QString &title)
{
    const int column = static_cast<int>(m_columns.size());
    const bool wasAuto = m_columns.empty();
    if (wasAuto) {
        beginResetModel();
        m_columns.push_back({fieldName, title, {}, false, false, false, {}});
        endResetModel();
    } else {
        beginInsertColumns({}, column, column);
        m_columns.push_back({fieldName, title, {}, false, false, false, {}});
        endInsertColumns();
    }
    return column;
}

void DataSetModel::clearColumns()
{
    beginResetModel();
    m_columns.clear();
    endResetModel();
}

// Configured columns take precedence over automatic ones. An index out of range gives an empty
// name in both cases, which the callers treat as a column without a field.
QString DataSetModel::columnField(int column) const
{
    if (!m_columns.empty())
        return column >= 0 && column < static_cast<int>(m_columns.size()) ? m_columns[static_cast<size_t>(column)].field
                                                                          : QString();
    return m_autoColumns ? m_fieldNames.value(column) : QString();
}

QString DataSetModel::columnTitle(int column) const
{
    if (!m_columns.empty()) {
        if (column < 0 || column >= static_cast<int>(m_columns.size()))
            return {};
        const Column &c = m_columns[static_cast<size_t>(column)];
        // A null title means none was given and the field's title is used; an empty but non-null
        // title stays, for a deliberately blank header.
        return c.title.isNull() ? fieldTitle(c.field) : c.title;
    }
    return fieldTitle(m_fieldNames.value(column));
}

QString DataSetModel::fieldTitle(const QString &field) const
{
    return m_titleOf && !field.isEmpty() ? m_titleOf(field) : field;
}

void DataSetModel::setFieldTitles(std::function<QString(const QString &)> titleOf)
{
    m_titleOf = std::move(titleOf);
    // Without columns the range would run from 0 to -1, which is not a valid header section range.
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void DataSetModel::setColumnTitle(int column, const QString &title)
{
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        return;
    m_columns[static_cast<size_t>(column)].title = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString DataSetModel::columnDisplayFormat(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        return {};
    return m_columns[static_cast<size_t>(column)].displayFormat;
}

void DataSetModel::setColumnDisplayFormat(int column, const QString &format)
{
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        return;
    m_columns[static_cast<size_t>(column)].displayFormat = format;
    if (m_rowCount > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::DisplayRole});
}

void DataSetModel::setColumnTranslatesValues(int column, bool translates)
{
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        return;
    m_columns[static_cast<size_t>(column)].translatesValues = translates;
    if (m_rowCount > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::DisplayRole});
}

bool DataSetModel::columnTranslatesValues(int column) const
{
    return column >= 0 && column < static_cast<int>(m_columns.size())
        && m_columns[static_cast<size_t>(column)].translatesValues;
}

// An empty function removes the row text again, because hasColumnRowText() tests whether the
// function is callable; the cells then go back to the text of their value.
void DataSetModel::setColumnRowText(int column, RowText text)
{
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        return;
    m_columns[static_cast<size_t>(column)].rowText = std::move(text);
    if (m_rowCount > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::DisplayRole});
}

bool DataSetModel::hasColumnRowText(int column) const
{
    return column >= 0 && column < static_cast<int>(m_columns.size())
        && m_columns[static_cast<size_t>(column)].rowText;
}

QString DataSetModel::cellText(int row, int column) const
{
    if (hasColumnRowText(column))
        return m_columns[static_cast<size_t>(column)].rowText(row);
    return shownText(column, value(row, fieldOfColumn(column)));
}

// Looks at the column's own format first and asks the field each time, so a field format changed
// while the data set is open counts at the next read. An empty own format means that the field
// decides, and a closed data set or absent field gives an empty format.
QString DataSetModel::effectiveDisplayFormat(int column) const
{
    const QString own = columnDisplayFormat(column);
    if (!own.isEmpty())
        return own;
    data::Query *q = dataSet();
    if (!q || !q->isOpen())
        return {};
    data::Field *f = q->findField(columnField(column));
    return f ? f->displayFormat() : QString();
}

void DataSetModel::setAutoColumns(bool on)
{
    if (m_autoColumns == on)
        return;
    beginResetModel();
    m_autoColumns = on;
    endResetModel();
}

void DataSetModel::setColumnReadOnly(int column, bool readOnly)
{
    if (column >= 0 && column < static_cast<int>(m_columns.size()))
        m_columns[static_cast<size_t>(column)].readOnly = readOnly;
}

bool DataSetModel::isColumnReadOnly(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        return false;
    return m_columns[static_cast<size_t>(column)].readOnly;
}

bool DataSetModel::isCheckBoxColumn(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        return false;
    return m_columns[static_cast<size_t>(column)].checkBox;
}

void DataSetModel::setCheckBoxColumn(int column, bool on)
{
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        return;
    m_columns[static_cast<size_t>(column)].checkBox = on;
    if (m_rowCount > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

data::FieldType DataSetModel::columnType(int column) const
{
    data::Query *q = dataSet();
    if (!q || !q->isOpen())
        return data::FieldType::Unknown;
    data::Field *f = q->findField(columnField(column));
    return f ? f->type() : data::FieldType::Unknown;
}

// Compares without regard to case and returns the first match, so of two columns on the same field
// the left one is found.
int DataSetModel::columnOfField(const QString &fieldName) const
{
    const int n = columnCount();
    for (int c = 0; c < n; ++c)
        if (columnField(c).compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

// An exact match anywhere wins over a match that differs in case. With the fields "Id" and "ID",
// looking up "ID" gives 1, while "id" falls to the second loop and gives 0.
int DataSetModel::fieldIndex(const QString &fieldName) const
{
    for (int i = 0; i < m_fieldNames.size(); ++i)
        if (m_fieldNames.at(i) == fieldName)
            return i;
    for (int i = 0; i < m_fieldNames.size(); ++i)
        if (m_fieldNames.at(i).compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Rows still pending lie beyond m_rowCount and read as invalid until they are announced, so
// callers see the same rows as the views. The field index -1 of an unknown name also ends here as
// an invalid value.
QVariant DataSetModel::value(int row, int field) const
{
    if (row < 0 || row >= m_rowCount || field < 0 || field >= m_fieldNames.size())
        return {};
    const data::Query *q = dataSet();
    return q ? q->valueAt(row, field) : QVariant();
}

QVariant DataSetModel::value(int row, const QString &fieldName) const
{
    return value(row, fieldIndex(fieldName));
}

// Formats the value alone; row texts and translated words are left out, unlike in cellText().
QString DataSetModel::displayText(int row, int column) const
{
    return DisplayFormat::display(value(row, fieldOfColumn(column)), effectiveDisplayFormat(column));
}

QString DataSetModel::shownText(int column, const QVariant &raw) const
{
    if (raw.typeId() == QMetaType::QString && columnTranslatesValues(column))
        return DataTexts::shown(raw.toString());
    return DisplayFormat::display(raw, effectiveDisplayFormat(column));
}

// recNo() counts from 1, so record 5 is row 4 and a record number of 0 gives -1. A current row
// that is still pending also gives -1, as the views do not know it yet.
int DataSetModel::currentRow() const
{
    data::Query *q = dataSet();
    if (!q || !q->isOpen() || !m_source->isActive())
        return -1;
    const int r = q->recNo() - 1;
    return r < rowCount() ? r : -1;
}

// Rebuilds all row state between beginResetModel() and endResetModel(), so views never see half of
// it. The pending rows and their timer are cleared because fetchedCount() already includes those
// rows; keeping them would count them twice at the next announcement. reloaded() follows the
// reset, when the new rows can be read.
void DataSetModel::reload()
{
    beginResetModel();
    m_rowCount = 0;
    m_pendingRows = 0;
    m_announce.stop();
    m_fieldNames.clear();
    data::Query *q = dataSet();
    m_state = q && m_source->isActive() ? q->state() : data::Query::Inactive;
    if (q && m_source->isActive()) {
        readFieldNames();
        m_rowCount = q->fetchedCount();
    }
    endResetModel();
    emit reloaded();
}

// A name's position in this list is the field index that value() hands to valueAt(), so the order
// has to stay that of the query's fields.
void DataSetModel::readFieldNames()
{
    m_fieldNames.clear();
    data::Query *q = dataSet();
    if (!q || !q->isOpen())
        return;
    for (int i = 0; i < q->fieldCount(); ++i)
        m_fieldNames << q->field(i)->name();
}

void DataSetModel::sourceDataChanged()
{
    // Pending rows are announced first, so that the count comparisons below see just the effect of
    // this change.
    announcePendingRows();
    data::Query *q = dataSet();
    if (q && m_source->isActive() && q->state() != data::Query::Browse) {
        // A row was inserted or appended: it is the current one; the other
        // rows keep their places around it.
        const int count = q->fetchedCount();
        const int current = q->recNo() - 1;
        // With 10 rows shown, 11 fetched and record 4 current, row 3 is inserted and the selection
        // and scroll position in the views survive. An equal count means that the current row
        // changed in place. Other differences fall through to the reset.
        if (count == rowCount() + 1 && current >= 0 && current < count) {
            beginInsertRows({}, current, current);
            m_rowCount = count;
            endInsertRows();
            return;
        }
        if (count == rowCount() && current >= 0) {
            emit dataChanged(index(current, 0), index(current, qMax(0, columnCount() - 1)));
            return;
        }
    }
    reload();
}

void DataSetModel::sourceStateChanged()
{
    announcePendingRows();
    data::Query *q = dataSet();
    if (!q || !m_source->isActive()) {
        // Resets on closing just when there is something to clear, so a repeated inactive signal
        // does not reset the views again.
        if (m_rowCount > 0 || !m_fieldNames.isEmpty())
            reload();
        m_state = data::Query::Inactive;
        return;
    }
    // Back in browse after a post or a cancel: show the rows again (a cancel
    // restores values, a post may have moved the row). Opening is not such a
    // change: the open itself resets the model.
    const data::Query::State was = m_state;
    // The previous state is compared before it is lost: Edit or Insert to Browse reloads, Inactive
    // to Browse does not. If reload() has already run in browse, it has set m_state to Browse and
    // no second reset follows here.
    m_state = q->state();
    if (m_state == data::Query::Browse && (was == data::Query::Edit || was == data::Query::Insert))
        reload();
}

void DataSetModel::sourceFieldChanged(int field)
{
    announcePendingRows();
    data::Query *q = dataSet();
    if (!q || !m_source->isActive())
        return;
    Q_UNUSED(field);
    const int current = q->recNo() - 1;
    if (current < 0 || current >= rowCount())
        return;
    // The whole row is repainted and not just the changed field's cell, since a row text may be
    // made from several fields.
    emit dataChanged(index(current, 0), index(current, qMax(0, columnCount() - 1)));
}

void DataSetModel::sourceRowsFetched(int first, int count)
{
    data::Query *q = dataSet();
    if (!q || !m_source->isActive() || count <= 0)
        return;
    // A page has to follow directly on the known rows and end at the query's count. With 200 rows
    // shown and 50 pending, a page of 50 must start at 250 and the query must hold 300; anything
    // else means that the rows changed in between, and they are counted afresh.
    if (first != m_rowCount + m_pendingRows || q->fetchedCount() != first + count) {
        reload();
        return;
    }
    m_pendingRows += count;
    // Announces at once while fewer than 200 rows are shown, before the first announcement has
    // started the clock, or when the interval is over. Otherwise the timer runs for the rest of
    // the interval; a running timer is not restarted, or steady pages could put the announcement
    // off again and again.
    if (m_rowCount < ImmediateRows || !m_announced.isValid() || m_announced.elapsed() >= AnnounceMillis)
        announcePendingRows();
    else if (!m_announce.isActive())
        m_announce.start(int(AnnounceMillis - m_announced.elapsed()));
}

// Does nothing without pending rows, so the handlers can call it unconditionally. With 200 rows
// shown and 50 pending it inserts rows 200 to 249. The counters change between beginInsertRows()
// and endInsertRows(), as Qt requires, and the clock restarts last, so the time the views take for
// the insert is not counted in the interval.
void DataSetModel::announcePendingRows()
{
    if (m_pendingRows == 0)
        return;
    m_announce.stop();
    beginInsertRows({}, m_rowCount, m_rowCount + m_pendingRows - 1);
    m_rowCount += m_pendingRows;
    m_pendingRows = 0;
    endInsertRows();
    m_announced.start();
}

// The name is resolved on each call, so a column still finds its field when the data set is
// reopened with its fields in another order.
int DataSetModel::fieldOfColumn(int column) const
{
    return fieldIndex(columnField(column));
}

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent has none.
    return parent.isValid() ? 0 : m_rowCount;
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (m_columns.empty())
        return m_autoColumns ? static_cast<int>(m_fieldNames.size()) : 0;
    return static_cast<int>(m_columns.size());
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const QVariant raw = value(index.row(), fieldOfColumn(index.column()));
    switch (role) {
    case Qt::DisplayRole:
        // A check-box column has no text; its value shows through CheckStateRole instead.
        if (isCheckBoxColumn(index.column()))
            return {};
        if (hasColumnRowText(index.column()))
            return cellText(index.row(), index.column());
        return shownText(index.column(), raw);
    case Qt::EditRole:
        // Editors get the number without its display format, so that formatting does not end up in
        // the text being edited.
        if (DisplayFormat::isNumeric(raw))
            return DisplayFormat::plainNumber(raw.toDouble());
        return DisplayFormat::display(raw);
    case Qt::CheckStateRole:
        if (!isCheckBoxColumn(index.column()))
            return {};
        // Exactly 1 is ticked; null, 0 and also 2 or -1 show as clear.
        return raw.isValid() && !raw.isNull() && raw.toDouble() == 1.0 ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole: {
        const data::FieldType type = columnType(index.column());
        // Alignment follows the field's type, so a null number is still right-aligned; the value
        // decides just when the type is unknown.
        const bool numeric = type == data::FieldType::Unknown ? DisplayFormat::isNumeric(raw)
                                                              : DisplayFormat::isNumeric(type);
        return QVariant::fromValue(Qt::Alignment((numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    case RawValueRole:
        return raw;
    case FieldNameRole:
        return columnField(index.column());
    case FieldTypeRole:
        return static_cast<int>(columnType(index.column()));
    default:
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return columnTitle(section);
    case FieldNameRole:
        return columnField(section);
    default:
        return {};
    }
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Check-box columns are toggled by the grid itself, never edited in place.
    if (!m_readOnly && !isColumnReadOnly(index.column()) && !isCheckBoxColumn(index.column())
        && fieldOfColumn(index.column()) >= 0)
        f |= Qt::ItemIsEditable;
    return f;
}

bool DataSetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The read-only checks come before the role, so ticking a check box through the model is
    // refused as well.
    if (!index.isValid() || m_readOnly || isColumnReadOnly(index.column()))
        return false;
    if (role == Qt::CheckStateRole && isCheckBoxColumn(index.column())) {
        const bool checked = value.toInt() == Qt::Checked;
        return writeValue(index.row(), index.column(), checked ? 1 : 0);
    }
    if (role != Qt::EditRole)
        return false;
    QVariant v = value;
    const data::FieldType type = columnType(index.column());
    if (DisplayFormat::isNumeric(type) && v.typeId() == QMetaType::QString) {
        const QString text = v.toString();
        if (text.trimmed().isEmpty()) {
            // Blank text in a numeric column is passed on as an invalid QVariant, not as 0.
            v = QVariant();
        } else {
            bool ok = false;
            const double d = DisplayFormat::parseNumber(text, &ok);
            // Text that does not parse goes on unchanged, so what happens to it is left to the
            // field's setValue().
            if (ok)
                v = d;
        }
    }
    return writeValue(index.row(), index.column(), v);
}

// Tests neither the model's nor the column's read-only flag; setData() does that for edits coming
// from views, and direct callers decide for themselves.
bool DataSetModel::writeValue(int row, int column, const QVariant &value)
{
    data::Query *q = dataSet();
    if (!q || !m_source->isActive())
        return false;
    const QString name = columnField(column);
    return ErrorRouting::guard([&] {
        // Model row 4 is record 5. The move is skipped when the data set is already there, so an
        // edit in progress on that row is not disturbed.
        if (q->recNo() != row + 1)
            q->setRecNo(row + 1);
        data::Field *f = q->fieldByName(name);
        // The data set has to be on the right row and in edit before the value is set, or the
        // value would go to another record.
        m_source->edit();
        f->setValue(value);
    });
}

} // namespace widgets
