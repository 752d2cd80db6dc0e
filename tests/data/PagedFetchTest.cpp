/*
 * Checks queries that read their result in pages: open returns with a first page and the event
 * loop brings in the rest through a cursor that holds a transaction. The tests follow that cursor
 * to each way it can end: the last row, an operation that needs every row, a close, or a lost
 * session. They also check when paging does not happen, and which lookups leave it running. Most
 * share one numbered series, so a row's value tells its position.
 */
#include "DataFixture.h"

#include <data/DatabaseError.h>
#include <data/Field.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <functional>
#include <utility>
#include <vector>

namespace {

// N counts from 1 in order, so the row at zero-based index i holds i + 1. ULTIMO sets how many
// rows there are.
const QStringList thousandRows = {
    QStringLiteral("select n N, 'row ' || n TEXTO from generate_series(1, :ULTIMO) n order by n")};

class PagedFetchTest : public DataFixture
{
protected:
    // Returns the query unopened, so a test can still set options before calling open.
    std::unique_ptr<data::Query> pagedQuery()
    {
        auto q = query(thousandRows);
        q->paramByName(QStringLiteral("ULTIMO")).setValue(1000);
        q->setFetchInPages(true);
        return q;
    }

    // Runs the event loop until the fetch ends. The number of rounds is limited, so a fetch that
    // never finishes fails the checks that follow instead of hanging the test.
    static void waitForRows(data::Query &q)
    {
        for (int i = 0; i < 10000 && q.isFetching(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
};

} // namespace

TEST_F(PagedFetchTest, OpenReadsTheFirstPageAndTheRestArrivesFromTheEventLoop)
{
    auto q = pagedQuery();
    QSignalSpy fetched(q.get(), &data::Query::rowsFetched);
    QSignalSpy fetching(q.get(), &data::Query::fetchingChanged);
    q->open();
    EXPECT_TRUE(q->isFetching());
    EXPECT_FALSE(q->isEmpty());
    const int first = q->fetchedCount();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 1000);
    // The last row read has index first - 1 and so holds N = first. The index after it gives an
    // invalid value.
    EXPECT_EQ(q->valueAt(first - 1, 0).toLongLong(), first);
    EXPECT_FALSE(q->valueAt(first, 0).isValid()); // not here yet, and nothing waited for it

    waitForRows(*q);
    EXPECT_FALSE(q->isFetching());
    EXPECT_EQ(q->fetchedCount(), 1000);
    // Each signal carries the index of its first new row and the number of rows. Starting at the
    // end of the first page, each must begin where the previous one stopped, which rules out gaps
    // and overlaps up to 1000.
    int expected = first;
    for (const QList<QVariant> &signal : fetched) {
        EXPECT_EQ(signal.at(0).toInt(), expected);
        expected += signal.at(1).toInt();
    }
    EXPECT_EQ(expected, 1000);
    // Exactly two changes: true on open and false after the last page, with none for the pages in
    // between.
    ASSERT_EQ(fetching.size(), 2);
    EXPECT_TRUE(fetching.at(0).at(0).toBool());
    EXPECT_FALSE(fetching.at(1).at(0).toBool());
    EXPECT_EQ(q->valueAt(999, 1).toString(), QStringLiteral("row 1000"));
    EXPECT_FALSE(database.inTransaction());
}

// Whatever needs every row, or the connection, first reads the rows still to
// come; the cursor's transaction is over afterwards.
TEST_F(PagedFetchTest, WhatNeedsEveryRowOrTheConnectionReadsTheRestFirst)
{
    // Each action starts on a freshly opened query at its first row, so moving by 500 lands on N =
    // 501. The last two leave the query alone and use its connection instead.
    const std::vector<std::pair<const char *, std::function<void(data::Query &)>>> cases = {
        {"recordCount", [](data::Query &q) { EXPECT_EQ(q.recordCount(), 1000); }},
        {"last", [](data::Query &q) {
             q.last();
             EXPECT_EQ(q.fieldByName(QStringLiteral("N"))->asInteger(), 1000);
         }},
        {"locate a row not read yet", [](data::Query &q) {
             EXPECT_TRUE(q.locate(QStringLiteral("N"), {900}));
             EXPECT_EQ(q.recNo(), 900);
         }},
        {"moving past the rows read", [](data::Query &q) {
             EXPECT_EQ(q.moveBy(500), 500);
             EXPECT_EQ(q.fieldByName(QStringLiteral("N"))->asInteger(), 501);
         }},
        {"edit", [](data::Query &q) {
             q.edit();
             q.fieldByName(QStringLiteral("TEXTO"))->setValue(QStringLiteral("changed"));
             q.post();
             EXPECT_EQ(q.valueAt(0, 1).toString(), QStringLiteral("changed"));
         }},
        {"another statement", [this](data::Query &) {
             EXPECT_EQ(query({QStringLiteral("select 7 N from dual")})->execSql(), 1);
         }},
        {"a transaction", [this](data::Query &) {
             database.startTransaction();
             database.rollback();
         }},
    };
    for (const auto &[name, action] : cases) {
        SCOPED_TRACE(name);
        auto q = pagedQuery();
        // The edit case changes a row of a generated series, which has no table to write to, so
        // changes are cached.
        q->setCachedUpdates(true);
        q->open();
        // Without rows still to come, the checks after the action would prove nothing.
        ASSERT_TRUE(q->isFetching());
        action(*q);
        EXPECT_FALSE(q->isFetching());
        EXPECT_EQ(q->fetchedCount(), 1000);
        EXPECT_FALSE(database.inTransaction());
    }
}

// A row already read is found, or moved to, without waiting for the rest.
TEST_F(PagedFetchTest, LocateAndMovesReadOnlyUntilTheRowIsThere)
{
    auto q = pagedQuery();
    q->open();
    // Relies on the first page holding at least 50 rows.
    EXPECT_TRUE(q->locate(QStringLiteral("N"), {50}));
    EXPECT_EQ(q->recNo(), 50);
    EXPECT_TRUE(q->isFetching());
    // Record numbers start at 1, so the count of rows read is also the number of the last one.
    const int read = q->fetchedCount();
    EXPECT_TRUE(q->setRecNo(read)); // so is a move to a row already read
    EXPECT_TRUE(q->isFetching());
    // No row holds 5000, so the search has to read to the end before it can answer. The failed
    // search leaves the current row where it was.
    EXPECT_FALSE(q->locate(QStringLiteral("N"), {5000}));
    EXPECT_EQ(q->recNo(), read);
    EXPECT_FALSE(q->isFetching());
    EXPECT_EQ(q->fetchedCount(), 1000);
}

TEST_F(PagedFetchTest, ClosingWhileRowsArriveEndsTheCursorAndTheQueryOpensAgain)
{
    auto q = pagedQuery();
    q->open();
    ASSERT_TRUE(q->isFetching());
    q->close();
    EXPECT_FALSE(q->isFetching());
    EXPECT_FALSE(database.inTransaction());
    // pg_cursors lists the cursors open in the session that asks; closing early must leave none
    // behind.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from pg_cursors")), QStringLiteral("0"));

    q->open();
    waitForRows(*q);
    EXPECT_EQ(q->fetchedCount(), 1000);
}

TEST_F(PagedFetchTest, InsideATransactionOrForAShortResultEveryRowIsReadAtOnce)
{
    // With the caller's own transaction open, everything is read during open. The rollback below
    // would close a cursor that still had rows to give.
    database.startTransaction();
    auto q = pagedQuery();
    q->open();
    EXPECT_FALSE(q->isFetching());
    EXPECT_EQ(q->fetchedCount(), 1000);
    database.rollback();

    // Three rows fit in the first page, so nothing is left to fetch and no transaction stays open.
    auto few = query({QStringLiteral("select n N from generate_series(1, 3) n")});
    few->setFetchInPages(true);
    few->open();
    EXPECT_FALSE(few->isFetching());
    EXPECT_EQ(few->fetchedCount(), 3);
    EXPECT_FALSE(database.inTransaction());
}

// The session ends while rows arrive: the rows read so far stay, and the
// failure is handed on at once as a lost connection.
TEST_F(PagedFetchTest, APageThatFailsIsHandedOnAndTheRowsReadStay)
{
    // A million rows keep the fetch going long enough for the session to end in the middle of it.
    auto q = query(thousandRows);
    q->paramByName(QStringLiteral("ULTIMO")).setValue(1000000);
    q->setFetchInPages(true);
    std::exception_ptr failure;
    // The exception is kept and rethrown later, so its type can be checked outside the event loop.
    QObject::connect(q.get(), &data::Query::pageFailed, [&](std::exception_ptr e) { failure = e; });
    q->open();
    const int first = q->fetchedCount();
    ASSERT_TRUE(q->isFetching());
    db.terminateBackend(PQbackendPID(db.connection()));
    waitForRows(*q);
    EXPECT_FALSE(q->isFetching());
    ASSERT_TRUE(failure);
    try {
        std::rethrow_exception(failure);
    } catch (const data::DatabaseError &e) {
        EXPECT_TRUE(e.isConnectionLost()) << e.message().toStdString();
    }
    // More pages may arrive before the session ends, so the count can grow but must not shrink.
    EXPECT_GE(q->fetchedCount(), first);
    EXPECT_TRUE(q->isOpen());
}
