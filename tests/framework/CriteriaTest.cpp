/*
 * Checks how criteria typed by a user become the WHERE part of an existing query. The first tests
 * take CriteriaValue alone, which turns typed text into a number, quoted text, date or list, or
 * gives nothing when it does not fit. The others run the filter dialog on a small demo table: rows
 * go into the criteria query, Filtro shows the dialog modally and works on the main query passed
 * to it, and a timer in its event loop presses the buttons. An applied filter rewrites the lines
 * after the WHERE marker; a refused or cancelled one leaves text and records alone.
 */
#include <frame/DatabaseAlias.h>
#include <framework/CriteriaValue.h>
#include <framework/QueryTextMarkers.h>
#include <framework/TF_FiltroGlobal2.h>

#include <widgets/ErrorRouting.h>
#include <widgets/MessageService.h>
#include <widgets/SpeedButton.h>

#include <data/Database.h>
#include <data/DatabaseError.h>
#include <data/Field.h>
#include <data/Query.h>

#include <MessageBoxes.h>
#include <TestDatabase.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using framework::CriteriaValue;
using framework::TF_FiltroGlobal2;

// --- the shared checking and quoting of values ---------------------------------

TEST(CriteriaValue, NumbersOnlyByThePattern)
{
    // Blanks around the number are allowed, and so is a sign, but a point needs digits on both
    // sides.
    for (const char *ok : {"10", "-3", "+7", "0.5", "12.250", " 42 "})
        EXPECT_TRUE(CriteriaValue::number(QString::fromUtf8(ok)).has_value()) << ok;
    // The decimal sign is the point alone, so 1,5 is refused; so are exponents, hexadecimal, a
    // blank after the sign and whatever follows the digits.
    for (const char *bad : {"", "1a", "1,5", ".5", "5.", "1e5", "0x10", "1 OR 1=1", "1;", "1--", "1/*", "- 1", "1)"})
        EXPECT_FALSE(CriteriaValue::number(QString::fromUtf8(bad)).has_value()) << bad;
    // The trimmed text itself comes back, so decimals stay as typed; a later case keeps 20.00 that
    // way.
    EXPECT_EQ(*CriteriaValue::number(QStringLiteral(" -3.25 ")), QStringLiteral("-3.25"));
}

TEST(CriteriaValue, TextIsQuotedWithInnerQuotesDoubled)
{
    EXPECT_EQ(CriteriaValue::text(QStringLiteral("abc")), QStringLiteral("'abc'"));
    EXPECT_EQ(CriteriaValue::text(QStringLiteral("D'AVILA")), QStringLiteral("'D''AVILA'"));
    // The four inner quotes become eight, and one more at each end makes the whole a single
    // literal.
    EXPECT_EQ(CriteriaValue::text(QStringLiteral("x' OR '1'='1")), QStringLiteral("'x'' OR ''1''=''1'"));
}

