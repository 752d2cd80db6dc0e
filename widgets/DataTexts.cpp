/*
 * Looks a value up in the translation catalogue, first whole and then word by word, so a complete
 * phrase wins over its parts.
 */
#include "DataTexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace widgets {

namespace {

QString translated(const QString &text)
{
    return QCoreApplication::translate("DataTexts", text.toUtf8().constData());
}

} // namespace

QString DataTexts::shown(const QString &value)
{
    if (value.isEmpty())
        return value;
    const QString whole = translated(value);
    // translate() returns its source text when it finds nothing, so an equal result counts as a
    // miss.
    if (whole != value)
        return whole;
    QStringList words = value.split(QLatin1Char(' '));
    if (words.size() < 2)
        return value;
    for (QString &word : words)
        if (!word.isEmpty())
            word = translated(word);
    return words.join(QLatin1Char(' '));
}

} // namespace widgets
