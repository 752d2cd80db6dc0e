/*
 * Runs data::Query against a live database and checks what callers rely on: parameters, fields,
 * states, events, navigation, bookmarks, searches and the refresh of one row. A typical test
 * creates its tables through db, opens a query from query() and compares the client's rows with
 * known values. Several tests change the server behind the open query, so that held values can be
 * told from fresh ones. Events travel from the handlers set by record() into a log that take()
 * empties between steps.
 */
#include "DataFixture.h"

#include <data/Abort.h>
#include <data/DatabaseError.h>
#include <data/Field.h>

using data::Abort;
using data::DatabaseError;
using data::Field;
using data::FieldType;
using data::Query;

namespace {

class QueryTest : public DataFixture
{
protected:
    // Three rows in a small table of the test.
    void people()
    {
        // The names serve the search tests: 'ana' equals 'ANA' apart from case, while 'Ana Maria'
        // merely begins with it. The column nome accepts null, which the tests of empty text and
        // of a half-filled row need.
        db.exec(QStringLiteral("create table pessoa (id int primary key, nome varchar(20));"
                               "insert into pessoa values (1, 'Ana Maria'), (2, 'ana'), (3, 'Bruno')"));
    }

    // Every event of the query, in order, into log.
    void record(Query &q)
    {
        // The handler keeps this and the pointer to the name, not a copy of the text. The name
        // must therefore be a string literal, and the query must raise no event after the fixture
        // is gone.
        const auto on = [this](const char *name) {
            return [this, name](Query &) { log << QString::fromLatin1(name); };
        };
        q.beforeOpen = on("beforeOpen");
        q.afterOpen = on("afterOpen");
        q.beforeClose = on("beforeClose");
        q.afterClose = on("afterClose");
        q.beforeInsert = on("beforeInsert");
        q.afterInsert = on("afterInsert");
        q.beforeEdit = on("beforeEdit");
        q.afterEdit = on("afterEdit");
        q.beforePost = on("beforePost");
        q.afterPost = on("afterPost");
        q.beforeCancel = on("beforeCancel");
        q.afterCancel = on("afterCancel");
        q.beforeDelete = on("beforeDelete");
        q.afterDelete = on("afterDelete");
        q.afterScroll = on("afterScroll");
    }

    // Copies the log, then empties it, so a call returns just the events since the one before.
    // Ignoring the result discards them.
    QStringList take()
    {
        QStringList l = log;
        log.clear();
        return l;
    }

    QStringList log;
};

QStringList L(std::initializer_list<const char *> names)
{
    QStringList l;
    for (const char *n : names)
        l << QString::fromLatin1(n);
    return l;
}

} // namespace

TEST_F(QueryTest, AParameterNamedTwiceTakesOneValueAndValuesSurviveANewText)
{
    // The two spellings differ in case and count as one parameter: 21 gives 21 + 0 = 21 in the
    // first column and 21 * 2 = 42 in the second.
    auto q = query({QStringLiteral("select :VALOR + 0 as a,"), QStringLiteral("       :valor * 2 as b from dual")});
    ASSERT_EQ(q->params().count(), 1);
    q->paramByName(QStringLiteral("Valor")).setValue(21);
    q->open();
    EXPECT_EQ(q->fieldByName(QStringLiteral("A"))->asInteger(), 21);
    EXPECT_EQ(q->fieldByName(QStringLiteral("b"))->asInteger(), 42);

    // A new text closes the query and lists the parameters in the order that text names them.
    // Values carry over by name: VALOR keeps 21 although it now comes second, and OUTRO starts as
    // null.
    q->setSql({QStringLiteral("select :OUTRO as c, :VALOR as d from dual")});
    EXPECT_FALSE(q->isOpen());
    EXPECT_EQ(q->params().names(), L({"OUTRO", "VALOR"}));
    EXPECT_EQ(q->paramByName(QStringLiteral("VALOR")).value().toInt(), 21);
    EXPECT_TRUE(q->paramByName(QStringLiteral("OUTRO")).isNull());
    EXPECT_THROW(q->paramByName(QStringLiteral("NENHUM")), DatabaseError);
    EXPECT_EQ(q->params().findByName(QStringLiteral("NENHUM")), nullptr);
}

