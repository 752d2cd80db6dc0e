/*
 * Checks the grids against a real data set: a test opens a query, hangs it on a DataSource, gives
 * that to a view, then acts on one side and looks at the other. Expected texts and colours follow
 * from the fixture's three rows, Alfa, Beta and Gama, with quantities 1234.5, 10 and 0.25. Colours
 * are read from grabbed images, so the view has to be sized and shown first. The last two tests
 * use a query of 200,000 rows that go on arriving only while the event loop runs.
 */
#include "WidgetsFixture.h"

#include <widgets/DBGrid.h>
#include <widgets/DataSetModel.h>
#include <widgets/GridBandedTableView.h>
#include <widgets/GridTableView.h>

#include <data/Field.h>

#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace widgets;

namespace {

// Adds pixel reading and a paged query to the fixture. PagedNumbers is nested here because it
// reaches the fixture's protected query(), window and showWindow() through the test object it is
// given.
class GridViewTest : public WidgetsFixture
{
protected:
    // The colour drawn at a point of the view's data area.
    static QColor pixelAt(QAbstractItemView *view, const QPoint &viewportPoint)
    {
        // The whole view is grabbed, headers included, so a viewport point has to be mapped into
        // the view before it is looked up. Logical points equal image pixels only at a device
        // pixel ratio of 1.
        const QImage image = view->grab().toImage();
        return image.pixelColor(view->viewport()->mapTo(view, viewportPoint));
    }

    // A shown grid of 200,000 numbers that arrive in pages, the first of them in.
    struct PagedNumbers
    {
        explicit PagedNumbers(GridViewTest &test)
            : query(test.query(QStringLiteral("select n N from generate_series(1, 200000) n order by n")))
            , source(query.get())
            , view(&test.window)
        {
            // Paging is chosen before open(), and the view is attached and shown by then, so the
            // pages arrive in a live grid.
            query->setFetchInPages(true);
            view.addColumn(QStringLiteral("N"), QStringLiteral("N"), 80);
            view.setDataSource(&source);
            test.showWindow();
            query->open();
        }

        // Lets the event loop run until the last page is in (bounded).
        void waitForTheLastPage()
        {
            // At most 20000 rounds of up to 5 ms, about 100 seconds. The loop ends silently when
            // the bound is reached, so callers assert isFetching() afterwards.
            for (int i = 0; i < 20000 && query->isFetching(); ++i)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
        }

