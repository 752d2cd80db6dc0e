/*
 * Checks the tie that ButtonAction::bind makes between a SpeedButton and a QAction. Enabled and
 * visible state flow from the action to the button, clicks flow back and run the action, and the
 * caption and tooltip stay the button's own. Command binds the pair before its window is shown and
 * counts the triggered signals in runs, so a test can drive either end and read the effect on the
 * other.
 */
#include <widgets/ButtonAction.h>
#include <widgets/SpeedButton.h>

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

using namespace widgets;

namespace {

// A window with one command: the action of a menu item and the toolbar
// button that shows it.
struct Command
{
    Command()
    {
        window.resize(200, 60);
        action = new QAction(QStringLiteral("&Novo"), &window);
        QObject::connect(action, &QAction::triggered, &window, [this] { ++runs; });
        button = new SpeedButton(QStringLiteral("B_Novo"), QStringLiteral("&Incluir"), QStringLiteral("Cria um registro"),
                                 &window);
        ButtonAction::bind(button, action);
        window.show();
    }

    QWidget window;
    QAction *action = nullptr;
    SpeedButton *button = nullptr;
    int runs = 0;
};

} // namespace

TEST(ButtonAction, TheButtonFollowsTheActionAndKeepsItsOwnCaption)
{
    Command c;
    EXPECT_EQ(ButtonAction::of(c.button), c.action);
    EXPECT_EQ(c.button->text(), QStringLiteral("&Incluir"));
    EXPECT_EQ(c.button->toolTip(), QStringLiteral("Cria um registro"));

    c.action->setEnabled(false);
    EXPECT_FALSE(c.button->isEnabled());
    c.action->setEnabled(true);
    EXPECT_TRUE(c.button->isEnabled());
    c.action->setVisible(false);
    EXPECT_TRUE(c.button->isHidden());
    EXPECT_FALSE(c.button->isEnabled()); // a hidden action is off
    c.action->setVisible(true);
    EXPECT_FALSE(c.button->isHidden());
    EXPECT_TRUE(c.button->isEnabled());
    c.action->setText(QStringLiteral("&Novo registro"));
    EXPECT_EQ(c.button->text(), QStringLiteral("&Incluir"));
}

TEST(ButtonAction, AClickRunsTheActionOnceAndAForcedClickRunsItWhileOff)
{
    Command c;
    QTest::mouseClick(c.button, Qt::LeftButton);
    EXPECT_EQ(c.runs, 1);
    c.action->trigger(); // the menu item
    EXPECT_EQ(c.runs, 2);

    c.action->setEnabled(false);
    QTest::mouseClick(c.button, Qt::LeftButton);
    c.action->trigger();
    EXPECT_EQ(c.runs, 2);
    // Emitting the signal skips the mouse handling, which ignores clicks on a disabled widget.
    // QAction::trigger() does nothing while the action is disabled, as the call above shows, yet
    // runs must go from 2 to 3 here, so the binding cannot rely on trigger() alone.
    emit c.button->clicked(false); // what Form::performClick does
    EXPECT_EQ(c.runs, 3);
}

TEST(ButtonAction, AButtonHiddenAloneStaysHiddenUntilTheActionChangesThatState)
{
    Command c;
    c.button->setEnabled(false);
    c.button->hide();
    // Both setters make QAction emit changed(), the signal that also reports enabled and visible.
    // A binding that copied the whole state on each change would bring the button back here.
    c.action->setText(QStringLiteral("&Outro"));
    c.action->setShortcut(QKeySequence(Qt::Key_Insert));
    EXPECT_TRUE(c.button->isHidden());
    EXPECT_FALSE(c.button->isEnabled());
    EXPECT_TRUE(c.action->isEnabled()); // the menu item and its shortcut stay

    // The action is still visible at this point, so it has to go off and on again to produce a
    // change that the button follows.
    c.action->setVisible(false);
    c.action->setVisible(true);
    EXPECT_FALSE(c.button->isHidden());
    EXPECT_TRUE(c.button->isEnabled());
}

TEST(ButtonAction, AButtonBoundToAHiddenActionStartsHidden)
{
    QWidget window;
    auto *action = new QAction(&window);
    action->setVisible(false);
    auto *button = new SpeedButton(&window);
    ButtonAction::bind(button, action);
    EXPECT_TRUE(button->isHidden());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(ButtonAction::of(new SpeedButton(&window)), nullptr);
}
