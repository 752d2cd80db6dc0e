#pragma once

#include "CurrentRowSync.h"

#include <QStringList>
#include <QTableView>

#include <functional>

namespace data {
class Query;
}

namespace widgets {

class DataSetModel;
class DataSource;

// The plain data grid: one row per row of the data set, the current record
// follows the data set and the data set follows the grid. Columns are bound
// by field name; with no column added the grid shows every field of the data
// set titled with its name. The selected column is the column of the current
// cell. Optional row indicator (a mark at the current row) and check-box
// columns for 0/1 fields (a click on the box toggles the field).
class DBGrid : public QTableView
{
    Q_OBJECT
public:
    explicit DBGrid(QWidget *parent = nullptr);
    ~DBGrid() override;

    void setDataSource(DataSource *source);
    DataSource *dataSource() const;
    data::Query *dataSet() const;
    DataSetModel *dataModel() const { return m_model; }

    // Columns. width < 0 keeps the default width.
    int addColumn(const QString &fieldName, const QString &title = {}, int width = -1, bool visible = true);
    void clearColumns();
    // Number of columns shown by the grid (every field when none was added).
    int columnCount() const;
    QString columnField(int column) const;
    QString columnTitle(int column) const;
    void setColumnTitle(int column, const QString &title);
    // The titles of columns without one of their own, from their fields' names.
    void setFieldTitles(std::function<QString(const QString &)> titleOf);
    bool isColumnVisible(int column) const { return !isColumnHidden(column); }
    void setColumnVisible(int column, bool visible) { setColumnHidden(column, !visible); }
    void setColumnDisplayFormat(int column, const QString &format);
    // A column of a 0/1 field drawn as a check box; a click on it writes 1 or 0.
    void setCheckBoxColumn(int column, bool on = true);
    // A column that is never edited (in an editable grid).
    void setColumnReadOnly(int column, bool readOnly = true);
    // Width of every column fitted to its content.
    void fitColumnsToContent();

    int selectedColumn() const;
    void setSelectedColumn(int column);
    // The field of the selected column ("" when none).
    QString selectedField() const;

    void setRowIndicator(bool on);
    bool hasRowIndicator() const { return m_indicator; }
    // Cells are not edited in place (check-box columns still toggle unless
    // the grid is read-only).
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }

signals:
    // A click on a column title.
    void titleClicked(int column);
    // A double click on a data cell (the data set is on its row).
    void cellDoubleClicked(int column);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void followDataSet();
    void modelReloaded();
    bool toggleCheckBox(const QModelIndex &index);

    DataSetModel *m_model;
    int m_selectedColumn = 0;
    bool m_indicator = false;
    bool m_readOnly = false;
    CurrentRowSync m_sync{this};
};

} // namespace widgets
