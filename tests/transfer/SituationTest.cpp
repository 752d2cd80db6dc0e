/*
 * Pins down the rules attached to an order's situation letter and checks that the list's SQL
 * agrees with them. Nothing here needs a database: the statement is examined as text, using the
 * letters, texts and parameter names that Situation supplies.
 */
#include <core/Situation.h>
#include <transfer/Statements.h>

#include <QRegularExpression>
#include <gtest/gtest.h>

using core::Situation;

TEST(Situation, ReadsOnlyTheKnownLetters)
{
    for (const char *letter : {"P", "L", "E", "T", "R", "F", "C", "D"})
        EXPECT_EQ(Situation::of(QString::fromLatin1(letter)).letter(), QLatin1Char(letter[0])) << letter;
    // The match is exact: lower case, a second letter or a leading space makes the value unknown.
    for (const char *other : {"", "X", "p", "PL", " P"})
        EXPECT_FALSE(Situation::of(QString::fromLatin1(other)).isKnown()) << '"' << other << '"';
}

TEST(Situation, WhatEachSituationAllows)
{
    struct Case
    {
        char letter;
        bool listed, editable, release, releaseOfSlaughter, delete_, cancel;
    };
    // Each row gives the answers for one letter. For E, a plain release is refused but a slaughter
    // release is allowed, while L allows both and is no longer editable. D is a known letter that
    // is not listed, so like the unknown X it has no stored text.
    const Case cases[] = {
        {'P', true, true, true, true, true, true},
        {'L', true, false, true, true, false, true},
        {'E', true, false, false, true, false, true},
        {'T', true, false, false, false, false, true},
        {'R', true, false, false, false, false, true},
        {'F', true, false, false, false, false, true},
        {'C', true, false, false, false, false, false},
        {'D', false, false, false, false, false, true},
        {'X', false, false, false, false, false, true}, // unknown: the editor leaves its controls alone
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.letter);
        const Situation s = Situation::of(QString(QLatin1Char(c.letter)));
        EXPECT_EQ(s.isListed(), c.listed);
        EXPECT_EQ(s.isEditable(), c.editable);
        EXPECT_EQ(s.allowsRelease(false), c.release);
        EXPECT_EQ(s.allowsRelease(true), c.releaseOfSlaughter);
        EXPECT_EQ(s.canBeDeleted(), c.delete_);
        EXPECT_EQ(s.canBeCancelled(), c.cancel);
        EXPECT_EQ(s.storedText().isEmpty(), !c.listed);
    }
}

// The list's statement writes each situation's text and selects it by its
// filter's flag.
TEST(Situation, MatchesTheListStatement)
{
    const QString statement = transfer::Statements::ordens().join(QLatin1Char('\n'));
    // Seven matches the listed rows of the table above, P to C. Stopping here also keeps an empty
    // list from passing the loop without checking anything.
    ASSERT_EQ(Situation::listed().size(), 7);
    for (const Situation &s : Situation::listed()) {
        SCOPED_TRACE(s.letter().toLatin1());
        const QString letter = QRegularExpression::escape(QString(s.letter()));
        EXPECT_TRUE(statement.contains(QRegularExpression(
            QStringLiteral("WHEN\\s+TMP\\.SITUACAO\\s*=\\s*'%1'\\s+THEN\\s+'%2'").arg(letter, s.storedText()))));
        EXPECT_TRUE(statement.contains(QRegularExpression(
            QStringLiteral(":%1\\s*=\\s*1\\s+AND\\s+TMP\\.SITUACAO\\s*=\\s*'%2'").arg(s.filterParameter(), letter))));
        EXPECT_FALSE(s.filterCaption().isEmpty());
    }
}
