#pragma once

#include <data/FieldType.h>

#include <QString>

#include <optional>

namespace framework {

// The one place where a value typed by a user becomes part of an SQL text
// (the criteria dialog's where lines). Each function checks the text and
// returns the literal to write, or nothing when the text is not acceptable;
// nothing a user types can change the structure of the statement.
class CriteriaValue
{
public:
    // A plain number: optional sign, digits, optionally a decimal point
    // followed by digits ("10", "-3.25"). Written as typed.
    static std::optional<QString> number(const QString &text);

    // Text in single quotes, a single quote inside written twice.
    static QString text(const QString &value);

    // A day/month/year date written as TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY').
    static std::optional<QString> date(const QString &text);

    // A comma-separated list of literals for IN (...): each a plain number or
    // a text in single quotes with inner quotes doubled. Returned trimmed, as
    // typed, without the parentheses. Anything else outside a quoted literal
    // (a parenthesis, a comment marker, a semicolon, a name) is refused.
    static std::optional<QString> inList(const QString &text);

    // The literal of a value compared with a column of the given type: text
    // for character columns, a date for date-time columns, a number for any
    // other column (whose text is written only when it is a plain number).
    static std::optional<QString> literalFor(data::FieldType type, const QString &value);
};

} // namespace framework
