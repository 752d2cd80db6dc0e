/*
 * Guards the committed Spanish and English translation files against source texts that were added
 * without a translation. For each language, lupdate brings a temporary copy up to date, and
 * uitexts::load reads both files for the comparison. The paths and the lupdate program come from
 * macros that the build has to define.
 */
#include "UiTexts.h"

#include <frame/LanguageDispatcher.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using frame::LanguageDispatcher;

// Every text of the sources is in the catalogues with its Spanish and its
// English: the catalogues are read again from the sources into a scratch
// copy, whose texts the committed catalogue must hold, each translated.
TEST(Catalogues, EveryTextOfTheSourcesHasItsSpanishAndEnglish)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    for (int language : {LanguageDispatcher::Spanish, LanguageDispatcher::English}) {
        const QString locale = LanguageDispatcher::localeName(language);
        const QString name = QStringLiteral("ot_%1.ts").arg(locale);
        QFile::copy(QStringLiteral(OT_TRANSLATIONS_DIR "/") + name, scratch.filePath(name));
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(OT_SOURCE_DIR));
        // The directories are relative to the working directory set above and are split at blanks,
        // so none may have a blank in its name. Dropping obsolete entries leaves just the texts
        // still in use.
        lupdate.start(QStringLiteral(OT_LUPDATE),
                      QStringList{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                                  QStringLiteral("-locations"), QStringLiteral("none"),
                                  QStringLiteral("-source-language"), QStringLiteral("pt_BR"),
                                  QStringLiteral("-target-language"), locale}
                          + QStringLiteral(OT_TRANSLATED_DIRS).split(QLatin1Char(' '))
                          + QStringList{QStringLiteral("-ts"), scratch.filePath(name)});
        // The exit code means something only once the process has finished, so a timeout of two
        // minutes ends the test first.
        ASSERT_TRUE(lupdate.waitForFinished(120000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

        const uitexts::Catalogue committed = uitexts::load(QStringLiteral(OT_TRANSLATIONS_DIR "/") + name);
        const uitexts::Catalogue current = uitexts::load(scratch.filePath(name));
        QStringList missing;
        for (const QString &source : current.sources)
            if (!committed.sources.contains(source) || committed.untranslated.contains(source))
                missing << source;
        EXPECT_TRUE(missing.isEmpty()) << name.toStdString() << " lacks:\n"
                                       << missing.join(QLatin1Char('\n')).toStdString();
        // This also covers committed entries that the sources no longer use, which the loop above
        // does not visit.
        EXPECT_TRUE(committed.untranslated.isEmpty());
    }
}
