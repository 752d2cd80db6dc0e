#pragma once

#include "DataSource.h"

#include <data/FieldType.h>
#include <data/Query.h>

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

namespace data {
class Query;
}

namespace widgets {


// Table model over the rows of a data set. Columns are configured by field
// name; with none configured, every field of the data set is a column titled
// with its name. The model reads the values from the data set's rows (it
// keeps no copy) without moving it; it is reset once per open, close, insert
// or delete, grows as rows arrive in pages, and repaints the current row
// when one of its fields changes. Rows that arrive in quick pages after the
// first screenfuls are announced together, at most every tenth of a second
// and when the last page is in: a view lays out and paints its rows again at
// every announcement.
//
// DisplayRole: the value formatted with the column's display format, else
// the field's. TextAlignmentRole: numbers right-aligned. RawValueRole: the
// value itself. A check-box column shows 1 as ticked and 0 as clear.
class DataSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Role {
        RawValueRole = Qt::UserRole + 1,
        FieldNameRole,      // the column's field name (header data too)
        FieldTypeRole,      // int(data::FieldType) of the column's field
    };

    explicit DataSetModel(QObject *parent = nullptr);
    ~DataSetModel() override;

    void setDataSource(DataSource *source);
    DataSource *dataSource() const { return m_source; }
    data::Query *dataSet() const;

    // Columns.
    int addColumn(const QString &fieldName, const QString &title = {});
    void clearColumns();
    bool hasConfiguredColumns() const { return !m_columns.empty(); }
    QString columnField(int column) const;
    QString columnTitle(int column) const;
    void setColumnTitle(int column, const QString &title);
    // The title of a column that has none of its own, from its field's name
    // (the name itself when no rule is set).
    void setFieldTitles(std::function<QString(const QString &)> titleOf);
    QString columnDisplayFormat(int column) const; // own format; "" = the field's
    void setColumnDisplayFormat(int column, const QString &format);
    // Whether the column shows its text values in the user's language (DataTexts).
    void setColumnTranslatesValues(int column, bool translates);
    bool columnTranslatesValues(int column) const;
    // A column whose text the screen makes from the whole row (0-based row of
    // the data set): shown, exported and printed instead of the value's text.
    using RowText = std::function<QString(int row)>;
    void setColumnRowText(int column, RowText text);
    bool hasColumnRowText(int column) const;
    // The text a cell shows: the column's row text, else shownText of its value.
    QString cellText(int row, int column) const;
    // The format in effect: the column's own, else the field's.
    QString effectiveDisplayFormat(int column) const;
    // The text a cell of the column shows for a value (format, translated words).
    QString shownText(int column, const QVariant &raw) const;
    bool isCheckBoxColumn(int column) const;
    void setCheckBoxColumn(int column, bool on);
    // Type of the column's field (Unknown while closed or when absent).
    data::FieldType columnType(int column) const;
    int columnOfField(const QString &fieldName) const; // -1 when none

    // With no column configured, show every field of the data set (on by
    // default; grid views turn it off).
    void setAutoColumns(bool on);
    bool autoColumns() const { return m_autoColumns; }

    // Editing through the model writes to the data set (moving to the row
    // first). Off by default; a read-only column is never edited.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }
    void setColumnReadOnly(int column, bool readOnly);
    bool isColumnReadOnly(int column) const;
    // Writes a value to the column's field in the row (moves the data set to
    // the row and puts it into edit); errors are routed. False on failure.
    bool writeValue(int row, int column, const QVariant &value);

    // Row values (any field of the data set, also those without a column).
    int fieldIndex(const QString &fieldName) const; // -1 when absent
    QVariant value(int row, int fieldIndex) const;
    QVariant value(int row, const QString &fieldName) const;
    QString displayText(int row, int column) const;
    // The data set's current row as a model row (-1 when none).
    int currentRow() const;

    // Reads every row again.
    void reload();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    // The rows were read again (after the model reset).
    void reloaded();

private:
    struct Column
    {
        QString field;
        QString title;
        QString displayFormat;
        bool translatesValues = false;
        bool checkBox = false;
        bool readOnly = false;
        RowText rowText;
    };

    void sourceDataChanged();
    void sourceStateChanged();
    void sourceFieldChanged(int field);
    void sourceRowsFetched(int first, int count);
    void announcePendingRows();
    void readFieldNames();
    int fieldOfColumn(int column) const;
    QString fieldTitle(const QString &field) const;

    QPointer<DataSource> m_source;
    QList<QMetaObject::Connection> m_connections;
    std::vector<Column> m_columns;
    QStringList m_fieldNames;            // of the open data set
    int m_rowCount = 0;                  // rows of the data set the model shows
    int m_pendingRows = 0;               // rows fetched after those, not announced yet
    QTimer m_announce;                   // announces the pending rows
    QElapsedTimer m_announced;           // since the last announcement
    data::Query::State m_state = data::Query::Inactive;
    bool m_readOnly = true;
    bool m_autoColumns = true;
    std::function<QString(const QString &)> m_titleOf;
};

} // namespace widgets
