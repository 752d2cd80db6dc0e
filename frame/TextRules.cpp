/*
 * Quotes identifiers and changes the case of ASCII letters by shifting character codes, without
 * regard to the locale.
 */
#include "TextRules.h"

namespace frame::TextRules {

namespace {

QString shifted(QString text, char16_t first, char16_t last, int offset)
{
    // Works on its own copy and keeps the length. With offset -32, "ação" becomes "AçãO".
    for (QChar &c : text) {
        if (c.unicode() >= first && c.unicode() <= last)
            c = QChar(c.unicode() + offset);
    }
    return text;
}

} // namespace

QString quotedIdentifier(const QString &name)
{
    QString inner = name;
    // Inner quotes are doubled before the outer ones are added, which must stay single: a"b
    // becomes "a""b".
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString upperAscii(const QString &text)
{
    return shifted(text, u'a', u'z', 'A' - 'a');
}

QString lowerAscii(const QString &text)
{
    return shifted(text, u'A', u'Z', 'a' - 'A');
}

} // namespace frame::TextRules
