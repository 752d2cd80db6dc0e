/*
 * Checks that a language change in the dispatcher reaches an open window through the Retranslator,
 * and that each language can be loaded. The window translates its caption again on every
 * LanguageChange event, so the label's text shows which translation is in force.
 */
#include <widgets/Retranslator.h>

#include <frame/LanguageDispatcher.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window of the module in small: it sets its captions in changeEvent.
class SmallWindow : public QWidget
{
public:
    // No LanguageChange event announces the language already in force, so the first caption is set
    // here.
    SmallWindow()
        : label(new QLabel(this))
    {
        retranslate();
    }

    QLabel *label;
    int changes = 0;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            ++changes;
            retranslate();
        }
        QWidget::changeEvent(event);
    }

private:
    // Context and source text together are the lookup key; if either differs from the catalogue,
    // translate() returns the Portuguese source text.
    void retranslate() { label->setText(QCoreApplication::translate("widgets::Texts", "Data inválida")); }
};

TEST(Retranslator, OpenWindowsFollowTheDispatcherToSpanishEnglishAndBack)
{
    frame::LanguageDispatcher dispatcher;
    widgets::Retranslator retranslator;
    SmallWindow window;
    window.show();
    retranslator.attach(&dispatcher);
    EXPECT_EQ(window.label->text(), QStringLiteral("Data inválida"));

    dispatcher.setActiveLanguage(frame::LanguageDispatcher::Spanish);
    EXPECT_EQ(window.label->text(), QStringLiteral("Fecha inválida"));
    dispatcher.setActiveLanguage(frame::LanguageDispatcher::English);
    EXPECT_EQ(window.label->text(), QStringLiteral("Invalid date"));
    dispatcher.setActiveLanguage(frame::LanguageDispatcher::Portuguese);
    EXPECT_EQ(window.label->text(), QStringLiteral("Data inválida"));
    // A lower bound, because Qt sends LanguageChange when a translator is removed as well as when
    // one is installed.
    EXPECT_GE(window.changes, 3);

    // Detached, the dispatcher no longer changes anything.
    retranslator.detach();
    // The label keeps the Portuguese text set before detach().
    dispatcher.setActiveLanguage(frame::LanguageDispatcher::English);
    EXPECT_EQ(window.label->text(), QStringLiteral("Data inválida"));
}

TEST(Retranslator, EveryLanguageHasItsCompiledTranslation)
{
    widgets::Retranslator retranslator;
    EXPECT_TRUE(retranslator.setLanguage(frame::LanguageDispatcher::Spanish));
    EXPECT_TRUE(retranslator.setLanguage(frame::LanguageDispatcher::English));
    EXPECT_TRUE(retranslator.setLanguage(7)); // out of range: Portuguese
    EXPECT_EQ(retranslator.language(), frame::LanguageDispatcher::Portuguese);
}

} // namespace
