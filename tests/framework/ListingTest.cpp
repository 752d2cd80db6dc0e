/*
 * Turns grids into printed listings and checks column positions, alignment, page orientation, page
 * counts, the logo and the preview. The fixture feeds a generated query through one data source to
 * a plain grid, a table view or a banded view, and CriaRelatorio() or build() derives the report
 * bands from that grid. Layout is then read straight from the bands, while page counts and sizes
 * are also read back from PDF files written to a temporary folder. Most reports that are rendered
 * or previewed get their own logoLoader first, so the picture is under the test's control.
 */
#include <frame/DatabaseAlias.h>
#include <framework/GridListing.h>
#include <framework/TF_Listagem5.h>

#include <widgets/DBGrid.h>
#include <widgets/DataSource.h>
#include <widgets/GridBandedTableView.h>
#include <widgets/GridTableView.h>

#include <data/Database.h>
#include <data/Query.h>

#include <TestDatabase.h>

#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using framework::ReportElement;
using framework::TF_Listagem5;

namespace {

// What readPdf() finds: the number of page objects, and the width and height of each media box.
struct PdfInfo
{
    int pages = 0;
    QList<QSizeF> mediaBoxes;
};

// Reads the page objects of a PDF file and their media boxes (points).
PdfInfo readPdf(const QString &path)
{
    PdfInfo info;
    QFile file(path);
    // A file that cannot be opened gives 0 pages and no boxes, so the comparison in the test
    // fails.
    if (!file.open(QIODevice::ReadOnly))
        return info;
    // Latin-1 maps each byte to one character, so binary streams in the file cannot upset the text
    // search. Only page objects stored as plain text are found.
    const QString text = QString::fromLatin1(file.readAll());
    // The lookahead rejects a following letter, so the page tree entry /Type /Pages is not counted
    // as a page.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    for (auto it = page.globalMatch(text); it.hasNext(); it.next())
        ++info.pages;
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s*\\]"));
    for (auto it = box.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // A box holds two corners, so the size is their difference: 0 0 595 842 gives 595 by 842.
        info.mediaBoxes << QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(),
                                  m.captured(4).toDouble() - m.captured(2).toDouble());
    }
    return info;
}

QList<int> lefts(const framework::ReportBand &band)
{
    QList<int> list;
    for (const ReportElement *e : band.elements())
        list << e->geometry.x();
    return list;
}

// A data element gives its field name and any other element its text, so the same helper lists the
// titles of a header band and the fields of a detail band.
QStringList texts(const framework::ReportBand &band)
{
    QStringList list;
    for (const ReportElement *e : band.elements())
        list << (e->kind == ReportElement::Kind::DataText ? e->fieldName : e->text);
    return list;
}

class ListingTest : public ::testing::Test
{
protected:
    ListingTest()
    {
        database.setAlias(frame::databaseAlias());
        database.attach(db.connection());
        rows.setDatabaseName(frame::databaseAlias());
        // Each column has its own kind for the alignment test: CODIGO and VALOR are numbers, NOME
        // is text and DATA a timestamp. Row 2 reads 2, 'Produto 2' and 3.0 in the first three.
        rows.setSql({QStringLiteral("SELECT n CODIGO, 'Produto ' || n NOME, n * 1.5 VALOR,"),
                     QStringLiteral("       CAST(DATE '2026-12-01' + n AS TIMESTAMP(0)) DATA"),
                     QStringLiteral("FROM generate_series(1, CAST(:QUANTOS AS INTEGER)) n")});
        // 120 rows is the default on which the PDF page counts rest. The parameter has to be set
        // before the query opens.
        rows.paramByName(QStringLiteral("QUANTOS")).setValue(120);
        rows.open();
        source.setDataSet(&rows);
    }

    // A plain grid with columns of these widths over CODIGO, NOME, VALOR, DATA in turn.
    void gridWithWidths(widgets::DBGrid &grid, const QList<int> &widths)
    {
        // Fields repeat after the fourth column, while the titles keep counting, so a dropped
        // column can be recognised by its number.
        const QStringList fields{QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("VALOR"),
                                 QStringLiteral("DATA")};
        grid.setDataSource(&source);
        for (int i = 0; i < widths.size(); ++i)
            grid.addColumn(fields.at(i % fields.size()), QStringLiteral("Coluna %1").arg(i + 1), widths.at(i));
    }

    // These three elements must keep their distance from the right edge, so they move together
    // when the page is turned.
    QList<int> footerLefts(const TF_Listagem5 &report)
    {
        return {report.QRLabel5->geometry.x(), report.QRSysData1->geometry.x(), report.QRLabel6->geometry.x()};
    }