TEST_F(QueryTest, FieldsTakeNameTypeAndSizeFromTheColumns)
{
    db.exec(QStringLiteral(
        "create table f (codigo int, grande bigint, qtd numeric(10,3), peso float8, nome varchar(40), sigla char(2),"
        " quando timestamp(0), dia date, foto bytea, ativo boolean);"
        "insert into f values (7, 9000000000, 1.5, 0.25, 'Caixa', 'SP', '2024-05-06 07:08:09', '2024-05-06',"
        " '\\x00ff41', true)"));
    auto q = query({QStringLiteral("select codigo, grande, qtd, peso, nome, sigla, quando, dia, foto, ativo,"),
                    QStringLiteral("       1 as \"Data\", 'x' as \"descricao\" from f")});
    q->open();
    // Entries follow the order of the select, because the loop pairs them by index. Size is the
    // declared length of a text column, and 0 for the literal 'x', which declares none. A
    // lower-case name becomes upper case, even the quoted "descricao", but the mixed-case "Data"
    // stays as written. FOTO states its length of 3 because its first byte is zero and would
    // otherwise end the string.
    const struct { const char *name; FieldType type; int size; QVariant value; } cases[] = {
        {"CODIGO", FieldType::Integer, 0, qlonglong(7)},
        {"GRANDE", FieldType::Integer, 0, qlonglong(9000000000LL)},
        {"QTD", FieldType::Float, 0, 1.5},
        {"PESO", FieldType::Float, 0, 0.25},
        {"NOME", FieldType::String, 40, QStringLiteral("Caixa")},
        {"SIGLA", FieldType::String, 2, QStringLiteral("SP")},
        {"QUANDO", FieldType::DateTime, 0, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))},
        {"DIA", FieldType::DateTime, 0, QDateTime(QDate(2024, 5, 6), QTime(0, 0))},
        {"FOTO", FieldType::Blob, 0, QByteArray("\x00\xff\x41", 3)},
        {"ATIVO", FieldType::Boolean, 0, true},
        {"Data", FieldType::Integer, 0, qlonglong(1)},
        {"DESCRICAO", FieldType::String, 0, QStringLiteral("x")},
    };
    // Has to stop the test on a mismatch: the loop runs to fieldCount() and would read past the
    // end of cases if there were more columns.
    ASSERT_EQ(q->fieldCount(), int(std::size(cases)));
    for (int i = 0; i < q->fieldCount(); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.name);
        const Field *f = q->field(i);
        EXPECT_EQ(f->name(), QString::fromLatin1(c.name));
        EXPECT_EQ(f->index(), i);
        EXPECT_EQ(f->type(), c.type);
        EXPECT_EQ(f->size(), c.size);
        EXPECT_EQ(f->value(), c.value);
        EXPECT_EQ(f->oldValue(), c.value);
    }
    EXPECT_EQ(q->findField(QStringLiteral("codigo")), q->field(0));
    EXPECT_EQ(q->findField(QStringLiteral("nada")), nullptr);
    EXPECT_THROW(q->fieldByName(QStringLiteral("nada")), DatabaseError);
    EXPECT_EQ(q->fieldByName(QStringLiteral("QTD"))->asString(), QStringLiteral("1.5"));
    EXPECT_EQ(q->fieldByName(QStringLiteral("QUANDO"))->asString(), QStringLiteral("06/05/2024 07:08:09"));
    EXPECT_EQ(q->fieldByName(QStringLiteral("DIA"))->asString(), QStringLiteral("06/05/2024"));
    // As a number, a date is the count of days since 30 December 1899, with the time of day as the
    // fraction. 6 May 2024 is day 45418.
    EXPECT_DOUBLE_EQ(q->fieldByName(QStringLiteral("DIA"))->asFloat(), 45418.0);

    // A large object is marked modified by setValue until the row is posted.
    Field *foto = q->fieldByName(QStringLiteral("FOTO"));
    EXPECT_FALSE(foto->isModified());
    foto->setValue(QByteArray("novo"));
    EXPECT_EQ(q->state(), Query::Edit); // setting a field starts the edit
    EXPECT_TRUE(foto->isModified());
    EXPECT_EQ(foto->asBytes(), QByteArray("novo"));
    q->post();
    EXPECT_FALSE(foto->isModified());

    // Field objects and display formats outlive a reopen.
    Field *qtd = q->fieldByName(QStringLiteral("QTD"));
    qtd->setDisplayFormat(QStringLiteral("###,##0.000"));
    // Closing empties the field list, but the Field object lives on and reads as null. The
    // reopened query returns the same pointer, so a caller may hold a Field across close() and
    // open().
    q->close();
    EXPECT_EQ(q->fieldCount(), 0);
    EXPECT_TRUE(qtd->isNull());
    q->open();
    EXPECT_EQ(q->fieldByName(QStringLiteral("QTD")), qtd);
    EXPECT_EQ(qtd->displayFormat(), QStringLiteral("###,##0.000"));
    EXPECT_EQ(qtd->asFloat(), 1.5);
}

