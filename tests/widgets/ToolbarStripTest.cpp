/*
 * Pins down the toolbar strip's object names, sizes and button positions, and the caption colours
 * of enabled and disabled buttons. Positions are read only after the window is shown and events
 * have run, since the layout settles then.
 */
#include <widgets/SpeedButton.h>
#include <widgets/ToolbarStrip.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <gtest/gtest.h>

using namespace widgets;

TEST(ToolbarStrip, HasTheStripPartsAndAHiddenButtonLeavesNoGap)
{
    QWidget window;
    window.resize(600, 100);
    auto *strip = new ToolbarStrip(&window);
    strip->setGeometry(0, 0, 600, ToolbarStrip::stripHeight());
    strip->addSeparator(QStringLiteral("Template_Separator1"), ToolbarStrip::SeparatorKind::Gap);
    SpeedButton *novo = strip->addButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                                         QStringLiteral("Cria um novo registro"));
    SpeedButton *altera = strip->addButton(QStringLiteral("B_Altera"), QStringLiteral("&Altera"),
                                           QStringLiteral("Altera o registro corrente"));
    strip->addSeparator(QStringLiteral("Template_Separator2"), ToolbarStrip::SeparatorKind::Divider);
    SpeedButton *sair = strip->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                         QStringLiteral("Fechar a janela"));
    window.show();
    QApplication::processEvents();

    EXPECT_EQ(strip->objectName(), QStringLiteral("Panel_ToolBar"));
    EXPECT_EQ(strip->height(), 37);
    EXPECT_EQ(strip->topSpacer()->objectName(), QStringLiteral("Panel_TopToolBar"));
    EXPECT_EQ(strip->topSpacer()->height(), 5);
    EXPECT_EQ(strip->toolBar()->objectName(), QStringLiteral("ToolBar1"));
    EXPECT_EQ(strip->toolBar()->height(), 30);
    EXPECT_EQ(strip->bevel()->objectName(), QStringLiteral("Bevel_Panel"));
    EXPECT_EQ(strip->button(QStringLiteral("B_Altera")), altera);
    EXPECT_EQ(novo->size(), QSize(65, 26));
    // Positions add up from the left: a gap of 5, buttons of 65 and a divider of 8, so the third
    // button stands at 5 + 65 + 65 + 8 = 143.
    EXPECT_EQ(novo->x(), 5);
    EXPECT_EQ(altera->x(), 5 + 65);
    EXPECT_EQ(sair->x(), 5 + 65 + 65 + 8);
    EXPECT_TRUE(novo->font().bold());
    EXPECT_EQ(novo->palette().color(QPalette::ButtonText), QColor(0, 0, 128));

    // Hiding takes effect in the layout once events run; the third button then moves from 143 to
    // 78.
    altera->hide();
    QApplication::processEvents();
    EXPECT_EQ(sair->x(), 5 + 65 + 8);
}

namespace {

// Counts exact matches only, so pixels blended by antialiasing at the edges of letters are left
// out.
int pixelsOf(const QImage &image, const QColor &color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == color;
    return n;
}

} // namespace

TEST(ToolbarStrip, ADisabledButtonLosesItsNavyCaption)
{
    QWidget window;
    auto *strip = new ToolbarStrip(&window);
    // Both buttons carry the same caption, so a difference in colour can come only from the
    // enabled state.
    SpeedButton *on = strip->addButton(QStringLiteral("B_On"), QStringLiteral("&Novo"), {});
    SpeedButton *off = strip->addButton(QStringLiteral("B_Off"), QStringLiteral("&Novo"), {});
    off->setEnabled(false);
    window.show();
    QApplication::processEvents();

    const QImage enabled = on->grab().toImage();
    const QImage disabled = off->grab().toImage();
    // One fully coloured pixel is enough; the number depends on the font.
    EXPECT_GT(pixelsOf(enabled, SpeedButton::captionColor()), 0);
    EXPECT_EQ(pixelsOf(disabled, SpeedButton::captionColor()), 0);
    EXPECT_GT(pixelsOf(disabled, SpeedButton::disabledCaptionColor()), 0);
}
