/*
 * Checks that server date text gives the expected local QDateTime under the date style in force,
 * and that impossible dates are refused. A table pairs text, style and result, and the loop runs
 * each entry through both overloads of parseServerDateTime().
 */
#include <data/Values.h>

#include <QTimeZone>

#include <gtest/gtest.h>

using data::Values;

// Dates and times in every style the server writes them, through both ways in
// (the result's bytes and a text): the same value, local.
TEST(Values, ServerDatesReadInEveryStyle)
{
    const QDateTime utcNoon = QDateTime(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC).toLocalTime();
    struct Case {
        const char *text;
        const char *dateStyle;
        QDateTime expected; // invalid: refused
    };
    // The style settles what the text leaves open: 05/03 under DMY and 03/05 under MDY are both 5
    // March. An offset is taken off the clock time, so 09:00 at -03 and 17:30 at +05:30 are both
    // 12:00 UTC. The fraction .25 means 250 milliseconds.
    const Case cases[] = {
        {"2024-03-05", "ISO, DMY", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"2024-03-05 14:07:09.25", "ISO, MDY", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 250))},
        {"2024-03-05 09:00:00-03", "ISO, DMY", utcNoon},
        {"2024-03-05 17:30:00+05:30", "ISO, DMY", utcNoon},
        {"05/03/2024 14:07:09", "SQL, DMY", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))},
        {"03/05/2024 14:07:09", "SQL, MDY", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))},
        {"03/05/2024 12:00:00 UTC", "SQL, MDY", utcNoon},
        {"05.03.2024 14:07:09", "German, DMY", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))},
        {"05-03-2024", "Postgres, DMY", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"Tue 05 Mar 14:07:09.5 2024", "Postgres, DMY", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 500))},
        {"Tue Mar 05 12:00:00 2024 GMT", "Postgres, MDY", utcNoon},
        {"2024-02-30", "ISO, DMY", QDateTime()},
        {"2024-03-05 25:00:00", "ISO, DMY", QDateTime()},
        {"not a date", "ISO, DMY", QDateTime()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QString style = QString::fromLatin1(c.dateStyle);
        bool fromBytes = false, fromText = false;
        const QDateTime a = Values::parseServerDateTime(c.text, int(qstrlen(c.text)), style, &fromBytes);
        const QDateTime b = Values::parseServerDateTime(QString::fromLatin1(c.text), style, &fromText);
        // The flag alone tells success from refusal; for a refused text the returned value is not
        // compared.
        EXPECT_EQ(fromBytes, c.expected.isValid());
        EXPECT_EQ(fromText, c.expected.isValid());
        if (c.expected.isValid()) {
            EXPECT_EQ(a, c.expected) << a.toString(Qt::ISODateWithMs).toStdString();
            EXPECT_EQ(b, c.expected) << b.toString(Qt::ISODateWithMs).toStdString();
        }
    }
}
