#include "Values.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>
#include <cmath>

namespace data {

namespace {
const QDate &epoch()
{
    static const QDate d(1899, 12, 30);
    return d;
}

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
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0)
        return QStringLiteral("0");
    return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
}

double Values::toDays(const QDateTime &value)
{
    if (!value.isValid())
        return 0;
    const QDateTime local = value.toLocalTime();
    return static_cast<double>(epoch().daysTo(local.date()))
        + local.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime Values::fromDays(double days)
{
    const double whole = std::floor(days);
    qint64 ms = std::llround((days - whole) * 86400000.0);
    QDate date = epoch().addDays(static_cast<qint64>(whole));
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
    if (local.time().msecsSinceStartOfDay() == 0)
        return local.toString(QStringLiteral("dd/MM/yyyy"));
    return local.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QDateTime Values::parseDateTime(const QString &text, bool *ok)
{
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
    const QDate date(y, m, d);
    QTime time(0, 0);
    if (match.hasCaptured(4)) {
        const int msec = match.hasCaptured(7) ? match.captured(7).leftJustified(3, QLatin1Char('0')).toInt() : 0;
        time = QTime(match.captured(4).toInt(), match.captured(5).toInt(),
                     match.hasCaptured(6) ? match.captured(6).toInt() : 0, msec);
    }
    *ok = date.isValid() && time.isValid();
    return *ok ? QDateTime(date, time) : QDateTime();
}

namespace {

// Fast path for the numeric styles (ISO, SQL, German, Postgres dates):
// "a<sep>b<sep>c[ HH:MM:SS[.f]][zone offset]". Returns false when the text
// needs the general parser (zone names, eras, the Postgres timestamp style).
bool parseNumeric(const char *p, const char *end, bool dmy, QDateTime *out)
{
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
    QDate date;
    if (na >= 4)
        date = QDate(a, b, c);
    else if (sep == '.' || dmy)
        date = QDate(c, b, a);
    else
        date = QDate(c, a, b);
    QTime time(0, 0);
    bool hasTime = false;
    if (p < end && (*p == ' ' || *p == 'T') && end - p >= 9 && p[3] == ':') {
        ++p;
        int h, m, sec, n1, n2, n3;
        if (!number(&h, &n1) || p >= end || *p != ':')
            return false;
        ++p;
        if (!number(&m, &n2) || p >= end || *p != ':')
            return false;
        ++p;
        if (!number(&sec, &n3))
            return false;
        int ms = 0;
        if (p < end && *p == '.') {
            ++p;
            int scale = 100;
            double rest = 0;
            while (p < end && *p >= '0' && *p <= '9') {
                rest += (*p - '0') * scale;
                scale /= 10;
                ++p;
            }
            ms = qRound(rest);
        }
        time = QTime(h, m, sec);
        if (ms)
            time = time.addMSecs(ms);
        hasTime = true;
    }
    if (!date.isValid() || !time.isValid())
        return false;
    if (p == end) {
        *out = QDateTime(date, time);
        return true;
    }
    if (!hasTime)
        return false;
    if (*p == ' ')
        ++p;
    if (p >= end || (*p != '+' && *p != '-'))
        return false;
    const int sign = *p == '-' ? -1 : 1;
    ++p;
    int parts[3] = {0, 0, 0};
    for (int i = 0; i < 3 && p < end; ++i) {
        if (i > 0 && *p == ':')
            ++p;
        if (end - p < 2 || p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9')
            return false;
        parts[i] = (p[0] - '0') * 10 + (p[1] - '0');
        p += 2;
    }
    if (p != end)
        return false;
    const int offset = sign * (parts[0] * 3600 + parts[1] * 60 + parts[2]);
    *out = QDateTime(date, time, Qt::OffsetFromUTC, offset).toLocalTime();
    return true;
}

} // namespace

QDateTime Values::parseServerDateTime(const char *text, int length, const QString &dateStyle, bool *ok)
{
    const bool dmy = dateStyle.contains(QLatin1String("DMY"), Qt::CaseInsensitive)
        || dateStyle.startsWith(QLatin1String("German"), Qt::CaseInsensitive);
    QDateTime dt;
    if (parseNumeric(text, text + length, dmy, &dt)) {
        *ok = true;
        return dt;
    }
    return parseServerDateTime(QString::fromLatin1(text, length), dateStyle, ok);
}

QDateTime Values::parseServerDateTime(const QString &text, const QString &dateStyle, bool *ok)
{
    // Date part in every style the server writes, then an optional time, zone and era.
    static const QRegularExpression numeric(QStringLiteral(
        "^(\\d+)([-/.])(\\d+)\\2(\\d+)"));
    static const QRegularExpression postgres(QStringLiteral(
        "^[A-Za-z]{3} (?:([A-Za-z]{3}) (\\d{1,2})|(\\d{1,2}) ([A-Za-z]{3})) "
        "(\\d{2}):(\\d{2}):(\\d{2})(\\.\\d+)? (\\d+)"));
    static const QRegularExpression timePart(QStringLiteral(
        "^[ T](\\d{2}):(\\d{2}):(\\d{2})(\\.\\d+)?"));
    static const QRegularExpression zonePart(QStringLiteral(
        "^ ?(?:([+-])(\\d{2})(?::?(\\d{2}))?(?::?(\\d{2}))?|([A-Za-z][A-Za-z0-9_/+-]*))"));

    *ok = false;
    const bool dmy = dateStyle.contains(QLatin1String("DMY"), Qt::CaseInsensitive)
        || dateStyle.startsWith(QLatin1String("German"), Qt::CaseInsensitive);
    QDate date;
    QTime time(0, 0);
    bool hasTime = false;
    int rest = 0;

    QRegularExpressionMatch m = numeric.match(text);
    if (m.hasMatch()) {
        const int a = m.captured(1).toInt(), b = m.captured(3).toInt(), c = m.captured(4).toInt();
        const QChar sep = m.captured(2).at(0);
        if (m.capturedLength(1) >= 4) // ISO: y-m-d
            date = QDate(a, b, c);
        else if (sep == QLatin1Char('.')) // German: d.m.y
            date = QDate(c, b, a);
        else if (dmy)
            date = QDate(c, b, a);
        else
            date = QDate(c, a, b);
        rest = m.capturedEnd(0);
        const QRegularExpressionMatch t = timePart.match(QStringView(text).mid(rest));
        if (t.hasMatch()) {
            hasTime = true;
            time = QTime(t.captured(1).toInt(), t.captured(2).toInt(), t.captured(3).toInt());
            if (t.hasCaptured(4))
                time = time.addMSecs(qRound(t.captured(4).toDouble() * 1000));
            rest += t.capturedEnd(0);
        }
    } else if ((m = postgres.match(text)).hasMatch()) {
        const bool monthFirst = m.hasCaptured(1);
        const int month = monthOf(m.captured(monthFirst ? 1 : 4));
        const int day = m.captured(monthFirst ? 2 : 3).toInt();
        date = QDate(m.captured(9).toInt(), month, day);
        time = QTime(m.captured(5).toInt(), m.captured(6).toInt(), m.captured(7).toInt());
        if (m.hasCaptured(8))
            time = time.addMSecs(qRound(m.captured(8).toDouble() * 1000));
        hasTime = true;
        rest = m.capturedEnd(0);
    } else {
        return {};
    }
    if (!date.isValid() || !time.isValid())
        return {};

    const QStringView tail = QStringView(text).mid(rest);
    const QRegularExpressionMatch z = zonePart.match(tail);
    if (hasTime && z.hasMatch() && z.capturedLength(0) > 0) {
        if (z.hasCaptured(1)) {
            int seconds = z.captured(2).toInt() * 3600 + z.captured(3).toInt() * 60 + z.captured(4).toInt();
            if (z.captured(1) == QLatin1String("-"))
                seconds = -seconds;
            *ok = true;
            return QDateTime(date, time, Qt::OffsetFromUTC, seconds).toLocalTime();
        }
        const QString name = z.captured(5);
        if (name == QLatin1String("UTC") || name == QLatin1String("GMT")) {
            *ok = true;
            return QDateTime(date, time, Qt::UTC).toLocalTime();
        }
        if (name != QLatin1String("BC")) {
            const QTimeZone zone(name.toLatin1());
            if (zone.isValid()) {
                *ok = true;
                return QDateTime(date, time, zone).toLocalTime();
            }
        }
    }
    *ok = true;
    return QDateTime(date, time);
}

bool Values::isNumeric(const QVariant &value)
{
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
