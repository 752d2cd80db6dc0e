/*
 * Turns doubles, date-times and texts into one another. toDays and fromDays count from the same
 * day zero, epoch(). Server dates take a longer path: parseServerDateTime tries the numeric styles
 * with parseNumericDate, falls back to the Postgres style through postgresDateTime, and applies
 * the zone left at the end of the text with parseOffset or inZone. Parsed date-times come out in
 * local time. The public parsers report failure through ok together with an invalid QDateTime, so
 * ok must point to a real bool.
 */
#include "Values.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>
#include <cmath>

namespace data {

namespace {
const QDate &epoch()
{
    // Day 0 of the day numbers: 1899-12-31 is 1 and 1900-01-01 is 2.
    static const QDate d(1899, 12, 30);
    return d;
}

// Gives 1 to 12, whatever the case of the name, or 0 for an unknown one. The 0 makes the QDate
// built from it invalid, which is how a wrong month name is noticed later.
int monthOf(QStringView name)
{
    static const char *const names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};
    for (int i = 0; i < 12; ++i) {
        if (name.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
}
} // namespace

QString Values::numberText(double value)
{
    // NaN and the infinities are dealt with first, because QLocale has spellings of its own for
    // them ("nan", "inf").
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Negative zero also compares equal to 0, so it loses its sign here.
    if (value == 0)
        return QStringLiteral("0");
    return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
}

double Values::toDays(const QDateTime &value)
{
    // The 0 given for an invalid value is also the number of midnight on 1899-12-30; a caller that
    // must tell them apart has to check isValid() itself.
    if (!value.isValid())
        return 0;
    // Both parts are read from the local clock. 1900-01-01 18:00 gives 2 whole days plus 64800000
    // / 86400000, that is 2.75.
    const QDateTime local = value.toLocalTime();
    return static_cast<double>(epoch().daysTo(local.date()))
        + local.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime Values::fromDays(double days)
{
    // floor, not a cast, keeps the fraction positive before day zero: -0.25 splits into day -1 and
    // 0.75, which is 1899-12-29 18:00, the value toDays turns back into -0.25.
    const double whole = std::floor(days);
    qint64 ms = std::llround((days - whole) * 86400000.0);
    QDate date = epoch().addDays(static_cast<qint64>(whole));
    // Rounding can reach a full day, which QTime cannot hold: 1.9999999999 gives 86400000 ms and
    // becomes midnight of day 2.
    if (ms >= 86400000) {
        ms -= 86400000;
        date = date.addDays(1);
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QString Values::dateTimeText(const QDateTime &value)
{
    if (!value.isValid())
        return {};
    const QDateTime local = value.toLocalTime();
    // The test is in milliseconds, so half a second past midnight still prints " 00:00:00".
    if (local.time().msecsSinceStartOfDay() == 0)
        return local.toString(QStringLiteral("dd/MM/yyyy"));
    return local.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QDateTime Values::parseDateTime(const QString &text, bool *ok)
{
    // In both patterns groups 4 to 7 are hour, minute, second and fraction, so the code for the
    // time below serves either. Only the order of groups 1 to 3 differs; keep the numbering when
    // changing one of them.
    static const QRegularExpression br(QStringLiteral(
        "^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?:[ T]+(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,3}))?)?)?$"));
    static const QRegularExpression iso(QStringLiteral(
        "^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T]+(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,3}))?)?)?$"));
    const QString t = text.trimmed();
    int d = 0, m = 0, y = 0;
    QRegularExpressionMatch match = br.match(t);
    if (match.hasMatch()) {
        d = match.captured(1).toInt();
        m = match.captured(2).toInt();
        y = match.captured(3).toInt();
    } else {
        match = iso.match(t);
        if (!match.hasMatch()) {
            *ok = false;
            return {};
        }
        y = match.captured(1).toInt();
        m = match.captured(2).toInt();
        d = match.captured(3).toInt();
    }
    // The patterns check digits, not ranges; 31/02/2024 matches and is refused because this date
    // is invalid.
    const QDate date(y, m, d);
    QTime time(0, 0);
    if (match.hasCaptured(4)) {
        // The fraction is padded on the right, since its digits count from the point: ".5" becomes
        // "500", not 5 ms.
        const int msec = match.hasCaptured(7) ? match.captured(7).leftJustified(3, QLatin1Char('0')).toInt() : 0;
        time = QTime(match.captured(4).toInt(), match.captured(5).toInt(),
                     match.hasCaptured(6) ? match.captured(6).toInt() : 0, msec);
    }
    *ok = date.isValid() && time.isValid();
    return *ok ? QDateTime(date, time) : QDateTime();
}

namespace {

// A date written by the server, its time of day and what follows them.
struct ServerDate {
    QDate date;
    QTime time{0, 0};
    bool hasTime = false;
    // Points into the text being parsed, so it is good only while that buffer lives.
    const char *rest = nullptr;
};

// The numeric styles (ISO, SQL, German, Postgres dates):
// "a<sep>b<sep>c[ HH:MM:SS[.f]]", the year first when it has four digits or
// more, the day first for German and DMY. False when the text does not start
// so (the Postgres timestamp style).
bool parseNumericDate(const char *p, const char *end, bool dmy, ServerDate *out)
{
    // Reads a run of digits and moves the shared cursor p past it. The digit count tells "no
    // number" from a zero and lets the caller recognise a year.
    auto number = [&](int *value, int *digits) {
        int v = 0, n = 0;
        while (p < end && *p >= '0' && *p <= '9') {
            v = v * 10 + (*p - '0');
            ++p;
            ++n;
        }
        *value = v;
        *digits = n;
        return n > 0;
    };
    int a, b, c, na, nb, nc;
    if (!number(&a, &na) || p >= end)
        return false;
    const char sep = *p;
    if (sep != '-' && sep != '/' && sep != '.')
        return false;
    ++p;
    if (!number(&b, &nb) || p >= end || *p != sep)
        return false;
    ++p;
    if (!number(&c, &nc))
        return false;
    // "2024-01-02" has four digits in front and is read year, month, day whatever dmy says.
    // "02.01.2024" is day first because of its dots. "01/02/2024" is 1 February with dmy and 2
    // January without.
    if (na >= 4)
        out->date = QDate(a, b, c);
    else if (sep == '.' || dmy)
        out->date = QDate(c, b, a);
    else
        out->date = QDate(c, a, b);
    const char *afterDate = p;
    // Nine characters are the blank or T plus "HH:MM:SS". The length is tested before p[3] is
    // read, and the colon there tells a time from other text after the date.
    if (p < end && (*p == ' ' || *p == 'T') && end - p >= 9 && p[3] == ':') {
        ++p;
        int h, m, sec, n1, n2, n3;
        // The ++p inside the condition steps over each colon. If a part is missing, p goes back to
        // afterDate, so that rest still holds the whole tail.
        if (number(&h, &n1) && p < end && *p == ':' && (++p, number(&m, &n2)) && p < end && *p == ':'
            && (++p, number(&sec, &n3))) {
            int ms = 0;
            if (p < end && *p == '.') {
                ++p;
                int scale = 100;
                double rest = 0;
                // scale runs 100, 10, 1 and then stays 0, so digits after the third add nothing:
                // ".123456" gives 123 ms. The result is at most 999 and cannot carry into the next
                // second.
                while (p < end && *p >= '0' && *p <= '9') {
                    rest += (*p - '0') * scale;
                    scale /= 10;
                    ++p;
                }
                ms = qRound(rest);
            }
            out->time = QTime(h, m, sec);
            if (ms)
                out->time = out->time.addMSecs(ms);
            out->hasTime = true;
        } else {
            p = afterDate;
        }
    }
    out->rest = p;
    return true;
}

// "[ ](+|-)HH[[:]MM[[:]SS]]" to the end of the text, in seconds east of UTC.
bool parseOffset(const char *p, const char *end, int *seconds)
{
    if (p < end && *p == ' ')
        ++p;
    if (p >= end || (*p != '+' && *p != '-'))
        return false;
    const int sign = *p == '-' ? -1 : 1;
    ++p;
    // Hours, minutes and seconds; parts not written stay 0. "-03:30" gives -(3 * 3600 + 30 * 60) =
    // -12600.
    int parts[3] = {0, 0, 0};
    for (int i = 0; i < 3 && p < end; ++i) {
        if (i > 0 && *p == ':')
            ++p;
        if (end - p < 2 || p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9')
            return false;
        parts[i] = (p[0] - '0') * 10 + (p[1] - '0');
        p += 2;
    }
    // Text left over means this is not a plain offset; parseServerDateTime then turns to inZone.
    if (p != end)
        return false;
    *seconds = sign * (parts[0] * 3600 + parts[1] * 60 + parts[2]);
    return true;
}

// The Postgres timestamp style: "Wed Jan 02 10:00:00[.f] 2024[ zone]".
bool parsePostgresDate(const QString &text, ServerDate *out, qsizetype *rest)
{
    static const QRegularExpression postgres(QStringLiteral(
        "^[A-Za-z]{3} (?:([A-Za-z]{3}) (\\d{1,2})|(\\d{1,2}) ([A-Za-z]{3})) "
        "(\\d{2}):(\\d{2}):(\\d{2})(\\.\\d+)? (\\d+)"));
    const QRegularExpressionMatch m = postgres.match(text);
    if (!m.hasMatch())
        return false;
    // The month and day stand in groups 1 and 2 or, day first, in groups 4 and 3. The weekday is
    // matched but not used.
    const bool monthFirst = m.hasCaptured(1);
    const int month = monthOf(m.captured(monthFirst ? 1 : 4));
    const int day = m.captured(monthFirst ? 2 : 3).toInt();
    out->date = QDate(m.captured(9).toInt(), month, day);
    out->time = QTime(m.captured(5).toInt(), m.captured(6).toInt(), m.captured(7).toInt());
    if (m.hasCaptured(8))
        out->time = out->time.addMSecs(qRound(m.captured(8).toDouble() * 1000));
    out->hasTime = true;
    *rest = m.capturedEnd(0);
    return true;
}

// The date and time in the zone that follows them (an offset or a zone's
// name), local; without a zone they are local already.
QDateTime inZone(const ServerDate &d, QStringView tail)
{
    static const QRegularExpression zonePart(QStringLiteral(
        "^ ?(?:([+-])(\\d{2})(?::?(\\d{2}))?(?::?(\\d{2}))?|([A-Za-z][A-Za-z0-9_/+-]*))"));
    const QRegularExpressionMatch z = zonePart.match(tail);
    if (d.hasTime && z.hasMatch() && z.capturedLength(0) > 0) {
        if (z.hasCaptured(1)) {
            // Groups that did not match give an empty text, whose toInt() is 0, so "+02" is 7200
            // seconds.
            int seconds = z.captured(2).toInt() * 3600 + z.captured(3).toInt() * 60 + z.captured(4).toInt();
            if (z.captured(1) == QLatin1String("-"))
                seconds = -seconds;
            return QDateTime(d.date, d.time, Qt::OffsetFromUTC, seconds).toLocalTime();
        }
        const QString name = z.captured(5);
        if (name == QLatin1String("UTC") || name == QLatin1String("GMT"))
            return QDateTime(d.date, d.time, Qt::UTC).toLocalTime();
        if (name != QLatin1String("BC")) {
            const QTimeZone zone(name.toLatin1());
            // A name QTimeZone does not know falls through, and the time is then taken as local
            // already.
            if (zone.isValid())
                return QDateTime(d.date, d.time, zone).toLocalTime();
        }
    }
    return QDateTime(d.date, d.time);
}

QDateTime postgresDateTime(const QString &text, bool *ok)
{
    // The checks run left to right: d is filled by the parse before its date and time are judged.
    // rest is where the match ended, so inZone sees only the zone.
    ServerDate d;
    qsizetype rest = 0;
    *ok = parsePostgresDate(text, &d, &rest) && d.date.isValid() && d.time.isValid();
    return *ok ? inZone(d, QStringView(text).mid(rest)) : QDateTime();
}

bool isDayFirst(const QString &dateStyle)
{
    // "ISO, DMY" counts as day first too, without effect on ISO dates, because parseNumericDate
    // lets a leading four-digit year win.
    return dateStyle.contains(QLatin1String("DMY"), Qt::CaseInsensitive)
        || dateStyle.startsWith(QLatin1String("German"), Qt::CaseInsensitive);
}

} // namespace

QDateTime Values::parseServerDateTime(const char *text, int length, const QString &dateStyle, bool *ok)
{
    const char *end = text + length;
    ServerDate d;
    *ok = false;
    if (!parseNumericDate(text, end, isDayFirst(dateStyle), &d))
        return postgresDateTime(QString::fromLatin1(text, length), ok);
    // A numeric text with an impossible date or time fails here; the Postgres style is not tried
    // for it.
    if (!d.date.isValid() || !d.time.isValid())
        return {};
    *ok = true;
    int offset = 0;
    if (d.rest == end)
        return QDateTime(d.date, d.time);
    // An offset that fills the tail is settled here without a regular expression; zone names go on
    // to inZone.
    if (d.hasTime && parseOffset(d.rest, end, &offset))
        return QDateTime(d.date, d.time, Qt::OffsetFromUTC, offset).toLocalTime();
    return inZone(d, QString::fromLatin1(d.rest, end - d.rest));
}

QDateTime Values::parseServerDateTime(const QString &text, const QString &dateStyle, bool *ok)
{
    // Must outlive the call, since ServerDate::rest points into it during the parse.
    const QByteArray latin1 = text.toLatin1(); // every style the server writes is Latin-1
    return parseServerDateTime(latin1.constData(), int(latin1.size()), dateStyle, ok);
}

bool Values::isNumeric(const QVariant &value)
{
    // Goes by the stored type, not the content: the text "12" and a bool are not numeric, while a
    // null variant of type Int is. Test isNullValue as well before using the number.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool Values::isNullValue(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

} // namespace data