    testsupport::TestDatabase db;
    data::Database database;
    data::Query rows;
    widgets::DataSource source;
    QTemporaryDir dir;
};

} // namespace

TEST_F(ListingTest, ColumnsGoSideBySideAndTurnThePageWhenTooWide)
{
    struct Case
    {
        const char *name;
        QList<int> widths;
        QPageLayout::Orientation orientation;
        QStringList titles;
        QList<int> columnLefts;
        QList<int> footer;
    };
    const QList<int> portraitFooter{393, 451, 624};
    // The landscape page is 328 wider, so each of the three elements moves right by that amount.
    const QList<int> landscapeFooter{393 + 328, 451 + 328, 624 + 328};
    // The first column starts at 1 and each next one 10 after the previous right edge: widths 100
    // and 200 give 1, 111 and 321. With 607 the second column ends at 111 + 607 = 718, the
    // portrait limit, and still fits. In the last case column 2 would end at 1211 and is left out,
    // so column 3 takes its place at 111; column 4 would then end at 271 + 900 = 1171 and is left
    // out too.
    const Case cases[] = {
        {"fits in portrait", {100, 200, 80}, QPageLayout::Portrait,
         {QStringLiteral("Coluna 1"), QStringLiteral("Coluna 2"), QStringLiteral("Coluna 3")}, {1, 111, 321}, portraitFooter},
        {"right edge exactly on the band", {100, 607}, QPageLayout::Portrait,
         {QStringLiteral("Coluna 1"), QStringLiteral("Coluna 2")}, {1, 111}, portraitFooter},
        {"too wide for portrait", {100, 700, 80}, QPageLayout::Landscape,
         {QStringLiteral("Coluna 1"), QStringLiteral("Coluna 2"), QStringLiteral("Coluna 3")}, {1, 111, 821}, landscapeFooter},
        {"too wide even for landscape", {100, 1100, 150, 900}, QPageLayout::Landscape,
         {QStringLiteral("Coluna 1"), QStringLiteral("Coluna 3")}, {1, 111}, landscapeFooter},
    };
    for (const Case &c : cases) {
        widgets::DBGrid grid;
        gridWithWidths(grid, c.widths);
        // A new report for each case, so an earlier landscape result cannot carry over.
        TF_Listagem5 report;
        report.CriaRelatorio(&grid);
        EXPECT_EQ(report.orientation(), c.orientation) << c.name;
        EXPECT_EQ(texts(report.ColumnHeaderBand1), c.titles) << c.name;
        EXPECT_EQ(lefts(report.ColumnHeaderBand1), c.columnLefts) << c.name;
        // Each value must start exactly below its title.
        EXPECT_EQ(lefts(report.DetailBand1), c.columnLefts) << c.name;
        EXPECT_EQ(footerLefts(report), c.footer) << c.name;
        // The report takes its data set from the grid's data source, not from a separate setting.
        EXPECT_EQ(report.DataSet, &rows);
    }
}

