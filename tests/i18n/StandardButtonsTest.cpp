/*
 * Builds a question box in each of three languages and compares the words on its Yes, No and
 * Cancel buttons with fixed strings. One Retranslator serves all the cases, and each case sets the
 * language before it creates its box.
 */
#include <frame/LanguageDispatcher.h>
#include <widgets/Retranslator.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "UiTexts.h"

using frame::LanguageDispatcher;

// The question boxes' standard buttons read in the user's language, from
// Qt's own catalogues.
TEST(StandardButtons, ReadInTheUsersLanguage)
{
    struct Case
    {
        int language;
        QStringList yesNoCancel;
    };
    const Case cases[] = {
        {LanguageDispatcher::Portuguese, {QStringLiteral("Sim"), QStringLiteral("Não"), QStringLiteral("Cancelar")}},
        {LanguageDispatcher::Spanish, {QStringLiteral("Sí"), QStringLiteral("No"), QStringLiteral("Cancelar")}},
        {LanguageDispatcher::English, {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")}},
    };
    widgets::Retranslator retranslator;
    for (const Case &c : cases) {
        // The cases share one expectation, so the trace adds the language number that tells which
        // of them failed.
        SCOPED_TRACE(c.language);
        retranslator.setLanguage(c.language);
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Asking by standard role avoids the box's own button order, which differs between
        // platforms.
        QStringList shown;
        for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            shown << uitexts::plain(box.button(b)->text());
        EXPECT_EQ(shown, c.yesNoCancel);
    }
}
