#pragma once

#include <QString>

namespace frame {

// Text rules the screens share when they write names and search texts.
namespace TextRules {

// A name in double quotes, a double quote inside it doubled: the server reads
// it as exactly that identifier, whatever it holds.
QString quotedIdentifier(const QString &name);
// Capitals of the letters a to z only; accented letters stay as typed.
QString upperAscii(const QString &text);
// Small letters of A to Z only.
QString lowerAscii(const QString &text);

} // namespace TextRules

} // namespace frame
