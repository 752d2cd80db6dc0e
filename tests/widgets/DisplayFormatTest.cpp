/*
 * Pins down how numbers, currency, dates and other values turn into Brazilian-style text and how
 * typed numbers are read back. Most of it is tables of input and expected output, so a new rule is
 * usually one more row. The functions are static and take everything as arguments, which lets the
 * checks stand in any order.
 */
#include <widgets/DisplayFormat.h>

#include <QDateTime>
#include <gtest/gtest.h>

using widgets::DisplayFormat;

namespace {

struct Case
{
    double value;
    const char *pattern;
    const char *expected;
};

TEST(DisplayFormat, NumericPatterns)
{
    // Each row fixes one rule. 1.005 is stored slightly below its written value, so rounding the
    // binary number would give 1,00; the expected 1,01 needs the decimal digits as written. Halves
    // go away from zero, so -999999.5 becomes -1.000.000. A # prints no padding zero, which turns
    // 0.5 into \",5\" under #.##. Semicolons separate positive, negative and zero sections, and
    // the negative one brings its own mark: -5 gives (5,00) without a minus.
    const Case cases[] = {
        {1234567.8, "###,###,##0", "1.234.568"},
        {-1234.5, "###,###,##0.000", "-1.234,500"},
        {0, "###,###,##0.00", "0,00"},
        {0, "###,###,##0", "0"},
        {999, "###,###,##0", "999"},
        {1000, "###,###,##0", "1.000"},
        {-999999.5, "###,###,##0", "-1.000.000"},
        {0.005, "0.00", "0,01"},
        {1.005, "###,###,##0.00", "1,01"},   // as written, not as stored in binary
        {2.675, "###,###,##0.00", "2,68"},
        {2.5, "0", "3"},                      // half away from zero
        {-2.5, "0", "-3"},
        {-0.004, "0.00", "0,00"},             // rounds to zero: no sign
        {999.9996, "###,###,##0.000", "1.000,000"},
        {1.23456789, "###,###,##0.0000", "1,2346"},
        {1234567.891, "0.00", "1234567,89"},  // no grouping without ','
        {123456789012.345, "###,###,##0.000", "123.456.789.012,345"},
        {1e15, "###,###,##0", "1.000.000.000.000.000"},
        {0.5, "#.##", ",5"},
        {1.5, "#.##", "1,5"},
        {7, "00", "07"},
        {12, "Total:,0", "Total:12"},
        {1234, "Total:,0", "Total:1.234"},
        {5, "0.00;(0.00);zero", "5,00"},
        {-5, "0.00;(0.00);zero", "(5,00)"},
        {0, "0.00;(0.00);zero", "zero"},
        {3.5, "0.0 'kg'", "3,5 kg"},
        {12.5, "", "12,5"},                   // no pattern: the plain number
    };
    for (const Case &c : cases)
        EXPECT_EQ(DisplayFormat::format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected))
            << c.value << " with " << c.pattern;
}

TEST(DisplayFormat, CurrencyAndFixedDecimals)
{
    EXPECT_EQ(DisplayFormat::formatCurrency(1234.5678, 4), QStringLiteral("R$ 1.234,5678"));
    EXPECT_EQ(DisplayFormat::formatCurrency(1234.5678, 2), QStringLiteral("R$ 1.234,57"));
    // The minus goes before the currency symbol, not between the symbol and the digits.
    EXPECT_EQ(DisplayFormat::formatCurrency(-3.2, 2), QStringLiteral("-R$ 3,20"));
    EXPECT_EQ(DisplayFormat::formatCurrency(0, 2), QStringLiteral("R$ 0,00"));
    EXPECT_EQ(DisplayFormat::formatFloat4(1.23456), QStringLiteral("1,2346"));
    // formatFloat4 pads to four decimals and does not group thousands, unlike formatCurrency.
    EXPECT_EQ(DisplayFormat::formatFloat4(12345.6), QStringLiteral("12345,6000"));
    EXPECT_EQ(DisplayFormat::formatFloat4(-0.00004), QStringLiteral("0,0000"));
}

TEST(DisplayFormat, TypedNumbers)
{
    struct Parse
    {
        const char *text;
        bool ok;
        double value;
    };
    // The role of a dot depends on the rest of the text. With a comma present, or when it occurs
    // more than once, it is grouping; the single dot in 1234.56 is the decimal sign. A repeated
    // comma and an exponent are refused.
    const Parse cases[] = {
        {"1.234,56", true, 1234.56}, {"1234,56", true, 1234.56}, {"1234.56", true, 1234.56},
        {"-1,5", true, -1.5},         {"1.234.567", true, 1234567}, {" 7 ", true, 7},
        {"", false, 0},               {"abc", false, 0},           {"1,2,3", false, 0},
        {"1e5", false, 0},
    };
    for (const Parse &c : cases) {
        // Starting from the opposite of the expected result proves that parseNumber sets the flag
        // both on success and on failure.
        bool ok = !c.ok;
        const double v = DisplayFormat::parseNumber(QString::fromUtf8(c.text), &ok);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}

TEST(DisplayFormat, FieldValues)
{
    EXPECT_EQ(DisplayFormat::display(QVariant()), QString());
    // A time of exactly midnight is taken as a plain date and left out, while any other time is
    // shown with seconds.
    EXPECT_EQ(DisplayFormat::display(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), QStringLiteral("05/03/2024"));
    EXPECT_EQ(DisplayFormat::display(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))),
              QStringLiteral("05/03/2024 14:07:09"));
    EXPECT_EQ(DisplayFormat::display(QVariant(qlonglong(1234)), QStringLiteral("###,###,##0")), QStringLiteral("1.234"));
    EXPECT_EQ(DisplayFormat::display(QVariant(qlonglong(1234))), QStringLiteral("1234"));
    EXPECT_EQ(DisplayFormat::display(QVariant(0.1)), QStringLiteral("0,1"));
    EXPECT_EQ(DisplayFormat::display(QVariant(true)), QStringLiteral("True"));
}

} // namespace
