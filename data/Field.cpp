/*
 * Reads and writes one column of a query's current row and converts between value types. The field
 * holds no value itself: reads ask the query by column index, and setValue hands it the value
 * unconverted. An index below zero means no column is bound. The number, date and boolean getters
 * answer null with a default of their own and pass the rest through coerce, which gives back a
 * converted value or null, or throws DatabaseError.
 */
#include "Field.h"

#include "DatabaseError.h"
#include "Messages.h"
#include "Query.h"
#include "Values.h"

#include <QLocale>
#include <cmath>

namespace data {

namespace {

// The Portuguese word that goes into the invalid-value message. Types without a word get empty
// text; coerce does not reject values for them.
QString typeName(FieldType type)
{
    switch (type) {
    case FieldType::Integer:
        return QStringLiteral("inteiro");
    case FieldType::Float:
        return QStringLiteral("numérico");
    case FieldType::DateTime:
        return QStringLiteral("de data");
    case FieldType::Boolean:
        return QStringLiteral("lógico");
    default:
        return QString();
    }
}

// Being noreturn, it can close a case in coerce without a return after it and without falling into
// the next case.
[[noreturn]] void invalid(const QVariant &value, FieldType type)
{
    throw DatabaseError(Messages::invalidValue(value.toString(), typeName(type)));
}

// Uses the C locale whatever the user's is: "1.5" parses, "1,5" fails. On failure *out keeps its
// old value, so callers must test the result.
bool parseDouble(const QString &text, double *out)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    if (ok)
        *out = v;
    return ok;
}

} // namespace

Field::Field(Query *query, const QString &name)
    : m_query(query), m_name(name)
{
}

QVariant Field::value() const
{
    return m_query && m_index >= 0 ? m_query->currentValue(m_index) : QVariant();
}

QVariant Field::oldValue() const
{
    return m_query && m_index >= 0 ? m_query->currentOldValue(m_index) : QVariant();
}

void Field::setValue(const QVariant &value)
{
    // Reads without a column answer null, but a write has to throw, or the value would be lost
    // unnoticed.
    if (!m_query || m_index < 0)
        throw DatabaseError(Messages::dataSetClosed());
    m_query->setCurrentValue(m_index, value);
}

bool Field::isNull() const
{
    return Values::isNullValue(value());
}

void Field::setDisplayFormat(const QString &format)
{
    // The query's copy is keyed by the upper-cased name, so a lookup there must fold case the same
    // way.
    m_displayFormat = format;
    if (m_query)
        m_query->m_displayFormats.insert(m_name.toUpper(), format);
}

