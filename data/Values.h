#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace data {

// Conversions of values shared by fields, parameters and results.
class Values
{
public:
    // Plain decimal in the C locale, shortest exact form, no exponent
    // ("12", "0.1", "100000").
    static QString numberText(double value);
    // Date-times as days since 1899-12-30, the time of day as the fraction.
    static double toDays(const QDateTime &value);
    static QDateTime fromDays(double days);
    // "dd/MM/yyyy", with " HH:mm:ss" when there is a time of day.
    static QString dateTimeText(const QDateTime &value);
    // Text typed or written by the module: "dd/MM/yyyy[ HH:mm[:ss]]" or ISO.
    static QDateTime parseDateTime(const QString &text, bool *ok);
    // A date, timestamp or timestamptz as the server writes it in a DateStyle
    // (ISO, SQL with DMY or MDY, German, Postgres); local time.
    static QDateTime parseServerDateTime(const QString &text, const QString &dateStyle, bool *ok);
    static QDateTime parseServerDateTime(const char *text, int length, const QString &dateStyle, bool *ok);
    static bool isNumeric(const QVariant &value);
    static bool isNullValue(const QVariant &value);
};

} // namespace data
