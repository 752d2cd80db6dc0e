#pragma once

#include <QString>
#include <QVariant>

namespace ParameterValue {
// A typed value from the command line: a plain number becomes a number, an
// ISO date or date-time a date-time, an empty text null, a text in single quotes
// that text, anything else text.
QVariant parse(const QString &text);
}
