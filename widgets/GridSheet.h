#pragma once

#include <QString>
#include <QVariant>

#include <vector>

class QTableView;

namespace widgets {

class DataSetModel;

// What a spreadsheet shows of a grid (a table view over a data-set model):
// its visible columns in the order they
// are shown, with their captions, and each row's values typed as cells take
// them: numbers as double, dates as QDateTime, the rest as the text the grid
// shows (translated where the column translates its values); null when empty.
class GridSheet
{
public:
    struct Column
    {
        int modelColumn;
        int field;
        QString caption;
        // The column's display format when a spreadsheet reads it as is
        // ("###,###,##0.00"); empty for the plain number.
        QString numberFormat;
    };

    GridSheet(const QTableView &view, const DataSetModel &model);

    const std::vector<Column> &columns() const { return m_columns; }
    int rowCount() const;
    QVariant cell(int row, int column) const;
    // The footer's sums and counts of a grid view, one per column (null
    // where none).
    bool hasTotals() const;
    QVariant total(int column) const;

    // The date format of the session in a spreadsheet's words ("dd/mm/yyyy"),
    // with the time of day when asked.
    static QString dateFormat(bool withTime);
    static bool hasTimeOfDay(const QDateTime &value);

private:
    const QTableView &m_view;
    const DataSetModel &m_model;
    std::vector<Column> m_columns;
};

} // namespace widgets
