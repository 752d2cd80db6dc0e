#pragma once

#include "Bookmark.h"
#include "BufferedRow.h"
#include "CachedUpdates.h"
#include "Field.h"
#include "Params.h"
#include "SessionFormat.h"
#include "UpdateSql.h"

#include <QFlags>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace data {

class Database;
class Result;

// A data set over one Oracle-dialect statement: the rows are read into a
// client-side buffer with typed fields, old and new values per row, states,
// navigation, bookmarks, locate and cached updates. Rows are held as the
// server sent them and decoded when read; a row gets a copy of its values
// only once it is changed.
//
// With fetchInPages on, open() reads only the first page of rows through a
// server cursor and the rest arrives page by page from the event loop
// (rowsFetched). Whatever needs every row (recordCount, last, locate,
// bookmarks, editing, any other statement on the same database) first reads
// the remaining rows; valueAt and fetchedCount never wait.
//
// Events (std::function members) are bound by the screens; a handler may
// throw data::Abort or any error, which stops the action and reaches the
// caller. The Qt signals only notify the controls that show the query.
class Query : public QObject
{
    Q_OBJECT
public:
    enum State { Inactive, Browse, Edit, Insert };
    enum LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
    Q_DECLARE_FLAGS(LocateOptions, LocateOption)
    using Event = std::function<void(Query &)>;

    explicit Query(QObject *parent = nullptr);
    ~Query() override;

    // The alias of the database ("Data_Base", any case), resolved each time
    // the query runs; or the database itself.
    void setDatabaseName(const QString &alias);
    QString databaseName() const { return m_databaseName; }
    void setDatabase(Database *database);
    // The database the query runs on (resolves the alias; throws for an
    // unknown alias).
    Database *database() const;

    // The statement as a list of lines. Changing it closes the query; the
    // parameters are derived again from the text and keep their values by name.
    QStringList sql() const { return m_sql; }
    void setSql(const QStringList &lines);
    QString sqlText() const { return m_sql.join(QLatin1Char('\n')); }

    Params &params() { return m_params; }
    const Params &params() const { return m_params; }
    Param &paramByName(const QString &name) { return m_params.byName(name); }

    // Runs the statement and reads its rows. Nothing when already open.
    void open();

    // Read large results in pages (off by default; see the class comment).
    // Needs a running event loop to go on after the first page.
    void setFetchInPages(bool on) { m_fetchInPages = on; }
    bool fetchInPages() const { return m_fetchInPages; }
    // Rows are still arriving.
    bool isFetching() const { return m_fetching; }
    // Reads the rows that have not arrived yet, now.
    void fetchAll();
    // Rows shown so far, without waiting for the rest.
    int fetchedCount() const;
    void close();
    bool isOpen() const { return m_state != Inactive; }
    // Runs a statement that returns no rows; returns the rows it affected.
    qlonglong execSql();

    // Fields of the open query (none while closed).
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    Field *field(int i) const;
    Field *fieldByName(const QString &name) const; // throws DatabaseError when absent
    Field *findField(const QString &name) const;   // nullptr when absent; any case
    QList<Field *> fields() const;

    // Every row (waits for the rows still arriving).
    int recordCount() const;
    // The value of a field in any row (0-based, in the order the rows are
    // shown), without moving and without waiting: what grids and lists read.
    // Null outside the rows fetched so far.
    QVariant valueAt(int row, int field) const;
    bool isEmpty() const { return fetchedCount() == 0; } // the first page is read by open()
    // 1-based number of the current row; 0 when there is none.
    int recNo() const;
    // Moves to row number n (1-based); false when out of range.
    bool setRecNo(int n);
    void first();
    void last();
    void next();
    void prior();
    // Moves by n rows (clamped); returns how many rows it moved.
    int moveBy(int n);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }

    State state() const { return m_state; }
    // A field of the current row was set since edit or insert started.
    bool isModified() const { return m_rowModified; }

    // Moving, appending, inserting, locating and applying first post a row in
    // edit or insert state.
    void append();      // new row at the end; state Insert
    void insert();      // new row before the current one; state Insert
    void edit();        // state Edit; on an empty result it inserts instead
    void post();        // nothing in browse state
    void cancel();      // nothing in browse state
    void deleteRecord();

    Bookmark bookmark() const;
    bool bookmarkValid(const Bookmark &bookmark) const;
    bool gotoBookmark(const Bookmark &bookmark);
    // Fields that identify a row ("A;B"), used by bookmarks across a reopen.
    void setKeyFields(const QString &fields);
    QString keyFields() const { return m_keyFields.join(QLatin1Char(';')); }

    // Finds the first row whose fields ("A;B") equal the values and moves to it.
    bool locate(const QString &fields, const QVariantList &values, LocateOptions options = {});

    // Reads one held row again (by the values of the key fields) with the
    // query's own statement and parameters narrowed to it: the row takes the
    // values the server gives now, or leaves the rows shown when the statement
    // no longer returns it. One statement; nothing is read for a row not held,
    // unless addNew: then a row the statement returns now is added after the
    // rows held (never while rows are still arriving).
    enum class RowRefresh { NotHeld, Updated, Removed, Added };
    RowRefresh refreshRow(const QVariantList &keyValues, bool addNew = false);

    bool cachedUpdates() const { return m_updates.enabled(); }
    void setCachedUpdates(bool on) { m_updates.setEnabled(on); }
    void setUpdateObject(UpdateSql *updateObject) { m_updates.setUpdateObject(updateObject); }
    UpdateSql *updateObject() const { return m_updates.updateObject(); }
    // Runs the statement of every cached change in row order; a statement that
    // changes no row throws. Runs in a transaction of its own when none is open.
    void applyUpdates();
    // The cached changes become the stored state.
    void commitUpdates();
    // Reverts every cached change (and a row in edit or insert).
    void cancelUpdates();
    bool updatesPending() const;

    // While disabled, the Qt signals are held back; enabling sends rowsChanged
    // and currentRowChanged once. Calls nest.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }

    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforeInsert, afterInsert, beforeEdit, afterEdit;
    Event beforePost, afterPost, beforeCancel, afterCancel;
    Event beforeDelete, afterDelete, afterScroll;

