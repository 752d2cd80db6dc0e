/*
 * Checks what happens to an exception that leaves a guarded piece of work. ErrorRouting::guard
 * catches it, returns false and passes it to the installed handler, or to a message box when there
 * is none; an Abort stops the work silently. A last test checks that the wait cursor is undone
 * when an exception passes through its scope.
 */
#include <widgets/ErrorRouting.h>
#include <widgets/HourglassGuard.h>
#include <widgets/MessageService.h>

#include <data/Abort.h>
#include <data/DatabaseError.h>

#include <MessageBoxes.h>

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <stdexcept>

using widgets::ErrorRouting;
using widgets::MessageService;

namespace {

class ErrorRoutingTest : public ::testing::Test
{
protected:
    // The handler is set through a static call and outlives the fixture. Left installed, it would
    // swallow the boxes that later tests expect, and those that capture a test's locals would
    // refer to dead variables.
    ~ErrorRoutingTest() override { ErrorRouting::setHandler({}); }

    testsupport::MessageBoxes boxes;
};

TEST_F(ErrorRoutingTest, AbortIsSilentAndOtherErrorsAreShownOnce)
{
    // The result is false although nothing is shown, so a caller can still tell that the work was
    // cut short.
    EXPECT_FALSE(ErrorRouting::guard([] { throw data::Abort(); }));
    EXPECT_TRUE(boxes.shown.empty());

    EXPECT_FALSE(ErrorRouting::guard([] {
        throw data::DatabaseError(QStringLiteral("ERROR:  pedido bloqueado"));
    }));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MessageService::Kind::Error);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("ERROR:  pedido bloqueado"));

    EXPECT_FALSE(ErrorRouting::guard([] { throw std::runtime_error("falhou"); }));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("falhou"));

    EXPECT_TRUE(ErrorRouting::guard([] {}));
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(ErrorRoutingTest, InstalledHandlerTakesOverButNeverSeesAbort)
{
    int handled = 0;
    ErrorRouting::setHandler([&](std::exception_ptr) { ++handled; });
    ErrorRouting::guard([] { throw data::Abort(); });
    ErrorRouting::guard([] { throw std::runtime_error("x"); });
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(boxes.shown.empty());

    // A handler that fails itself still lets the user see the first error.
    ErrorRouting::setHandler([](std::exception_ptr) { throw std::logic_error("handler broke"); });
    ErrorRouting::guard([] { throw std::runtime_error("original"); });
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("original"));
}

TEST(HourglassGuard, RestoresTheCursorWhenAnExceptionLeavesTheScope)
{
    try {
        widgets::HourglassGuard outer;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        throw std::runtime_error("x");
    } catch (const std::exception &) {
    }
    // Unwinding destroys the guard before the catch block is entered. A null pointer means that
    // Qt's stack of override cursors is empty again.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
