#include "StartupTimings.h"

#include "Stats.h"

#include "../host/ModuleLibrary.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <libpq-fe.h>
#include <unistd.h>

namespace bench {

namespace {

// Reports the first paint of a widget that `painted` accepts, and ends.
class PaintWatcher : public QObject
{
public:
    explicit PaintWatcher(std::function<bool(QObject *)> painted) : m_painted(std::move(painted)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_painted(watched)) {
            std::printf("painted\n");
            std::fflush(stdout);
            _exit(0);
        }
        return false;
    }

private:
    std::function<bool(QObject *)> m_painted;
};

} // namespace

double startupMs(const QString &program, const QStringList &arguments)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(program, arguments);
    while (child.waitForReadyRead(30000)) {
        if (child.readAll().contains("painted"))
            break;
    }
    const double elapsed = ms(timer);
    child.waitForFinished(5000);
    return elapsed;
}

int runModuleChild(const QString &conninfo, const QString &modulePath)
{
    int argc = 1;
    char name[] = "ot-bench";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    PaintWatcher watcher([](QObject *o) {
        auto *view = qobject_cast<QAbstractItemView *>(o->parent());
        return view && view->objectName() == QLatin1String("cxGridPrincipalDBTableView") && view->model()
            && view->model()->rowCount() > 0;
    });
    app.installEventFilter(&watcher);

    PGconn *conn = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK)
        return 1;
    const char *rows[][3] = {{"*BDE*LANGUAGE", "1", "1"},
                             {"*BDE*DEFAULT COMPANY", "2", "1"},
                             {"*BDE*USER NAME", "3", PQuser(conn)}};
    for (const auto &row : rows)
        PQclear(PQexecParams(conn, "insert into korva.korva_session (name, n_value, c_value) values ($1, $2, $3)", 3,
                             nullptr, row, nullptr, nullptr, 0));
    ModuleLibrary module;
    QString error;
    if (!module.load(modulePath, &error))
        return 1;
    module.DBSync(nullptr, conn, nullptr);
    module.Ex_F_OrdemTransferencia(nullptr, 0);
    return app.exec();
}

int runEmptyChild()
{
    int argc = 1;
    char name[] = "ot-bench";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QWidget window;
    PaintWatcher watcher([&window](QObject *o) { return o == &window; });
    window.installEventFilter(&watcher);
    window.resize(1016, 560);
    window.show();
    return app.exec();
}

} // namespace bench
