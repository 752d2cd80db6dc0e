/*
 * Changes letter case by code arithmetic on a copy, independent of locale, and quotes column
 * names.
 */
#include "SearchText.h"

namespace lookup {

QString SearchText::upperAscii(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        // "ação" becomes "AçãO": ç and ã lie outside the range and stay.
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return result;
}

QString SearchText::lowerAscii(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() - 'A' + 'a');
    }
    return result;
}

QString SearchText::quoted(const QString &name)
{
    QString inner = name;
    // Doubling keeps an inner quote from ending the name: A"B becomes "A""B".
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

} // namespace lookup
