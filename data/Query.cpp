/*
 * Runs a statement and serves its rows as an editable data set with a current row. Rows come whole
 * from execute or in pages from a cursor; appendRows packs them into m_rows, and m_view lists the
 * indexes of those not deleted, so m_current is a position in m_view. An edited row holds its
 * changed values beside those it was read with until the edit is settled. Changes raise
 * m_generation, which tells whether the value index behind bookmarks and refreshRow is still good.
 * Navigation and editing need an open query, and moving posts a pending edit.
 */
#include "Query.h"

#include "Database.h"
#include "DatabaseError.h"
#include "Messages.h"
#include "OracleDialect.h"
#include "Result.h"
#include "RowStatement.h"
#include "Values.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <algorithm>

namespace data {

namespace {

// Rows of the first page (a screenful and more), the most rows of a later
// page, and the time a later page should take.
constexpr int FirstPage = 100;
constexpr int MaxPage = 20000;
constexpr qint64 PageMillis = 30;

quint64 nextQueryId()
{
    // Bookmarks carry this number, so that findRow can turn down one taken from another query.
    static quint64 n = 0;
    return ++n;
}

// Text that is equal for equal values, for hashing rows by their values.
void appendKey(QString &key, const QVariant &v)
{
    if (Values::isNullValue(v)) {
        key += QStringLiteral("\x01N");
    } else {
        // Numbers and booleans share the letter n, so that they match across types as they do in
        // sameValue: an int 5 and a double 5.0 give the same key.
        switch (v.metaType().id()) {
        case QMetaType::QDateTime:
            key += QLatin1Char('t') + QString::number(v.toDateTime().toMSecsSinceEpoch());
            break;
        case QMetaType::QByteArray:
            key += QLatin1Char('b') + QString::fromLatin1(v.toByteArray().toBase64());
            break;
        case QMetaType::Bool:
            key += v.toBool() ? QStringLiteral("n1") : QStringLiteral("n0");
            break;
        default:
            if (Values::isNumeric(v))
                key += QLatin1Char('n') + Values::numberText(v.toDouble());
            else
                key += QLatin1Char('s') + v.toString();
        }
    }
    // The separator keeps neighbouring columns apart: without it the pairs "asb", "c" and "a",
    // "bsc" would both read sasbsc.
    key += QChar(0x1F);
}

bool sameValue(const QVariant &a, const QVariant &b, bool caseInsensitive, bool partial)
{
    const bool an = Values::isNullValue(a), bn = Values::isNullValue(b);
    // Null matches null and nothing else, whatever the options.
    if (an || bn)
        return an && bn;
    const int ta = a.metaType().id(), tb = b.metaType().id();
    if ((Values::isNumeric(a) || ta == QMetaType::Bool) && (Values::isNumeric(b) || tb == QMetaType::Bool))
        return a.toDouble() == b.toDouble();
    if (ta == QMetaType::QDateTime && tb == QMetaType::QDateTime)
        return a.toDateTime() == b.toDateTime();
    if (ta == QMetaType::QByteArray && tb == QMetaType::QByteArray)
        return a.toByteArray() == b.toByteArray();
    const QString sa = a.toString(), sb = b.toString();
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // The order of the arguments matters for a partial match: a row's "INV-2024" in a matches a
    // wanted "INV-20" in b, but not the reverse.
    return partial ? sa.startsWith(sb, cs) : sa.compare(sb, cs) == 0;
}

QStringList splitNames(const QString &fields)
{
    QStringList names;
    // Blank parts are dropped: "ID; ;NAME" gives ID and NAME.
    for (const QString &part : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

} // namespace

Query::Query(QObject *parent)
    : QObject(parent), m_id(nextQueryId())
{
    // A single shot of zero length reads one page per turn of the event loop. fetchNextPage starts
    // the timer again itself, so input and painting get their turn between pages.
    m_pageTimer.setSingleShot(true);
    m_pageTimer.setInterval(0);
    connect(&m_pageTimer, &QTimer::timeout, this, &Query::fetchNextPage);
}

Query::~Query()
{
    // An exception that left the destructor would end the program, so a failure to close the
    // cursor is dropped here.
    if (m_fetching) {
        try {
            endFetch();
        } catch (...) {
        }
    }
    // The query is registered with the database it last ran on, which need not be the one set now.
    if (m_ranOn)
        m_ranOn->unregisterDataSet(this);
}

// --- database and text ------------------------------------------------------

void Query::setDatabaseName(const QString &alias)
{
    m_databaseName = alias;
    // Dropping the pointer makes database() look the alias up; otherwise one given to setDatabase
    // earlier would win over the new name.
    m_database = nullptr;
}

void Query::setDatabase(Database *database)
{
    m_database = database;
    // A null pointer leaves the alias as it was, and database() then goes by that name.
    if (database)
        m_databaseName = database->alias();
}

Database *Query::database() const
{
    if (m_database)
        return m_database;
    if (m_databaseName.isEmpty())
        throw DatabaseError(Messages::noDatabase());
    Database *db = Database::byAlias(m_databaseName);
    if (!db)
        throw DatabaseError(Messages::unknownAlias(m_databaseName));
    return db;
}

void Query::setSql(const QStringList &lines)
{
    // The rows and fields belong to the old statement, so they go before the text changes.
    close();
    m_sql = lines;
    const Params previous = m_params;
    Params fresh;
    // Values survive by name, without regard to case: going from :A and :B to :b and :C keeps the
    // value of B, starts C as null and loses the value of A.
    for (const QString &name : OracleDialect::parameterNames(sqlText())) {
        const Param *old = previous.findByName(name);
        fresh.add(name, old ? old->value() : QVariant());
    }
    m_params = fresh;
}

// --- open and close ---------------------------------------------------------

void Query::open()
{
    if (m_state != Inactive)
        return;
    fire(beforeOpen);
    Database *db = database();
    // The state is still Inactive while the first page is read, and fetchPage relies on that to
    // set up the fields and emit nothing. Without a cursor the whole result is executed and loaded
    // at once.
    if (m_fetchInPages && db->openCursor(this, sqlText(), m_params)) {
        m_fetching = true;
        try {
            m_pageSize = FirstPage;
            fetchPage(FirstPage);
        } catch (...) {
            // The query is not open yet, so close() would return at once and leave the cursor; it
            // has to be closed here.
            endFetch();
            throw;
        }
    } else {
        const Result result = db->execute(sqlText(), m_params);
        // By now the statement has run, so one that returns no rows has already had its effect
        // when this throws.
        if (!result.hasRows())
            throw DatabaseError(Messages::noResultRows());
        loadResult(result);
    }
    if (m_ranOn != db) {
        if (m_ranOn)
            m_ranOn->unregisterDataSet(this);
        m_ranOn = db;
    }
    db->registerDataSet(this);
    // Position and flags are set before the signals below, because slots read them. An empty
    // result has no current row and stands at both ends at once.
    m_current = m_view.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_view.empty();
    m_editBackup.reset();
    m_rowModified = false;
    setState(Browse);
    emit opened(); // the controls read the rows once, on this
    notifyCurrent();
    // Later pages start only after the first rows have been announced. If the first page was also
    // the last, fetchPage has already cleared m_fetching.
    if (m_fetching) {
        emit fetchingChanged(true);
        m_pageTimer.start();
    }
    fire(afterOpen);
    fire(afterScroll);
}

void Query::loadResult(const Result &result)
{
    m_rows.clear();
    loadFields(result);
    appendRows(result);
}

void Query::loadFields(const Result &result)
{
    const int cols = result.columnCount();
    m_fields.clear();
    m_fieldIndex.clear();
    m_fieldIndexUpper.clear();
    // Field objects stay in the pool, so pointers held by callers outlive a close and reopen. An
    // index of -1 marks a field as free until a column with exactly its name claims it below.
    for (const auto &f : m_fieldPool) {
        f->m_index = -1;
        f->m_modified = false;
    }
    QSet<QString> used;
    for (int c = 0; c < cols; ++c) {
        QString name = result.columnName(c);
        // Names must differ by more than case, so a repeated one gets the first free suffix: the
        // columns A, a, A become A, a_1 and A_2.
        if (used.contains(name.toUpper())) {
            int k = 1;
            while (used.contains((name + QLatin1Char('_') + QString::number(k)).toUpper()))
                ++k;
            name += QLatin1Char('_') + QString::number(k);
        }
        const QString upper = name.toUpper();
        used.insert(upper);
        Field *field = nullptr;
        for (const auto &f : m_fieldPool) {
            if (f->m_index < 0 && f->m_name == name) {
                field = f.get();
                break;
            }
        }
        if (!field) {
            m_fieldPool.push_back(std::unique_ptr<Field>(new Field(this, name)));
            field = m_fieldPool.back().get();
        }
        field->m_type = result.columnType(c);
        field->m_typeOid = result.columnTypeOid(c);
        field->m_size = result.columnSize(c);
        field->m_index = c;
        const auto format = m_displayFormats.constFind(upper);
        if (format != m_displayFormats.constEnd())
            field->m_displayFormat = format.value();
        m_fields.push_back(field);
        m_fieldIndex.insert(name, c);
        if (!m_fieldIndexUpper.contains(upper))
            m_fieldIndexUpper.insert(upper, c);
    }
    m_format = result.format();
    m_view.clear();
}

void Query::appendRows(const Result &result)
{
    const PGresult *res = result.get();
    const int n = result.rowCount();
    const auto grow = [n](auto &v) {
        // Reserving just what a page needs would copy all rows again for every page. Growing by at
        // least half avoids that: with 100 rows held at capacity 100, a page of 20 needs 120 but
        // reserves 150.
        const size_t needed = v.size() + static_cast<size_t>(n);
        if (v.capacity() < needed)
            v.reserve(std::max(needed, v.capacity() + v.capacity() / 2));
    };
    grow(m_rows);
    grow(m_view);
    for (int r = 0; r < n; ++r) {
        Row row;
        // Ids go on counting over a close and reopen, so the id in an old bookmark does not hit a
        // different row.
        row.id = m_nextRowId++;
        // The values stay packed here, and oldValue decodes them when they are asked for.
        row.read = PackedRow(res, r);
        m_view.push_back(static_cast<int>(m_rows.size()));
        m_rows.push_back(std::move(row));
    }
    m_idIndexDirty = true;
    ++m_generation;
}

// --- rows in pages ------------------------------------------------------------

void Query::fetchPage(int rows)
{
    Database *db = database();
    const Result page = db->fetchCursor(rows);
    if (m_state == Inactive) { // the first page, read by open()
        m_rows.clear();
        loadFields(page);
    }
    const int first = static_cast<int>(m_view.size());
    appendRows(page);
    const int count = static_cast<int>(m_view.size()) - first;
    // Fewer rows than asked for mean the cursor is at its end. A result of exactly 100 rows needs
    // a second, empty fetch to find that out.
    if (page.rowCount() < rows)
        endFetch();
    if (count > 0 && m_state != Inactive) {
        // With the controls disabled the new rows are only noted, and enableControls reports them
        // later through rowsChanged.
        if (m_disableCount > 0)
            m_pendingRows = true;
        else
            emit rowsFetched(first, count);
    }
    if (!m_fetching && m_state != Inactive)
        emit fetchingChanged(false);
}

void Query::fetchNextPage()
{
    if (!m_fetching)
        return;
    QElapsedTimer took;
    took.start();
    try {
        fetchPage(m_pageSize);
    } catch (const std::exception &) {
        // The rows read so far stay; whoever shows them reports the failure.
        const std::exception_ptr error = std::current_exception();
        // The cursor is given up after a failure, so the timer does not try the same page again. A
        // second failure while closing is dropped in favour of the first.
        if (m_fetching) {
            try {
                endFetch();
            } catch (...) {
            }
            emit fetchingChanged(false);
        }
        emit pageFailed(error);
        return;
    }
    // Either this was the last page or a slot of rowsFetched closed the query; the timer must stay
    // off in both cases.
    if (!m_fetching)
        return;
    // Pages of about a frame's time keep the window responsive.
    const qint64 ms = std::max<qint64>(1, took.elapsed());
    // The size follows the speed of the page just read: 100 rows in 5 ms give 100 * 30 / 5 = 600
    // for the next, and 600 rows in 60 ms fall back to 300. The floor of 1 ms above prevents a
    // division by zero.
    m_pageSize = static_cast<int>(std::clamp<qint64>(m_pageSize * PageMillis / ms, FirstPage, MaxPage));
    m_pageTimer.start();
}

void Query::fetchAll()
{
    // fetchPage clears m_fetching at the last page, which ends the loop. It may emit rowsFetched
    // on the way, so slots can run before this returns.
    while (m_fetching)
        fetchPage(MaxPage);
}

void Query::fetchRest() const
{
    // Const callers such as recordCount need the complete set, so pages are read, and their
    // signals emitted, behind a const interface.
    if (m_fetching)
        const_cast<Query *>(this)->fetchAll();
}

void Query::endFetch()
{
    // The flag and the timer are settled before the cursor is closed, so a failure there does not
    // leave the query fetching.
    m_fetching = false;
    m_pageTimer.stop();
    Database *db = m_ranOn ? m_ranOn.data() : m_database.data();
    if (!db && !m_databaseName.isEmpty())
        db = Database::byAlias(m_databaseName);
    if (db)
        db->closeCursor(this);
}

int Query::fetchedCount() const
{
    return m_state == Inactive ? 0 : static_cast<int>(m_view.size());
}

void Query::close()
{
    if (m_state == Inactive)
        return;
    // The handler still sees the open query with its rows. An edit in progress is not posted: its
    // values go with the rows.
    fire(beforeClose);
    if (m_fetching) {
        endFetch();
        emit fetchingChanged(false);
    }
    releaseRows();
    m_view.clear();
    m_fields.clear();
    m_fieldIndex.clear();
    m_fieldIndexUpper.clear();
    for (const auto &f : m_fieldPool) {
        f->m_index = -1;
        f->m_modified = false;
    }
    m_current = -1;
    m_bof = m_eof = true;
    m_editBackup.reset();
    m_rowModified = false;
    ++m_generation;
    m_idIndexDirty = true;
    setState(Inactive);
    emit closed();
    notifyRows();
    notifyCurrent();
    fire(afterClose);
}

void Query::releaseRows()
{
    // Without an application object there is no event loop to run the timer below, so the rows are
    // freed at once.
    if (m_rows.size() < 1000 || !QCoreApplication::instance()) {
        m_rows.clear();
        return;
    }
    // Many rows are freed once the event loop has shown what comes next (a
    // new search paints its first rows first).
    auto rows = std::make_shared<std::vector<Row>>(std::move(m_rows));
    // A moved-from vector is valid but not promised to be empty, so it is cleared before new rows
    // come in. If the query is destroyed before the timer fires, the rows are freed with the
    // lambda.
    m_rows.clear();
    QTimer::singleShot(0, this, [rows] { rows->clear(); });
}

qlonglong Query::execSql()
{
    // Runs the statement without touching the state, rows or position of the data set, even while
    // it is open.
    Database *db = database();
    const Result result = db->execute(sqlText(), m_params);
    return result.rowsAffected();
}

// --- fields -----------------------------------------------------------------

Field *Query::field(int i) const
{
    return i >= 0 && i < fieldCount() ? m_fields[static_cast<size_t>(i)] : nullptr;
}

int Query::fieldIndexOf(const QString &name) const
{
    // The spelling as given is tried first; only a miss pays for the upper-casing.
    const int exact = m_fieldIndex.value(name, -1);
    return exact >= 0 ? exact : m_fieldIndexUpper.value(name.toUpper(), -1);
}

Field *Query::findField(const QString &name) const
{
    return field(fieldIndexOf(name));
}

Field *Query::fieldByName(const QString &name) const
{
    Field *f = findField(name);
    if (!f)
        throw DatabaseError(Messages::unknownField(name));
    return f;
}

QList<Field *> Query::fields() const
{
    return QList<Field *>(m_fields.begin(), m_fields.end());
}

Query::Row *Query::currentRow()
{
    if (m_state == Inactive || m_current < 0 || m_current >= static_cast<int>(m_view.size()))
        return nullptr;
    // Two steps lead to the row: with m_rows[1] deleted, m_view holds 0, 2, 3, and an m_current of
    // 1 means m_rows[2]. The pointer is good only until rows are added to or removed from m_rows.
    return &m_rows[static_cast<size_t>(m_view[static_cast<size_t>(m_current)])];
}

const Query::Row *Query::currentRow() const
{
    return const_cast<Query *>(this)->currentRow();
}

QVariant Query::oldValue(const Row &row, size_t field) const
{
    // Decoded values, as refreshRow leaves them, come before the packed text. A new row has
    // neither and yields a null value here.
    if (row.old)
        return (*row.old)[field];
    int length = 0;
    const char *text = row.read.text(static_cast<int>(field), &length);
    if (!text)
        return {};
    const Field *f = m_fields[field];
    return Result::decode(text, length, f->m_type, f->m_typeOid, m_format);
}

QVariant Query::valueOf(const Row &row, size_t field) const
{
    return row.now ? (*row.now)[field] : oldValue(row, field);
}

Query::Values Query::valuesOf(const Row &row) const
{
    if (row.now)
        return *row.now;
    if (row.old)
        return *row.old;
    Values values(m_fields.size());
    for (size_t f = 0; f < values.size(); ++f)
        values[f] = oldValue(row, f);
    return values;
}

Query::Values &Query::changeable(Row &row) const
{
    // The first change decodes the whole row, so rows that are not edited cost only their packed
    // text. From then on valueOf reads this copy, while oldValue still gives the values as read.
    if (!row.now)
        row.now = std::make_unique<Values>(valuesOf(row));
    return *row.now;
}

// Back to the values the row had when the edit started.
void Query::restoreEdit(Row &row)
{
    // A null backup is meant: the row had no changes before the edit, so its values as read show
    // through again.
    row.now = std::move(m_editBackup);
    m_editBackup.reset();
}

QVariant Query::currentValue(int field) const
{
    const Row *row = currentRow();
    return row ? valueOf(*row, static_cast<size_t>(field)) : QVariant();
}

QVariant Query::currentOldValue(int field) const
{
    const Row *row = currentRow();
    return row ? oldValue(*row, static_cast<size_t>(field)) : QVariant();
}

void Query::setCurrentValue(int field, const QVariant &value)
{
    checkActive();
    Field *f = m_fields[static_cast<size_t>(field)];
    const QVariant coerced = Field::coerce(value, f->type()); // before any state change
    // On an empty set edit() turns into insert(), so the value lands in a new row.
    if (m_state == Browse)
        edit();
    Row *row = currentRow();
    if (!row)
        throw DatabaseError(Messages::dataSetEmpty());
    // The key has to be taken before the value changes, because rowChanged compares it with the
    // key afterwards.
    const std::optional<QString> indexedBefore = indexedKeyWhileCurrent(*row);
    changeable(*row)[static_cast<size_t>(field)] = coerced;
    m_rowModified = true;
    rowChanged(*row, indexedBefore);
    if (f->type() == FieldType::Blob)
        f->m_modified = true;
    notifyField(field);
}

void Query::resetBlobFlags()
{
    for (Field *f : m_fields)
        f->m_modified = false;
}

// --- navigation -------------------------------------------------------------

int Query::recordCount() const
{
    // The count is known only when all pages are in, so this can wait for the server; fetchedCount
    // does not.
    fetchRest();
    return fetchedCount();
}

QVariant Query::valueAt(int row, int field) const
{
    // Only rows already read are served. A position beyond them gives an invalid value and reads
    // no further page.
    if (m_state == Inactive || row < 0 || row >= static_cast<int>(m_view.size()) || field < 0
        || field >= fieldCount())
        return {};
    return valueOf(m_rows[static_cast<size_t>(m_view[static_cast<size_t>(row)])], static_cast<size_t>(field));
}

int Query::recNo() const
{
    return m_state != Inactive && m_current >= 0 ? m_current + 1 : 0;
}

bool Query::setRecNo(int n)
{
    checkActive();
    checkBrowseMode();
    if (n > fetchedCount())
        fetchAll();
    if (n < 1 || n > fetchedCount()) // a row already read is reached without waiting for the rest
        return false;
    // moveBy takes a distance: from record 5, where m_current is 4, to record 8 it is 8 - 1 - 4 =
    // 3.
    moveBy(n - 1 - m_current);
    return true;
}

void Query::first()
{
    checkActive();
    checkBrowseMode();
    setCurrent(m_view.empty() ? -1 : 0);
    m_bof = true;
    m_eof = m_view.empty();
    notifyCurrent();
    fire(afterScroll);
}

void Query::last()
{
    checkActive();
    checkBrowseMode();
    // Until the remaining pages are in, the end of m_view is not the end of the result.
    fetchAll();
    setCurrent(static_cast<int>(m_view.size()) - 1);
    m_eof = true;
    m_bof = m_view.empty();
    notifyCurrent();
    fire(afterScroll);
}

void Query::next()
{
    moveBy(1);
}

void Query::prior()
{
    moveBy(-1);
}

int Query::moveBy(int n)
{
    checkActive();
    checkBrowseMode();
    // Rows not yet read count as reachable: with 100 rows held and m_current at 99, a step of 1
    // would otherwise stop and set m_eof though more rows follow. The sums are made in 64 bits, so
    // a large n does not overflow.
    if (m_fetching && n > 0 && static_cast<qint64>(m_current) + n >= static_cast<qint64>(m_view.size()))
        fetchAll();
    if (m_view.empty()) {
        m_bof = m_eof = true;
        return 0;
    }
    const qint64 size = static_cast<qint64>(m_view.size());
    const qint64 target = std::clamp<qint64>(static_cast<qint64>(m_current) + n, 0, size - 1);
    const int moved = static_cast<int>(target - m_current);
    if (moved != 0) {
        m_current = static_cast<int>(target);
        m_bof = m_eof = false;
    }
    // With 10 rows, m_current 8 and n 5, the target is cut to 9 and moved is 1; 1 < 5 sets m_eof.
    // Landing exactly on the last row does not set it, so a loop of next() until the end handles
    // that row too.
    if (n > 0 && moved < n)
        m_eof = true;
    if (n < 0 && moved > n)
        m_bof = true;
    if (moved != 0) {
        notifyCurrent();
        fire(afterScroll);
    }
    return moved;
}

void Query::setCurrent(int viewIndex)
{
    m_current = viewIndex;
}

// --- editing ----------------------------------------------------------------

void Query::checkActive() const
{
    if (m_state == Inactive)
        throw DatabaseError(Messages::dataSetClosed());
}

void Query::checkBrowseMode()
{
    // Leaving a row saves its edit. If post throws, the move or search that called this does not
    // take place.
    if (m_state == Edit || m_state == Insert)
        post();
}

void Query::append()
{
    startInsert(true);
}

void Query::insert()
{
    startInsert(false);
}

void Query::startInsert(bool atEnd)
{
    checkActive();
    checkBrowseMode();
    // Pages are added at the end of m_rows, so they must all be in before a new row takes its
    // place there.
    fetchAll();
    fire(beforeInsert);
    Row row;
    row.id = m_nextRowId++;
    row.status = RowStatus::Inserted;
    row.now = std::make_unique<Values>(m_fields.size());
    // Without a current row there is no place to insert at, so the row goes to the end in that
    // case too.
    if (atEnd || m_current < 0 || m_view.empty()) {
        m_rows.push_back(std::move(row));
        rebuildView();
        m_current = static_cast<int>(m_view.size()) - 1;
    } else {
        // The place in m_rows is ahead of m_current when deleted rows stand before it, so it has
        // to come from m_view.
        const int at = m_view[static_cast<size_t>(m_current)];
        m_rows.insert(m_rows.begin() + at, std::move(row));
        rebuildView(); // the new row now stands at the current position
    }
    m_bof = false;
    m_eof = atEnd;
    m_editBackup.reset();
    m_rowModified = false;
    resetBlobFlags();
    setState(Insert);
    notifyRows();
    notifyCurrent();
    fire(afterInsert);
    fire(afterScroll);
}

void Query::edit()
{
    checkActive();
    if (m_state == Edit || m_state == Insert)
        return;
    fetchAll();
    if (m_view.empty()) {
        insert();
        return;
    }
    fire(beforeEdit);
    const Row *row = currentRow();
    // Only the changed values need saving, as an edit leaves those read from the server alone. A
    // null backup records that there were none.
    m_editBackup = row->now ? std::make_unique<Values>(*row->now) : nullptr;
    m_editBackupStatus = row->status;
    m_rowModified = false;
    setState(Edit);
    fire(afterEdit);
}

void Query::post()
{
    checkActive();
    if (m_state != Edit && m_state != Insert)
        return;
    // A handler that throws stops the post here, with the edit still open and its backup kept.
    fire(beforePost);
    Row &row = *currentRow();
    const std::optional<QString> indexedBefore = indexedKeyWhileCurrent(row);
    const bool inserting = m_state == Insert;
    if (m_updates.enabled()) {
        // With cached updates nothing is sent now; the status alone records the change. A row
        // still marked Inserted keeps that mark when edited again, or it would pass for a change
        // to a stored row.
        if (!inserting && m_rowModified && row.status == RowStatus::Unmodified)
            row.status = RowStatus::Modified;
    } else {
        // The write comes before the row is settled, so if it throws the edit stays open and can
        // be cancelled. An edit that set no value sends nothing, and without an update object the
        // change stays in memory.
        if (m_updates.updateObject()) {
            if (inserting)
                storeRow(RowStatus::Inserted, row);
            else if (m_rowModified)
                storeRow(RowStatus::Modified, row);
        }
        row.keepChanges();
        row.status = RowStatus::Unmodified;
    }
    m_editBackup.reset();
    m_rowModified = false;
    resetBlobFlags();
    // The key from before the post is compared here because settling the row can alter its values
    // as read, which the index may be built on.
    rowChanged(row, indexedBefore);
    setState(Browse);
    fire(afterPost);
}

void Query::cancel()
{
    checkActive();
    if (m_state != Edit && m_state != Insert)
        return;
    fire(beforeCancel);
    const bool wasInsert = m_state == Insert;
    if (wasInsert) {
        // The row that the insert pushed down returns to the current position. After a cancelled
        // append there is none, and the position steps back to the last row.
        removeRowAt(m_view[static_cast<size_t>(m_current)]);
        if (m_current >= static_cast<int>(m_view.size()))
            m_current = static_cast<int>(m_view.size()) - 1;
        if (m_view.empty())
            m_bof = m_eof = true;
    } else {
        Row *row = currentRow();
        const std::optional<QString> indexedBefore = indexedKeyWhileCurrent(*row);
        restoreEdit(*row);
        row->status = m_editBackupStatus;
        rowChanged(*row, indexedBefore);
    }
    m_editBackup.reset();
    m_rowModified = false;
    resetBlobFlags();
    setState(Browse);
    notifyRows();
    notifyCurrent();
    fire(afterCancel);
    if (wasInsert)
        fire(afterScroll);
}

void Query::deleteRecord()
{
    checkActive();
    // A new row not yet posted is dropped by cancelling it, so the cancel events fire instead of
    // the delete ones.
    if (m_state == Insert) {
        cancel();
        return;
    }
    fetchAll();
    if (m_view.empty())
        throw DatabaseError(Messages::dataSetEmpty());
    fire(beforeDelete);
    if (m_state == Edit) { // the edit is dropped, not posted
        Row *row = currentRow();
        restoreEdit(*row);
        row->status = m_editBackupStatus;
        m_rowModified = false;
        resetBlobFlags();
        // The value index may hold the values of the dropped edit, so it is made stale.
        ++m_generation;
        setState(Browse);
    }
    const int index = m_view[static_cast<size_t>(m_current)];
    Row &row = m_rows[static_cast<size_t>(index)];
    if (m_updates.enabled()) {
        // A cached insert is simply forgotten. Another row stays in m_rows marked Deleted, hidden
        // by rebuildView, so that the deletion can still be applied or reverted.
        if (row.status == RowStatus::Inserted) {
            removeRowAt(index);
        } else {
            row.status = RowStatus::Deleted;
            rebuildView();
        }
    } else {
        // The database is written first, so a failing statement leaves the row in the set.
        if (m_updates.updateObject())
            storeRow(RowStatus::Deleted, row);
        removeRowAt(index);
    }
    // The next row moves up into the position. Deleting the last of 5 rows takes m_current from 4
    // to 3, and deleting the only row takes it from 0 to -1.
    if (m_current >= static_cast<int>(m_view.size()))
        m_current = static_cast<int>(m_view.size()) - 1;
    if (m_view.empty())
        m_bof = m_eof = true;
    notifyRows();
    notifyCurrent();
    fire(afterDelete);
    fire(afterScroll);
}

void Query::removeRowAt(int index)
{
    m_rows.erase(m_rows.begin() + index);
    rebuildView();
}

void Query::rebuildView()
{
    // Inserting or erasing in m_rows shifts the indexes held here, so the view must be rebuilt
    // after either before it is read again.
    m_view.clear();
    m_view.reserve(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].status != RowStatus::Deleted)
            m_view.push_back(static_cast<int>(i));
    }
    m_idIndexDirty = true;
    ++m_generation;
}

int Query::rowIndexOfId(quint64 id) const
{
    // The map is built on the first lookup after a change, so a run of changes pays for it once. A
    // row marked Deleted is not in the view and gives -1.
    if (m_idIndexDirty) {
        m_rowIndexById.clear();
        m_rowIndexById.reserve(static_cast<qsizetype>(m_view.size()));
        for (size_t v = 0; v < m_view.size(); ++v)
            m_rowIndexById.insert(m_rows[static_cast<size_t>(m_view[v])].id, static_cast<int>(v));
        m_idIndexDirty = false;
    }
    return m_rowIndexById.value(id, -1);
}

// --- cached updates ---------------------------------------------------------

bool Query::updatesPending() const
{
    return CachedUpdates::pending(m_rows, m_state == Insert ? currentRow() : nullptr);
}

void Query::storeRow(RowStatus change, const Row &row)
{
    m_updates.store(change, row, *database(), updateParams());
}

CachedUpdates::ParamValue Query::updateParams() const
{
    return [this](const Row &row, const QString &name) {
        int f = -1;
        // OLD_PRICE means the field PRICE with its value as read. If there is no PRICE, the name
        // falls through to a field that is itself called OLD_PRICE.
        if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive) && (f = fieldIndexOf(name.mid(4))) >= 0)
            return oldValue(row, static_cast<size_t>(f));
        if ((f = fieldIndexOf(name)) >= 0)
            return valueOf(row, static_cast<size_t>(f));
        throw DatabaseError(Messages::updateParamNoField(name));
    };
}

