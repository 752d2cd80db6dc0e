// ot-host: does what the ERP host does with the transfer-order module. It
// opens the database connection, leaves the session parameters for the
// module, loads it, calls DBSync, Ex_F_OrdemTransferencia and LibExit, and
// unloads it.
#include "HostOptions.h"
#include "ModuleLibrary.h"
#include "SessionRows.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <exception>
#include <utility>
#include <libpq-fe.h>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "ot-host: %s\n", message.toLocal8Bit().constData());
    return 1;
}

QString firstLine(const char *text)
{
    return QString::fromLocal8Bit(text).trimmed().section(QLatin1Char('\n'), 0, 0);
}

// After the time is up, closes every window and leaves the event loops, and
// goes on doing so until the module returns, whatever state it is in.
void closeWindowsLater(const HostOptions &options)
{
    if (options.quitAfterMs <= 0)
        return;
    auto *timer = new QTimer(qApp);
    timer->setInterval(options.quitAfterMs);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, path = options.screenshotPath, saved = false]() mutable {
        timer->setInterval(50);
        if (!path.isEmpty() && !saved) {
            QWidget *window = QApplication::activeModalWidget();
            if (!window)
                window = QApplication::activeWindow();
            for (QWidget *w : QApplication::topLevelWidgets())
                if (!window && w->isVisible())
                    window = w;
            if (window)
                saved = window->grab().save(path);
        }
        QApplication::closeAllWindows();
        // Leaves every running event loop (a modal window's too; quit()
        // would only leave the application's), and makes any loop started
        // later return at once.
        QCoreApplication::exit(0);
    });
    timer->start();
}

// Without --quit-after: saves the screen's window once it has been shown for
// a second (its first rows painted), and tells where on standard error.
void saveWhenShown(const HostOptions &options)
{
    if (options.screenshotPath.isEmpty() || options.quitAfterMs > 0)
        return;
    auto *timer = new QTimer(qApp);
    timer->setInterval(1000);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, path = options.screenshotPath, seen = false]() mutable {
        QWidget *window = QApplication::activeModalWidget();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!window && w->isVisible())
                window = w;
        if (!window || !std::exchange(seen, true))
            return; // not shown yet, or shown less than a second ago
        timer->stop();
        timer->deleteLater();
        if (window->grab().save(path))
            std::fprintf(stderr, "ot-host: the window is pictured in %s\n", qPrintable(path));
    });
    timer->start();
}

} // namespace

int main(int argc, char **argv)
{
    if (HostOptions::asksForHelp(argc, argv)) {
        QCoreApplication help(argc, argv); // the help text needs no display
        help.setApplicationName(QStringLiteral("ot-host"));
        QString error;
        HostOptions::parse(help.arguments(), &error); // prints the help and exits
        return 0;
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("ot-host"));

    QString error;
    const HostOptions options = HostOptions::parse(app.arguments(), &error);
    if (!error.isEmpty())
        return fail(error);

    PGconn *connection = PQconnectdb(options.conninfo.toUtf8().constData());
    if (PQstatus(connection) != CONNECTION_OK) {
        const QString reason = firstLine(PQerrorMessage(connection));
        PQfinish(connection);
        return fail(QStringLiteral("cannot connect to the database: ") + reason);
    }

    int status = 0;
    try {
        SessionRows::write(connection, options);

        ModuleLibrary module;
        if (!module.load(options.modulePath, &error)) {
            PQfinish(connection);
            return fail(QStringLiteral("cannot load the module: ") + error);
        }
        closeWindowsLater(options);
        saveWhenShown(options);
        if (module.DBSync(nullptr, connection, nullptr) != 0)
            status = fail(QStringLiteral("the module could not adopt the connection"));
        for (int i = 0; status == 0 && i < options.openCount; ++i) {
            if (module.Ex_F_OrdemTransferencia(nullptr, options.modeless ? 0 : 1) != 0)
                status = fail(QStringLiteral("the module could not open the transfer orders"));
        }
        if (status == 0 && options.modeless && !QApplication::topLevelWidgets().isEmpty())
            app.exec();
        if (module.LibExit() != 0)
            status = fail(QStringLiteral("the module could not release its objects"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        module.unload();
    } catch (const std::exception &e) {
        status = fail(QString::fromLocal8Bit(e.what()));
    }
    PQfinish(connection);
    return status;
}
