/*
 * Runs one level of the load by forking a process for each user and gathering what each writes to
 * a pipe of its own. In the child, act() turns an action into a Sample and writeSample() into a
 * line of tab-separated fields; in the parent, readLine() turns that line back into an entry of
 * LevelResult, so the two must change together. A second pipe, shared by all the users, holds them
 * after the warm-up until the parent has heard from each. The parent reads every pipe to its end
 * before it waits for the processes.
 */
#include "Level.h"

#include "Session.h"

#include <data/DatabaseError.h>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <cerrno>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A refusal's kind: its SQLSTATE and its words without the numbers in them.
QString refusalKind(const data::DatabaseError &e)
{
    static const QRegularExpression numbers(QStringLiteral("\\d+"));
    QString words = e.primary().isEmpty() ? e.message() : e.primary();
    // Messages that differ only in their numbers become one kind and are counted together: "order
    // 123 has 4 items" and "order 98 has 12 items" both give "order # has # items".
    words.replace(numbers, QStringLiteral("#"));
    // The cut falls on the last blank at or before position 70, so no word is split.
    if (words.size() > 70)
        words = words.left(words.lastIndexOf(QLatin1Char(' '), 70)) + QStringLiteral(" ...");
    return e.sqlState() + QLatin1Char(' ') + words;
}

// What the user met: nothing, a refusal the module intends (a rule of the
// server, raised in words; the product another session stored on the order
// meanwhile) or an error.
QString outcomeOf(const data::DatabaseError &e)
{
    // The prefixes are part of the contract with report(), which sorts outcomes by "refused: " and
    // cuts off that or "error: " by length. The lost connection is tested first, whatever the
    // SQLSTATE, because act() compares its exact text to decide on reconnecting.
    const QString state = e.sqlState();
    if (e.isConnectionLost())
        return QStringLiteral("error: connection lost");
    if (state == QLatin1String("55P03"))
        return QStringLiteral("error: 55P03 lock timeout");
    if (state == QLatin1String("40P01"))
        return QStringLiteral("error: 40P01 deadlock");
    if (state == QLatin1String("40001"))
        return QStringLiteral("error: 40001 serialization failure");
    // A unique violation is a refusal only when the message names this one constraint; any other
    // 23505 falls through to the errors.
    if (state == QLatin1String("P0001")
        || (state == QLatin1String("23505")
            && e.message().contains(QLatin1String("uk_ordem_transferencia_item_produto"))))
        return QStringLiteral("refused: ") + refusalKind(e);
    return QStringLiteral("error: other: ") + refusalKind(e);
}