void Query::applyUpdates()
{
    checkActive();
    checkBrowseMode();
    fetchAll();
    // The update object is asked for only after this check, so a set without changes can do
    // without one.
    if (!updatesPending())
        return;
    if (!m_updates.updateObject())
        throw DatabaseError(Messages::noUpdateObject());
    m_updates.apply(m_rows, *database(), updateParams());
}

void Query::commitUpdates()
{
    if (m_state == Inactive)
        return;
    fetchAll();
    const Row *editing = (m_state == Insert || m_state == Edit) ? currentRow() : nullptr;
    const size_t held = m_rows.size();
    // This must be noted before m_generation is raised below, since the comparison would fail
    // afterwards.
    const bool indexCurrent = m_valueIndexGeneration == m_generation;
    CachedUpdates::commit(m_rows, editing ? editing->id : 0);
    if (m_rows.size() != held) {
        rebuildView(); // the deleted rows are gone
    } else {
        // The rows stay where they are with the values they show: an index
        // by those values stays good, one by the values as read does not.
        ++m_generation;
        if (indexCurrent && !m_valueIndexRead)
            m_valueIndexGeneration = m_generation;
    }
    resetBlobFlags();
    notifyRows();
}

void Query::cancelUpdates()
{
    if (m_state == Inactive)
        return;
    if (m_state == Edit || m_state == Insert)
        cancel();
    fetchAll();
    const Row *current = currentRow();
    const quint64 currentId = current ? current->id : 0;
    CachedUpdates::revert(m_rows);
    rebuildView();
    // Reverting can bring back deleted rows and drop inserted ones, so the current row is found
    // again by its id. If it is gone, the old position is kept within bounds; an empty view gives
    // min(0, -1) = -1.
    const int found = currentId ? rowIndexOfId(currentId) : -1;
    if (found >= 0)
        m_current = found;
    else
        m_current = std::min(std::max(m_current, 0), static_cast<int>(m_view.size()) - 1);
    if (m_view.empty())
        m_bof = m_eof = true;
    resetBlobFlags();
    notifyRows();
    notifyCurrent();
}

