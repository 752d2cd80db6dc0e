/*
 * Checks how marker comment lines divide a query, held as a list of lines, into a base, a WHERE
 * part and an ORDER BY part. The tests go from finding a marker line, through building an ORDER BY
 * clause, to replacing one part while the others stay. They end with sortBy, which brings these
 * steps together on one list. The replacing and sorting calls change the list in place, so within
 * a test later expectations rest on the earlier calls.
 */
#include <framework/QueryTextMarkers.h>

#include <gtest/gtest.h>

using framework::QueryTextMarkers;
using Direction = QueryTextMarkers::Direction;
using Rule = QueryTextMarkers::WhereMarkerRule;

namespace {

// Both markers are SQL block comments, so a marked query still runs. The rewriting calls are not
// given these strings, yet their expected results contain them, so they must equal the markers the
// class itself writes.
const QString Where = QStringLiteral("/* Clausula WHERE */");
const QString OrderBy = QStringLiteral("/* Clausula ORDER BY */");
const QString Select = QStringLiteral("SELECT CODIGO, NOME FROM T");

} // namespace

TEST(QueryTextMarkers, MarkerLineIsTheLastLineHoldingItButNeverTheFirst)
{
    // The marker at index 0 does not count, so the result is -1, the same as for a text without a
    // marker.
    EXPECT_EQ(QueryTextMarkers::findMarkerLine({Where, Select}, Where), -1);
    // Indexes 1 and 3 both hold the marker and the later one wins. The blanks before it and the
    // dashes after it show that a line need only contain the marker, not equal it.
    EXPECT_EQ(QueryTextMarkers::findMarkerLine({Select, Where, QStringLiteral("x"), QStringLiteral("  ") + Where + QStringLiteral(" --")}, Where), 3);
    EXPECT_EQ(QueryTextMarkers::orderByLine({Select, Where, OrderBy, QStringLiteral("ORDER BY \"NOME\"")}), 2);
    EXPECT_EQ(QueryTextMarkers::whereLine({Select}), -1);
    // the first line still counts for "contains the marker anywhere"
    EXPECT_TRUE(QueryTextMarkers::containsMarker({Select + QStringLiteral(" ") + Where}, Where));
}

TEST(QueryTextMarkers, OrderByClauseQuotesTheFieldAndAddsTheDirection)
{
    EXPECT_EQ(QueryTextMarkers::orderByClause(QStringLiteral("NOME")), QStringLiteral("ORDER BY \"NOME\""));
    EXPECT_EQ(QueryTextMarkers::orderByClause(QStringLiteral("Data"), Direction::Ascending),
              QStringLiteral("ORDER BY \"Data\" ASC"));
    // A quote inside a field name is doubled, as SQL requires within a quoted identifier, so the
    // name cannot end the quoting early.
    EXPECT_EQ(QueryTextMarkers::orderByClause(QStringLiteral("A\"B"), Direction::Descending),
              QStringLiteral("ORDER BY \"A\"\"B\" DESC"));
    EXPECT_EQ(QueryTextMarkers::nextDirection(true), Direction::Descending);
    EXPECT_EQ(QueryTextMarkers::nextDirection(false), Direction::Ascending);
}

TEST(QueryTextMarkers, RewritingTheWherePartKeepsBaseAndOrderBy)
{
    const QStringList where{QStringLiteral("WHERE "), QStringLiteral("  \"CODIGO\" = 1")};
    struct Case
    {
        const char *name;
        QStringList text;
        QStringList expected;
    };
    // A missing WHERE marker goes directly before the ORDER BY marker, or at the end when there is
    // none. An existing WHERE part runs from its marker up to the ORDER BY marker or the end of
    // the text, and all its old lines are dropped.
    const Case cases[] = {
        {"no markers", {Select}, {Select, Where, where[0], where[1]}},
        {"order by only",
         {Select, OrderBy, QStringLiteral("ORDER BY \"NOME\"")},
         {Select, Where, where[0], where[1], OrderBy, QStringLiteral("ORDER BY \"NOME\"")}},
        {"old where part replaced",
         {Select, Where, QStringLiteral("WHERE "), QStringLiteral("  \"NOME\" = 'X'"), OrderBy, QStringLiteral("ORDER BY \"NOME\"")},
         {Select, Where, where[0], where[1], OrderBy, QStringLiteral("ORDER BY \"NOME\"")}},
        {"where marker last", {Select, Where, QStringLiteral("WHERE 1 = 1")}, {Select, Where, where[0], where[1]}},
    };
    for (const Case &c : cases) {
        QStringList text = c.text;
        QueryTextMarkers::replaceWherePart(text, where);
        EXPECT_EQ(text, c.expected) << c.name;
    }
    // An empty replacement removes the condition but keeps the marker, so five lines become four.
    QStringList cleared{Select, Where, QStringLiteral("WHERE 1 = 1"), OrderBy, QStringLiteral("ORDER BY \"NOME\"")};
    QueryTextMarkers::replaceWherePart(cleared, {});
    EXPECT_EQ(cleared, (QStringList{Select, Where, OrderBy, QStringLiteral("ORDER BY \"NOME\"")}));
}

