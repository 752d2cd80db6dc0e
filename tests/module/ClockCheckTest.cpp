/*
 * Checks the comparison of server and local time, first as a plain function on fixed times and
 * then through opening the list. The fixture tests replace the local clock with SetLocalClock,
 * mostly by a time derived from the server's, so the computer's own clock plays no part. DBSync
 * comes first because reading the server's time needs the connection.
 */
#include "ModuleFixture.h"

#include <frame/GlobalFunctions.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

QDateTime plusDays(const QDateTime &t, double days)
{
    // An eighth of a day is 0.125 * 86,400,000 = 10,800,000 ms, exactly three hours.
    return t.addMSecs(qRound64(days * kDayMs));
}

const QString kWarning = QStringLiteral("Data/hora do servidor é muito diferente do computador local.");

} // namespace

TEST(ClockCheck, AcceptsExactlyThreeHoursEitherWay)
{
    const QDateTime server(QDate(2026, 12, 15), QTime(10, 0));
    const struct
    {
        // 0.126 days is 3 h 1 min 26.4 s, just beyond the limit, while 0.125 still passes.
        double localOffsetDays;
        bool passes;
    } cases[] = {{0, true}, {0.125, true}, {-0.125, true}, {0.126, false}, {-0.126, false}, {2, false}};
    for (const auto &c : cases)
        EXPECT_EQ(module::ClockCheckPasses(server, plusDays(server, c.localOffsetDays)), c.passes) << c.localOffsetDays;
}

using ClockCheckOnOpen = ModuleFixture;

// Against the server's real clock; a margin of a few minutes keeps the
// seconds that pass between the two readings out of the way.
TEST_F(ClockCheckOnOpen, ModalOpenWarnsWhenTheClocksDisagree)
{
    module::DBSync(db.connection());
    for (const double offset : {0.126, -0.126}) {
        boxes.shown.clear();
        // The clock is a function, so the server's time is read when the module asks for it and
        // not when the test sets it.
        module::SetLocalClock([offset] { return plusDays(frame::DataServidor(), -offset); });
        module::Ex_F_OrdemTransferencia(true);
        EXPECT_EQ(boxes.texts(), QStringList{kWarning}) << offset;
    }
    for (const double offset : {0.124, -0.124}) {
        boxes.shown.clear();
        module::SetLocalClock([offset] { return plusDays(frame::DataServidor(), -offset); });
        bool shown = false;
        // Has to run before the open, which returns only once the modal list is closed.
        QTimer closer; // closes the list as soon as it is shown modally
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget *list = QApplication::activeModalWidget()) {
                shown = list->objectName() == QLatin1String("F_OrdemTransferencia");
                closer.stop();
                list->close();
            }
        });
        closer.start();
        module::Ex_F_OrdemTransferencia(true);
        EXPECT_FALSE(boxes.texts().contains(kWarning)) << offset;
        EXPECT_TRUE(shown) << offset;
    }
}

TEST_F(ClockCheckOnOpen, ModelessOpenMakesNoCheck)
{
    module::DBSync(db.connection());
    // Decades away from the server's time, so a check would surely warn.
    module::SetLocalClock([] { return QDateTime(QDate(2000, 1, 1), QTime(0, 0)); });
    module::Ex_F_OrdemTransferencia(false);
    EXPECT_TRUE(boxes.shown.empty());
}
