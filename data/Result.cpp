/*
 * Owns one libpq result and turns its text cells into QVariants. A cell passes through value(),
 * which settles null first, maps the column's type OID to a FieldType with typeOf() and hands the
 * text to decode(). The session format kept beside the result supplies the text decoding and the
 * date style, so both move together. Column names are normalized to upper case before lookup. A
 * null result counts as zero rows and columns.
 */
#include "Result.h"

#include "Values.h"

#include <libpq-fe.h>
#include <cmath>
#include <limits>

namespace data {

namespace {
// Type OIDs of pg_type.
enum : Oid {
    BoolOid = 16, ByteaOid = 17, NameOid = 19, Int8Oid = 20, Int2Oid = 21, Int4Oid = 23,
    TextOid = 25, Float4Oid = 700, Float8Oid = 701, BpcharOid = 1042, VarcharOid = 1043,
    DateOid = 1082, TimestampOid = 1114, TimestamptzOid = 1184, NumericOid = 1700,
};
} // namespace

// Takes ownership of the result: the destructor clears it, so the caller must not.
Result::Result(PGresult *result, const SessionFormat &format)
    : m_result(result), m_format(format)
{
}

Result::~Result()
{
    if (m_result)
        PQclear(m_result);
}

Result::Result(Result &&other) noexcept
    : m_result(other.m_result), m_format(std::move(other.m_format))
{
    // Without this both objects would clear the same PGresult.
    other.m_result = nullptr;
}

Result &Result::operator=(Result &&other) noexcept
{
    // On self-assignment the clear below would free the result that is then kept.
    if (this != &other) {
        if (m_result)
            PQclear(m_result);
        m_result = other.m_result;
        m_format = std::move(other.m_format);
        other.m_result = nullptr;
    }
    return *this;
}

bool Result::hasRows() const
{
    // A query that found no rows still has this status, so true does not mean rowCount() is above
    // 0.
    return m_result && PQresultStatus(m_result) == PGRES_TUPLES_OK;
}

int Result::rowCount() const
{
    return m_result ? PQntuples(m_result) : 0;
}

int Result::columnCount() const
{
    return m_result ? PQnfields(m_result) : 0;
}

QString Result::rawColumnName(int column) const
{
    return m_format.decode(PQfname(m_result, column));
}

QString Result::columnName(int column) const
{
    return normalizedName(rawColumnName(column));
}

// An exact match in any column wins over a case-insensitive one, hence two passes: with columns
// "Name" and NAME, asking for NAME gives the second. Returns -1 when neither pass matches.
int Result::columnIndex(const QString &name) const
{
    const int n = columnCount();
    for (int c = 0; c < n; ++c) {
        if (columnName(c) == name)
            return c;
    }
    for (int c = 0; c < n; ++c) {
        if (columnName(c).compare(name, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

Oid Result::columnTypeOid(int column) const
{
    return PQftype(m_result, column);
}

FieldType Result::columnType(int column) const
{
    return typeOf(columnTypeOid(column));
}

int Result::columnSize(int column) const
{
    const Oid oid = columnTypeOid(column);
    if (oid != VarcharOid && oid != BpcharOid)
        return 0;
    const int mod = PQfmod(m_result, column);
    // The type modifier of these types is the declared length plus 4: varchar(20) reports 24 and
    // gives 20. Without a declared length it is -1, which gives 0.
    return mod >= 4 ? mod - 4 : 0;
}

bool Result::isNull(int row, int column) const
{
    return PQgetisnull(m_result, row, column) != 0;
}

QByteArray Result::rawValue(int row, int column) const
{
    // The explicit length makes a deep copy, which outlives the result. A null cell comes back as
    // an empty array, so only isNull() tells the two apart.
    return QByteArray(PQgetvalue(m_result, row, column), PQgetlength(m_result, row, column));
}

QVariant Result::value(int row, int column) const
{
    // Must come first: libpq returns an empty string for a null cell, which decode() would turn
    // into false for a boolean.
    if (isNull(row, column))
        return QVariant();
    const Oid oid = columnTypeOid(column);
    return decode(PQgetvalue(m_result, row, column), PQgetlength(m_result, row, column),
                  typeOf(oid), oid, m_format);
}

qlonglong Result::rowsAffected() const
{
    if (!m_result)
        return 0;
    // The count comes as text, "3" after an update of three rows, and is empty for commands that
    // have none.
    const char *tuples = PQcmdTuples(m_result);
    if (tuples && *tuples)
        return QByteArray(tuples).toLongLong();
    return hasRows() ? rowCount() : 0;
}

QString Result::commandStatus() const
{
    return m_result ? QString::fromUtf8(PQcmdStatus(m_result)) : QString();
}

FieldType Result::typeOf(Oid oid)
{
    switch (oid) {
    case Int2Oid:
    case Int4Oid:
    case Int8Oid:
        return FieldType::Integer;
    case NumericOid:
    case Float4Oid:
    case Float8Oid:
        return FieldType::Float;
    case TextOid:
    case VarcharOid:
    case BpcharOid:
    case NameOid:
        return FieldType::String;
    case DateOid:
    case TimestampOid:
    case TimestamptzOid:
        return FieldType::DateTime;
    case ByteaOid:
        return FieldType::Blob;
    case BoolOid:
        return FieldType::Boolean;
    default:
        return FieldType::Unknown;
    }
}

QString Result::normalizedName(const QString &serverName)
{
    // PostgreSQL folds unquoted names to lower case, so order_id becomes ORDER_ID, while one
    // upper-case letter marks a quoted name and OrderId stays as it is.
    for (const QChar c : serverName) {
        if (c.isUpper())
            return serverName;
    }
    return serverName.toUpper();
}

QVariant Result::decode(const char *text, int length, FieldType type, Oid oid, const SessionFormat &format)
{
    Q_UNUSED(oid);
    switch (type) {
    case FieldType::Integer: {
        bool ok = false;
        // fromRawData wraps the text without copying it, so the array must not outlive this call.
        const qlonglong v = QByteArray::fromRawData(text, length).toLongLong(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case FieldType::Float: {
        const QByteArray t = QByteArray::fromRawData(text, length);
        if (t == "NaN")
            return QVariant(std::numeric_limits<double>::quiet_NaN());
        if (t == "Infinity")
            return QVariant(std::numeric_limits<double>::infinity());
        if (t == "-Infinity")
            return QVariant(-std::numeric_limits<double>::infinity());
        bool ok = false;
        const double v = t.toDouble(&ok); // always the C locale
        return ok ? QVariant(v) : QVariant();
    }
    case FieldType::DateTime: {
        bool ok = false;
        const QDateTime dt = Values::parseServerDateTime(text, length, format.dateStyle(), &ok);
        return ok ? QVariant(dt) : QVariant(); // infinity and unreadable values: null
    }
    case FieldType::Blob: {
        size_t size = 0;
        // Reads up to the terminating zero and ignores length, so the text must be
        // zero-terminated, as PQgetvalue returns it.
        unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &size);
        if (!bytes)
            return QVariant();
        QByteArray data(reinterpret_cast<const char *>(bytes), static_cast<qsizetype>(size));
        // libpq allocated the buffer, so libpq must free it, and only after the copy above.
        PQfreemem(bytes);
        return QVariant(data);
    }
    case FieldType::Boolean:
        return QVariant(length > 0 && (text[0] == 't' || text[0] == 'T' || text[0] == '1'));
    case FieldType::String:
        if (length == 0)
            return QVariant(); // Oracle has no empty text: it is null
        break;
    // Types that typeOf() does not list are returned as their server text, without the
    // empty-to-null rule for strings.
    case FieldType::Unknown:
        break;
    }
    return QVariant(format.decode(text, length));
}

} // namespace data