TEST(FieldCoercion, ValuesAreConvertedToTheFieldType)
{
    // Empty text becomes null, for text fields too, but a single space is kept. Text for a number
    // is trimmed, so ' 12 ' gives 12, and 2.6 is rounded to 3, not cut to 2. Dates with slashes
    // are read day first. The number 45658.5 is day 45658, 1 January 2025, plus half a day, hence
    // 12:00.
    const struct { QVariant in; FieldType type; QVariant out; } cases[] = {
        {QStringLiteral(""), FieldType::String, QVariant()},
        {QStringLiteral(" "), FieldType::String, QStringLiteral(" ")},
        {2.5, FieldType::String, QStringLiteral("2.5")},
        {QStringLiteral(" 12 "), FieldType::Integer, qlonglong(12)},
        {2.6, FieldType::Integer, qlonglong(3)},
        {QStringLiteral(""), FieldType::Integer, QVariant()},
        {QStringLiteral("1.25"), FieldType::Float, 1.25},
        {7, FieldType::Float, 7.0},
        {QStringLiteral("31/12/2024"), FieldType::DateTime, QDateTime(QDate(2024, 12, 31), QTime(0, 0))},
        {QStringLiteral("31/12/2024 08:30"), FieldType::DateTime, QDateTime(QDate(2024, 12, 31), QTime(8, 30))},
        {QStringLiteral("2024-12-31 08:30:15"), FieldType::DateTime, QDateTime(QDate(2024, 12, 31), QTime(8, 30, 15))},
        {45658.5, FieldType::DateTime, QDateTime(QDate(2025, 1, 1), QTime(12, 0))},
        {QDate(2025, 1, 1), FieldType::DateTime, QDateTime(QDate(2025, 1, 1), QTime(0, 0))},
        {QStringLiteral("S"), FieldType::Boolean, true},
        {0, FieldType::Boolean, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in.toString().toStdString());
        EXPECT_EQ(Field::coerce(c.in, c.type), c.out);
    }
    EXPECT_THROW(Field::coerce(QStringLiteral("abc"), FieldType::Integer), DatabaseError);
    EXPECT_THROW(Field::coerce(QStringLiteral("1,5"), FieldType::Float), DatabaseError);
    EXPECT_THROW(Field::coerce(QStringLiteral("31/02/2024"), FieldType::DateTime), DatabaseError);
}

