#pragma once

// Helpers of the base-window tests: a demo database behind Data_Base, the
// boxes the windows show (read and answered here), and driving modal windows.

#include <data/Database.h>
#include <data/Query.h>
#include <frame/DatabaseAlias.h>
#include <widgets/ErrorRouting.h>
#include <widgets/MessageService.h>

#include <MessageBoxes.h>
#include <TestDatabase.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <functional>
#include <memory>
#include <vector>

// Readable texts in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace basetest {

// Every box shown while it lives, errors shown as boxes too; questions take
// the queued answers in order, and one nobody expected is a failure.
class Boxes : public testsupport::MessageBoxes
{
public:
    Boxes()
        : MessageBoxes(Unasked::Fail)
    {
        widgets::ErrorRouting::setHandler({});
    }
};

// A fresh demo database behind the alias Data_Base.
class DatabaseTest : public ::testing::Test
{
protected:
    DatabaseTest()
    {
        database.setAlias(frame::databaseAlias());
        database.attach(db.connection());
    }

    // The current login's permission flags; an empty text is a null flag.
    void setFlags(const QString &noInsert, const QString &noUpdate, const QString &noDelete)
    {
        auto value = [](const QString &v) { return v.isEmpty() ? QStringLiteral("NULL") : v; };
        db.exec(QStringLiteral("INSERT INTO korva.usuario (login, nome, no_insert, no_update, no_delete, todas_empresas) "
                               "VALUES (session_user, 'TESTE', %1, %2, %3, 1) "
                               "ON CONFLICT (login) DO UPDATE SET no_insert = EXCLUDED.no_insert, "
                               "no_update = EXCLUDED.no_update, no_delete = EXCLUDED.no_delete")
                    .arg(value(noInsert), value(noUpdate), value(noDelete)));
    }

    testsupport::TestDatabase db;
    data::Database database;
};

// Runs steps on the modal window once it is shown (from inside its event
// loop), one step per turn of the loop so that each step's effects settle.
// A window still open after the last step is a failure and is closed, so a
// test never hangs.
using ModalStep = std::function<void(QWidget *)>;

struct ModalRun
{
    std::deque<ModalStep> steps;
    QPointer<QWidget> window;
    bool started = false;
    bool finished = false; // this display ended (the window may be shown again later)
    QMetaObject::Connection connection;

    void stop() { QObject::disconnect(connection); }
};

inline void modalTick(std::shared_ptr<ModalRun> run)
{
    if (!run->started) {
        run->started = true;
        run->window = QApplication::activeModalWidget();
        if (!run->window) {
            ADD_FAILURE() << "no modal window was shown";
            return;
        }
        if (auto *dialog = qobject_cast<QDialog *>(run->window.data()))
            run->connection = QObject::connect(dialog, &QDialog::finished, [r = run.get()] { r->finished = true; });
    }
    QWidget *window = run->window;
    if (!window || !window->isVisible() || run->finished) {
        if (!run->steps.empty())
            ADD_FAILURE() << run->steps.size() << " step(s) left but the window closed";
        run->stop();
        return;
    }
    if (run->steps.empty()) {
        ADD_FAILURE() << "the modal window stayed open";
        run->stop();
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->done(0);
        else
            window->close();
        return;
    }
    const ModalStep step = run->steps.front();
    run->steps.pop_front();
    step(window);
    QTimer::singleShot(0, [run] { modalTick(run); });
}

inline void onModal(std::vector<ModalStep> steps)
{
    auto run = std::make_shared<ModalRun>();
    run->steps.assign(steps.begin(), steps.end());
    QTimer::singleShot(0, [run] { modalTick(run); });
}

} // namespace basetest
