/*
 * Turns numbers, dates and field values into display text, and typed text back into a number.
 * format() splits a pattern into sections, parses the one that fits the value and has
 * applySection() write it with the digits from roundedDigits(). display() chooses the path by the
 * type held in the QVariant, with plainNumber() for floating-point values that have no pattern.
 * The separators are constants, so the output does not follow the system locale.
 */
#include "DisplayFormat.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace widgets {

namespace {

const QChar kDecimal = QLatin1Char(',');
const QChar kThousands = QLatin1Char('.');

// One section of a pattern, taken apart.
struct Section
{
    QString prefix;        // literal text before the first placeholder
    QString suffix;        // literal text after it (and between placeholders)
    bool hasDigits = false;
    bool grouping = false;
    int minInteger = 0;    // '0' placeholders of the integer part
    int minDecimals = 0;   // '0' placeholders after the decimal point
    int maxDecimals = 0;   // '0' and '#' placeholders after the decimal point
};

// Cuts at each ';' outside quotes. The quote marks stay in the pieces because parseSection() has
// to recognise the literal text again. There is at least one section, even for an empty pattern,
// so format() may read index 0 unchecked.
QStringList splitSections(const QString &pattern)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            current += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            current += c;
        } else if (c == QLatin1Char(';')) {
            sections.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    sections.append(current);
    return sections;
}

// Reads a section in one pass: "#,##0.0#" gives grouping, minInteger 1, minDecimals 1 and
// maxDecimals 2. A '#' before the first integer '0' adds no count, because integer digits are
// never cut off to fit the pattern.
Section parseSection(const QString &text)
{
    Section s;
    bool inDecimals = false;
    bool seenPlaceholder = false;
    bool integerZeroStarted = false;
    QChar quote;
    for (const QChar c : text) {
        // Inside quotes even '0', '#', ',' and '.' are plain text; the quote marks themselves are
        // dropped.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (seenPlaceholder ? s.suffix : s.prefix) += c;
            continue;
        }
        switch (c.unicode()) {
        case '"':
        case '\'':
            quote = c;
            break;
        case '0':
        case '#':
            seenPlaceholder = true;
            s.hasDigits = true;
            if (inDecimals) {
                ++s.maxDecimals;
                // A '0' also makes the decimals before it mandatory: ".#0" gives minDecimals 2.
                if (c == QLatin1Char('0'))
                    s.minDecimals = s.maxDecimals;
            } else if (c == QLatin1Char('0') || integerZeroStarted) {
                // every placeholder from the first '0' on is a digit always shown
                integerZeroStarted = true;
                ++s.minInteger;
            }
            break;
        case '.':
            // Only the first '.' starts the decimals; later ones are ignored.
            if (!inDecimals) {
                inDecimals = true;
                seenPlaceholder = true;
                s.hasDigits = true;
            }
            break;
        case ',':
            s.grouping = true;
            break;
        default:
            (seenPlaceholder ? s.suffix : s.prefix) += c;
            break;
        }
    }
    return s;
}

