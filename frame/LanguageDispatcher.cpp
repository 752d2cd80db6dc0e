/*
 * Holds the active interface language and announces each change of it, with fixed tables for the
 * language and locale names.
 */
#include "LanguageDispatcher.h"

namespace frame {

LanguageDispatcher::LanguageDispatcher(QObject *parent)
    : QObject(parent)
{
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    // The correction comes before the comparison, so 7 while Portuguese is active counts as no
    // change and emits nothing.
    if (language < Portuguese || language > English)
        language = Portuguese;
    if (language == m_active)
        return;
    // Stored before the signal, so a slot that asks activeLanguage() gets the new value.
    m_active = language;
    emit activeLanguageChanged(language);
}

QString LanguageDispatcher::languageName(int language)
{
    switch (language) {
    case Spanish: return QStringLiteral("Spanish");
    case English: return QStringLiteral("English");
    default: return QStringLiteral("Portuguese");
    }
}

QString LanguageDispatcher::localeName(int language)
{
    switch (language) {
    case Spanish: return QStringLiteral("es");
    case English: return QStringLiteral("en");
    default: return QStringLiteral("pt_BR");
    }
}

} // namespace frame
