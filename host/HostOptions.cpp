/*
 * Turns the host's command line into a HostOptions value. Text options are taken as given, with
 * fallbacks for the connection string and the module path, while the numeric ones go through one
 * checking helper. A bad number fills the error text and yields a default-constructed result, so
 * the caller has to test the error before using the options. The help check works on the raw
 * arguments because it runs before an application object exists.
 */
#include "HostOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace {

// Beside the program (the build tree), else where the installation puts it.
QString defaultModulePath()
{
    const QString name = QStringLiteral("libordemtransferencia.so");
    const QDir programDir(QCoreApplication::applicationDirPath());
    // A module beside the program wins over the installed one.
    if (programDir.exists(name))
        return programDir.filePath(name);
    // The directory comes from a build-time macro and is joined to the program's own. If it were
    // "../lib", a program in /opt/bin would get /opt/lib/libordemtransferencia.so. Existence is
    // not tested here, so a missing file shows up when the module is loaded.
    return QDir::cleanPath(programDir.filePath(QStringLiteral(OT_MODULE_DIR_FROM_PROGRAM "/") + name));
}

} // namespace

bool HostOptions::asksForHelp(int argc, char **argv)
{
    // Starts at 1 to skip the program name.
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-h" || argument == "--help" || argument == "--help-all")
            return true;
        // After "--" the parser takes everything as positional, so a later "-h" is no request for
        // help.
        if (argument == "--")
            break;
    }
    return false;
}

HostOptions HostOptions::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Reference host of the transfer-order module."));
    parser.addHelpOption();
    const QCommandLineOption db({QStringLiteral("d"), QStringLiteral("db")},
                                QStringLiteral("libpq connection string (default: $OT_DATABASE, else libpq's environment)."),
                                QStringLiteral("conninfo"));
    const QCommandLineOption module(QStringLiteral("module"), QStringLiteral("Path of the loadable module."),
                                    QStringLiteral("path"));
    const QCommandLineOption user(QStringLiteral("user-name"),
                                  QStringLiteral("User name written to the session parameters."),
                                  QStringLiteral("name"));
    const QCommandLineOption language({QStringLiteral("l"), QStringLiteral("language")},
                                      QStringLiteral("Interface language: 1 Portuguese, 2 Spanish, 3 English."),
                                      QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption company(QStringLiteral("company"), QStringLiteral("Default company of the session."),
                                     QStringLiteral("code"), QStringLiteral("1"));
    const QCommandLineOption modeless(QStringLiteral("modeless"), QStringLiteral("Show the screen modeless."));
    const QCommandLineOption times(QStringLiteral("open"), QStringLiteral("Ask for the screen n times."),
                                   QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption quitAfter(QStringLiteral("quit-after"),
                                       QStringLiteral("Close every window after ms milliseconds."),
                                       QStringLiteral("ms"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the screen's window as a PNG once shown (with --quit-after: just before closing it)."),
                                        QStringLiteral("file"));
    parser.addOptions({db, module, user, language, company, modeless, times, quitAfter, screenshot});
    // Prints the help or an unknown-option message and ends the process itself in those cases, so
    // the code below runs only for a command line the parser accepted.
    parser.process(arguments);

    HostOptions o;
    // An explicit --db wins over the variable. If neither is given the string is empty, and libpq
    // falls back to its own environment and defaults.
    o.conninfo = parser.isSet(db) ? parser.value(db) : qEnvironmentVariable("OT_DATABASE");
    o.modulePath = parser.isSet(module) ? parser.value(module) : defaultModulePath();
    o.userName = parser.value(user);
    o.modeless = parser.isSet(modeless);
    o.screenshotPath = parser.value(screenshot);

    bool ok = true;
    const auto number = [&](const QCommandLineOption &option, int &target) {
        // Without a default and without the option there is nothing to convert, so the target
        // keeps its initial value: quitAfterMs stays 0, which leaves the timed closing off.
        if (!parser.isSet(option) && option.defaultValues().isEmpty())
            return;
        bool valid = false;
        // value() returns the option's default when it was not given, so "--open" left out
        // converts "1". With "--open=2x" the conversion fails and the message reads "--open needs
        // a whole number".
        target = parser.value(option).toInt(&valid);
        if (!valid) {
            // Checking goes on after a failure, and a later bad number overwrites the message, so
            // the last one is reported. constLast() picks the long name, "language" rather than
            // "l".
            ok = false;
            *error = QStringLiteral("--%1 needs a whole number").arg(option.names().constLast());
        }
    };
    number(language, o.language);
    number(company, o.defaultCompany);
    number(times, o.openCount);
    number(quitAfter, o.quitAfterMs);
    if (!ok)
        return {};
    return o;
}
