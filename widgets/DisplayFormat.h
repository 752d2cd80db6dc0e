#pragma once

#include <data/FieldType.h>

#include <QString>
#include <QVariant>

namespace widgets {

// Numeric display formats with the Brazilian separators (',' decimal, '.'
// thousands), as the screens declare them on fields and grid columns:
//
//   "###,###,##0"       1234567.8  -> "1.234.568"
//   "###,###,##0.000"   -1234.5    -> "-1.234,500"
//   "0.00"              0.005      -> "0,01"
//   "Total:,0"          12         -> "Total:12"  (literal text, then the format)
//
// In a pattern '0' is a digit always shown, '#' a digit shown when
// significant, ',' anywhere in the integer part turns on thousands grouping,
// '.' starts the decimals; any other character is literal text (also text in
// single or double quotes). Rounding is half away from zero on the decimal
// digits shown. A pattern may hold up to three sections separated by ';'
// (positive; negative; zero). An empty pattern gives the plain number.
class DisplayFormat
{
public:
    static QString format(double value, const QString &pattern);

    // "R$ 1.234,57" with the given number of decimals; negatives "-R$ 1.234,57".
    static QString formatCurrency(double value, int decimals = 2);
    // Fixed four decimals with the decimal comma, no grouping: 1.23456 -> "1,2346".
    static QString formatFloat4(double value);
    // A number as plain text with the decimal comma and no grouping, at most
    // 15 significant digits (12.5 -> "12,5", 3 -> "3"): how a number is shown
    // without a format and how an edit box offers it for typing.
    static QString plainNumber(double value);

    // Text typed by a user as a number: "1.234,56", "1234,56" and "1234.56"
    // all read 1234.56 (a ',' makes '.' a thousands mark; without a ',' a
    // single '.' is the decimal point). ok is false for anything else.
    static double parseNumber(const QString &text, bool *ok = nullptr);

    // Text of a field value as data-aware controls and grids show it: numbers
    // by pattern (plain when empty), dates "dd/MM/yyyy" (with " HH:mm:ss"
    // when there is a time of day), booleans "True"/"False", null -> "".
    static QString display(const QVariant &value, const QString &pattern = {});
    // Whether values of this type are numbers (right-aligned in grids).
    static bool isNumeric(data::FieldType type);
    static bool isNumeric(const QVariant &value);
};

} // namespace widgets