// --- bookmarks and locate ---------------------------------------------------

void Query::setKeyFields(const QString &fields)
{
    m_keyFields = splitNames(fields);
}

Bookmark Query::bookmark() const
{
    Bookmark b;
    const Row *row = currentRow();
    if (!row)
        return b;
    b.m_queryId = m_id;
    b.m_rowId = row->id;
    for (const QString &name : m_keyFields) {
        const int f = fieldIndexOf(name);
        // Part of a key could lead to a wrong row, so one missing field drops the whole key, and
        // findRow goes by the full set of values instead.
        if (f < 0) {
            b.m_keyFields.clear();
            b.m_keyValues.clear();
            break;
        }
        b.m_keyFields << m_fields[static_cast<size_t>(f)]->name();
        b.m_keyValues << valueOf(*row, static_cast<size_t>(f));
    }
    // An inserted row has no values as read, so its present ones are taken. indexedKey makes the
    // same choice, and the two must agree for findRow to match.
    const bool inserted = row->status == RowStatus::Inserted;
    for (size_t f = 0; f < m_fields.size(); ++f) {
        b.m_fieldNames << m_fields[f]->name();
        b.m_readValues << (inserted ? valueOf(*row, f) : oldValue(*row, f));
    }
    return b;
}

QString Query::indexedKey(const Row &row) const
{
    const bool read = m_valueIndexRead && row.status != RowStatus::Inserted;
    QString key;
    for (size_t c : m_valueIndexFields)
        appendKey(key, read ? oldValue(row, c) : valueOf(row, c));
    return key;
}

