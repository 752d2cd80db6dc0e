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

void closeWindowsLater(const HostOptions &options)
{
    if (options.quitAfterMs <= 0)
        return;
    QTimer::singleShot(options.quitAfterMs, [path = options.screenshotPath] {
        if (!path.isEmpty()) {
            QWidget *window = QApplication::activeModalWidget();
            if (!window)
                window = QApplication::activeWindow();
            if (!window && !QApplication::topLevelWidgets().isEmpty())
                window = QApplication::topLevelWidgets().constFirst();
            if (window)
                window->grab().save(path);
        }
        QApplication::closeAllWindows();
        QApplication::quit();
    });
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
        module.DBSync(nullptr, connection, nullptr);
        closeWindowsLater(options);
        for (int i = 0; i < options.openCount; ++i)
            module.Ex_F_OrdemTransferencia(nullptr, options.modeless ? 0 : 1);
        if (options.modeless && !QApplication::topLevelWidgets().isEmpty())
            app.exec();
        module.LibExit();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        module.unload();
    } catch (const std::exception &e) {
        status = fail(QString::fromLocal8Bit(e.what()));
    }
    PQfinish(connection);
    return status;
}