TEST(QueryTextMarkers, RewritingTheOrderByPartReplacesEverythingFromItsMarker)
{
    // The ORDER BY part has no end marker: it runs to the end of the text, so the tail line is
    // lost with the old clause.
    QStringList text{Select, Where, OrderBy, QStringLiteral("ORDER BY \"NOME\""), QStringLiteral("-- tail")};
    QueryTextMarkers::replaceOrderByPart(text, QStringLiteral("ORDER BY \"CODIGO\" DESC"));
    EXPECT_EQ(text, (QStringList{Select, Where, OrderBy, QStringLiteral("ORDER BY \"CODIGO\" DESC")}));
    // The next check still finds the part in text, so withoutOrderByPart returns a shortened list
    // and leaves the caller's one alone.
    EXPECT_EQ(QueryTextMarkers::withoutOrderByPart(text), (QStringList{Select, Where}));
    EXPECT_EQ(QueryTextMarkers::orderByPart(text), (QStringList{OrderBy, QStringLiteral("ORDER BY \"CODIGO\" DESC")}));
}

// Title-click sorting of the list screens: a WHERE marker is added only when
// the text has none anywhere.
TEST(QueryTextMarkers, ListSortingAddsTheWhereMarkerOnlyWhenTheTextHasNone)
{
    QStringList text{Select};
    QueryTextMarkers::sortBy(text, QStringLiteral("NOME"), Direction::None, Rule::WhenNoWhereMarker);
    EXPECT_EQ(text, (QStringList{Select, Where, OrderBy, QStringLiteral("ORDER BY \"NOME\"")}));
    // a second click replaces only the last two lines
    QueryTextMarkers::sortBy(text, QStringLiteral("CODIGO"), Direction::None, Rule::WhenNoWhereMarker);
    EXPECT_EQ(text, (QStringList{Select, Where, OrderBy, QStringLiteral("ORDER BY \"CODIGO\"")}));

    // a WHERE marker anywhere, even on the first line, means no second one
    const QString firstLine = QStringLiteral("SELECT * FROM T ") + Where;
    // whereLine would give -1 for this text, as the marker is on the first line, so this rule has
    // to look for the marker as containsMarker does.
    QStringList marked{firstLine, QStringLiteral("WHERE 1 = 1")};
    QueryTextMarkers::sortBy(marked, QStringLiteral("NOME"), Direction::Descending, Rule::WhenNoWhereMarker);
    EXPECT_EQ(marked, (QStringList{firstLine, QStringLiteral("WHERE 1 = 1"), OrderBy, QStringLiteral("ORDER BY \"NOME\" DESC")}));
}

// The record editors add the WHERE marker whenever the text had no ORDER BY
// marker line, whether or not a WHERE marker exists.
TEST(QueryTextMarkers, EditorSortingAddsTheWhereMarkerOnTheFirstSort)
{
    QStringList text{Select, Where, QStringLiteral("WHERE X = 1")};
    QueryTextMarkers::sortBy(text, QStringLiteral("NOME"), Direction::None, Rule::WhenNoOrderByMarker);
    EXPECT_EQ(text, (QStringList{Select, Where, QStringLiteral("WHERE X = 1"), Where, OrderBy, QStringLiteral("ORDER BY \"NOME\"")}));
    // The first sort left an ORDER BY marker line, so this one changes just the clause after it
    // and no third WHERE marker appears.
    QueryTextMarkers::sortBy(text, QStringLiteral("CODIGO"), Direction::None, Rule::WhenNoOrderByMarker);
    EXPECT_EQ(text, (QStringList{Select, Where, QStringLiteral("WHERE X = 1"), Where, OrderBy, QStringLiteral("ORDER BY \"CODIGO\"")}));

    // an ORDER BY marker on the first line is no marker line
    QStringList first{OrderBy + QStringLiteral(" SELECT 1 FROM DUAL")};
    QueryTextMarkers::sortBy(first, QStringLiteral("X"), Direction::None, Rule::WhenNoOrderByMarker);
    // The original line stays, and the WHERE marker, the ORDER BY marker and the clause are added:
    // 1 + 3 = 4.
    EXPECT_EQ(first.size(), 4);
}