std::optional<QString> Query::indexedKeyWhileCurrent(const Row &row) const
{
    // A stale index will be rebuilt anyway, so there is no key to compare, and rowChanged then
    // leaves it stale.
    if (m_valueIndexGeneration != m_generation)
        return std::nullopt;
    return indexedKey(row);
}

void Query::rowChanged(const Row &row, const std::optional<QString> &indexedBefore)
{
    ++m_generation;
    // A change outside the indexed columns leaves the index right, so it is carried over to the
    // new generation. An index by ID thus survives an edit of another column without a rebuild.
    if (indexedBefore && indexedKey(row) == *indexedBefore)
        m_valueIndexGeneration = m_generation;
}

int Query::findByValues(const QStringList &names, const QVariantList &values, bool readValues) const
{
    std::vector<size_t> cols;
    for (const QString &name : names) {
        const int f = fieldIndexOf(name);
        if (f < 0)
            return -1;
        cols.push_back(static_cast<size_t>(f));
    }
    const QString indexKey = (readValues ? QStringLiteral("r:") : QStringLiteral("v:")) + names.join(QLatin1Char(';'));
    // One index is held at a time, for one list of names and one kind of value; another list, the
    // other kind or a newer generation rebuilds it. It covers only the rows read so far, so
    // callers that need all of them fetch first.
    if (m_valueIndexKey != indexKey || m_valueIndexGeneration != m_generation) {
        m_valueIndexFields = cols;
        m_valueIndexRead = readValues;
        m_valueIndex.clear();
        m_valueIndex.reserve(static_cast<qsizetype>(m_view.size()));
        for (size_t v = 0; v < m_view.size(); ++v) {
            const QString key = indexedKey(m_rows[static_cast<size_t>(m_view[v])]);
            // Of rows with equal keys the first in the view wins.
            if (!m_valueIndex.contains(key))
                m_valueIndex.insert(key, static_cast<int>(v));
        }
        m_valueIndexKey = indexKey;
        m_valueIndexGeneration = m_generation;
    }
    QString key;
    for (const QVariant &v : values)
        appendKey(key, v);
    return m_valueIndex.value(key, -1);
}