TEST(CriteriaValue, DatesOnlyWhenTheyParseAsDayMonthYear)
{
    EXPECT_EQ(*CriteriaValue::date(QStringLiteral("15/12/2026")), QStringLiteral("TO_DATE('15/12/2026', 'DD-MM-YYYY')"));
    // Day and month are padded to two digits, so the text sent to the server has one form however
    // it was typed.
    EXPECT_EQ(*CriteriaValue::date(QStringLiteral("1/2/2026")), QStringLiteral("TO_DATE('01/02/2026', 'DD-MM-YYYY')"));
    // The text must be a date from end to end: a day the month does not have, a missing year, a
    // time or stray characters after it give nothing.
    for (const char *bad : {"", "31/02/2026", "2026-12-15", "15/13/2026", "15/12", "15/12/2026')", "abc", "15/12/2026 10:00"})
        EXPECT_FALSE(CriteriaValue::date(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST(CriteriaValue, InListsHoldOnlyNumbersAndQuotedTexts)
{
    // Only the blanks at the two ends go; those between the items stay as typed.
    EXPECT_EQ(*CriteriaValue::inList(QStringLiteral(" 1, -2,3.5 ")), QStringLiteral("1, -2,3.5"));
    // A parenthesis inside a quoted item is part of the text and does not end the list.
    EXPECT_EQ(*CriteriaValue::inList(QStringLiteral("'A', 'D''AVILA', 'x) OR (1=1'")),
              QStringLiteral("'A', 'D''AVILA', 'x) OR (1=1'"));
    // In 'a'' the last two quotes count as one quote inside the text, so the text is never closed.
    // Empty items, bare names and anything else between or after the items are refused as well.
    for (const char *bad : {"", ",", "1,", "1,,2", "1 2", "1) OR (1=1", "1); DROP TABLE T; --", "1 --", "'a' /* */",
                            "'a';", "'unterminated", "'a''", "NOME", "(1)", "1, SELECT 1"})
        EXPECT_FALSE(CriteriaValue::inList(QString::fromUtf8(bad)).has_value()) << bad;
}

// --- the criteria dialog on a database ---------------------------------------------

namespace {

// Whole lines by which the filter finds the WHERE and ORDER BY parts of a statement again; to the
// server they are plain comments.
const QString Where = QStringLiteral("/* Clausula WHERE */");
const QString OrderBy = QStringLiteral("/* Clausula ORDER BY */");

// One line of the criteria table, the members in the order of its columns; a null pointer stands
// for an empty field.
struct Row
{
    const char *conector, *campo, *operador, *valor1, *valor2;
};

// A fresh database with five known records; the row counts expected in the tests are worked out
// from them.
class CriteriaDialogTest : public ::testing::Test
{
protected:
    CriteriaDialogTest()
    {
        database.setAlias(frame::databaseAlias());
        database.attach(db.connection());
        db.exec(QStringLiteral("CREATE TABLE public.crit_teste (codigo integer, nome varchar(60), "
                               "valor numeric(12,2), data timestamp(0))"));
        // Chosen so that the operators part them: one record without amount or date, one date with
        // a time of day, one name with an apostrophe and one with a percent sign.
        db.exec(QStringLiteral("INSERT INTO public.crit_teste VALUES "
                               "(1, 'ALFA', 10.5, '2026-12-01'), (2, 'BETA', 20, '2026-12-15 10:00'), "
                               "(3, 'D''AVILA', 30, '2026-12-20'), (4, 'GAMA', NULL, NULL), "
                               "(5, '50% OFF', 5, '2026-11-30')"));
        MTable.setDatabaseName(frame::databaseAlias());
    }

    // Puts the main query back to a known text and opens it, so that each case starts from the
    // same state.
    void openMain(const QStringList &text)
    {
        MTable.setSql(text);
        MTable.open();
    }

    // Fills by position, so the order of the members in Row must match the columns of the table;
    // each row is posted before the next is appended.
    static void addRows(data::Query &table, const std::vector<Row> &rows)
    {
        for (const Row &r : rows) {
            table.append();
            const char *values[] = {r.conector, r.campo, r.operador, r.valor1, r.valor2};
            for (int i = 0; i < 5; ++i)
                table.field(i)->setValue(values[i] ? QString::fromUtf8(values[i]) : QString());
            table.post();
        }
    }

    // Runs the filter with these criteria; the user confirms (or cancels).
    // A dialog shown again after a refused value is cancelled; shownAgain
    // holds the first value box's text each time it was.
    bool filter(const std::vector<Row> &rows, bool confirm = true)
    {
        TF_FiltroGlobal2 dialog(nullptr);
        addRows(dialog.Q_Criterio, rows);
        shownAgain.clear();
        int shown = 0;
        bool visible = false;
        QTimer answer;
        // With interval 0 it fires on each turn of the event loop, also in the modal one that
        // Filtro runs; code placed after Filtro would wait until the dialog is closed.
        answer.setInterval(0);
        QObject::connect(&answer, &QTimer::timeout, &dialog, [&] {
            if (visible || !dialog.isVisible())
                return;
            // Set before the click, so that a tick arriving while the click is still being handled
            // does not press again; the finished signal clears it for the next display.
            visible = true;
            // The value is read before Cancel is pressed, while the refused criterion is still in
            // the dialog.
            if (++shown > 1)
                shownAgain << dialog.DBEdit1()->text();
            (confirm && shown == 1 ? dialog.B_OK() : dialog.B_Cancela())->click();
        });
        QObject::connect(&dialog, &QDialog::finished, &dialog, [&] { visible = false; });
        answer.start();
        // Returns only when the dialog is closed for good; a refused value brings it back within
        // this same call.
        dialog.Filtro(MTable);
        // Must be empty after each run, whether the filter was applied, refused or cancelled.
        EXPECT_TRUE(dialog.ParametersValues.isEmpty());
        return dialog.OK;
    }

    QStringList shownAgain;

    // The order matters: db is built first and destroyed last, after the objects that work on its
    // connection.
    testsupport::TestDatabase db;
    data::Database database;
    data::Query MTable;
    testsupport::MessageBoxes boxes;
    // The text before any filter; the tests append marker lines and conditions to it.
    const QStringList base{QStringLiteral("SELECT CODIGO, NOME, VALOR, DATA"), QStringLiteral("FROM crit_teste")};
};

} // namespace

TEST_F(CriteriaDialogTest, GeneratedLinesForEveryOperatorOpenOnTheServer)
{
    struct Case
    {
        std::vector<Row> rows;
        QStringList lines;
        int count;
    };
    // The connector of the first row is left out, even OU; those of later rows come before their
    // condition. With CODIGO > 1 OR NOME = 'ALFA' records 2 to 5 and record 1 match, hence 5. With
    // VALOR > 5 AND CODIGO < 3 the amounts 10.5 and 20 match, hence 2. The record without an
    // amount answers IS NULL but no comparison, so VALOR < 20 finds 2. NULO ignores the values in
    // its row.
    const Case cases[] = {
        {{{"E", "CODIGO", "IGUAL", "1", nullptr}}, {QStringLiteral("  \"CODIGO\" = 1")}, 1},
        {{{"E", "CODIGO", "MAIOR", "1", nullptr}, {"OU", "NOME", "IGUAL", "ALFA", nullptr}},
         {QStringLiteral("  \"CODIGO\" > 1"), QStringLiteral("OR  \"NOME\" = 'ALFA'")}, 5},
        {{{"OU", "VALOR", "MAIOR", "5", nullptr}, {"E", "CODIGO", "MENOR", "3", nullptr}},
         {QStringLiteral("  \"VALOR\" > 5"), QStringLiteral("AND  \"CODIGO\" < 3")}, 2},
        {{{"E", "CODIGO", "DIFERENTE", "1", nullptr}}, {QStringLiteral("  \"CODIGO\" <> 1")}, 4},
        {{{"E", "VALOR", "MAIOR IGUAL", "20", nullptr}}, {QStringLiteral("  \"VALOR\" >= 20")}, 2},
        {{{"E", "VALOR", "MENOR", "20", nullptr}}, {QStringLiteral("  \"VALOR\" < 20")}, 2},
        {{{"E", "VALOR", "MENOR IGUAL", "20.00", nullptr}}, {QStringLiteral("  \"VALOR\" <= 20.00")}, 3},
        {{{"E", "VALOR", "ENTRE", "10", "-20"}}, {QStringLiteral("  \"VALOR\" BETWEEN 10 AND -20")}, 0},
        {{{"E", "VALOR", "ENTRE", " 10 ", "20"}}, {QStringLiteral("  \"VALOR\" BETWEEN 10 AND 20")}, 2},
        {{{"E", "NOME", "CONTENDO", "AV", nullptr}}, {QStringLiteral("  \"NOME\" LIKE '%AV%'")}, 1},
        {{{"E", "NOME", "INICIADO", "GA", nullptr}}, {QStringLiteral("  \"NOME\" LIKE 'GA%'")}, 1},
        {{{"E", "NOME", "FINALIZADO", "TA", nullptr}}, {QStringLiteral("  \"NOME\" LIKE '%TA'")}, 1},
        {{{"E", "VALOR", "NULO", "7", "8"}}, {QStringLiteral("  \"VALOR\" IS NULL ")}, 1},
        {{{"E", "CODIGO", "DENTRO", "1, 3", nullptr}}, {QStringLiteral("  \"CODIGO\" IN (1, 3)")}, 2},
        {{{"E", "NOME", "DENTRO", "'ALFA','D''AVILA'", nullptr}}, {QStringLiteral("  \"NOME\" IN ('ALFA','D''AVILA')")}, 2},
        {{{"E", "NOME", "IGUAL", "D'AVILA", nullptr}}, {QStringLiteral("  \"NOME\" = 'D''AVILA'")}, 1},
        {{{"E", "NOME", "CONTENDO", "0% O", nullptr}}, {QStringLiteral("  \"NOME\" LIKE '%0% O%'")}, 1},
        {{{"E", "DATA", "IGUAL", "1/12/2026", nullptr}}, {QStringLiteral("  \"DATA\" = TO_DATE('01/12/2026', 'DD-MM-YYYY')")}, 1},
        // 15/12/2026 10:00 lies after the day's start
        {{{"E", "DATA", "ENTRE", "01/12/2026", "15/12/2026"}},
         {QStringLiteral("  \"DATA\" BETWEEN TO_DATE('01/12/2026', 'DD-MM-YYYY') AND TO_DATE('15/12/2026', 'DD-MM-YYYY')")}, 1},
    };
    for (const Case &c : cases) {
        openMain(base);
        const QString name = c.lines.join(QStringLiteral(" | "));
        EXPECT_TRUE(filter(c.rows)) << name.toStdString();
        // The text must be exactly the base, the marker, a lone WHERE line and one line for each
        // criterion.
        EXPECT_EQ(MTable.sql(), (base + QStringList{Where, QStringLiteral("WHERE ")} + c.lines)) << name.toStdString();
        EXPECT_TRUE(MTable.isOpen());
        // The count shows that the server gives the statement the intended meaning, which the text
        // alone cannot show.
        EXPECT_EQ(MTable.recordCount(), c.count) << name.toStdString();
        EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QStringLiteral("; ")).toStdString();
        boxes.shown.clear();
        MTable.close();
    }
}

TEST_F(CriteriaDialogTest, InvalidCriteriaLeaveTheMainQueryAsItWas)
{
    const QString criteriaError = QStringLiteral("Erro no Critério de Seleção!");
    const QString dateError = QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA");
    struct Case
    {
        Row row;
        QString box;
    };
    // Two kinds of message for values and conditions: a value that is no number is named with its
    // field, while an unknown field, an unknown operator or a statement the server refuses gets
    // the general one. In the ENTRE row the second value is empty, so the message names the empty
    // text. CONTENDO on a number field is checked after the percent signs are added, so 1 is
    // reported as %1%.
    const Case cases[] = {
        {{"E", "CODIGO", "IGUAL", "1a", nullptr}, TF_FiltroGlobal2::valorInvalido(QStringLiteral("CODIGO"), QStringLiteral("1a"))},
        {{"E", "VALOR", "MAIOR", "1,5", nullptr}, TF_FiltroGlobal2::valorInvalido(QStringLiteral("VALOR"), QStringLiteral("1,5"))},
        {{"E", "VALOR", "ENTRE", "1", "", }, TF_FiltroGlobal2::valorInvalido(QStringLiteral("VALOR"), QString())},
        {{"E", "CODIGO", "CONTENDO", "1", nullptr}, // '%1%' is no number
         TF_FiltroGlobal2::valorInvalido(QStringLiteral("CODIGO"), QStringLiteral("%1%"))},
        {{"E", "XYZ", "IGUAL", "1", nullptr}, criteriaError},
        {{"E", "CODIGO", "PARECIDO", "1", nullptr}, criteriaError},
        {{"E", "CODIGO", "DENTRO", "'a'", nullptr}, criteriaError}, // the server refuses the text
        {{"E", "DATA", "IGUAL", "31/02/2026", nullptr}, dateError},
        {{"E", "DATA", "ENTRE", "01/12/2026", "2026-12-15"}, dateError},
    };
    // Starts with a filter and an order of its own, so that a half-done rewrite would show as a
    // difference in the text.
    const QStringList text = base + QStringList{Where, QStringLiteral("WHERE "), QStringLiteral("  \"CODIGO\" > 1"),
                                                OrderBy, QStringLiteral("ORDER BY \"NOME\"")};
    for (const Case &c : cases) {
        openMain(text);
        EXPECT_FALSE(filter({c.row})) << c.row.operador << ' ' << c.row.valor1;
        // One box only: the second showing of the dialog is cancelled and must add none.
        EXPECT_EQ(boxes.texts(), QStringList{c.box}) << c.row.operador << ' ' << c.row.valor1;
        EXPECT_EQ(boxes.kinds(), std::vector<widgets::MessageService::Kind>{widgets::MessageService::Kind::Error});
        EXPECT_EQ(MTable.sql(), text);
        EXPECT_TRUE(MTable.isOpen());
        // CODIGO > 1 still leaves records 2 to 5.
        EXPECT_EQ(MTable.recordCount(), 4);
        boxes.shown.clear();
    }
}

// The criterion is tried on the server: one the server refuses gets the
// dialog's message; a connection lost there goes on to the error routing,
// where the module offers to reconnect, without that message.
TEST_F(CriteriaDialogTest, OnlyARefusedCriterionGetsTheCriterionMessage)
{
    struct Case
    {
        const char *name;
        Row row;
        bool connectionLost;
    };
    const Case cases[] = {
        {"refused by the server", {"E", "CODIGO", "DENTRO", "'a'", nullptr}, false},
        {"connection lost", {"E", "CODIGO", "IGUAL", "1", nullptr}, true}, // the last: the session is gone
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openMain(base);
        // Ends the server's side of the session while the client still holds the connection, so
        // the loss turns up when the criterion is tried.
        if (c.connectionLost)
            db.terminateBackend(PQbackendPID(db.connection()));
        std::exception_ptr routed;
        // Keeps the exception instead of showing it; guard hands over what escapes from the
        // filter.
        widgets::ErrorRouting::setHandler([&](std::exception_ptr e) { routed = e; });
        // Starts true because an exception leaves it untouched; false afterwards proves that
        // filter returned normally.
        bool filtered = true;
        widgets::ErrorRouting::guard([&] { filtered = filter({c.row}); });
        // Taken out before routed goes out of scope, since the handler holds a reference to it.
        widgets::ErrorRouting::setHandler({});
        if (c.connectionLost) {
            EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QStringLiteral("; ")).toStdString();
            ASSERT_TRUE(routed);
            try {
                // An exception_ptr cannot be looked into, so the exception is thrown again to
                // reach its type.
                std::rethrow_exception(routed);
            } catch (const data::DatabaseError &e) {
                EXPECT_TRUE(e.isConnectionLost()) << e.message().toStdString();
            } catch (...) {
                ADD_FAILURE() << "not a database error";
            }
        } else {
            EXPECT_FALSE(filtered);
            // A refused criterion is dealt with in the dialog and must not reach the handler.
            EXPECT_FALSE(routed);
            EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Erro no Critério de Seleção!")});
        }
        boxes.shown.clear();
    }
}

TEST_F(CriteriaDialogTest, EmptyCriteriaRestoreTheBaseLinesAndKeepTheOrderBy)
{
    openMain(base + QStringList{Where, QStringLiteral("WHERE "), QStringLiteral("  \"CODIGO\" = 1"), OrderBy,
                                QStringLiteral("ORDER BY \"NOME\" DESC")});
    ASSERT_EQ(MTable.recordCount(), 1);
    // No rows at all is a valid filter: the marker, the WHERE line and the condition go, the order
    // stays, and the result grows from one record to five.
    EXPECT_TRUE(filter({}));
    EXPECT_EQ(MTable.sql(), (base + QStringList{OrderBy, QStringLiteral("ORDER BY \"NOME\" DESC")}));
    EXPECT_EQ(MTable.recordCount(), 5);
    // Descending by name puts GAMA first of the five.
    EXPECT_EQ(MTable.fieldByName(QStringLiteral("NOME"))->asString(), QStringLiteral("GAMA"));
}

TEST_F(CriteriaDialogTest, TextWithoutWhereMarkerGetsItBeforeItsOrderByPart)
{
    // The new part must go in front of the ORDER BY marker; a WHERE after the ORDER BY would make
    // the statement invalid.
    openMain(base + QStringList{OrderBy, QStringLiteral("ORDER BY \"CODIGO\" DESC")});
    EXPECT_TRUE(filter({{"E", "CODIGO", "MENOR", "3", nullptr}}));
    EXPECT_EQ(MTable.sql(), (base + QStringList{Where, QStringLiteral("WHERE "), QStringLiteral("  \"CODIGO\" < 3"),
                                                OrderBy, QStringLiteral("ORDER BY \"CODIGO\" DESC")}));
    // Of records 1 and 2 the descending order puts 2 first.
    EXPECT_EQ(MTable.fieldByName(QStringLiteral("CODIGO"))->asInteger(), 2);
}

TEST_F(CriteriaDialogTest, ParametersKeepTheirValuesAndCancelChangesNothing)
{
    // The text ends outside the inner select, so the WHERE part added after it filters the wrapped
    // result. From 2 on and without GAMA, records 2, 3 and 5 remain.
    const QStringList text{QStringLiteral("SELECT * FROM (SELECT CODIGO, NOME FROM crit_teste WHERE CODIGO >= :MINIMO"),
                           QStringLiteral("  AND NOME <> :NOME) X")};
    MTable.setSql(text);
    MTable.paramByName(QStringLiteral("MINIMO")).setValue(2);
    MTable.paramByName(QStringLiteral("NOME")).setValue(QStringLiteral("GAMA"));
    MTable.open();
    ASSERT_EQ(MTable.recordCount(), 3);

    // Cancelled first: the same criterion must have no effect until it is confirmed.
    EXPECT_FALSE(filter({{"E", "NOME", "DIFERENTE", "BETA", nullptr}}, false));
    EXPECT_EQ(MTable.sql(), text);
    EXPECT_TRUE(MTable.isOpen());

    EXPECT_TRUE(filter({{"E", "NOME", "DIFERENTE", "BETA", nullptr}}));
    // BETA drops out as well, leaving records 3 and 5.
    EXPECT_EQ(MTable.recordCount(), 2);
    // The new text names the same two parameters, so their values have to survive the change of
    // text.
    EXPECT_EQ(MTable.params().count(), 2);
    EXPECT_EQ(MTable.paramByName(QStringLiteral("MINIMO")).value().toInt(), 2);
    EXPECT_EQ(MTable.paramByName(QStringLiteral("NOME")).value().toString(), QStringLiteral("GAMA"));
    EXPECT_TRUE(boxes.shown.empty());
}

// Whatever a user types, the statement keeps its structure: a value is
// refused, or it is a literal that matches only itself.
TEST_F(CriteriaDialogTest, HostileValuesAreRefusedOrHarmless)
{
    // Literal is applied as text that matches no record. Refused gives one error box and changes
    // nothing. BadDate does the same with the date message.
    enum Outcome { Refused, BadDate, Literal };
    struct Case
    {
        Row row;
        Outcome outcome;
    };
    // With IGUAL or CONTENDO on NOME, quotes, comment signs or a parameter name must stay inside
    // one literal. On CODIGO, where no quotes are added, anything beyond a number or a list is
    // refused. The field name must be one the query has, so a name with quotes in it is refused
    // too.
    const Case cases[] = {
        {{"E", "NOME", "IGUAL", "x' OR '1'='1", nullptr}, Literal},
        {{"E", "NOME", "IGUAL", "'; DROP TABLE crit_teste; --", nullptr}, Literal},
        {{"E", "NOME", "CONTENDO", "' OR 1=1 --", nullptr}, Literal},
        {{"E", "NOME", "IGUAL", "*/ OR 1=1 /*", nullptr}, Literal},
        {{"E", "NOME", "IGUAL", "\\' OR 1=1 --", nullptr}, Literal},
        {{"E", "NOME", "IGUAL", ":MINIMO", nullptr}, Literal},
        {{"E", "NOME", "DENTRO", "'x) OR (1=1', '--'", nullptr}, Literal},
        {{"E", "CODIGO", "IGUAL", "1 OR 1=1", nullptr}, Refused},
        {{"E", "CODIGO", "IGUAL", "1; DELETE FROM crit_teste", nullptr}, Refused},
        {{"E", "CODIGO", "IGUAL", "1 -- x", nullptr}, Refused},
        {{"E", "CODIGO", "IGUAL", "1 /* x */", nullptr}, Refused},
        {{"E", "CODIGO", "ENTRE", "1", "5 OR 1=1"}, Refused},
        {{"E", "CODIGO", "DENTRO", "1, 2) OR (1=1", nullptr}, Refused},
        {{"E", "CODIGO", "DENTRO", "1); DELETE FROM crit_teste; --", nullptr}, Refused},
        {{"E", "NOME", "DENTRO", "'a' -- ", nullptr}, Refused},
        {{"E", "NOME", "DENTRO", "'a' /* x */", nullptr}, Refused},
        {{"E", "CODIGO\" = 1 OR \"NOME", "IGUAL", "1", nullptr}, Refused},
        {{"E", "DATA", "IGUAL", "01/12/2026') OR (1=1", nullptr}, BadDate},
    };
    for (const Case &c : cases) {
        openMain(base);
        // Each case runs twice: here with a second row, whose bad connector must refuse the whole
        // filter even when the first row would pass, and below with the first row alone.
        const bool ok = filter({c.row, {"OR 1=1 --", "CODIGO", "IGUAL", "1", nullptr}});
        // a second row with a hostile connector is refused as well
        EXPECT_FALSE(ok) << c.row.valor1;
        EXPECT_EQ(MTable.sql(), base);
        boxes.shown.clear();

        openMain(base);
        const bool applied = filter({c.row});
        const std::string name = std::string(c.row.campo) + " " + c.row.operador + " " + c.row.valor1;
        switch (c.outcome) {
        case Literal:
            EXPECT_TRUE(applied) << name;
            EXPECT_TRUE(boxes.shown.empty()) << name;
            // The value equals or occurs in no name, so an empty result shows that no part of it
            // acted as a condition.
            EXPECT_EQ(MTable.recordCount(), 0) << name;
            // A value such as :MINIMO must not be taken for a parameter of the statement.
            EXPECT_EQ(MTable.params().count(), 0) << name;
            break;
        case Refused:
        case BadDate:
            EXPECT_FALSE(applied) << name;
            ASSERT_EQ(boxes.texts().size(), 1) << name;
            if (c.outcome == BadDate)
                EXPECT_EQ(boxes.texts().front(), QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA")) << name;
            else
                EXPECT_TRUE(boxes.texts().front() == QStringLiteral("Erro no Critério de Seleção!")
                            || boxes.texts().front().startsWith(QStringLiteral("O valor \"")))
                    << name << ": " << boxes.texts().front().toStdString();
            EXPECT_EQ(MTable.sql(), base) << name;
            EXPECT_EQ(MTable.recordCount(), 5) << name;
            break;
        }
        boxes.shown.clear();
        // Asked of the table itself: five records after each case mean that no DROP or DELETE
        // inside a value was carried out.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM public.crit_teste")), QStringLiteral("5")) << name;
    }
}

TEST_F(CriteriaDialogTest, CriteriaRowsCopyByPositionToATableOfTheSameShape)
{
    data::Query remembered;
    // Gives the query the shape of the criteria table; it has to come before opening and filling
    // it.
    TF_FiltroGlobal2::PreparaTabelaCriterio(remembered);
    remembered.open();
    addRows(remembered, {{"E", "CODIGO", "MAIOR", "1", nullptr}, {"OU", "NOME", "ENTRE", "A", "C"}});

    TF_FiltroGlobal2 dialog(nullptr);
    // The target starts with a row of its own, so two rows afterwards, not three, show that the
    // copy replaces what was there.
    addRows(dialog.Q_Criterio, {{"E", "VALOR", "NULO", nullptr, nullptr}});
    TF_FiltroGlobal2::CopiaCriterios(remembered, dialog.Q_Criterio);
    ASSERT_EQ(dialog.Q_Criterio.recordCount(), 2);
    dialog.Q_Criterio.last();
    QStringList values;
    for (int i = 0; i < 5; ++i)
        values << dialog.Q_Criterio.field(i)->asString().trimmed();
    EXPECT_EQ(values, (QStringList{QStringLiteral("OU"), QStringLiteral("NOME"), QStringLiteral("ENTRE"),
                                   QStringLiteral("A"), QStringLiteral("C")}));
    // The copy leaves the rows of the source in place.
    EXPECT_EQ(remembered.recordCount(), 2);
}

// The controls of a criteria row, driven as a user does inside the modal dialog.
TEST_F(CriteriaDialogTest, CriteriaRowControls)
{
    openMain(base);
    TF_FiltroGlobal2 dialog(nullptr);
    // A user's pick emits activated, but setting the index in code does not, so the signal is sent
    // by hand. A failed assertion leaves just this lambda, not the test.
    auto choose = [](QComboBox *combo, const QString &text) {
        const int i = combo->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    };
    // Reads the current row of the criteria query, to tell the stored value from what the control
    // displays.
    auto value = [&](const char *field) {
        return dialog.Q_Criterio.fieldByName(QString::fromUtf8(field))->asString().trimmed();
    };
    bool ran = false;
    // Filtro blocks until the dialog closes, so the steps are queued first and run inside its
    // event loop; the last one presses OK to let it return.
    QTimer::singleShot(0, &dialog, [&] {
        ran = true;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Filtro"));
        // One entry for each of the four columns in the base select.
        EXPECT_EQ(dialog.DBComboBox1()->count(), 4);
        EXPECT_EQ(dialog.DBComboBox2()->itemText(0), QStringLiteral("CONTENDO"));

        // a new row takes the defaults
        dialog.DBNavigator1_Insert()->click();
        EXPECT_EQ(value("CONECTOR"), QStringLiteral("E"));
        EXPECT_EQ(value("OPERADOR"), QStringLiteral("IGUAL"));
        EXPECT_EQ(value("CAMPO"), QStringLiteral("CODIGO"));
        EXPECT_EQ(dialog.DBComboBox1()->currentText(), QStringLiteral("CODIGO"));

        // ENTRE takes two values; another operator drops the second, NULO both
        choose(dialog.DBComboBox2(), QStringLiteral("ENTRE"));
        QTest::keyClicks(dialog.DBEdit1(), QStringLiteral("2"));
        // A click comes before each look at the read-only state, as a user would enter the box;
        // ENTRE opens the second value box, and MAIOR below locks it.
        QTest::mouseClick(dialog.DBEdit2(), Qt::LeftButton);
        EXPECT_FALSE(dialog.DBEdit2()->isReadOnly());
        QTest::keyClicks(dialog.DBEdit2(), QStringLiteral("4"));
        EXPECT_EQ(value("VALOR2"), QStringLiteral("4"));
        choose(dialog.DBComboBox2(), QStringLiteral("MAIOR"));
        EXPECT_EQ(value("VALOR1"), QStringLiteral("2"));
        EXPECT_EQ(value("VALOR2"), QString());
        EXPECT_EQ(dialog.DBEdit2()->text(), QString());
        QTest::mouseClick(dialog.DBEdit2(), Qt::LeftButton);
        EXPECT_TRUE(dialog.DBEdit2()->isReadOnly());
        EXPECT_EQ(dialog.DBEdit2()->cursor().shape(), Qt::ForbiddenCursor);

        choose(dialog.DBComboBox2(), QStringLiteral("NULO"));
        // NULO needs no value, so the 2 typed for ENTRE, which MAIOR had kept, goes now.
        EXPECT_EQ(value("VALOR1"), QString());
        QTest::mouseClick(dialog.DBEdit1(), Qt::LeftButton);
        EXPECT_TRUE(dialog.DBEdit1()->isReadOnly());
        EXPECT_EQ(dialog.DBEdit1()->cursor().shape(), Qt::ForbiddenCursor);
        choose(dialog.DBComboBox2(), QStringLiteral("MAIOR"));
        QTest::mouseClick(dialog.DBEdit1(), Qt::LeftButton);
        EXPECT_FALSE(dialog.DBEdit1()->isReadOnly());
        // Typed into a box that NULO has emptied, so the value is 3 and not 23.
        QTest::keyClicks(dialog.DBEdit1(), QStringLiteral("3"));

        // Down on the last row starts another one; the navigator deletes it
        QTest::keyClick(dialog.DBEdit1(), Qt::Key_Down);
        EXPECT_EQ(dialog.Q_Criterio.state(), data::Query::Insert);
        // The count includes the row being inserted, though it is not posted yet.
        EXPECT_EQ(dialog.Q_Criterio.recordCount(), 2);
        choose(dialog.DBComboBox3(), QStringLiteral("OU"));
        choose(dialog.DBComboBox1(), QStringLiteral("NOME"));
        QTest::keyClicks(dialog.DBEdit1(), QStringLiteral("ALFA"));
        // Going up has to store the second row, since its condition is expected in the final text.
        QTest::keyClick(dialog.DBEdit1(), Qt::Key_Up);
        EXPECT_EQ(dialog.Q_Criterio.recNo(), 1);
        EXPECT_EQ(dialog.DBComboBox2()->currentText(), QStringLiteral("MAIOR"));

        // Escape does not close the dialog
        QTest::keyClick(dialog.DBEdit1(), Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        dialog.B_OK()->click();
    });
    dialog.Filtro(MTable);
    // Without this the checks in the queued steps could be skipped unnoticed.
    ASSERT_TRUE(ran);
    EXPECT_TRUE(dialog.OK);
    EXPECT_EQ(MTable.sql(), (base + QStringList{Where, QStringLiteral("WHERE "), QStringLiteral("  \"CODIGO\" > 3"),
                                                QStringLiteral("OR  \"NOME\" = 'ALFA'")}));
    // CODIGO > 3 gives records 4 and 5, and ALFA adds record 1.
    EXPECT_EQ(MTable.recordCount(), 3);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QStringLiteral("; ")).toStdString();
}

// The first pick in an empty criteria table starts the row and stays the pick,
// also for the field, whose new-row default is another one.
TEST_F(CriteriaDialogTest, TheFirstPickInAnEmptyTableSticks)
{
    openMain(base);
    TF_FiltroGlobal2 dialog(nullptr);
    bool ran = false;
    QTimer::singleShot(0, &dialog, [&] {
        ran = true;
        ASSERT_EQ(dialog.Q_Criterio.recordCount(), 0);
        const int nome = dialog.DBComboBox1()->findText(QStringLiteral("NOME"));
        // The pick must not be the default of a new row, CODIGO, or keeping it would prove
        // nothing.
        ASSERT_GT(nome, 0);
        dialog.DBComboBox1()->setCurrentIndex(nome);
        emit dialog.DBComboBox1()->activated(nome);
        EXPECT_EQ(dialog.Q_Criterio.fieldByName(QStringLiteral("CAMPO"))->asString().trimmed(), QStringLiteral("NOME"));
        EXPECT_EQ(dialog.DBComboBox1()->currentText(), QStringLiteral("NOME"));
        // No insert button is pressed in this test; the typed value goes to the row that the pick
        // has started.
        QTest::keyClicks(dialog.DBEdit1(), QStringLiteral("ALFA"));
        dialog.B_OK()->click();
    });
    dialog.Filtro(MTable);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(dialog.OK);
    EXPECT_EQ(MTable.sql().last(), QStringLiteral("  \"NOME\" = 'ALFA'"));
}

// Letters typed as a number name the field and the value, and the dialog
// comes back with what was typed, to be corrected.
TEST_F(CriteriaDialogTest, ARefusedValueIsNamedAndTheDialogKeepsIt)
{
    openMain(base);
    // OK on the first display is refused and Cancel on the second ends the dialog, so the result
    // is false.
    EXPECT_FALSE(filter({{"E", "CODIGO", "IGUAL", "abc", nullptr}}));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("O valor \"abc\" do campo CODIGO não é um número. Corrija o critério.")});
    // One entry means that the dialog came back just once, with abc still in the value box.
    EXPECT_EQ(shownAgain, QStringList{QStringLiteral("abc")});
    EXPECT_EQ(MTable.sql(), base);
    EXPECT_EQ(MTable.recordCount(), 5);
}