// The digits of |value| rounded half away from zero to `decimals` decimal
// places, working on the 15 significant digits a double holds.
void roundedDigits(double value, int decimals, QString *integerPart, QString *fraction)
{
    value = std::fabs(value);
    QString digits;
    int pointAt = 1; // number of integer digits in `digits`
    if (value == 0.0) {
        digits = QStringLiteral("0");
    } else {
        // 1234.5 becomes "1.23450000000000e+03", so digits starts with 12345 and pointAt is 4.
        // Rounding on this text makes 1.005 give 1.01 at two decimals, although the stored double
        // lies just below 1.005.
        const QString e = QString::number(value, 'e', 14); // d.dddddddddddddde+XX
        const qsizetype ePos = e.indexOf(QLatin1Char('e'));
        digits = e.left(ePos);
        digits.remove(QLatin1Char('.'));
        pointAt = e.mid(ePos + 1).toInt() + 1;
    }
    // Align so that `digits` holds at least the integer part and `decimals` decimals.
    if (pointAt <= 0) {
        // 0.005 arrives as "5..." with pointAt -2; three zeros in front make it "0005...", with
        // one integer digit.
        digits.prepend(QString(1 - pointAt, QLatin1Char('0')));
        pointAt = 1;
    }
    const int needed = pointAt + decimals;
    // One digit beyond those kept must exist, because it decides the rounding just below.
    if (digits.size() < needed + 1)
        digits.append(QString(needed + 1 - digits.size(), QLatin1Char('0')));
    const bool roundUp = digits.at(needed) >= QLatin1Char('5');
    digits.truncate(needed);
    if (roundUp) {
        int i = needed - 1;
        // Carries leftwards through the nines. With 9.995 at two decimals "999" turns into "000",
        // i ends at -1, and the added '1' with pointAt 2 gives 10 and 00.
        for (; i >= 0; --i) {
            if (digits.at(i) == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
            } else {
                digits[i] = QChar(digits.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            digits.prepend(QLatin1Char('1'));
            ++pointAt;
        }
    }
    *integerPart = digits.left(pointAt);
    *fraction = digits.mid(pointAt);
}

QString group(const QString &digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A mark goes where the digits left are a multiple of three: "1234567" gets one before the
        // 2 and one before the 5. The test on i keeps "123" from starting with a mark.
        if (i > 0 && (n - i) % 3 == 0)
            out += kThousands;
        out += digits.at(i);
    }
    return out;
}

// Also true for an empty string, which is the fraction when no decimals are asked for.
bool allZero(const QString &digits)
{
    for (const QChar c : digits)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

QString applySection(double value, const Section &s, bool writeSign)
{
    // A section of literal text alone is shown as it stands, without number or sign.
    if (!s.hasDigits)
        return s.prefix + s.suffix;
    QString integerPart, fraction;
    roundedDigits(value, s.maxDecimals, &integerPart, &fraction);
    // Judged on the rounded digits, so -0.001 under "0.00" shows "0,00" without a minus.
    const bool zero = allZero(integerPart) && allZero(fraction);

    while (fraction.size() > s.minDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    // With no '0' in the integer part a lone zero goes too: 0.5 under "#.0" shows ",5".
    while (integerPart.size() > s.minInteger && integerPart.startsWith(QLatin1Char('0')))
        integerPart.remove(0, 1);
    if (integerPart.size() < s.minInteger)
        integerPart.prepend(QString(s.minInteger - integerPart.size(), QLatin1Char('0')));
    // Grouping follows the zero padding so that padded digits are grouped as well: 7 under "0,000"
    // shows "0.007".
    if (s.grouping)
        integerPart = group(integerPart);

    QString number = integerPart;
    if (!fraction.isEmpty())
        number += kDecimal + fraction;
    const QString sign = (writeSign && value < 0 && !zero) ? QStringLiteral("-") : QString();
    // The sign goes before the literal prefix, not next to the digits.
    return sign + s.prefix + number + s.suffix;
}

// Letters are read in either case and converted run by run: "dd/mm/yyyy hh:nn" becomes "dd/MM/yyyy
// HH:mm". Handling each run once keeps the 'm' written for minutes from being taken for a month.
// Other characters are copied.
QString delphiDateToQt(const QString &pattern)
{
    QString out;
    const QString p = pattern;
    for (qsizetype i = 0; i < p.size();) {
        const QChar c = p.at(i).toLower();
        qsizetype run = 1;
        while (i + run < p.size() && p.at(i + run).toLower() == c)
            ++run;
        QString chunk = p.mid(i, run);
        switch (c.unicode()) {
        case 'd': chunk = QString(run, QLatin1Char('d')); break;
        case 'm': chunk = QString(run, QLatin1Char('M')); break;
        case 'y': chunk = QString(run, QLatin1Char('y')); break;
        case 'h': chunk = QString(run, QLatin1Char('H')); break;
        case 'n': chunk = QString(run, QLatin1Char('m')); break;
        case 's': chunk = QString(run, QLatin1Char('s')); break;
        default: break;
        }
        out += chunk;
        i += run;
    }
    return out;
}

} // namespace

QString DisplayFormat::format(double value, const QString &pattern)
{
    // These have no digits or exponent for roundedDigits() to take apart.
    if (std::isnan(value) || std::isinf(value))
        return QString::number(value);
    if (pattern.isEmpty())
        return plainNumber(value);

    const QStringList sections = splitSections(pattern);
    const Section positive = parseSection(sections.at(0));

    // The zero section applies to what rounds to zero at the positive section's decimals: under
    // "0.00;;nil" both 0.004 and -0.004 show "nil".
    if (sections.size() >= 3 && !sections.at(2).isEmpty()) {
        QString i, f;
        roundedDigits(value, positive.maxDecimals, &i, &f);
        if (allZero(i) && allZero(f))
            return applySection(0.0, parseSection(sections.at(2)), false);
    }
    // The negative section gets the magnitude and must show the sign in its own text: -5 under
    // "0;(0)" gives "(5)". When it is absent or empty, the positive section is used with a minus.
    if (value < 0 && sections.size() >= 2 && !sections.at(1).isEmpty())
        return applySection(-value, parseSection(sections.at(1)), false);
    return applySection(value, positive, true);
}

QString DisplayFormat::formatCurrency(double value, int decimals)
{
    decimals = qBound(0, decimals, 15);
    QString pattern = QStringLiteral("#,##0");
    if (decimals > 0)
        pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    const QString number = format(std::fabs(value), pattern);
    const QString text = QStringLiteral("R$ ") + number;
    // Comparing with the text of zero leaves out the minus when the amount rounds away: -0.001
    // gives "R$ 0,00".
    if (value < 0 && number != format(0.0, pattern))
        return QLatin1Char('-') + text;
    return text;
}

QString DisplayFormat::formatFloat4(double value)
{
    return format(value, QStringLiteral("0.0000"));
}

QString DisplayFormat::plainNumber(double value)
{
    // Also catches negative zero, which would otherwise come out with a minus.
    if (value == 0.0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), kDecimal);
    return text;
}

// Without a ',' the number of points decides: "1.234.567" reads 1234567 but "1.234" reads 1.234. A
// second ',' leaves two decimal points, so the conversion fails. Empty or unreadable text gives
// 0.0 with ok false.
double DisplayFormat::parseNumber(const QString &text, bool *ok)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    if (t.contains(kDecimal)) {
        t.remove(kThousands);
        t.replace(kDecimal, QLatin1Char('.'));
    } else if (t.count(QLatin1Char('.')) > 1) {
        t.remove(QLatin1Char('.'));
    }
    bool good = false;
    double value = 0;
    // Exponent notation such as "1e5" is refused.
    if (!t.isEmpty() && !t.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        value = QLocale::c().toDouble(t, &good);
    // The conversion accepts "inf" and "nan" as well; ok turns them down.
    if (ok)
        *ok = good && std::isfinite(value);
    return good ? value : 0.0;
}

QString DisplayFormat::display(const QVariant &value, const QString &pattern)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return pattern.isEmpty() ? plainNumber(value.toDouble()) : format(value.toDouble(), pattern);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        // Without a pattern the integer never passes through a double, so digits beyond the
        // fifteenth are kept.
        return pattern.isEmpty() ? QString::number(value.toLongLong()) : format(value.toDouble(), pattern);
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (!pattern.isEmpty())
            return dt.toString(delphiDateToQt(pattern));
        // Midnight counts as having no time of day; a pattern given by the caller skips this test.
        if (dt.time() == QTime(0, 0))
            return dt.toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::QDate:
        return value.toDate().toString(pattern.isEmpty() ? QStringLiteral("dd/MM/yyyy") : delphiDateToQt(pattern));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray:
        return QStringLiteral("(BLOB)");
    default:
        return value.toString();
    }
}

bool DisplayFormat::isNumeric(data::FieldType type)
{
    return type == data::FieldType::Integer || type == data::FieldType::Float;
}

// The stored type decides, not the content: the text "12" is not numeric, while a null variant of
// type Double is.
bool DisplayFormat::isNumeric(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        return true;
    default:
        return false;
    }
}

} // namespace widgets
