/*
 * Checks that DataSetModel mirrors a query as table rows while the query is edited, closed and
 * reopened. The model is attached through a DataSource and learns of inserts, deletes, cancels and
 * field changes without being told by the test. Reading cells must leave the query's current
 * record alone, and a cell can give either the formatted text or the raw value.
 */
#include "WidgetsFixture.h"

#include <widgets/DataSetModel.h>

#include <data/Field.h>

#include <QSignalSpy>

using namespace widgets;

namespace {

class DataSetModelTest : public WidgetsFixture
{
};

TEST_F(DataSetModelTest, FollowsInsertsDeletesAndReopen)
{
    auto q = items();
    DataSource source(q.get());
    DataSetModel model;
    model.addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"));
    model.addColumn(QStringLiteral("QTDE"), QStringLiteral("Qtde"));
    model.setDataSource(&source);
    // The spy is created after the source is attached, so the initial fill is not counted and the
    // append below accounts for the single signal.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"));

    q->append();
    EXPECT_EQ(inserted.count(), 1);
    // The new row exists as soon as append() is called, before any value is set or posted. Posting
    // must then not add a second row.
    ASSERT_EQ(model.rowCount(), 4);
    q->fieldByName(QStringLiteral("NOME"))->setValue(QStringLiteral("Novo"));
    q->fieldByName(QStringLiteral("ID"))->setValue(4);
    EXPECT_EQ(model.index(3, 0).data().toString(), QStringLiteral("Novo"));
    q->post();
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.index(3, 0).data().toString(), QStringLiteral("Novo"));

    q->first();
    q->deleteRecord();
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("Beta"));

    // An insert that is cancelled leaves no row behind.
    q->insert();
    EXPECT_EQ(model.rowCount(), 4);
    q->cancel();
    EXPECT_EQ(model.rowCount(), 3);

    q->close();
    EXPECT_EQ(model.rowCount(), 0);
    q->setSql({QStringLiteral("select * from item where id > 1 order by id desc")});
    q->open();
    ASSERT_EQ(model.rowCount(), 2);
    // The new select orders by id downwards, so ids 3 and 2 come back and Gama is first. The row
    // posted above with ID 4 is not among them.
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("Gama"));
}

TEST_F(DataSetModelTest, FormatsNumbersAndReadsRowsWithoutMovingTheDataSet)
{
    auto q = items();
    int scrolls = 0;
    q->afterScroll = [&](data::Query &) { ++scrolls; };
    q->setRecNo(2);
    // setRecNo() can fire afterScroll itself. Clearing the counter here leaves only scrolls that
    // the model causes.
    scrolls = 0;
    DataSource source(q.get());
    DataSetModel model;
    model.setDataSource(&source); // no column added: every field
    ASSERT_EQ(model.columnCount(), q->fieldCount());
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("NOME"));
    EXPECT_EQ(q->recNo(), 2);
    EXPECT_EQ(scrolls, 0);
    // Record numbers start at 1 and model rows at 0, so record 2 is row 1.
    EXPECT_EQ(model.currentRow(), 1);

    const int qtde = model.columnOfField(QStringLiteral("qtde"));
    ASSERT_GE(qtde, 0);
    // The format is set after the model was attached, so the model has to ask the field for it
    // when a cell is read. The raw role still gives 1234.5 without formatting.
    q->fieldByName(QStringLiteral("QTDE"))->setDisplayFormat(QStringLiteral("###,###,##0.000"));
    EXPECT_EQ(model.index(0, qtde).data().toString(), QStringLiteral("1.234,500"));
    EXPECT_DOUBLE_EQ(model.index(0, qtde).data(DataSetModel::RawValueRole).toDouble(), 1234.5);
    EXPECT_TRUE(model.index(0, qtde).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    EXPECT_TRUE(model.index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignLeft);
    EXPECT_EQ(model.index(2, model.columnOfField(QStringLiteral("DATA"))).data().toString(), QString());

    // A field changed in the current row shows at once.
    q->edit();
    q->fieldByName(QStringLiteral("NOME"))->setValue(QStringLiteral("Beta 2"));
    // The edit is visible before post(), and cancel() must bring the old text back just as
    // quickly.
    EXPECT_EQ(model.index(1, 1).data().toString(), QStringLiteral("Beta 2"));
    q->cancel();
    EXPECT_EQ(model.index(1, 1).data().toString(), QStringLiteral("Beta"));
}

} // namespace
