#pragma once

#include "CellDrawContext.h"
#include "CurrentRowSync.h"
#include "EndOfRowsWait.h"
#include "GridColumn.h"
#include "GridStyle.h"

#include <QList>
#include <QTableView>
#include <QVariant>

#include <memory>
#include <vector>

namespace frame {
class GridLocalizer;
}

namespace data {
class Query;
}

namespace widgets {

class DataSetModel;
class DataSource;
class GridFooter;
class GridHeaderView;

// The table view of a grid: columns bound to fields of a data set, whole-row
// selection, read-only cells, an optional footer row of sums and counts,
// custom cell drawing and header-click events. The current row follows the
// data set and the data set follows a click.
class GridTableView : public QTableView
{
    Q_OBJECT
public:
    explicit GridTableView(QWidget *parent = nullptr);
    ~GridTableView() override;

    void setDataSource(DataSource *source);
    DataSource *dataSource() const;
    // The data set behind the view (nullptr when none).
    data::Query *dataSet() const;
    DataSetModel *dataModel() const { return m_model; }

    // Columns, in order of addition. width < 0 takes the default width.
    GridColumn *addColumn(const QString &caption, const QString &fieldName, int width = -1,
                          bool visible = true);
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    GridColumn *column(int index) const;
    QList<GridColumn *> columns() const;
    GridColumn *columnByField(const QString &fieldName) const;
    static int defaultColumnWidth() { return 64; }

    // The column of the focused cell (the last cell clicked or moved to);
    // nullptr when there is none.
    GridColumn *focusedColumn() const;
    void setFocusedColumn(GridColumn *column);
    // 0-based row of the data set's current row (-1 when none).
    int focusedRow() const;

    // Columns share the view's width in proportion to their widths.
    void setColumnsFillWidth(bool fill);
    bool columnsFillWidth() const { return m_fillWidth; }
    // Width a column is drawn with now.
    int drawnWidth(const GridColumn *column) const;

    // Whole-row selection (on by default).
    void setRowSelect(bool rowSelect);
    bool rowSelect() const { return m_rowSelect; }
    // Cells cannot be edited (on by default).
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

    // The footer row under the grid (shown when a column has a footer, or
    // when asked).
    void setFooterVisible(bool visible);
    bool isFooterVisible() const;
    // The footer value of a column (sum or count; null without a footer) and
    // its text as drawn.
    QVariant footerValue(const GridColumn *column) const;
    QString footerText(const GridColumn *column) const;

    // Header alignment of every column at once.
    void setHeaderAlignment(Qt::Alignment alignment);

    void setGridStyle(const GridStyle &style);
    const GridStyle &gridStyle() const { return m_style; }

    void setCustomDrawCell(CustomDrawCell hook) { m_customDraw = std::move(hook); viewport()->update(); }
    const CustomDrawCell &customDrawCell() const { return m_customDraw; }
    // The style a cell is drawn with: the grid style's colours for the row,
    // then the custom-draw hook (errors it throws are routed, the cell keeps
    // the grid style).
    CellStyle cellStyle(int row, int columnIndex) const;

    // Texts of the grid's own captions come from the grid localizer when it
    // is active (by default the shared data module's, when there is one).
    static void setLocalizer(const frame::GridLocalizer *localizer);
    static QString localizedText(const QString &id, const QString &builtIn);
    // Shown in the data area when the data set has no row.
    QString noDataText() const;

signals:
    // A click on a column header (after the click focused its column).
    void headerClicked(widgets::GridColumn *column);
    // A double click on a data cell (the row is the current row then).
    void cellDoubleClicked(int row, widgets::GridColumn *column);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void updateGeometries() override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // Ctrl+End while the rows still arrive waits for the last one without
    // holding the window; Escape stops the wait.
    void keyPressEvent(QKeyEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

    // For banded views: the extra height above the column headers.
    virtual int bandRowHeight() const { return 0; }
    // Called after addColumn made a column.
    virtual void columnAdded(GridColumn *column) { Q_UNUSED(column); }
    GridHeaderView *gridHeader() const { return m_header; }
    void columnChanged(GridColumn *column);
    void applyColumnWidths();

private:
    friend class GridBand;
    friend class GridColumn;
    friend class GridFooter;
    friend class GridHeaderView;

    void followDataSet();
    void modelReloaded();
    void layoutFooter();

    DataSetModel *m_model;
    GridHeaderView *m_header;
    GridFooter *m_footer;
    std::vector<std::unique_ptr<GridColumn>> m_columns;
    GridStyle m_style;
    CustomDrawCell m_customDraw;
    bool m_fillWidth = false;
    bool m_rowSelect = true;
    bool m_footerForced = false;
    CurrentRowSync m_sync{this};
    EndOfRowsWait m_endWait{viewport()};
    int m_focusedColumn = -1;
};

} // namespace widgets