        // The order of these fields matters: source is built from query and view is given source.
        // Destruction runs the other way, so the view goes first and the query last.
        std::unique_ptr<data::Query> query;
        DataSource source;
        GridTableView view;
    };
};

// The sum is 1234.5 + 10 + 0.25 = 1244.75, padded to the three decimals of the format and written
// with a dot for thousands and a comma for decimals.
TEST_F(GridViewTest, FooterShowsSumsAndCountsWithTheirFormats)
{
    auto q = items();
    DataSource source(q.get());
    GridTableView view(&window);
    GridColumn *nome = view.addColumn(QStringLiteral("Nome"), QStringLiteral("NOME"), 120);
    GridColumn *qtde = view.addColumn(QStringLiteral("Quantidade"), QStringLiteral("QTDE"), 100);
    view.setDataSource(&source);
    nome->setFooterCount(QStringLiteral("Total:,0"));
    qtde->setFooterSum(QStringLiteral("###,###,##0.000"));
    EXPECT_TRUE(view.isFooterVisible());
    EXPECT_EQ(view.footerText(nome), QStringLiteral("Total:3"));
    EXPECT_EQ(view.footerText(qtde), QStringLiteral("1.244,750"));

    // The sums follow the rows.
    q->last();
    // The last row is Gama, so 0.25 gives way to 1000000 and the sum becomes 1000000 + 1234.5 + 10
    // = 1001244.5. The row appended next counts in the footer at once, before it is posted.
    q->edit();
    q->fieldByName(QStringLiteral("QTDE"))->setValue(1000000);
    q->post();
    EXPECT_EQ(view.footerText(qtde), QStringLiteral("1.001.244,500"));
    q->append();
    EXPECT_EQ(view.footerText(nome), QStringLiteral("Total:4"));

    // The footer row is drawn under the rows, in the footer colour.
    view.setGridStyle(GridStyle::windowsStandard());
    view.resize(300, 200);
    showWindow();
    const QImage image = view.grab().toImage();
    const QRect vp = view.viewport()->geometry();
    // The footer lies outside the viewport, so the sample is taken three pixels below the
    // viewport's bottom edge. geometry() is already in the view's coordinates and needs no
    // mapping.
    EXPECT_EQ(image.pixelColor(vp.right() - 2, vp.bottom() + 3), QColor(212, 208, 200));
}

TEST_F(GridViewTest, CustomDrawColoursRowsAndTheSelectedRowIsNavy)
{
    auto q = items();
    DataSource source(q.get());
    GridTableView view(&window);
    view.addColumn(QStringLiteral("Nome"), QStringLiteral("NOME"), 150);
    // The last argument hides the column. The hook below reads TIPO by field name, so the colour
    // doesn't depend on the column being on screen.
    view.addColumn(QStringLiteral("Tipo"), QStringLiteral("TIPO"), 50, false);
    view.setDataSource(&source);
    view.setGridStyle(GridStyle::windowsStandard());
    std::vector<int> drawnRows;
    // The hook keeps a reference to drawnRows, which is destroyed before view, so it must not be
    // left set for a paint after the vector is gone. It is taken off again further down.
    view.setCustomDrawCell([&](const CellDrawContext &cell, CellStyle &style) {
        drawnRows.push_back(cell.row);
        if (cell.fieldValue(QStringLiteral("TIPO")).toString() == QStringLiteral("L"))
            style.backgroundColor = QColor(0, 128, 128); // a hidden column decides the colour
        // Tested after TIPO so that the selection wins when a row of type L is also the selected
        // one.
        if (cell.selected) {
            style.textColor = Qt::white;
            style.backgroundColor = QColor(10, 36, 106);
        }
    });
    view.resize(300, 200);
    showWindow();
    q->last(); // row 3 is current

    // The point sits near the right edge at mid-height, where only the background is expected; a
    // sample that hit the text would give the text colour.
    const auto rowPoint = [&](int row) {
        const QRect r = view.visualRect(view.model()->index(row, 0));
        return QPoint(r.right() - 3, r.center().y());
    };
    EXPECT_EQ(pixelAt(&view, rowPoint(0)), QColor(Qt::white));           // first row: odd
    EXPECT_EQ(pixelAt(&view, rowPoint(1)), QColor(0, 128, 128));         // coloured by the hook
    EXPECT_EQ(pixelAt(&view, rowPoint(2)), QColor(10, 36, 106));         // selected
    EXPECT_FALSE(drawnRows.empty());

    // Without the hook the style alone draws even rows and the selection.
    view.setCustomDrawCell({});
    // Rows count from 0 here, so index 1 is the second, even row and gets the style's even colour.
    // When first() moves the selection to index 0, index 2 falls back to the white of the odd
    // rows.
    EXPECT_EQ(pixelAt(&view, rowPoint(1)), QColor(241, 240, 237));
    EXPECT_EQ(pixelAt(&view, rowPoint(2)), QColor(10, 36, 106));
    q->first();
    EXPECT_EQ(pixelAt(&view, rowPoint(0)), QColor(10, 36, 106));
    EXPECT_EQ(pixelAt(&view, rowPoint(2)), QColor(Qt::white));
}

TEST_F(GridViewTest, ClickOnARowMovesTheDataSetAndHeaderClicksReportTheColumn)
{
    auto q = items();
    DataSource source(q.get());
    GridTableView view(&window);
    GridColumn *nome = view.addColumn(QStringLiteral("Nome"), QStringLiteral("NOME"), 100);
    GridColumn *qtde = view.addColumn(QStringLiteral("Qtde"), QStringLiteral("QTDE"), 100);
    view.setDataSource(&source);
    view.resize(300, 200);
    showWindow();
    QSignalSpy headerClicks(&view, &GridTableView::headerClicked);
    QSignalSpy doubleClicks(&view, &GridTableView::cellDoubleClicked);

    // Model row 1 and column 1 are Beta's quantity. recNo() counts from 1 and model rows from 0,
    // so the click gives record 2 while the double-click signal reports row 1.
    const QRect cell = view.visualRect(view.model()->index(1, 1));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(q->recNo(), 2);
    EXPECT_EQ(view.focusedColumn(), qtde);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(doubleClicks.at(0).at(0).toInt(), 1);

    QHeaderView *header = view.horizontalHeader();
    // Ten pixels into the section keeps the click off its border, where a header can take it for a
    // resize.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 10, header->height() / 2));
    ASSERT_EQ(headerClicks.count(), 1);
    EXPECT_EQ(headerClicks.at(0).at(0).value<GridColumn *>(), nome);
    EXPECT_EQ(nome->sortIndicator(), GridColumn::SortOrder::None); // the screen decides the order

    // The opposite direction: moving the data set has to carry the view's current row along.
    q->first();
    EXPECT_EQ(view.currentIndex().row(), 0);
}

TEST_F(GridViewTest, BandedViewDrawsBandCaptionsOverTheirVisibleColumns)
{
    auto q = items();
    DataSource source(q.get());
    GridBandedTableView view(&window);
    GridBand *produto = view.addBand(QString(), 200);
    GridBand *expedido = view.addBand(QStringLiteral("Expedido"), 163);
    GridColumn *nome = view.addColumn(produto, QStringLiteral("Produto"), QStringLiteral("NOME"), 120);
    GridColumn *id = view.addColumn(produto, QStringLiteral("Id"), QStringLiteral("ID"), 40, false);
    GridColumn *qtde = view.addColumn(expedido, QStringLiteral("Quantidade"), QStringLiteral("QTDE"), 88);
    GridColumn *data = view.addColumn(expedido, QStringLiteral("Data"), QStringLiteral("DATA"), 75);
    // a column added later to the first band still stands under it
    GridColumn *tipo = view.addColumn(produto, QStringLiteral("Tipo"), QStringLiteral("TIPO"), 30);
    view.setDataSource(&source);
    view.setGridStyle(GridStyle::bandedWindowsStandard());
    view.setHeaderAlignment(Qt::AlignCenter);
    view.resize(500, 200);
    showWindow();

    EXPECT_EQ(expedido->columns(), (QList<GridColumn *>{qtde, data}));
    EXPECT_TRUE(view.isColumnHidden(id->index()));
    QHeaderView *header = view.horizontalHeader();
    // index() is the logical position, in which tipo comes after qtde; only the visual index shows
    // that it was moved under its own band.
    EXPECT_LT(header->visualIndex(tipo->index()), header->visualIndex(qtde->index()));

    const QRect first = view.bandRect(produto);
    EXPECT_EQ(first.left(), header->sectionViewportPosition(nome->index()));
    // The band is as wide as its visible columns, 120 + 30 = 150, and not the 200 given to
    // addBand().
    EXPECT_EQ(first.width(), 120 + 30); // the hidden column takes no room
    const QRect second = view.bandRect(expedido);
    // QRect::right() is the last pixel inside the rectangle, so the next band starts one further
    // on: a band 150 wide starting at 0 has right() 149 and its neighbour starts at 150.
    EXPECT_EQ(second.left(), first.right() + 1);
    EXPECT_EQ(second.width(), 88 + 75);

    // The band row sits above the column headers, in the header colour.
    GridTableView plain;
    // A grid without bands gives the height of a single header row to compare with.
    plain.setGridStyle(GridStyle::windowsStandard());
    EXPECT_GT(header->sizeHint().height(), plain.horizontalHeader()->sizeHint().height());
    const QImage image = header->grab().toImage();
    EXPECT_EQ(image.pixelColor(second.left() + 4, 3), QColor(222, 222, 188));
    EXPECT_EQ(expedido->caption(), QStringLiteral("Expedido"));
}

TEST_F(GridViewTest, PlainGridFollowsTheDataSetAndTogglesACheckBoxColumn)
{
    // The column has to exist before items() opens its "select *", or the data set would have no
    // SEL field.
    db.exec(QStringLiteral("alter table item add column sel int default 0; update item set sel = 0"));
    auto q = items();
    DataSource source(q.get());
    DBGrid grid(&window);
    const int sel = grid.addColumn(QStringLiteral("SEL"), QString());
    const int nome = grid.addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 120);
    grid.setCheckBoxColumn(sel);
    grid.setColumnReadOnly(nome);
    grid.setRowIndicator(true);
    grid.setDataSource(&source);
    grid.resize(300, 200);
    showWindow();
    QSignalSpy titles(&grid, &DBGrid::titleClicked);