TEST_F(ListingTest, NumericColumnsAreRightAligned)
{
    widgets::DBGrid grid;
    gridWithWidths(grid, {50, 150, 60, 90});
    TF_Listagem5 plain;
    plain.CriaRelatorio(&grid);
    // Expected in field order: CODIGO right, NOME left, VALOR right, DATA left. A title follows
    // the alignment of its values.
    const QList<Qt::Alignment> plainExpected{Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft};
    ASSERT_EQ(plain.DetailBand1.count(), 4);
    for (int i = 0; i < 4; ++i) {
        const ReportElement *title = plain.ColumnHeaderBand1.elements().at(i);
        const ReportElement *value = plain.DetailBand1.elements().at(i);
        EXPECT_EQ(value->alignment, plainExpected.at(i)) << i;
        EXPECT_EQ(title->alignment, plainExpected.at(i)) << i;
        EXPECT_TRUE(title->font.bold());
        EXPECT_FALSE(value->font.bold());
        EXPECT_EQ(value->geometry.width(), title->geometry.width());
    }

    // the grid views count texts and dates as numbers as well
    widgets::GridTableView view;
    view.setDataSource(&source);
    view.addColumn(QStringLiteral("Código"), QStringLiteral("CODIGO"), 50);
    // The last argument hides the column. A table view is still listed with it, unlike the banded
    // view in the next test.
    view.addColumn(QStringLiteral("Nome"), QStringLiteral("NOME"), 150, false);
    view.addColumn(QStringLiteral("Data"), QStringLiteral("DATA"), 90);
    TF_Listagem5 table;
    table.CriaRelatorio(&view);
    EXPECT_EQ(texts(table.ColumnHeaderBand1),
              (QStringList{QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Data")})); // hidden ones too
    for (const ReportElement *e : table.DetailBand1.elements())
        EXPECT_EQ(e->alignment, Qt::AlignRight) << e->fieldName.toStdString();
}

TEST_F(ListingTest, BandedViewListsOnlyItsVisibleColumns)
{
    widgets::GridBandedTableView view;
    view.setDataSource(&source);
    widgets::GridBand *band = view.addBand(QStringLiteral("Produto"));
    view.addColumn(band, QStringLiteral("Código"), QStringLiteral("CODIGO"), 50);
    view.addColumn(band, QStringLiteral("Nome"), QStringLiteral("NOME"), 150, false);
    view.addColumn(band, QStringLiteral("Valor"), QStringLiteral("VALOR"), 80);
    TF_Listagem5 report;
    report.CriaRelatorio(&view);
    EXPECT_EQ(texts(report.DetailBand1), (QStringList{QStringLiteral("CODIGO"), QStringLiteral("VALOR")}));
    // The hidden column takes no room: VALOR starts at 1 + 50 + 10 = 61.
    EXPECT_EQ(lefts(report.DetailBand1), (QList<int>{1, 61}));
}

TEST_F(ListingTest, GridWithoutDataPrintsHeaderAndFooterOnly)
{
    widgets::DBGrid grid; // no data source
    TF_Listagem5 report;
    // Replaces the loader with one that returns a null picture, so the test needs no logo.
    report.logoLoader = [] { return QImage(); };
    report.CriaRelatorio(&grid);
    EXPECT_EQ(report.DataSet, nullptr);
    EXPECT_EQ(report.ColumnHeaderBand1.count(), 0);
    const QString path = dir.filePath(QStringLiteral("vazio.pdf"));
    ASSERT_TRUE(report.renderToPdf(path));
    // A report without a data set still prints one page instead of none.
    EXPECT_EQ(readPdf(path).pages, 1);
}

TEST_F(ListingTest, PdfHasThePagesAndOrientationOfTheListingAndTheLogoIsLoadedOnce)
{
    struct Case
    {
        const char *name;
        QList<int> widths;
        // 120 rows at 54 a page fill two pages with 108 and need a third. At 35 a page, three hold
        // 105 and the last 15 go on a fourth.
        int pages; // 120 rows: 54 a page in portrait, 35 in landscape
        bool landscape;
    };
    const Case cases[] = {
        {"portrait", {60, 200, 80, 120}, 3, false},
        {"landscape", {60, 800, 80}, 4, true},
    };
    for (const Case &c : cases) {
        widgets::DBGrid grid;
        gridWithWidths(grid, c.widths);
        // Printing walks through the rows of the same query that the grid shows. Starting on row
        // 7, neither the first nor the last, makes the final check meaningful.
        rows.setRecNo(7);
        int logoLoads = 0;
        TF_Listagem5 report;
        // Counts its calls, so the checks after two renderings can tell a kept picture from one
        // loaded again.
        report.logoLoader = [&] {
            ++logoLoads;
            QImage logo(145, 61, QImage::Format_RGB32);
            logo.fill(Qt::darkBlue);
            return logo;
        };
        report.CriaRelatorio(&grid);
        report.setTitle(QStringLiteral("Listagem Produtos"));
        // The page count is already known before anything has been rendered.
        EXPECT_EQ(report.pageCount(), c.pages) << c.name;

        const QString path = dir.filePath(QString::fromUtf8(c.name) + QStringLiteral(".pdf"));
        ASSERT_TRUE(report.renderToPdf(path)) << c.name;
        ASSERT_TRUE(report.renderToPdf(path)) << c.name; // printed again from the preview
        const PdfInfo pdf = readPdf(path);
        EXPECT_EQ(pdf.pages, c.pages) << c.name;
        ASSERT_FALSE(pdf.mediaBoxes.isEmpty()) << c.name;
        for (const QSizeF &box : pdf.mediaBoxes) {
            // A4 in points, with the sides swapped for landscape. The tolerance of one point
            // allows for rounding in the file.
            const QSizeF a4 = c.landscape ? QSizeF(842, 595) : QSizeF(595, 842);
            EXPECT_NEAR(box.width(), a4.width(), 1.0) << c.name;
            EXPECT_NEAR(box.height(), a4.height(), 1.0) << c.name;
        }
        EXPECT_EQ(logoLoads, 1) << c.name;
        // Tag 1 records that loading was tried, and the picture stays in the element for the next
        // rendering.
        EXPECT_EQ(report.QRImage1->tag, 1);
        EXPECT_FALSE(report.QRImage1->picture.isNull());
        EXPECT_EQ(rows.recNo(), 7) << "the printed data set goes back to its row";
    }
}

TEST_F(ListingTest, LogoFailureOrAbsenceLeavesTheReportPrintable)
{
    TF_Listagem5 failing;
    // The return type is spelled out because a lambda that only throws would be deduced as void
    // and would not fit a loader that returns an image.
    failing.logoLoader = []() -> QImage { throw std::runtime_error("no logo"); };
    ASSERT_TRUE(failing.renderToPdf(dir.filePath(QStringLiteral("sem-logo.pdf"))));
    // The tag is set although the loader threw, so it marks the attempt and not a success; the
    // picture shows which it was.
    EXPECT_EQ(failing.QRImage1->tag, 1);
    EXPECT_TRUE(failing.QRImage1->picture.isNull());

    // a switched-off image is never loaded
    int loads = 0;
    TF_Listagem5 withoutImage;
    withoutImage.logoLoader = [&] {
        ++loads;
        return QImage();
    };
    withoutImage.QRImage1->enabled = false;
    // Called directly, without rendering: the disabled element is passed over before the loader
    // runs, and its tag stays 0.
    withoutImage.CarregaLogotipo();
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(withoutImage.QRImage1->tag, 0);
}

TEST_F(ListingTest, PreviewOpensMaximisedWithItsTitle)
{
    widgets::DBGrid grid;
    gridWithWidths(grid, {60, 200});
    TF_Listagem5 report;
    report.logoLoader = [] { return QImage(); };
    report.CriaRelatorio(&grid);
    bool seen = false;
    // Queued first, because showPreview() blocks until the preview is closed by the reject()
    // below.
    QTimer::singleShot(0, [&] {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        seen = true;
        EXPECT_EQ(preview->windowTitle(), QStringLiteral("Visualização"));
        EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
        preview->reject();
    });
    report.showPreview();
    // Without this check the test would pass even if no preview had opened, since the expectations
    // sit inside the timer.
    EXPECT_TRUE(seen);
}

TEST_F(ListingTest, GridListingPutsItsTitleLinesOnTheFirstPageAndItsSummaryAfterTheLastRow)
{
    // 54 rows a page; the title line leaves 53 on the first; the summary needs
    // 22 of the 927 pixels between the column header and the footer
    struct Case
    {
        int rows;
        int pages;
    };
    // 54 rows in 927 pixels means 17 a row. With the title line, 52 rows leave 26 pixels on page
    // one, enough for the summary's 22; 53 leave 9, so it goes to page two. 106 rows put 53 on the
    // second page and leave 26 again; 107 put 54 there, leave 9 and need a third page.
    const Case cases[] = {{52, 1}, {53, 2}, {106, 2}, {107, 3}};
    for (const Case &c : cases) {
        // The query is closed and opened again so that the new row count is used.
        rows.close();
        rows.paramByName(QStringLiteral("QUANTOS")).setValue(c.rows);
        rows.open();
        widgets::GridTableView view;
        view.setDataSource(&source);
        view.addColumn(QStringLiteral("Código"), QStringLiteral("CODIGO"), 50);
        // Unlike TF_Listagem5 with a table view, this report leaves hidden columns out.
        view.addColumn(QStringLiteral("Escondida"), QStringLiteral("NOME"), 150, false);
        // The footer sum is what produces the summary element, named after its field as
        // Total_VALOR. For 52 rows the sum is 1.5 * 1378 = 2067.
        view.addColumn(QStringLiteral("Valor"), QStringLiteral("VALOR"), 80)->setFooterSum(QStringLiteral("0.00"));
        framework::GridListing report;
        report.logoLoader = [] { return QImage(); };
        report.build(&view);
        report.addTitleLine(QStringLiteral("Filtro:"), QStringLiteral("todos"));
        report.setSummaryCaption(QStringLiteral("Total"));
        EXPECT_EQ(texts(report.ColumnHeaderBand1), (QStringList{QStringLiteral("Código"), QStringLiteral("Valor")}));
        const ReportElement *total = report.SummaryBand1.find(QStringLiteral("Total_VALOR"));
        ASSERT_NE(total, nullptr);
        // Compared with the view's own footer text and not with a literal, so the printed total
        // must match the grid in value and format.
        EXPECT_EQ(total->text, view.footerText(view.columnByField(QStringLiteral("VALOR"))));
        EXPECT_EQ(report.pageCount(), c.pages) << c.rows;
        const QString path = dir.filePath(QStringLiteral("resumo%1.pdf").arg(c.rows));
        ASSERT_TRUE(report.renderToPdf(path));
        // The file must have as many pages as pageCount() announced, including a last page that
        // holds only the summary.
        EXPECT_EQ(readPdf(path).pages, c.pages) << c.rows;
    }
}