int Query::findRow(const Bookmark &bookmark) const
{
    if (m_state == Inactive || bookmark.isNull() || bookmark.m_queryId != m_id)
        return -1;
    fetchRest();
    // The id is exact as long as the same rows are held. After a reopen the rows have new ids, and
    // the key fields, or failing those all the values as read, identify the row.
    const int byId = rowIndexOfId(bookmark.m_rowId);
    if (byId >= 0)
        return byId;
    if (!bookmark.m_keyFields.isEmpty())
        return findByValues(bookmark.m_keyFields, bookmark.m_keyValues, false);
    return findByValues(bookmark.m_fieldNames, bookmark.m_readValues, true);
}

bool Query::bookmarkValid(const Bookmark &bookmark) const
{
    return findRow(bookmark) >= 0;
}

bool Query::gotoBookmark(const Bookmark &bookmark)
{
    checkActive();
    checkBrowseMode();
    const int found = findRow(bookmark);
    if (found < 0)
        return false;
    m_current = found;
    m_bof = m_eof = false;
    notifyCurrent();
    fire(afterScroll);
    return true;
}

bool Query::locate(const QString &fields, const QVariantList &values, LocateOptions options)
{
    checkActive();
    checkBrowseMode();
    const QStringList names = splitNames(fields);
    if (names.isEmpty() || names.size() != values.size())
        throw DatabaseError(Messages::locateArguments());
    std::vector<size_t> cols;
    QVariantList wanted;
    for (int i = 0; i < names.size(); ++i) {
        const Field *f = fieldByName(names.at(i));
        cols.push_back(static_cast<size_t>(f->index()));
        // The wanted value takes the type of its column, so that sameValue compares like with
        // like.
        wanted << Field::coerce(values.at(i), f->type());
    }
    const bool ci = options.testFlag(CaseInsensitive);
    const bool partial = options.testFlag(PartialKey);
    // Rows still arriving are read a page at a time, only until the row is found.
    for (size_t v = 0;; ++v) {
        while (v >= m_view.size() && m_fetching)
            fetchPage(MaxPage);
        if (v >= m_view.size())
            return false;
        // The reference is taken after the fetch above, because adding rows can move the storage
        // of m_rows.
        const Row &row = m_rows[static_cast<size_t>(m_view[v])];
        bool match = true;
        for (size_t i = 0; i < cols.size() && match; ++i) {
            // The two options apply to text columns only: even with PartialKey a wanted number 12
            // does not match 123.
            const bool text = m_fields[cols[i]]->type() == FieldType::String
                || m_fields[cols[i]]->type() == FieldType::Unknown;
            match = sameValue(valueOf(row, cols[i]), wanted.at(static_cast<qsizetype>(i)), ci && text,
                              partial && text);
        }
        if (match) {
            m_current = static_cast<int>(v);
            m_bof = m_eof = false;
            notifyCurrent();
            fire(afterScroll);
            return true;
        }
    }
}

