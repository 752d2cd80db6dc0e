#include <widgets/SpeedButton.h>
#include <widgets/ToolbarStrip.h>

#include <QApplication>
#include <QFrame>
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
    EXPECT_EQ(novo->x(), 5);
    EXPECT_EQ(altera->x(), 5 + 65);
    EXPECT_EQ(sair->x(), 5 + 65 + 65 + 8);
    EXPECT_TRUE(novo->font().bold());
    EXPECT_EQ(novo->palette().color(QPalette::ButtonText), QColor(0, 0, 128));

    altera->hide();
    QApplication::processEvents();
    EXPECT_EQ(sair->x(), 5 + 65 + 8);
}
