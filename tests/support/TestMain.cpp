// The main of every test binary. The binary's CMake target chooses the
// application object its tests need: OT_TEST_APP_WIDGETS (QApplication),
// OT_TEST_APP_GUI (QGuiApplication) or neither (QCoreApplication). Windows
// are drawn off screen unless QT_QPA_PLATFORM says otherwise.
#if defined(OT_TEST_APP_WIDGETS)
#include <QApplication>
using TestApplication = QApplication;
#elif defined(OT_TEST_APP_GUI)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
#if defined(OT_TEST_APP_WIDGETS) || defined(OT_TEST_APP_GUI)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
