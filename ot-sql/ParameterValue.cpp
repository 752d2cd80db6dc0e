/*
 * Gives a command-line text a type by trying one form after another; the first that fits wins.
 */
#include "ParameterValue.h"

#include <QDateTime>
#include <QRegularExpression>

namespace ParameterValue {

QVariant parse(const QString &text)
{
    if (text.isEmpty())
        return {};
    if (text.size() >= 2 && text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\'')))
        return text.mid(1, text.size() - 2);
    // Digits are needed before the dot: "-2.50" becomes -2.5, while ".5" and "1e3" stay text.
    static const QRegularExpression number(QStringLiteral("^[+-]?\\d+(\\.\\d+)?$"));
    if (number.match(text).hasMatch())
        return text.toDouble();
    for (const char *format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"}) {
        const QDateTime dt = QDateTime::fromString(text, QLatin1String(format));
        if (dt.isValid())
            return dt;
    }
    return text;
}

} // namespace ParameterValue