TEST_F(QueryTest, DatesReadBackAsDatesInEveryDateStyle)
{
    // 3 December stays a valid date when day and month are swapped, so reading it in the wrong
    // order gives 12 March and not an error. The comparison with the expected value is what
    // catches that.
    db.exec(QStringLiteral("create table datas (ts timestamp(3), d date, tz timestamptz);"
                           "insert into datas values ('2024-12-03 13:45:07.250', '2024-12-03', '2024-02-29 13:45:07+00')"));
    const QDateTime ts(QDate(2024, 12, 3), QTime(13, 45, 7, 250));
    const QDateTime d(QDate(2024, 12, 3), QTime(0, 0));
    // Held as local time, but compared below as milliseconds since the epoch, so the check holds
    // in whatever time zone the machine uses.
    const QDateTime tz = QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7), Qt::UTC).toLocalTime();
    const char *styles[] = {"ISO, DMY", "ISO, MDY", "SQL, DMY", "SQL, MDY", "German, DMY", "Postgres, MDY", "Postgres, DMY"};
    for (const char *style : styles) {
        SCOPED_TRACE(style);
        db.exec(QStringLiteral("set datestyle = '%1'").arg(QLatin1String(style)));
        auto q = query({QStringLiteral("select ts, d, tz, :P as p from datas")});
        q->paramByName(QStringLiteral("P")).setValue(ts);
        q->open();
        EXPECT_EQ(q->fieldByName(QStringLiteral("TS"))->asDateTime(), ts);
        EXPECT_EQ(q->fieldByName(QStringLiteral("D"))->asDateTime(), d);
        EXPECT_EQ(q->fieldByName(QStringLiteral("TZ"))->asDateTime().toMSecsSinceEpoch(), tz.toMSecsSinceEpoch());
        EXPECT_EQ(q->fieldByName(QStringLiteral("TZ"))->asDateTime().timeSpec(), Qt::LocalTime);
        // The parameter comes back without its milliseconds: 13:45:07.250 went in and 13:45:07 is
        // read, while the timestamp(3) column keeps the 250.
        EXPECT_EQ(q->fieldByName(QStringLiteral("P"))->asDateTime(), QDateTime(ts.date(), QTime(13, 45, 7)));
    }
}

TEST_F(QueryTest, StatesAndEventsComeInOrder)
{
    people();
    auto q = query({QStringLiteral("select id, nome from pessoa order by id")});
    record(*q);
    EXPECT_EQ(q->state(), Query::Inactive);
    q->open();
    EXPECT_EQ(take(), L({"beforeOpen", "afterOpen", "afterScroll"}));
    EXPECT_EQ(q->state(), Query::Browse);

    q->next();
    EXPECT_EQ(take(), L({"afterScroll"}));
    q->edit();
    EXPECT_EQ(take(), L({"beforeEdit", "afterEdit"}));
    EXPECT_EQ(q->state(), Query::Edit);
    q->fieldByName(QStringLiteral("NOME"))->setValue(QStringLiteral("Ana Paula"));
    q->post();
    EXPECT_EQ(take(), L({"beforePost", "afterPost"}));
    EXPECT_EQ(q->state(), Query::Browse);

    // The new row is numbered before it is posted: after three rows it is record 4. Cancelling
    // takes it out again and moves the cursor, hence the extra afterScroll.
    q->append();
    EXPECT_EQ(take(), L({"beforeInsert", "afterInsert", "afterScroll"}));
    EXPECT_EQ(q->state(), Query::Insert);
    EXPECT_EQ(q->recNo(), 4);
    q->cancel();
    EXPECT_EQ(take(), L({"beforeCancel", "afterCancel", "afterScroll"}));
    EXPECT_EQ(q->recordCount(), 3);

    q->first();
    take();
    q->insert(); // before the current row
    q->fieldByName(QStringLiteral("ID"))->setValue(0);
    q->next(); // moving posts the row first
    // Three events belong to insert(), two to the post that next() sets off, and the last
    // afterScroll to the move itself.
    EXPECT_EQ(take(), L({"beforeInsert", "afterInsert", "afterScroll", "beforePost", "afterPost", "afterScroll"}));
    EXPECT_EQ(q->recordCount(), 4);
    q->first();
    EXPECT_EQ(q->fieldByName(QStringLiteral("ID"))->asInteger(), 0);
    take();

    // The cursor passes to the row that followed the deleted one, here id 1.
    q->deleteRecord();
    EXPECT_EQ(take(), L({"beforeDelete", "afterDelete", "afterScroll"}));
    EXPECT_EQ(q->recordCount(), 3);
    EXPECT_EQ(q->fieldByName(QStringLiteral("ID"))->asInteger(), 1);

    q->close();
    EXPECT_EQ(take(), L({"beforeClose", "afterClose"}));
    EXPECT_EQ(q->state(), Query::Inactive);
}

