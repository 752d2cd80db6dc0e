#pragma once

#include <QString>

namespace lookup {

// Text rules of the lookup searches.
class SearchText
{
public:
    // Capitals of the letters a to z only; accented letters stay as typed.
    static QString upperAscii(const QString &text);
    // Small letters of A to Z only.
    static QString lowerAscii(const QString &text);
    // A column name in double quotes, a double quote inside it doubled.
    static QString quoted(const QString &name);
};

} // namespace lookup
