#pragma once

#include "FieldType.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace data {

class Query;

// One column of a query, seen through the query's current row. Fields are
// owned by their query; a Field pointer stays valid for the life of the query
// and, after a close and open, again names the column of the same name.
//
// Values are held in the field's type: String -> QString, Integer -> qlonglong,
// Float -> double, DateTime -> QDateTime (local time), Blob -> QByteArray,
// Boolean -> bool; a null value is an invalid QVariant.
class Field
{
public:
    Field(const Field &) = delete;
    Field &operator=(const Field &) = delete;

    // Upper-cased when the column name has no upper-case letter ("codigo" ->
    // "CODIGO"); a name with upper-case letters ("Data") stays as it is.
    QString name() const { return m_name; }
    FieldType type() const { return m_type; }
    int index() const { return m_index; }
    // Declared length of a varchar/char column; 0 for every other type.
    int size() const { return m_size; }
    Query *query() const { return m_query; }

    // The value in the current row (null when the query is closed or empty).
    QVariant value() const;
    // Sets the value in the current row, coerced to the field's type (empty
    // text becomes null; texts of numbers parse with the C locale; a number
    // given to a date-time field counts days from 1899-12-30). A query in
    // browse state goes into edit first. Throws DatabaseError when the query
    // is closed or the value does not convert.
    void setValue(const QVariant &value);
    void clear() { setValue(QVariant()); }

    // The value as read from the server, or as of the last commitUpdates; null
    // for a row inserted since.
    QVariant oldValue() const;

    bool isNull() const;
    // Text of the value: numbers in C-locale plain decimal ("12", "0.5"),
    // date-times as "dd/MM/yyyy" or "dd/MM/yyyy HH:mm:ss" when there is a time
    // of day, booleans as "True"/"False"; null -> empty text.
    QString asString() const;
    double asFloat() const;       // null -> 0; a date-time -> days since 1899-12-30
    qlonglong asInteger() const;  // null -> 0; a float is rounded
    QDateTime asDateTime() const; // null -> invalid QDateTime
    bool asBoolean() const;
    QByteArray asBytes() const;   // the content of a Blob field

    // Large-object fields: set by setValue, cleared by post, cancel and
    // commitUpdates. Always false for other types.
    bool isModified() const { return m_modified; }

    // Only stored here, for the controls that show the field. Kept by name
    // across a close and open of the query.
    QString displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString &format);

    // Coerces a value to a field type as setValue does (throws DatabaseError).
    static QVariant coerce(const QVariant &value, FieldType type);

private:
    friend class Query;
    Field(Query *query, const QString &name);

    Query *m_query;
    QString m_name;
    FieldType m_type = FieldType::Unknown;
    int m_index = -1;
    int m_size = 0;
    unsigned int m_typeOid = 0;
    bool m_modified = false;
    QString m_displayFormat;
};

} // namespace data
