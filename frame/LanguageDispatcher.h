#pragma once

#include <QObject>

namespace frame {

// The module's interface language: 1 Portuguese, 2 Spanish, 3 English.
// Every translated window follows activeLanguageChanged.
class LanguageDispatcher : public QObject
{
    Q_OBJECT
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit LanguageDispatcher(QObject *parent = nullptr);

    int activeLanguage() const { return m_active; }
    // Values outside 1..3 select Portuguese.
    void setActiveLanguage(int language);

    static int languageCount() { return 3; }
    static QString languageName(int language);
    // Locale name of the translation files ("pt_BR", "es", "en").
    static QString localeName(int language);

signals:
    void activeLanguageChanged(int language);

private:
    int m_active = Portuguese;
};

} // namespace frame
