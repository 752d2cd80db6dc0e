#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QTranslator;

namespace frame {
class LanguageDispatcher;
}

namespace widgets {

// Follows a language dispatcher (1 Portuguese, 2 Spanish, 3 English) and
// installs the module's translator for the active language: the Spanish and
// English translations are compiled into the module; Portuguese is the
// source language and needs none. Beside it goes Qt's own catalogue of the
// language (standard buttons and dialogs: "Sim / Não / Cancelar"), read from
// the platform's Qt translations. Installing or removing a translator makes
// Qt send QEvent::LanguageChange to every widget, and each window of the
// module sets its captions again in changeEvent (tr() at that moment reads
// the new language).
class Retranslator : public QObject
{
    Q_OBJECT
public:
    explicit Retranslator(QObject *parent = nullptr);
    ~Retranslator() override;

    // Follows the dispatcher and applies its active language at once. With
    // nullptr: the shared data module's dispatcher, when there is one.
    void attach(frame::LanguageDispatcher *dispatcher = nullptr);
    void detach();

    // Installs the translations of the language (anything other than 2 or
    // 3 is Portuguese). Returns false when the module's translation could
    // not be loaded (the windows then show the source texts).
    bool setLanguage(int language);
    int language() const { return m_language; }
    // Whether Qt's own catalogue of the active language is installed (Qt's
    // source language is English, which needs none).
    bool hasQtTranslation() const { return m_qtTranslator != nullptr; }

    // Resource holding the compiled translation of a language ("" for Portuguese).
    static QString translationFile(int language);
    // Base name of Qt's catalogue of a language ("qtbase_pt_BR"; "" for English).
    static QString qtTranslationName(int language);

signals:
    void languageChanged(int language);

private:
    QPointer<frame::LanguageDispatcher> m_dispatcher;
    QMetaObject::Connection m_connection;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
    int m_language = 1;
    bool m_applied = false;
};

} // namespace widgets
