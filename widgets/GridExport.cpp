#include "GridExport.h"

#include "DataSetModel.h"
#include "ErrorRouting.h"
#include "GridSheet.h"
#include "MessageService.h"
#include "SheetWriter.h"

#include <data/Query.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPointer>
#include <QProgressDialog>
#include <QTableView>

namespace widgets {

namespace {

constexpr int RowsPerChunk = 500;

QVariantList rowOf(const GridSheet &sheet, int row)
{
    QVariantList cells;
    const int columns = static_cast<int>(sheet.columns().size());
    cells.reserve(columns);
    for (int c = 0; c < columns; ++c)
        cells << sheet.cell(row, c);
    return cells;
}

QVariantList totalsOf(const GridSheet &sheet)
{
    QVariantList cells;
    const int columns = static_cast<int>(sheet.columns().size());
    for (int c = 0; c < columns; ++c)
        cells << sheet.total(c);
    return cells;
}

QVariantList captionsOf(const GridSheet &sheet)
{
    QVariantList cells;
    for (const GridSheet::Column &c : sheet.columns())
        cells << c.caption;
    return cells;
}

} // namespace

GridExport::GridExport(QTableView *view, DataSetModel *model)
    : QObject(view)
    , m_view(view)
    , m_model(model)
    , m_action(new QAction(view))
{
    setObjectName(QStringLiteral("GridExport"));
    m_action->setObjectName(QStringLiteral("ExportaPlanilha"));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    m_action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    retranslate();
    connect(m_action, &QAction::triggered, this, [this] { ErrorRouting::guard([this] { askAndWrite(); }); });
    view->addAction(m_action);
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
}

GridExport *GridExport::of(const QWidget *view)
{
    return view ? view->findChild<GridExport *>(QStringLiteral("GridExport"), Qt::FindDirectChildrenOnly) : nullptr;
}

void GridExport::addToMenu(const QWidget *view, QMenu *menu)
{
    GridExport *exporter = of(view);
    if (!exporter || menu->actions().contains(exporter->action()))
        return;
    menu->addSeparator();
    menu->addAction(exporter->action());
}

bool GridExport::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && watched == m_view)
        retranslate();
    // A window that gave the grid a menu of its own shows that one.
    if (event->type() == QEvent::ContextMenu && m_view->contextMenuPolicy() == Qt::DefaultContextMenu) {
        QMenu menu(m_view);
        menu.addAction(m_action);
        menu.exec(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void GridExport::retranslate()
{
    m_action->setText(tr("Exportar para planilha..."));
}

bool GridExport::awaitRows()
{
    data::Query *q = m_model->dataSet();
    if (!q || !q->isFetching())
        return true;
    QPointer<data::Query> guarded(q);
    QProgressDialog progress(m_view);
    progress.setWindowModality(Qt::WindowModal);
    progress.setLabelText(tr("Lendo as linhas da lista..."));
    progress.setRange(0, 0);
    progress.setMinimumDuration(0);
    QEventLoop loop;
    // Queued, as the grid's own wait for the last row: the rows of the last
    // page reach the grid first.
    connect(q, &data::Query::fetchingChanged, &loop, [&loop](bool fetching) {
        if (!fetching)
            loop.quit();
    }, Qt::QueuedConnection);
    connect(q, &data::Query::closed, &loop, &QEventLoop::quit);
    connect(q, &QObject::destroyed, &loop, &QEventLoop::quit);
    connect(&progress, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    progress.show();
    loop.exec();
    return guarded && !progress.wasCanceled() && m_model->dataSet() == q && q->isOpen() && !q->isFetching();
}

bool GridExport::notWritten(const QString &path, const QString &reason)
{
    MessageService::error(tr("Não foi possível gravar o arquivo \"%1\": %2").arg(path, reason), m_view);
    return false;
}

bool GridExport::write(const QString &path)
{
    QPointer<GridExport> alive(this);
    if (!awaitRows() || !alive)
        return false;
    const GridSheet sheet(*m_view, *m_model);
    std::unique_ptr<SheetWriter> writer = SheetWriter::forFile(path, sheet);
    if (!writer->open(path))
        return notWritten(path, writer->errorString());
    const QString filter = filterText();
    if (!filter.isEmpty())
        writer->addLine(filter);
    writer->addRow(captionsOf(sheet), SheetWriter::RowKind::Header);

    const int rows = sheet.rowCount();
    QProgressDialog progress(m_view);
    progress.setWindowModality(Qt::WindowModal);
    progress.setLabelText(tr("Gravando a planilha..."));
    progress.setRange(0, rows);
    progress.setMinimumDuration(500);
    bool stopped = false;
    for (int r = 0; r < rows && !stopped; ++r) {
        writer->addRow(rowOf(sheet, r), SheetWriter::RowKind::Data);
        if ((r + 1) % RowsPerChunk == 0) {
            progress.setValue(r + 1);
            QCoreApplication::processEvents();
            // The rows are read from the grid as they are written: a grid
            // closed or read again meanwhile ends the export.
            stopped = progress.wasCanceled() || !alive || sheet.rowCount() != rows;
        }
    }
    if (stopped) {
        writer->close();
        QFile::remove(path);
        return false;
    }
    if (sheet.hasTotals())
        writer->addRow(totalsOf(sheet), SheetWriter::RowKind::Totals);
    progress.setValue(rows);
    if (!writer->close())
        return notWritten(path, writer->errorString());
    return true;
}

void GridExport::askAndWrite()
{
    const QString xlsx = tr("Planilha Excel (*.xlsx)");
    const QString csv = tr("CSV (*.csv)");
    QString chosen = xlsx;
    QString path = QFileDialog::getSaveFileName(m_view, tr("Exportar para planilha"), QString(),
                                                xlsx + QStringLiteral(";;") + csv, &chosen);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)
        && !path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        path += chosen == csv ? QStringLiteral(".csv") : QStringLiteral(".xlsx");
    write(path);
}

} // namespace widgets