signals:
    void opened();
    void closed();
    void stateChanged();
    void currentRowChanged();
    void fieldChanged(int field);
    void rowsChanged();
    // Rows first .. first + count - 1 arrived (appended at the end).
    void rowsFetched(int first, int count);
    // Rows began or stopped arriving.
    void fetchingChanged(bool fetching);
    // A page arriving from the event loop failed (the connection was lost,
    // or the server refused): the rows read so far stay, the fetch ended.
    void pageFailed(std::exception_ptr error);

private:
    friend class Field;
    friend class Database;

    using RowStatus = BufferedRow::Status;
    using Values = BufferedRow::Values;
    using Row = BufferedRow;

    QVariant oldValue(const Row &row, size_t field) const;
    QVariant valueOf(const Row &row, size_t field) const;
    Values valuesOf(const Row &row) const;
    Values &changeable(Row &row) const;
    void restoreEdit(Row &row);

    // field access for Field
    QVariant currentValue(int field) const;
    QVariant currentOldValue(int field) const;
    void setCurrentValue(int field, const QVariant &value);

    void checkActive() const;
    void checkBrowseMode(); // posts a row in edit or insert
    void loadResult(const Result &result);
    void loadFields(const Result &result);
    void appendRows(const Result &result);
    void fetchPage(int rows);
    void fetchNextPage();
    void endFetch();
    void fetchRest() const;
    void releaseRows();
    void startInsert(bool atEnd);
    void storeRow(RowStatus change, const Row &row);
    CachedUpdates::ParamValue updateParams() const;
    void resetBlobFlags();
    void removeRowAt(int index);
    void rebuildView();
    int rowIndexOfId(quint64 id) const;
    int findByValues(const QStringList &names, const QVariantList &values, bool readValues) const;
    // The row's text in the value index: its values of the indexed fields.
    QString indexedKey(const Row &row) const;
    // Around a change of one row in place: its indexed text while the index
    // is good, and after the change, the index kept good when that text is
    // the same (a large list is not indexed again for each edit or refresh).
    std::optional<QString> indexedKeyWhileCurrent(const Row &row) const;
    void rowChanged(const Row &row, const std::optional<QString> &indexedBefore);
    int fieldIndexOf(const QString &name) const;
    int findRow(const Bookmark &bookmark) const;
    void setCurrent(int viewIndex);
    void setState(State state);
    void fire(const Event &event);
    void notifyRows();
    void notifyCurrent();
    void notifyField(int field);
    Row *currentRow();
    const Row *currentRow() const;

    quint64 m_id;
    QString m_databaseName;
    QPointer<Database> m_database;
    QPointer<Database> m_ranOn;
    QStringList m_sql;
    Params m_params;

    State m_state = Inactive;
    std::vector<std::unique_ptr<Field>> m_fieldPool; // every field ever made
    std::vector<Field *> m_fields;                   // the open query's fields, in order
    QHash<QString, int> m_fieldIndex;                // name -> index
    QHash<QString, int> m_fieldIndexUpper;           // upper-cased name -> index
    QHash<QString, QString> m_displayFormats;        // by upper-cased field name

    std::vector<Row> m_rows;    // every row in buffer order, deleted ones too
    std::vector<int> m_view;    // indexes into m_rows of the rows shown
    int m_current = -1;         // index into m_view
    bool m_bof = true;
    bool m_eof = true;
    quint64 m_nextRowId = 1;
    mutable QHash<quint64, int> m_rowIndexById; // id -> index into m_view
    mutable bool m_idIndexDirty = true;
    // rows by the values of some fields, for bookmarks across a reopen
    quint64 m_generation = 1; // grows with every change of the buffer
    mutable QHash<QString, int> m_valueIndex;
    mutable QString m_valueIndexKey;
    mutable std::vector<size_t> m_valueIndexFields; // the indexed fields
    mutable bool m_valueIndexRead = false;          // by the values as read
    mutable quint64 m_valueIndexGeneration = 0;

    SessionFormat m_format; // of the rows read

    bool m_fetchInPages = false;
    bool m_fetching = false;
    int m_pageSize = 0;
    QTimer m_pageTimer;

    // the row in edit: its changed values before the edit started (null: none)
    std::unique_ptr<Values> m_editBackup;
    RowStatus m_editBackupStatus = RowStatus::Unmodified;
    bool m_rowModified = false;

    QStringList m_keyFields;
    CachedUpdates m_updates;
    int m_disableCount = 0;
    bool m_pendingRows = false;
    bool m_pendingCurrent = false;
    bool m_pendingState = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Query::LocateOptions)

} // namespace data