QString Field::asString() const
{
    const QVariant v = value();
    if (Values::isNullValue(v))
        return {};
    // These types need a text of their own; QVariant would write a boolean as "true", not "True".
    // Integers and strings take the default.
    switch (v.metaType().id()) {
    case QMetaType::Double:
        return Values::numberText(v.toDouble());
    case QMetaType::QDateTime:
        return Values::dateTimeText(v.toDateTime());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

double Field::asFloat() const
{
    const QVariant v = value();
    if (Values::isNullValue(v))
        return 0;
    // Goes through coerce because the column may hold another type: the text "12.5" gives 12.5,
    // while "abc" throws.
    return coerce(v, FieldType::Float).toDouble();
}

qlonglong Field::asInteger() const
{
    const QVariant v = value();
    if (Values::isNullValue(v))
        return 0;
    return coerce(v, FieldType::Integer).toLongLong();
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (Values::isNullValue(v))
        return {};
    return coerce(v, FieldType::DateTime).toDateTime();
}

bool Field::asBoolean() const
{
    const QVariant v = value();
    if (Values::isNullValue(v))
        return false;
    return coerce(v, FieldType::Boolean).toBool();
}

QByteArray Field::asBytes() const
{
    const QVariant v = value();
    if (Values::isNullValue(v))
        return {};
    if (v.metaType().id() == QMetaType::QByteArray)
        return v.toByteArray();
    // Other types give the UTF-8 bytes of their text, so the integer 12 becomes the two characters
    // "12".
    return asString().toUtf8();
}

// Null stays null for every target type. Blank text also becomes null, except that String, Unknown
// and Blob do not trim, so a single space survives there.
QVariant Field::coerce(const QVariant &value, FieldType type)
{
    if (Values::isNullValue(value))
        return QVariant();
    const int id = value.metaType().id();
    // A boolean counts as a number: true becomes 1 as an Integer or Float, and one day after the
    // base date as a DateTime.
    const bool numeric = Values::isNumeric(value) || id == QMetaType::Bool;
    switch (type) {
    case FieldType::String:
    case FieldType::Unknown: {
        QString s;
        if (id == QMetaType::Double || id == QMetaType::Float)
            s = Values::numberText(value.toDouble());
        else if (id == QMetaType::QDateTime || id == QMetaType::QDate)
            s = Values::dateTimeText(id == QMetaType::QDate ? value.toDate().startOfDay() : value.toDateTime());
        else if (id == QMetaType::QByteArray)
            s = QString::fromUtf8(value.toByteArray());
        else
            s = value.toString();
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case FieldType::Integer: {
        if (id == QMetaType::Double || id == QMetaType::Float) {
            const double d = value.toDouble();
            // Infinity and NaN have no integer counterpart, so they must be stopped before
            // llround, which rounds halves away from zero: 2.5 gives 3, -2.5 gives -3.
            if (!std::isfinite(d))
                invalid(value, type);
            return QVariant(static_cast<qlonglong>(std::llround(d)));
        }
        if (numeric)
            return QVariant(value.toLongLong());
        // Drops the time of day instead of rounding: 1.75 days gives 1. With floor, -0.25 gives
        // -1, where a plain cast would give 0.
        if (id == QMetaType::QDateTime)
            return QVariant(static_cast<qlonglong>(std::floor(Values::toDays(value.toDateTime()))));
        const QString s = value.toString().trimmed();
        if (s.isEmpty())
            return QVariant();
        bool ok = false;
        // Tried before the double so that large integers stay exact: 9007199254740993 read as a
        // double would come out as 9007199254740992. Text such as "2.6" fails here and is rounded
        // to 3 below.
        const qlonglong v = s.toLongLong(&ok);
        if (ok)
            return QVariant(v);
        double d = 0;
        if (parseDouble(s, &d) && std::isfinite(d))
            return QVariant(static_cast<qlonglong>(std::llround(d)));
        invalid(value, type);
    }
    case FieldType::Float: {
        if (numeric)
            return QVariant(value.toDouble());
        if (id == QMetaType::QDateTime || id == QMetaType::QDate)
            return QVariant(Values::toDays(id == QMetaType::QDate ? value.toDate().startOfDay() : value.toDateTime()));
        const QString s = value.toString().trimmed();
        if (s.isEmpty())
            return QVariant();
        double d = 0;
        if (parseDouble(s, &d))
            return QVariant(d);
        invalid(value, type);
    }
    case FieldType::DateTime: {
        if (id == QMetaType::QDateTime) {
            const QDateTime dt = value.toDateTime();
            // Invalid dates become null here, whereas text that does not parse as a date throws.
            return dt.isValid() ? QVariant(dt.toLocalTime()) : QVariant();
        }
        if (id == QMetaType::QDate) {
            const QDate d = value.toDate();
            return d.isValid() ? QVariant(d.startOfDay()) : QVariant();
        }
        if (numeric)
            return QVariant(Values::fromDays(value.toDouble()));
        const QString s = value.toString().trimmed();
        if (s.isEmpty())
            return QVariant();
        bool ok = false;
        const QDateTime dt = Values::parseDateTime(s, &ok);
        if (ok)
            return QVariant(dt);
        invalid(value, type);
    }
    case FieldType::Blob: {
        // Text is stored as UTF-8. Empty content becomes null, so a coerced Blob is never an empty
        // array.
        const QByteArray bytes = id == QMetaType::QString ? value.toString().toUtf8() : value.toByteArray();
        return bytes.isEmpty() ? QVariant() : QVariant(bytes);
    }
    case FieldType::Boolean: {
        // Compares as a double so that fractions count: 0.5 is true, whereas a conversion to
        // integer first could lose it.
        if (numeric)
            return QVariant(id == QMetaType::Bool ? value.toBool() : value.toDouble() != 0);
        const QString s = value.toString().trimmed().toLower();
        if (s.isEmpty())
            return QVariant();
        // Entries in both lists must be lower case, as the text was trimmed and lowered above: "
        // SIM " matches "sim". Text in neither list throws.
        static const QStringList yes = {QStringLiteral("1"), QStringLiteral("true"), QStringLiteral("t"),
                                        QStringLiteral("s"), QStringLiteral("sim"), QStringLiteral("y"),
                                        QStringLiteral("yes")};
        static const QStringList no = {QStringLiteral("0"), QStringLiteral("false"), QStringLiteral("f"),
                                       QStringLiteral("n"), QStringLiteral("não"), QStringLiteral("nao"),
                                       QStringLiteral("no")};
        if (yes.contains(s))
            return QVariant(true);
        if (no.contains(s))
            return QVariant(false);
        invalid(value, type);
    }
    }
    // Reached only with a type outside the enumeration, since each case above returns or throws.
    return value;
}

} // namespace data