    q->setRecNo(3);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.setSelectedColumn(nome);
    EXPECT_EQ(grid.selectedField(), QStringLiteral("NOME"));

    // The data set stands on record 3, so one click must both move it to record 1 and turn SEL
    // from 0 to 1. The field is read from the current record, which is why recNo() is checked
    // first.
    const QRect box = grid.visualRect(grid.model()->index(0, sel));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(q->recNo(), 1);
    EXPECT_EQ(q->fieldByName(QStringLiteral("SEL"))->asInteger(), 1);
    EXPECT_EQ(grid.model()->index(0, sel).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

    QHeaderView *header = grid.horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(nome) + 5, header->height() / 2));
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles.at(0).at(0).toInt(), nome);
}

} // namespace

// Rows that arrive in quick pages reach the view together, not page by page;
// a row among them that the data set moves to is shown at once, and every
// row is in the view when the last page is.
TEST_F(GridViewTest, RowsArrivingInPagesReachTheViewTogether)
{
    PagedNumbers grid(*this);
    data::Query *q = grid.query.get();
    QAbstractItemModel *model = grid.view.model();
    // Runs until the model falls behind the data set. The loop also ends when the fetch finishes
    // or the rounds run out, and the two assertions after it rule those cases out.
    for (int i = 0; i < 20000 && q->isFetching() && model->rowCount() == q->fetchedCount(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_TRUE(q->isFetching());
    ASSERT_LT(model->rowCount(), q->fetchedCount()); // some rows held, not yet in the view

    // Noted before the move, which runs no event loop here. With 1500 rows fetched and 1000 shown,
    // for example, moving to record 1500 must bring the model to 1500 rows and make row 1499
    // current.
    const int held = q->fetchedCount();
    q->setRecNo(held);
    EXPECT_EQ(model->rowCount(), held);
    EXPECT_EQ(grid.view.currentIndex().row(), held - 1);

    grid.waitForTheLastPage();
    ASSERT_FALSE(q->isFetching());
    EXPECT_EQ(model->rowCount(), 200000);
    EXPECT_EQ(model->index(199999, 0).data().toString(), QStringLiteral("200000"));
}

// Ctrl+End while the rows still arrive: the window goes on under the
// hourglass and the grid reaches the last row once it is there; Escape stops
// the wait and the rows keep arriving.
TEST_F(GridViewTest, CtrlEndWaitsForTheLastRowWithoutHoldingTheWindow)
{
    // Both runs start from a new grid and query, since the first one ends with every row fetched.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "waited");
        PagedNumbers grid(*this);
        data::Query *q = grid.query.get();
        GridTableView &view = grid.view;
        ASSERT_TRUE(q->isFetching());

        view.setFocus();
        QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
        EXPECT_TRUE(q->isFetching()); // nothing waited for the rest
        EXPECT_EQ(view.viewport()->cursor().shape(), Qt::WaitCursor);
        EXPECT_EQ(q->recNo(), 1);
        if (escape)
            QTest::keyClick(&view, Qt::Key_Escape);
        grid.waitForTheLastPage();
        // One more pass of the event loop lets queued work run before the final state is checked.
        QApplication::processEvents();
        ASSERT_FALSE(q->isFetching());
        // Escape leaves the data set on record 1, row 0; without it the move asked for earlier
        // ends on record 200000, row 199999.
        EXPECT_EQ(q->recNo(), escape ? 1 : 200000);
        EXPECT_EQ(view.currentIndex().row(), escape ? 0 : 199999);
        EXPECT_NE(view.viewport()->cursor().shape(), Qt::WaitCursor);
    }
}
