// ot-reliability: the module's guarantees in figures, against a database
// loaded from server/ (the run script gives it a fresh one).
//
//   ot-reliability CONNINFO [--rounds N] [--steps N] [--kills N] [--inputs N] [--seed N]
//
// Prints the figures and exits with 0 when every round ended consistent with
// no deadlock and no raw server text, every write that met a frozen session
// was told in words in time, nothing was half written and no input crashed,
// hung or changed a statement.
#include "HostileInput.h"
#include "Kills.h"
#include "Races.h"
#include "ServerAttacks.h"

#include <data/Database.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// Flushes after each text, so a finished stage shows at once even when the output goes to a pipe
// or a log, where stdout is otherwise buffered in blocks.
void line(const QString &text)
{
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

// Prints the first ten entries at most, so a stage that fails in many places does not bury the
// figures; an empty list prints nothing.
void notes(const QStringList &list)
{
    for (const QString &n : list.mid(0, 10))
        line(QStringLiteral("    ") + n);
}

// Takes the argument right after the first occurrence of the name. With "--rounds 50" it gives 50;
// with the name absent, or last with nothing behind it, it gives the fallback. Text that is not a
// number gives 0 and not the fallback, as toInt() does.
int option(const QStringList &args, const QString &name, int fallback)
{
    const int at = static_cast<int>(args.indexOf(name));
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : fallback;
}

// Time since the timer was last started or restarted, to a tenth: 12340 ms gives "12.3 s".
QString seconds(const QElapsedTimer &t)
{
    return QString::number(t.elapsed() / 1000.0, 'f', 1) + QStringLiteral(" s");
}

} // namespace

