// ot-sample-list CONNINFO [--language 1|2|3] [--screenshot FILE.png]
//
// Shows a list window over the demo companies. With --screenshot the window
// is drawn into FILE.png and the program ends.

#include "SampleListWindow.h"

#include <data/Database.h>
#include <frame/DatabaseAlias.h>
#include <frame/LanguageDispatcher.h>
#include <widgets/ErrorRouting.h>
#include <widgets/Retranslator.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QPixmap>
#include <QTimer>

#include <libpq-fe.h>

#include <cstdio>

// Opens the connection itself and lends it to a Database for the life of the window, so the
// cleanup order at the end matters.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ot-sample-list"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A list window over the demo companies."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("conninfo"), QStringLiteral("libpq connection string"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Save the window as a PNG file and exit."),
                                        QStringLiteral("file"));
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("1 Portuguese, 2 Spanish, 3 English."),
                                      QStringLiteral("n"), QStringLiteral("1"));
    parser.addOption(screenshot);
    parser.addOption(language);
    parser.process(app);
    // showHelp ends the process with code 2, so the at(0) below has an element to read.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    PGconn *conn = PQconnectdb(parser.positionalArguments().at(0).toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        // libpq's message already ends in a line break, hence none in the format. PQfinish is
        // needed even after a failed connect, to free the object.
        std::fprintf(stderr, "ot-sample-list: %s", PQerrorMessage(conn));
        PQfinish(conn);
        return 1;
    }

    int rc = 0;
    {
        // The inner block destroys window, dispatcher and database before PQfinish closes the
        // connection they use. rc sits outside it because the timer's lambda writes to it.
        data::Database database;
        database.setAlias(frame::databaseAlias());
        database.attach(conn);

        frame::LanguageDispatcher dispatcher;
        widgets::Retranslator retranslator;
        retranslator.attach(&dispatcher);
        // Set before the window is built. Text that is not a number becomes 0.
        dispatcher.setActiveLanguage(parser.value(language).toInt());

        SampleListWindow window;
        window.show();
        if (parser.isSet(screenshot)) {
            const QString file = parser.value(screenshot);
            // A zero timeout fires only once exec runs, after show, so the grab does not happen
            // before the event loop starts.
            QTimer::singleShot(0, &window, [&window, &rc, file] {
                if (!window.grab().save(file, "PNG")) {
                    std::fprintf(stderr, "ot-sample-list: cannot write %s\n", qPrintable(file));
                    rc = 1;
                }
                window.close();
                QCoreApplication::quit();
            });
        }
        const int loop = app.exec();
        // quit makes exec return 0, so a failed save recorded as 1 must not be overwritten.
        if (rc == 0)
            rc = loop;
        // The query closes while the connection is still attached; detach then leaves the
        // connection to this function, which opened it.
        window.MainTable.close();
        database.detach();
    }
    PQfinish(conn);
    return rc;
}