void writeLine(int fd, const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    // write() may take only part of the bytes, so the loop goes on from where it stopped. When a
    // write fails, the rest of the line is given up.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

void sleepMs(QRandomGenerator &random, int minMs, int maxMs)
{
    // bounded() excludes its upper limit, hence the + 1: for 2000 to 5000 it draws 0 to 3000, and
    // both ends can occur. The max() keeps the limit at 1 or more when the range is empty.
    QThread::msleep(ulong(minMs + int(random.bounded(std::max(1, maxMs - minMs + 1)))));
}

// One action, timed; what the user met. A lost connection is made again
// for the next action.
Sample act(User &user, Session &session, Action action)
{
    Sample sample{action, 0, {}};
    QElapsedTimer took;
    took.start();
    try {
        user.perform(action);
    } catch (const Refusal &r) {
        sample.outcome = QStringLiteral("refused: ") + r.kind;
    } catch (const data::DatabaseError &e) {
        sample.outcome = outcomeOf(e);
    }
    // Read before the reconnection, so that the time to connect again is not charged to the
    // action. An exception out of reconnect() is not caught here: it ends the user through
    // runUser()'s handlers.
    sample.ms = took.nsecsElapsed() / 1e6;
    if (sample.outcome == QLatin1String("error: connection lost"))
        session.reconnect();
    return sample;
}

void writeSample(int fd, const Sample &s)
{
    // The outcome comes last and is empty for an action that was done; the tab before it is still
    // written, so readLine() finds four fields either way.
    writeLine(fd, QStringLiteral("%1\t%2\t%3\t%4")
                      .arg(s.newSession ? QStringLiteral("first") : QStringLiteral("sample"))
                      .arg(int(s.action))
                      .arg(s.ms, 0, 'f', 3)
                      .arg(s.outcome));
}

// Each kind of action once, in turn, without thinking; the first of each kind
// is reported as such.
void warmUp(User &user, Session &session, int fd, bool everyAction)
{
    user.setEveryAction(true);
    QSet<int> done;
    // The limit on turns ends the warm-up even if choose() does not bring up every kind. A refused
    // or failed action counts as done too, and repeats of a kind are performed but not reported.
    for (int turn = 0; done.size() < ActionCount && turn < 4 * ActionCount; ++turn) {
        Sample sample = act(user, session, user.choose());
        sample.newSession = !done.contains(int(sample.action));
        done.insert(int(sample.action));
        if (sample.newSession)
            writeSample(fd, sample);
    }
    user.setEveryAction(everyAction);
}

// Blocks until the parent lets every user start its timed period.
void waitForStart(int goFd)
{
    char go = 0;
    // Each user takes one byte from the shared pipe. End of file also releases it, when the parent
    // has closed the write end; a signal only repeats the read.
    while (::read(goFd, &go, 1) < 0 && errno == EINTR) {
    }
}

// One user, in its own process: the first action of each kind, then its
// samples, then the items it left, one per line.
void runUser(const LevelSettings &s, const Fixture &fixture, int index, int fd, int goFd)
{
    // Unsigned arithmetic, so a large seed wraps around. The user count and the index give each
    // user of a level its own sequence, and the same settings give the same one again: seed 1, 20
    // users, index 3 makes 1000003 + 20180 + 3 = 1020186.
    const quint32 seed = s.seed * 1000003u + quint32(s.users) * 1009u + quint32(index);
    QRandomGenerator random(seed);
    bool ready = false;
    try {
        // Opened after the fork, so the connection belongs to this process alone.
        Session session(s.conninfo, fixture.company);
        const bool everyAction = s.users == 1;
        User user(session, fixture, seed, everyAction);
        warmUp(user, session, fd, everyAction);
        writeLine(fd, QStringLiteral("ready"));
        ready = true;
        waitForStart(goFd);
        sleepMs(random, 0, s.thinkMaxMs); // the users do not all start at once
        QElapsedTimer level;
        level.start();
        // The time is checked only between actions: one begun just before the end is finished and
        // reported. The qint64 keeps the product from overflowing an int.
        while (level.elapsed() < qint64(s.seconds) * 1000) {
            writeSample(fd, act(user, session, user.choose()));
            sleepMs(random, s.thinkMinMs, s.thinkMaxMs);
        }
        user.leave();
        // Format 'f' with no decimals writes the ids in full; the default format would turn
        // 1234567 into 1.23457e+06.
        for (const auto &[order, item] : user.itemsLeft())
            writeLine(fd, QStringLiteral("item\t%1\t%2").arg(order, 0, 'f', 0).arg(item, 0, 'f', 0));
    } catch (const data::DatabaseError &e) {
        writeLine(fd, QStringLiteral("failure\tuser %1: %2").arg(index).arg(e.message()));
    } catch (const std::exception &e) {
        writeLine(fd, QStringLiteral("failure\tuser %1: %2").arg(index).arg(QString::fromUtf8(e.what())));
    }
    // A user that failed before the timed period still reports ready, or the others would wait for
    // it until its pipe closes.
    if (!ready)
        writeLine(fd, QStringLiteral("ready"));
}

// Returns whether the line says the user is ready for the timed period.
bool readLine(const QString &line, LevelResult &result)
{
    const QStringList parts = line.split(QLatin1Char('\t'));
    const QString kind = parts.value(0);
    if ((kind == QLatin1String("sample") || kind == QLatin1String("first")) && parts.size() >= 4)
        result.samples.push_back(
            {Action(parts.at(1).toInt()), parts.at(2).toDouble(), parts.at(3), kind == QLatin1String("first")});
    else if (parts.value(0) == QLatin1String("item") && parts.size() >= 3)
        result.itemsLeft << std::make_pair(parts.at(1).toDouble(), parts.at(2).toDouble());
    else if (parts.value(0) == QLatin1String("failure"))
        result.failures << parts.mid(1).join(QLatin1Char(' '));
    return kind == QLatin1String("ready");
}

} // namespace

