#pragma once

#include <QDateTime>
#include <QString>

namespace frame {

// Process-wide format settings of the module. Conversions of dates to text
// and back that name no format of their own use the short date format.
class FormatSettings
{
public:
    static QString shortDateFormat() { return s_shortDateFormat; }
    static void setShortDateFormat(const QString &qtFormat) { s_shortDateFormat = qtFormat; }

    static QString dateToText(const QDateTime &value) { return value.toString(s_shortDateFormat); }

private:
    static inline QString s_shortDateFormat = QStringLiteral("dd/MM/yyyy");
};

} // namespace frame