TEST_F(QueryTest, AnEventThatAbortsStopsTheAction)
{
    people();
    auto q = query({QStringLiteral("select id, nome from pessoa order by id")});
    q->beforeOpen = [](Query &) { throw Abort(); };
    EXPECT_THROW(q->open(), Abort);
    EXPECT_FALSE(q->isOpen());
    q->beforeOpen = nullptr;
    q->open();

    q->beforePost = [](Query &) { throw Abort(); };
    Field *nome = q->fieldByName(QStringLiteral("NOME"));
    nome->setValue(QStringLiteral("Outra"));
    // A refused post keeps both the edit and the typed value, so the caller can correct it or give
    // up. cancel() works although beforePost still throws, and restores the value that was read.
    EXPECT_THROW(q->post(), Abort);
    EXPECT_EQ(q->state(), Query::Edit);
    EXPECT_EQ(nome->asString(), QStringLiteral("Outra"));
    q->cancel();
    EXPECT_EQ(nome->asString(), QStringLiteral("Ana Maria"));

    q->beforeDelete = [](Query &) { throw Abort(); };
    EXPECT_THROW(q->deleteRecord(), Abort);
    EXPECT_EQ(q->recordCount(), 3);

    q->beforeInsert = [](Query &) { throw DatabaseError(QStringLiteral("não pode")); };
    EXPECT_THROW(q->append(), DatabaseError);
    EXPECT_EQ(q->state(), Query::Browse);
    EXPECT_EQ(q->recordCount(), 3);
}

TEST_F(QueryTest, EditingAnEmptyResultInserts)
{
    people();
    auto q = query({QStringLiteral("select id, nome from pessoa where id < 0")});
    record(*q);
    q->open();
    take();
    EXPECT_TRUE(q->isEmpty());
    // With no row to edit, the insert events are raised and beforeEdit is not.
    q->edit();
    EXPECT_EQ(take(), L({"beforeInsert", "afterInsert", "afterScroll"}));
    EXPECT_EQ(q->state(), Query::Insert);
    q->fieldByName(QStringLiteral("ID"))->setValue(9);
    q->post();
    EXPECT_EQ(q->recordCount(), 1);
    EXPECT_TRUE(q->fieldByName(QStringLiteral("NOME"))->isNull());
}

TEST_F(QueryTest, NavigationSetsBeginningAndEndOnlyWhenRunningPastThem)
{
    people();
    auto q = query({QStringLiteral("select id from pessoa order by id")});
    q->open();
    EXPECT_TRUE(q->bof());
    EXPECT_FALSE(q->eof());
    // Two steps from row 1 reach row 3, the last, and eof() is still false. The third step cannot
    // move, so it sets eof() and leaves the cursor on row 3.
    q->next();
    q->next();
    EXPECT_EQ(q->recNo(), 3);
    EXPECT_FALSE(q->eof());
    q->next();
    EXPECT_TRUE(q->eof());
    EXPECT_EQ(q->recNo(), 3);
    // moveBy() returns the distance really covered: two rows lie before row 3, so asking for -5
    // gives -2 and sets bof().
    EXPECT_EQ(q->moveBy(-5), -2);
    EXPECT_TRUE(q->bof());
    EXPECT_EQ(q->fieldByName(QStringLiteral("ID"))->asInteger(), 1);
    q->last();
    EXPECT_TRUE(q->eof());

    int seen = 0;
    // This loop depends on eof() waiting for a step past the end. Were it set on reaching row 3,
    // the body would miss that row and seen would be 2.
    for (q->first(); !q->eof(); q->next())
        ++seen;
    EXPECT_EQ(seen, 3);

    auto empty = query({QStringLiteral("select id from pessoa where id < 0")});
    empty->open();
    EXPECT_TRUE(empty->bof() && empty->eof());
    EXPECT_EQ(empty->recNo(), 0);
    EXPECT_THROW(empty->deleteRecord(), DatabaseError);
}