// Runs the stages one after the other against the same database and judges them together at the
// end, so a stage that fails does not keep the later ones from printing their figures. Exits with
// 2 on wrong arguments, otherwise 0 or 1 by the verdict; as a worker it returns what
// hostileInputWorker returns.
int main(int argc, char **argv)
{
    // Decided on the raw argv, before an application object exists: a process may hold only one,
    // and the worker needs a QApplication while the normal run makes do with a QCoreApplication.
    // Six arguments are the program, "--worker" and the four values read below.
    if (argc > 1 && qstrcmp(argv[1], "--worker") == 0) {
        if (argc < 6)
            return 2;
        QApplication app(argc, argv);
        return hostileInputWorker(QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]).toUInt(),
                                  QString::fromUtf8(argv[4]).toInt(), QString::fromUtf8(argv[5]).toInt());
    }
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The connection string must come first; an option in its place means it was left out.
    if (args.size() < 2 || args.at(1).startsWith(QLatin1String("--"))) {
        std::fprintf(stderr, "usage: ot-reliability CONNINFO [--rounds N] [--steps N] [--kills N] [--inputs N] [--seed N]\n");
        return 2;
    }
    const QString conninfo = args.at(1);
    const int rounds = option(args, QStringLiteral("--rounds"), 500);
    const int steps = option(args, QStringLiteral("--steps"), 6);
    const int kills = option(args, QStringLiteral("--kills"), 25);
    const int inputs = option(args, QStringLiteral("--inputs"), 5000);
    // The races and the hostile inputs both get this seed, so a run is repeated by passing the
    // same number and the same counts.
    const quint32 seed = static_cast<quint32>(option(args, QStringLiteral("--seed"), 20240613));

    QElapsedTimer t;
    t.start();
    const RaceFigures races = runRaces(conninfo, rounds, steps, seed);
    // Each arg() fills the lowest-numbered marker still left, so the order of the calls has to
    // follow %1 to %8.
    line(QStringLiteral("races:  %1 of %2 rounds consistent (two sessions, %3 steps each, %4 actions, %5 refused by "
                        "the server; %6 deadlocks, %7 raw server texts) [%8]")
             .arg(races.consistent)
             .arg(races.rounds)
             .arg(steps)
             .arg(races.actions)
             .arg(races.refused)
             .arg(races.deadlocks)
             .arg(races.raw)
             .arg(seconds(t)));
    if (!races.firstProblem.isEmpty())
        notes({QStringLiteral("first inconsistent round: ") + races.firstProblem});
    if (!races.firstRaw.isEmpty())
        notes({QStringLiteral("first failed refusal: ") + races.firstRaw});

    t.restart();
    const FrozenFigures frozen = runFrozen(conninfo);
    // The limit printed is worked out from the data layer's lock timeout plus 2000 ms, so the text
    // follows when that timeout changes.
    line(QStringLiteral("frozen: %1 of %2 writes meeting a frozen session's lock told in words within %3 s, nothing "
                        "done (longest %4 s) [%5]")
             .arg(frozen.toldInTime)
             .arg(frozen.writes)
             .arg((data::Database::DefaultLockTimeoutMs + 2000) / 1000)
             .arg(QString::number(frozen.longestMs / 1000.0, 'f', 1))
             .arg(seconds(t)));
    notes(frozen.notes);

    t.restart();
    const KillFigures killed = runKills(conninfo, kills);
    // %3 is the total of kills that runKills reports, while %4 is the count asked for on the
    // command line, which applies to each kind of write.
    line(QStringLiteral("kills:  %1 half-written results, %2 wrong after reconnecting and repeating, of %3 kills "
                        "(%4 per write: save, release, undo, cancel; %5 not stopped in time) [%6]")
             .arg(killed.halfWritten)
             .arg(killed.wrongAfterRetry)
             .arg(killed.kills)
             .arg(kills)
             .arg(killed.missed)
             .arg(seconds(t)));
    notes(killed.notes);

    t.restart();
    // Passes this program's own path, the one whose main() answers to "--worker".
    const InputFigures hostile = runHostileInputs(QCoreApplication::applicationFilePath(), conninfo, inputs, seed);
    line(QStringLiteral("inputs: %1 crashes, %2 hangs, %3 changed statements, of %4 hostile inputs to the criteria "
                        "dialog and the translation (%5 refused as not a number or date) [%6]")
             .arg(hostile.crashes)
             .arg(hostile.hangs)
             .arg(hostile.changed)
             .arg(hostile.inputs)
             .arg(hostile.refused)
             .arg(seconds(t)));
    notes(hostile.notes);

    // Sums the findings of both logins, since the verdict below needs them after each report is
    // gone.
    int broken = 0;
    for (const char *user : {"ot_consulta", "ot_filial"}) {
        t.restart();
        // The unchanged string serves as the administrator's. Appending user= relies on the
        // keyword=value form of a connection string, where libpq lets a later user replace an
        // earlier one.
        const serverattacks::Report attacked = serverattacks::attack(
            conninfo.toStdString(), conninfo.toStdString() + " user=" + user, user);
        broken += static_cast<int>(attacked.findings.size());
        line(QStringLiteral("logins: %1 of %2 statements by %3 went through (shadowing catalog names and routines, "
                            "writes, table and row locks, other companies' rows, the session's company) [%4]")
                 .arg(attacked.findings.size())
                 .arg(attacked.attempts)
                 .arg(QString::fromLatin1(user))
                 .arg(seconds(t)));
        QStringList found;
        for (const serverattacks::Finding &f : attacked.findings)
            found << QString::fromStdString(f.attack + ": " + f.detail);
        notes(found);
        // Limits are printed but not added to broken, so they leave the exit code alone.
        if (!attacked.limits.empty())
            line(QStringLiteral("    by design: %1 table locks of the session-row views (every login deletes its own rows "
                                "there)").arg(attacked.limits.size()));
    }

    // Refusals, of actions or of inputs, are no condition here: being refused is an accepted
    // outcome. A kill that was not stopped in time does fail the run, because it proved nothing
    // about half-written results.
    const bool good = races.consistent == races.rounds && races.deadlocks == 0 && races.raw == 0
                      && frozen.toldInTime == frozen.writes && killed.halfWritten == 0 && killed.wrongAfterRetry == 0
                      && killed.missed == 0 && hostile.crashes == 0 && hostile.hangs == 0 && hostile.changed == 0
                      && broken == 0;
    line(good ? QStringLiteral("result: every guarantee held") : QStringLiteral("result: a guarantee did not hold"));
    return good ? 0 : 1;
}
