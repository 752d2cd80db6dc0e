/*
 * Checks texts that are not captions of the module's own windows: the standard buttons of a
 * message box and the placeholder of an empty grid. Each test takes one Retranslator through
 * Portuguese, Spanish and English and compares what the widgets return with fixed strings. The
 * message box is built anew after each switch, while a single grid lives through them all, so its
 * text must follow later changes of language.
 */
#include "UiTexts.h"

#include <frame/LanguageDispatcher.h>
#include <widgets/GridTableView.h>
#include <widgets/Retranslator.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <utility>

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
        SCOPED_TRACE(c.language);
        retranslator.setLanguage(c.language);
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QStringList shown;
        // The buttons are fetched by their standard role because their order within the box
        // depends on the platform. The list order here has to match yesNoCancel.
        for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            shown << uitexts::plain(box.button(b)->text());
        EXPECT_EQ(shown, c.yesNoCancel);
    }
}

// The grids' own text for an empty grid is the module's, in the user's
// language (Portuguese too, where it used to be English).
TEST(GridTexts, AnEmptyGridSaysSoInTheUsersLanguage)
{
    const std::pair<int, QString> cases[] = {
        {LanguageDispatcher::Portuguese, QStringLiteral("<Sem dados para exibir>")},
        {LanguageDispatcher::Spanish, QStringLiteral("<Sin datos para mostrar>")},
        {LanguageDispatcher::English, QStringLiteral("<No data to display>")},
    };
    widgets::Retranslator retranslator;
    widgets::GridTableView grid;
    for (const auto &[language, text] : cases) {
        retranslator.setLanguage(language);
        EXPECT_EQ(grid.noDataText(), text) << language;
    }
}
