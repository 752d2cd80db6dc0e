/*
 * Keeps two translators, the module's own and Qt's, in step with the active language. attach
 * connects to a dispatcher and passes its current language to setLanguage, and later change
 * signals take the same path. setLanguage swaps both translators, delivers the pending change
 * events and then emits languageChanged. The object owns the translators while the application
 * holds plain pointers to them, so they are removed there before they are deleted.
 */
#include "Retranslator.h"

#include <frame/DataModule_Library.h>
#include <frame/LanguageDispatcher.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

// Stands outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void initTranslations()
{
    Q_INIT_RESOURCE(ot_widgets_translations); // the resource qt_add_translations makes
}

namespace widgets {

Retranslator::Retranslator(QObject *parent)
    : QObject(parent)
{
    initTranslations();
}

Retranslator::~Retranslator()
{
    detach();
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    if (m_qtTranslator)
        QCoreApplication::removeTranslator(m_qtTranslator.get());
}

void Retranslator::attach(frame::LanguageDispatcher *dispatcher)
{
    detach();
    if (!dispatcher && frame::DataModule_Library)
        dispatcher = &frame::DataModule_Library->siLangDispatcher_Main;
    m_dispatcher = dispatcher;
    if (!dispatcher)
        return;
    m_connection = connect(dispatcher, &frame::LanguageDispatcher::activeLanguageChanged, this,
                           [this](int language) { setLanguage(language); });
    // The signal reports later changes only, so the current language is applied by hand.
    setLanguage(dispatcher->activeLanguage());
}

// Ends the following but leaves the installed translations in place.
void Retranslator::detach()
{
    if (m_connection)
        disconnect(m_connection);
    m_connection = {};
    m_dispatcher = nullptr;
}

QString Retranslator::translationFile(int language)
{
    switch (language) {
    case frame::LanguageDispatcher::Spanish:
        return QStringLiteral(":/i18n/ot_es.qm");
    case frame::LanguageDispatcher::English:
        return QStringLiteral(":/i18n/ot_en.qm");
    default:
        return {};
    }
}

QString Retranslator::qtTranslationName(int language)
{
    switch (language) {
    case frame::LanguageDispatcher::Spanish:
        return QStringLiteral("qtbase_es");
    case frame::LanguageDispatcher::English:
        return {};
    default:
        return QStringLiteral("qtbase_pt_BR");
    }
}

namespace {

// Returns null, with nothing installed, for an empty name or a failed load.
std::unique_ptr<QTranslator> installed(const QString &file, const QString &directory = {})
{
    if (file.isEmpty())
        return {};
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, directory))
        return {};
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

void remove(std::unique_ptr<QTranslator> &translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

bool Retranslator::setLanguage(int language)
{
    // A value such as 7 becomes Portuguese, whose empty file name makes the result true without a
    // translator.
    if (language != frame::LanguageDispatcher::Spanish && language != frame::LanguageDispatcher::English)
        language = frame::LanguageDispatcher::Portuguese;
    const QString file = translationFile(language);
    // m_language starts at 1, so without m_applied a first call for Portuguese would count as no
    // change and Qt's catalogue would not be loaded.
    if (m_applied && language == m_language)
        return file.isEmpty() || m_translator;

    remove(m_translator);
    remove(m_qtTranslator);
    m_translator = installed(file);
    m_qtTranslator = installed(qtTranslationName(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    m_language = language;
    m_applied = true;
    // Qt posts LanguageChange to every window; deliver it now so that the
    // windows show the new language when the dispatcher's change returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    emit languageChanged(language);
    return file.isEmpty() || m_translator;
}

} // namespace widgets
