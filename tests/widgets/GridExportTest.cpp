/*
 * Checks the export of a grid to a file, mostly by comparing the written CSV byte for byte.
 * GridExport::of gives the exporter that belongs to a grid, and write() takes the visible columns,
 * an optional filter line, the rows and the footer totals from it. If the query is still fetching,
 * write() waits for the rest. On failure it shows an error and returns false, so callers need not
 * report it again.
 */
#include "WidgetsFixture.h"

#include <widgets/DBGrid.h>
#include <widgets/DataSetModel.h>
#include <widgets/GridColumn.h>
#include <widgets/GridExport.h>
#include <widgets/GridTableView.h>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

using namespace widgets;

namespace {

class GridExportTest : public WidgetsFixture
{
protected:
    // The file is opened without text mode, so the \r\n line ends reach the comparison unchanged.
    // A file that cannot be opened gives an empty array and fails the comparison.
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

// The shown columns in their order, the filter line, quotes and separators in
// texts, dates in the session's format, the decimal comma and the totals.
TEST_F(GridExportTest, CsvHoldsWhatTheGridShowsAsBrazilianSpreadsheetsReadIt)
{
    // The update must run before items() reads the table. The name now holds both quotes and a
    // semicolon, the two characters that force a cell to be quoted.
    db.exec(QStringLiteral("update item set nome = 'Diz \"oi\"; tchau' where id = 1"));
    auto q = items();
    DataSource source(q.get());
    GridTableView view(&window);
    GridColumn *nome = view.addColumn(QStringLiteral("Nome"), QStringLiteral("NOME"));
    // The last argument hides the column, and the expected file has neither its caption nor its
    // values.
    view.addColumn(QStringLiteral("Obs"), QStringLiteral("OBS"), -1, false);
    GridColumn *qtde = view.addColumn(QStringLiteral("Quantidade"), QStringLiteral("QTDE"));
    view.addColumn(QStringLiteral("Data"), QStringLiteral("DATA"));
    view.setDataSource(&source);
    nome->setFooterCount();
    qtde->setFooterSum(QStringLiteral("###,###,##0.000"));
    GridExport *exporter = GridExport::of(&view);
    ASSERT_TRUE(exporter);
    exporter->setFilter([] { return QStringLiteral("Empresa: 1; Situações: Pendente"); });

    const QString path = dir.filePath(QStringLiteral("itens.csv"));
    ASSERT_TRUE(exporter->write(path));
    // The file starts with the UTF-8 byte order mark. Inside a quoted cell each quote is doubled,
    // so \"oi\" becomes \"\"oi\"\". Numbers are written without the display format: the total is
    // 1244,75, not 1.244,750. An empty date, and the missing total under Data, still keep their
    // separator, so each data line has the same number of cells.
    EXPECT_EQ(contents(path), QByteArray("\xEF\xBB\xBF"
                                         "\"Empresa: 1; Situações: Pendente\"\r\n"
                                         "Nome;Quantidade;Data\r\n"
                                         "\"Diz \"\"oi\"\"; tchau\";1234,5;10/01/2024\r\n"
                                         "Beta;10;20/02/2024\r\n"
                                         "Gama;0,25;\r\n"
                                         "3;1244,75;\r\n"));
    EXPECT_TRUE(boxes.shown.empty());
}

// A column whose text the screen makes from the whole row shows that text
// and writes it, whatever its own field holds.
TEST_F(GridExportTest, AColumnMadeFromItsRowIsShownAndWrittenAsMade)
{
    auto q = items();
    DataSource source(q.get());
    GridTableView view(&window);
    view.setDataSource(&source);
    const int tipo = q->fieldByName(QStringLiteral("TIPO"))->index();
    // The callback receives a row counted from 0, and valueAt() reads that row directly without
    // moving the current record.
    view.addColumn(QStringLiteral("Item"), QStringLiteral("NOME"))->setRowText([&](int row) {
        return q->valueAt(row, q->fieldByName(QStringLiteral("NOME"))->index()).toString() + QStringLiteral(" (")
            + q->valueAt(row, tipo).toString() + QLatin1Char(')');
    });
    view.addColumn(QStringLiteral("Tipo"), QStringLiteral("TIPO"))->setRowText([&](int row) {
        // For Gama the callback returns no text although TIPO holds C. The file must then show an
        // empty cell and not fall back to the field's value.
        return q->valueAt(row, tipo).toString() == QLatin1String("C") ? QString() : QStringLiteral("ok");
    });

    const DataSetModel *model = view.dataModel();
    EXPECT_EQ(model->data(model->index(1, 0)).toString(), QStringLiteral("Beta (L)"));
    const QString path = dir.filePath(QStringLiteral("feitos.csv"));
    ASSERT_TRUE(GridExport::of(&view)->write(path));
    EXPECT_EQ(contents(path), QByteArray("\xEF\xBB\xBF"
                                         "Item;Tipo\r\n"
                                         "Alfa (P);ok\r\n"
                                         "Beta (L);ok\r\n"
                                         "Gama (C);\r\n"));
}

// Rows still arriving are awaited; the window answers meanwhile.
TEST_F(GridExportTest, WaitsForEveryRowOfAListStillReadingIt)
{
    auto q = query(QStringLiteral("select n N from generate_series(1, 50000) n order by n"));
    q->setFetchInPages(true);
    DataSource source(q.get());
    GridTableView view(&window);
    view.addColumn(QStringLiteral("N"), QStringLiteral("N"))->setFooterSum();
    view.setDataSource(&source);
    showWindow();
    q->open();
    // Without this check the test could pass on a query that had already finished, and would prove
    // nothing about waiting.
    ASSERT_TRUE(q->isFetching());

    const QString path = dir.filePath(QStringLiteral("n.csv"));
    ASSERT_TRUE(GridExport::of(&view)->write(path));
    const QList<QByteArray> lines = contents(path).split('\n');
    ASSERT_EQ(lines.size(), 50003); // captions, rows, totals and the end of the last line
    EXPECT_EQ(lines[50000], QByteArray("50000\r"));
    // The sum of 1 to 50000 is 50000 * 50001 / 2 = 1250025000. A total taken before the last page
    // had arrived would be smaller.
    EXPECT_EQ(lines[50001], QByteArray("1250025000\r"));
}

// Every grid has the export on Ctrl+Shift+E; a file that cannot be written
// is told in words, whatever its kind.
TEST_F(GridExportTest, EveryGridOffersItAndAnUnwritableFileIsTold)
{
    auto q = items();
    DataSource source(q.get());
    DBGrid grid(&window);
    grid.setDataSource(&source);
    GridExport *exporter = GridExport::of(&grid);
    ASSERT_TRUE(exporter);
    EXPECT_EQ(exporter->action()->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    EXPECT_TRUE(grid.actions().contains(exporter->action()));

    for (const char *name : {"itens.xlsx", "itens.csv"}) {
        SCOPED_TRACE(name);
        // Clearing the list on each pass makes the count of one apply to each kind of file by
        // itself.
        boxes.shown.clear();
        // The folder falta is not created in the temporary directory, so the file cannot be opened
        // for writing. The message has to name the full path.
        const QString path = dir.filePath(QStringLiteral("falta/") + QString::fromLatin1(name));
        EXPECT_FALSE(exporter->write(path));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MessageService::Kind::Error);
        EXPECT_TRUE(boxes.shown[0].text.contains(path));
    }
}

} // namespace
