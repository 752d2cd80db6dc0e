// A host that catches nothing: built without exception support, it calls the
// module's three exports with what a careless or unlucky host passes, prints
// what each returned and what every window the module showed said (closing
// it), and ends normally unless something crossed the boundary.
//
//   ot-bare-host MODULE windows [CONNINFO]   a widget application
//   ot-bare-host MODULE console              no windows at all
//   ot-bare-host MODULE none                 no application object either
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <libpq-fe.h>
#include <memory>

namespace {

using DBSyncFn = int (*)(void *, void *, void *);
using OpenFn = int (*)(void *, unsigned char);
using ExitFn = int (*)();

void report(const char *call, int status)
{
    std::printf("%s = %d\n", call, status);
    std::fflush(stdout);
}

QString textOf(QWidget *window)
{
    if (auto *box = qobject_cast<QMessageBox *>(window))
        return box->text();
    QStringList texts;
    for (auto *memo : window->findChildren<QPlainTextEdit *>())
        texts << memo->toPlainText();
    return texts.join(QLatin1Char(' '));
}

// Reads and closes whatever modal window the module shows.
void closeWindowsAsTheyOpen(QObject *owner)
{
    auto *timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (QWidget *window = QApplication::activeModalWidget()) {
            std::printf("window: %s\n", textOf(window).simplified().toUtf8().constData());
            std::fflush(stdout);
            window->close();
        }
    });
    timer->start(50);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    const bool windows = std::strcmp(argv[2], "windows") == 0;
    std::unique_ptr<QCoreApplication> app;
    if (windows)
        app.reset(new QApplication(argc, argv));
    else if (std::strcmp(argv[2], "console") == 0)
        app.reset(new QCoreApplication(argc, argv));

    void *library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(library, "DBSync"));
    auto open = reinterpret_cast<OpenFn>(dlsym(library, "Ex_F_OrdemTransferencia"));
    auto libExit = reinterpret_cast<ExitFn>(dlsym(library, "LibExit"));
    if (windows)
        closeWindowsAsTheyOpen(app.get());

    report("DBSync(null)", dbSync(nullptr, nullptr, nullptr));
    PGconn *nowhere = PQconnectdb("host=/nonexistent/socket-dir connect_timeout=1");
    report("DBSync(closed)", dbSync(nullptr, nowhere, nullptr));
    PQfinish(nowhere);
    if (argc > 3) {
        // A live connection to a database without the module's objects: every
        // start-up query fails.
        PGconn *bare = PQconnectdb(argv[3]);
        report("DBSync(bare database)", dbSync(nullptr, bare, nullptr));
        report("Ex_F_OrdemTransferencia(modal)", open(nullptr, 1));
        report("LibExit", libExit());
        PQfinish(bare);
    } else {
        report("Ex_F_OrdemTransferencia(modeless)", open(nullptr, 0));
        report("LibExit", libExit());
    }
    report("LibExit(again)", libExit());
    std::printf("host: went on to the end\n");
    return 0;
}
