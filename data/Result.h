#pragma once

#include "FieldType.h"
#include "SessionFormat.h"

#include <QString>
#include <QVariant>
#include "PgHandles.h"

namespace data {

// Owns one PGresult (move-only). Values come back typed as Field describes:
// numbers parse with the C locale; text, date-times and names are read in
// the client encoding and DateStyle the session reported when the result was
// made.
class Result
{
public:
    Result() = default;
    Result(PGresult *result, const SessionFormat &format);
    ~Result();
    Result(Result &&other) noexcept;
    Result &operator=(Result &&other) noexcept;
    Result(const Result &) = delete;
    Result &operator=(const Result &) = delete;

    bool isNull() const { return m_result == nullptr; }
    // True for a statement that returns rows (even none).
    bool hasRows() const;
    int rowCount() const;
    int columnCount() const;
    // The column name as the module sees it: upper-cased unless it has an
    // upper-case letter.
    QString columnName(int column) const;
    // The column name as the server sent it.
    QString rawColumnName(int column) const;
    int columnIndex(const QString &name) const; // -1 when absent; any case
    TypeOid columnTypeOid(int column) const;
    FieldType columnType(int column) const;
    int columnSize(int column) const; // declared length of varchar/char, else 0

    bool isNull(int row, int column) const;
    QVariant value(int row, int column) const;
    QByteArray rawValue(int row, int column) const;
    // Rows changed by INSERT/UPDATE/DELETE, rows returned by SELECT.
    qlonglong rowsAffected() const;
    QString commandStatus() const;

    PGresult *get() const { return m_result; }
    const SessionFormat &format() const { return m_format; }

    // Helpers shared with the query's row buffer.
    static FieldType typeOf(TypeOid oid);
    static QString normalizedName(const QString &serverName);
    static QVariant decode(const char *text, int length, FieldType type, TypeOid oid,
                           const SessionFormat &format);

private:
    PGresult *m_result = nullptr;
    SessionFormat m_format;
};

} // namespace data
