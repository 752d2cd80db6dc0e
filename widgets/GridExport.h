#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QTableView;

namespace widgets {

class DataSetModel;

// Exports a grid to a spreadsheet (.xlsx) or to separated values (.csv): a
// line with the filter in effect, the visible columns with their captions,
// every row and the footer's totals. Rows still arriving are awaited first,
// and the rows are written in chunks under a progress dialog that can cancel;
// the window keeps answering throughout.
//
// Each grid owns one: it adds "Exportar para planilha..." (Ctrl+Shift+E) to
// the grid, shown in the grid's context menu (a window's own menu of the grid
// takes it in with addToMenu).
class GridExport : public QObject
{
    Q_OBJECT
public:
    GridExport(QTableView *view, DataSetModel *model);

    // The export of a grid (nullptr when it has none).
    static GridExport *of(const QWidget *view);
    // Adds the export of the grid, if any, at the end of the menu.
    static void addToMenu(const QWidget *view, QMenu *menu);

    QAction *action() const { return m_action; }
    // The filter in effect, as the window tells it (none by default).
    void setFilter(std::function<QString()> filterText) { m_filter = std::move(filterText); }
    QString filterText() const { return m_filter ? m_filter() : QString(); }

    // Writes the file (the name's suffix chooses the kind). False when it was
    // cancelled, or could not be written (the user was told why).
    bool write(const QString &path);
    // Asks for the file and writes it.
    void askAndWrite();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool awaitRows();
    bool notWritten(const QString &path, const QString &reason);
    void retranslate();

    QTableView *m_view;
    DataSetModel *m_model;
    QAction *m_action;
    std::function<QString()> m_filter;
};

} // namespace widgets