Query::RowRefresh Query::refreshRow(const QVariantList &keyValues, bool addNew)
{
    checkActive();
    checkBrowseMode();
    if (m_keyFields.isEmpty() || keyValues.size() != m_keyFields.size())
        throw DatabaseError(Messages::locateArguments());
    QVariantList key;
    for (int i = 0; i < keyValues.size(); ++i) {
        const Field *f = fieldByName(m_keyFields.at(i));
        key << Field::coerce(keyValues.at(i), f->type());
    }
    int view = findByValues(m_keyFields, key, false);
    // The row may still be on its way, so the remaining pages are read before it is given up. With
    // addNew the call ends at once while pages arrive, as a row added now could come a second time
    // in a later page.
    if (view < 0 && m_fetching && !addNew) {
        fetchAll();
        view = findByValues(m_keyFields, key, false);
    }
    if (view < 0 && (!addNew || m_fetching))
        return RowRefresh::NotHeld;

    // The key values are bound on a copy, so the query's own parameters stay as they are.
    Params params = m_params;
    for (int i = 0; i < key.size(); ++i)
        params.add(rowKeyParam(i), key.at(i));
    const Result result = database()->execute(rowStatement(m_sql, m_keyFields).join(QLatin1Char('\n')), params);
    if (result.columnCount() != fieldCount())
        throw DatabaseError(Messages::noResultRows());
    if (view < 0) {
        if (result.rowCount() == 0)
            return RowRefresh::NotHeld;
        const bool wasEmpty = m_view.empty();
        // The new row goes to the end of the set, whatever order the statement asks for.
        appendRows(result);
        notifyRows();
        if (wasEmpty) {
            m_current = 0;
            m_bof = m_eof = false;
            notifyCurrent();
            fire(afterScroll);
        }
        return RowRefresh::Added;
    }

    const size_t index = static_cast<size_t>(m_view[static_cast<size_t>(view)]);
    if (result.rowCount() == 0) {
        removeRowAt(static_cast<int>(index));
        // Removing position 2 while m_current is 4 makes it 3, which is still the same row. If the
        // current row itself goes, the next one takes its place, or the previous one at the end.
        if (m_current > view || m_current >= static_cast<int>(m_view.size()))
            --m_current;
        m_bof = m_eof = m_view.empty();
        notifyRows();
        notifyCurrent();
        fire(afterScroll);
        return RowRefresh::Removed;
    }
    // Decoded as the server sent it now: the host may have changed the
    // session's encoding or date style since the other rows were read.
    Row &row = m_rows[index];
    const std::optional<QString> indexedBefore = indexedKeyWhileCurrent(row);
    // The values are collected aside, so a failure while decoding leaves the row as it was.
    auto values = std::make_unique<Values>(m_fields.size());
    for (size_t f = 0; f < values->size(); ++f)
        (*values)[f] = result.value(0, static_cast<int>(f));
    // The fresh values replace the packed ones, and changes made here but not yet applied are
    // given up, so the row counts as unmodified.
    row.read = PackedRow();
    row.old = std::move(values);
    row.now.reset();
    row.status = RowStatus::Unmodified;
    rowChanged(row, indexedBefore);
    notifyRows();
    if (view == m_current) {
        notifyCurrent();
        fire(afterScroll);
    }
    return RowRefresh::Updated;
}