TEST_F(QueryTest, ABookmarkFindsItsRowAgainAfterAReopen)
{
    people();
    // With key fields: the row is found by its key even when other values changed.
    auto q = query({QStringLiteral("select id, nome from pessoa order by id")});
    q->setKeyFields(QStringLiteral("ID"));
    q->open();
    ASSERT_TRUE(q->locate(QStringLiteral("ID"), {3}));
    const data::Bookmark b = q->bookmark();
    // Renames row 3 and adds id 0 ahead of the others, so the row sought moves from position 3 to
    // 4. Neither its old position nor its old values would find it.
    db.exec(QStringLiteral("update pessoa set nome = 'Bruna' where id = 3; insert into pessoa values (0, 'Zero')"));
    q->close();
    q->open();
    EXPECT_EQ(q->recNo(), 1);
    EXPECT_TRUE(q->bookmarkValid(b));
    EXPECT_TRUE(q->gotoBookmark(b));
    EXPECT_EQ(q->fieldByName(QStringLiteral("NOME"))->asString(), QStringLiteral("Bruna"));
    EXPECT_EQ(q->recNo(), 4);

    db.exec(QStringLiteral("delete from pessoa where id = 3"));
    q->close();
    q->open();
    EXPECT_FALSE(q->bookmarkValid(b));
    EXPECT_FALSE(q->gotoBookmark(b));
    EXPECT_EQ(q->recNo(), 1);

    // Without key fields: the values as read from the server name the row.
    auto all = query({QStringLiteral("select id, nome from pessoa order by id")});
    all->open();
    all->last();
    // With no key named, the bookmark stands for the values 2 and 'ana'. It survives a reopen that
    // reads them unchanged, and the update to 'ANA' below ends it.
    const data::Bookmark byValues = all->bookmark();
    all->close();
    all->open();
    EXPECT_TRUE(all->gotoBookmark(byValues));
    EXPECT_EQ(all->fieldByName(QStringLiteral("ID"))->asInteger(), 2);
    db.exec(QStringLiteral("update pessoa set nome = 'ANA' where id = 2"));
    all->close();
    all->open();
    EXPECT_FALSE(all->bookmarkValid(byValues));

    EXPECT_FALSE(q->bookmarkValid(byValues)); // a bookmark of another query
    EXPECT_FALSE(q->bookmarkValid(data::Bookmark()));
}

