#pragma once

#include <QString>
#include <QStringList>

// What the reference host was asked to do.
struct HostOptions
{
    QString conninfo;        // libpq connection string of the host's own connection
    QString modulePath;      // the loadable module
    QString userName;        // written to the session rows; never a password
    int language = 1;
    int defaultCompany = 1;
    bool modeless = false;
    int openCount = 1;       // how many times the screen is asked for
    int quitAfterMs = 0;     // close every window after this long (demos, smoke tests)
    QString screenshotPath;  // grab the window once shown, or just before closing it

    static HostOptions parse(const QStringList &arguments, QString *error);
    // Whether the command line asks only for the help text, which needs no
    // display (and so no QApplication).
    static bool asksForHelp(int argc, char **argv);
};
