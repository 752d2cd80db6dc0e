/*
 * Turns text typed by a user into SQL literals, matching it whole against strict patterns and
 * refusing what does not fit. literalFor picks the check from a column's field type; inList walks
 * a list character by character and hands its unquoted items to number. A refused text comes back
 * as an empty optional, so the result has to be tested before use. text is the exception: it
 * accepts every string.
 */
#include "CriteriaValue.h"

#include <QDate>
#include <QRegularExpression>

namespace framework {

namespace {

const QRegularExpression &numberPattern()
{
    // Anchored at both ends, so "5.", ".5" and "1e5" are refused.
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    return pattern;
}

const QRegularExpression &datePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4}|[0-9]{2})$"));
    return pattern;
}

// A two-digit year lies within fifty years of the current one.
int fullYear(int year, int digits)
{
    if (digits == 4)
        return year;
    // In 2025, 80 first becomes 2080, lies past 2075 and drops to 1980, while 75 stays 2075. The
    // second branch matters late in a century: in 2060, 05 gives 2005, which is not above 2010,
    // and becomes 2105.
    const int now = QDate::currentDate().year();
    int full = (now / 100) * 100 + year;
    if (full > now + 50)
        full -= 100;
    else if (full <= now - 50)
        full += 100;
    return full;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

std::optional<QString> CriteriaValue::number(const QString &text)
{
    const QString value = text.trimmed();
    if (!numberPattern().match(value).hasMatch())
        return std::nullopt;
    return value;
}

QString CriteriaValue::text(const QString &value)
{
    QString quoted = value;
    // Without the doubling, a quote in the value would end the literal early: it's becomes
    // 'it''s'. Blanks around the value are kept.
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

std::optional<QString> CriteriaValue::date(const QString &text)
{
    const auto match = datePattern().match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QString yearText = match.captured(3);
    // The text has the day first but QDate takes year, month, day, hence the captures in the order
    // 3, 2, 1. A text that fits the pattern but not the calendar, such as 31/02/2024, is refused
    // by isValid.
    const QDate date(fullYear(yearText.toInt(), static_cast<int>(yearText.size())),
                     match.captured(2).toInt(), match.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return QStringLiteral("TO_DATE('") + date.toString(QStringLiteral("dd/MM/yyyy"))
           + QStringLiteral("', 'DD-MM-YYYY')");
}

std::optional<QString> CriteriaValue::inList(const QString &text)
{
    const QString list = text.trimmed();
    const qsizetype n = list.size();
    qsizetype i = 0;
    int items = 0;
    // Each pass reads one item and the comma after it. For 'a''b', 3 the quoted branch steps over
    // the doubled quote and stops behind the closing one; the comma then starts a second pass, in
    // which number checks the 3.
    for (;;) {
        while (i < n && isBlank(list.at(i)))
            ++i;
        if (i >= n)
            return std::nullopt; // empty list or a trailing comma
        if (list.at(i) == QLatin1Char('\'')) {
            // a quoted text: a quote inside is written twice
            ++i;
            bool closed = false;
            while (i < n) {
                if (list.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < n && list.at(i + 1) == QLatin1Char('\'')) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                ++i;
            }
            if (!closed)
                return std::nullopt;
        } else {
            const qsizetype start = i;
            while (i < n && !isBlank(list.at(i)) && list.at(i) != QLatin1Char(','))
                ++i;
            if (!number(list.mid(start, i - start)))
                return std::nullopt;
        }
        ++items;
        while (i < n && isBlank(list.at(i)))
            ++i;
        if (i >= n)
            break;
        // Two items without a comma between them, such as 1 2, end here.
        if (list.at(i) != QLatin1Char(','))
            return std::nullopt;
        ++i;
    }
    if (items == 0)
        return std::nullopt;
    return list;
}

std::optional<QString> CriteriaValue::literalFor(data::FieldType type, const QString &value)
{
    switch (type) {
    case data::FieldType::String:
        return text(value);
    case data::FieldType::DateTime:
        return date(value);
    // Types without a case of their own must pass as a plain number, so other text for them gives
    // no literal.
    default:
        return number(value);
    }
}

} // namespace framework
