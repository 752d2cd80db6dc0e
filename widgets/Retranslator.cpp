#include "Retranslator.h"

#include <frame/DataModule_Library.h>
#include <frame/LanguageDispatcher.h>

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

static void initTranslations()
{
    Q_INIT_RESOURCE(ot_translations);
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
    setLanguage(dispatcher->activeLanguage());
}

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

bool Retranslator::setLanguage(int language)
{
    if (language != frame::LanguageDispatcher::Spanish && language != frame::LanguageDispatcher::English)
        language = frame::LanguageDispatcher::Portuguese;
    if (language == m_language && (m_translator || language == frame::LanguageDispatcher::Portuguese))
        return true;

    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    bool loaded = true;
    const QString file = translationFile(language);
    if (!file.isEmpty()) {
        auto translator = std::make_unique<QTranslator>();
        loaded = translator->load(file);
        if (loaded) {
            m_translator = std::move(translator);
            QCoreApplication::installTranslator(m_translator.get());
        }
    }
    m_language = language;
    // Qt posts LanguageChange to every window; deliver it now so that the
    // windows show the new language when the dispatcher's change returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    emit languageChanged(language);
    return loaded;
}

} // namespace widgets
