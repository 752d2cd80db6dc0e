/*
 * Checks that grid texts are translated from an ini file, and that a missing file or key leaves
 * the built-in text in place.
 */
#include <frame/GridLocalizer.h>

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

using frame::GridLocalizer;

TEST(GridLocalizer, MissingFileChangesNothing)
{
    GridLocalizer localizer;
    EXPECT_FALSE(localizer.load(QStringLiteral("/nonexistent/traducaogrid.ini")));
    EXPECT_FALSE(localizer.isActive());
    EXPECT_EQ(localizer.text(QStringLiteral("NoData"), QStringLiteral("<No data>")), QStringLiteral("<No data>"));
}

TEST(GridLocalizer, UsesTheSecondLanguageOfTheFile)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(GridLocalizer::fileName()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Both sections define NoData, so the answer tells which one was taken: the position counts,
    // and English comes first here.
    file.write("[English]\nNoData=<No data to display>\n[Portuguese]\nNoData=<Sem dados>\nSum=Soma\n");
    // Closed before loading, so that the text has left the write buffer.
    file.close();

    GridLocalizer localizer;
    ASSERT_TRUE(localizer.load(file.fileName()));
    EXPECT_EQ(localizer.languageName(), QStringLiteral("Portuguese"));
    EXPECT_EQ(localizer.text(QStringLiteral("NoData"), QStringLiteral("x")), QStringLiteral("<Sem dados>"));
    EXPECT_EQ(localizer.text(QStringLiteral("Other"), QStringLiteral("built-in")), QStringLiteral("built-in"));
}