// --- notification -----------------------------------------------------------

void Query::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    if (m_disableCount > 0)
        m_pendingState = true;
    else
        emit stateChanged();
}

void Query::fire(const Event &event)
{
    // Handlers run inside the call, and what they throw passes to the caller.
    if (event)
        event(*this);
}

void Query::notifyRows()
{
    if (m_disableCount > 0)
        m_pendingRows = true;
    else
        emit rowsChanged();
}

void Query::notifyCurrent()
{
    if (m_disableCount > 0)
        m_pendingCurrent = true;
    else
        emit currentRowChanged();
}

void Query::notifyField(int field)
{
    // The number of the field is not kept while the controls are disabled; the later rowsChanged
    // covers the change.
    if (m_disableCount > 0)
        m_pendingRows = true;
    else
        emit fieldChanged(field);
}

void Query::disableControls()
{
    ++m_disableCount;
}

void Query::enableControls()
{
    // Calls nest: after two calls of disableControls only the second enableControls goes on. One
    // call too many does nothing.
    if (m_disableCount == 0 || --m_disableCount > 0)
        return;
    const bool state = m_pendingState;
    // The flags are cleared before the signals, so a slot that disables the controls again starts
    // with nothing pending. Rows and current row are reported whether or not they changed, the
    // state only if it did.
    m_pendingState = m_pendingRows = m_pendingCurrent = false;
    if (state)
        emit stateChanged();
    emit rowsChanged();
    emit currentRowChanged();
}

} // namespace data