TEST_F(QueryTest, LocateFindsTheFirstMatchingRow)
{
    people();
    auto q = query({QStringLiteral("select id, nome from pessoa order by id")});
    q->open();
    // row is the expected record number, with 0 for no match. With both options 'ANA' finds 'Ana
    // Maria' in row 1 although row 2 matches in full, because the first fitting row wins. Several
    // fields must match together, so 2 with 'Bruno' finds nothing. The text '3' matches the
    // integer 3, and a space after the semicolon is accepted.
    const struct { const char *fields; QVariantList values; Query::LocateOptions options; int row; } cases[] = {
        {"NOME", {QStringLiteral("ana")}, {}, 2},
        {"NOME", {QStringLiteral("ANA")}, Query::CaseInsensitive, 2},
        {"nome", {QStringLiteral("ANA")}, Query::CaseInsensitive | Query::PartialKey, 1},
        {"NOME", {QStringLiteral("Bru")}, Query::PartialKey, 3},
        {"ID;NOME", {QStringLiteral("3"), QStringLiteral("Bruno")}, {}, 3},
        {"ID; NOME", {2, QStringLiteral("Bruno")}, {}, 0},
        {"NOME", {QStringLiteral("ANA")}, {}, 0},
        {"NOME", {QVariant()}, {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fields);
        // Starts the search from row 2, so a hit in row 1 shows that locate() looks from the top
        // and not from the cursor onwards.
        q->first();
        q->next(); // not found: the position stays
        EXPECT_EQ(q->locate(QString::fromLatin1(c.fields), c.values, c.options), c.row != 0);
        EXPECT_EQ(q->recNo(), c.row != 0 ? c.row : 2);
    }
    EXPECT_THROW(q->locate(QStringLiteral("NADA"), {1}), DatabaseError);
    EXPECT_THROW(q->locate(QStringLiteral("ID;NOME"), {1}), DatabaseError);
}

// One row read again by its key with the query's own statement and
// parameters: its new values in place, or gone once the statement no longer
// returns it; the other rows and the position stay.
TEST_F(QueryTest, ARowReadAgainTakesTheServersValuesOrLeavesTheRows)
{
    people();
    // The first line ends in an SQL comment, so the line break has to survive in the statement
    // sent for one row. Joined into a single line, the order by would become part of the comment.
    auto q = query({QStringLiteral("select id, nome from pessoa where nome <> :FORA -- the rows shown"),
                    QStringLiteral("order by id")});
    q->setKeyFields(QStringLiteral("ID"));
    q->paramByName(QStringLiteral("FORA")).setValue(QStringLiteral("Carla"));
    q->open();
    // setRecNo() counts from 1, but valueAt() below counts from 0: row 2, column 1 is the nome of
    // id 3.
    q->setRecNo(2);
    db.exec(QStringLiteral("update pessoa set nome = 'Ana Paula' where id = 1;"
                           "update pessoa set nome = 'Bruna' where id = 3; insert into pessoa values (4, 'Davi')"));

    EXPECT_EQ(q->refreshRow({QStringLiteral("3")}), Query::RowRefresh::Updated);
    EXPECT_EQ(q->valueAt(2, 1).toString(), QStringLiteral("Bruna"));
    EXPECT_EQ(q->valueAt(0, 1).toString(), QStringLiteral("Ana Maria")); // the other rows as they were read
    EXPECT_EQ(q->recordCount(), 3);
    EXPECT_EQ(q->recNo(), 2);
    // Row 4 exists on the server and passes the filter, but it was not among the rows read, and a
    // refresh does not add it.
    EXPECT_EQ(q->refreshRow({4}), Query::RowRefresh::NotHeld);
    EXPECT_EQ(q->recordCount(), 3);

    // The current row leaves the rows when the statement's filter no longer takes it.
    db.exec(QStringLiteral("update pessoa set nome = 'Carla' where id = 2"));
    EXPECT_EQ(q->refreshRow({2}), Query::RowRefresh::Removed);
    EXPECT_EQ(q->recordCount(), 2);
    EXPECT_EQ(q->fieldByName(QStringLiteral("ID"))->asInteger(), 3);
    db.exec(QStringLiteral("delete from pessoa where id = 3"));
    // Id 3 was the last row, so the cursor falls back to the one before. That row still shows 'Ana
    // Maria', since its new name on the server has not been asked for.
    EXPECT_EQ(q->refreshRow({3}), Query::RowRefresh::Removed);
    EXPECT_EQ(q->fieldByName(QStringLiteral("ID"))->asInteger(), 1);
    EXPECT_EQ(q->fieldByName(QStringLiteral("NOME"))->asString(), QStringLiteral("Ana Maria"));
    EXPECT_FALSE(q->updatesPending());

    EXPECT_THROW(q->refreshRow({1, 2}), DatabaseError);
}

// Rows are found by key after edits of the current row: an edit of another
// field, posted or cancelled, and a key changed on the client, where the old
// key no longer finds the row.
TEST_F(QueryTest, RowsAreFoundByTheirKeyAfterTheCurrentRowIsEdited)
{
    people();
    auto q = query({QStringLiteral("select id, nome from pessoa order by id")});
    q->setKeyFields(QStringLiteral("ID"));
    q->open();
    EXPECT_EQ(q->refreshRow({2}), Query::RowRefresh::Updated);

    q->setRecNo(1);
    q->fieldByName(QStringLiteral("NOME"))->setValue(QStringLiteral("Ana Clara"));
    q->post();
    q->fieldByName(QStringLiteral("NOME"))->setValue(QStringLiteral("Ana Lúcia"));
    q->cancel();
    // Reading row 3 again leaves the posted name in row 1 alone, and the cancelled one has left no
    // trace.
    EXPECT_EQ(q->refreshRow({3}), Query::RowRefresh::Updated);
    EXPECT_EQ(q->valueAt(0, 1).toString(), QStringLiteral("Ana Clara"));

    q->setRecNo(1);
    q->fieldByName(QStringLiteral("ID"))->setValue(7);
    q->post();
    // The held row now answers to key 7, so key 1 finds nothing. Key 7 does find it, but the post
    // changed the client's copy alone, so the server returns no such row and it is taken out.
    EXPECT_EQ(q->refreshRow({1}), Query::RowRefresh::NotHeld);
    EXPECT_EQ(q->refreshRow({7}), Query::RowRefresh::Removed); // the server has no row 7
    EXPECT_EQ(q->recordCount(), 2);
}

TEST_F(QueryTest, EmptyTextIsStoredAsNull)
{
    people();
    auto ins = query({QStringLiteral("insert into pessoa (id, nome) values (:ID, :NOME)")});
    ins->paramByName(QStringLiteral("ID")).setValue(10);
    ins->paramByName(QStringLiteral("NOME")).setValue(QStringLiteral(""));
    EXPECT_TRUE(ins->paramByName(QStringLiteral("NOME")).isNull());
    EXPECT_EQ(ins->execSql(), 1);
    // Counts on the server with "is null", which a stored empty string would not satisfy.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from pessoa where id = 10 and nome is null")), QStringLiteral("1"));

    auto q = query({QStringLiteral("select id, nome from pessoa where id = 1")});
    q->open();
    q->fieldByName(QStringLiteral("NOME"))->setValue(QStringLiteral(""));
    EXPECT_TRUE(q->fieldByName(QStringLiteral("NOME"))->isNull());
    EXPECT_EQ(q->fieldByName(QStringLiteral("NOME"))->oldValue(), QVariant(QStringLiteral("Ana Maria")));
}

TEST_F(QueryTest, ClosingTheDatabaseClosesItsQueriesAndSignalsOnlyNotify)
{
    people();
    auto q = query({QStringLiteral("select id from pessoa")});
    int opened = 0, closed = 0, rows = 0;
    QObject::connect(q.get(), &Query::opened, [&] { ++opened; });
    QObject::connect(q.get(), &Query::closed, [&] { ++closed; });
    QObject::connect(q.get(), &Query::rowsChanged, [&] { ++rows; });
    q->open();
    EXPECT_EQ(database.dataSets(), QList<Query *>{q.get()});
    database.closeDataSets();
    EXPECT_FALSE(q->isOpen());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);

    q->open();
    rows = 0;
    // From here rowsChanged is held back. The two moves and the delete are then reported by one
    // signal, raised when enableControls() is called.
    q->disableControls();
    q->last();
    q->deleteRecord();
    q->first();
    EXPECT_EQ(rows, 0);
    q->enableControls();
    EXPECT_EQ(rows, 1);
}

TEST_F(QueryTest, AnUnknownAliasOrAStatementWithoutRowsIsAnError)
{
    data::Query q;
    // An unknown name is accepted here; the error comes from open().
    q.setDatabaseName(QStringLiteral("Nenhum"));
    q.setSql({QStringLiteral("select 1 from dual")});
    EXPECT_THROW(q.open(), DatabaseError);

    auto ddl = query({QStringLiteral("create table nada (id int)")});
    EXPECT_THROW(ddl->open(), DatabaseError);
    EXPECT_FALSE(ddl->isOpen());
}