LevelResult runLevel(const LevelSettings &settings, const Fixture &fixture)
{
    LevelResult result;
    QElapsedTimer took;
    took.start();
    std::vector<pollfd> pipes;
    std::vector<pid_t> children;
    int go[2];
    if (::pipe(go) != 0) {
        result.failures << QStringLiteral("no pipe to start the users");
        return result;
    }
    for (int i = 0; i < settings.users; ++i) {
        int fds[2];
        if (::pipe(fds) != 0) {
            result.failures << QStringLiteral("user %1: no pipe").arg(i);
            continue;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            ::close(go[1]);
            // The child inherits the read ends of the users started before it. Closing them leaves
            // the parent as the only reader of each pipe.
            for (const pollfd &p : pipes)
                ::close(p.fd);
            runUser(settings, fixture, i, fds[1], go[0]);
            ::close(fds[1]);
            ::_exit(0); // nothing of the parent's (its connection) is closed from here
        }
        ::close(fds[1]);
        // The parent's copy of the write end is closed by now, before the next fork, so no later
        // child inherits it and the pipe reaches its end as soon as this user exits. Without a
        // process the level goes on with fewer users.
        if (pid < 0) {
            ::close(fds[0]);
            result.failures << QStringLiteral("user %1: no process").arg(i);
            continue;
        }
        pipes.push_back({fds[0], POLLIN, 0});
        children.push_back(pid);
    }

    ::close(go[0]);
    // The timed period starts when every user is ready (or gone).
    size_t waiting = pipes.size();
    // Called once per user, guarded by ready[i], so the count cannot pass below zero. The last
    // call writes as many bytes as there are users, since each one reads a single byte.
    const auto arrived = [&] {
        if (--waiting == 0) {
            const QByteArray bytes(qsizetype(pipes.size()), 'g');
            (void)!::write(go[1], bytes.constData(), size_t(bytes.size()));
        }
    };
    std::vector<bool> ready(pipes.size(), false);
    std::vector<QByteArray> pending(pipes.size());
    for (size_t open = pipes.size(); open > 0;) {
        if (::poll(pipes.data(), nfds_t(pipes.size()), -1) < 0)
            break;
        for (size_t i = 0; i < pipes.size(); ++i) {
            if (pipes[i].fd < 0 || !(pipes[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            const ssize_t n = ::read(pipes[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                // A read may end in the middle of a line or hold several; the remainder stays in
                // pending until its line feed arrives.
                pending[i].append(buffer, qsizetype(n));
                for (qsizetype end; (end = pending[i].indexOf('\n')) >= 0;) {
                    if (readLine(QString::fromUtf8(pending[i].left(end)), result) && !ready[i]) {
                        ready[i] = true;
                        arrived();
                    }
                    pending[i].remove(0, end + 1);
                }
                continue;
            }
            ::close(pipes[i].fd);
            // poll() ignores a negative descriptor, so the entry can stay and the indexes of ready
            // and pending remain valid.
            pipes[i].fd = -1;
            --open;
            // A user that ended without a ready line must not hold back the others.
            if (!ready[i]) {
                ready[i] = true;
                arrived();
            }
        }
    }
    ::close(go[1]);
    // Waiting only after the pipes are drained matters: a child blocked on a full pipe would never
    // exit.
    for (const pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            result.failures << QStringLiteral("process %1 ended abnormally").arg(pid);
    }
    result.seconds = took.nsecsElapsed() / 1e9;
    return result;
}
