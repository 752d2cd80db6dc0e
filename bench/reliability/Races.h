#pragma once

#include <QString>
#include <QStringList>

// Two sessions racing on one order: in each round a new pending order, then
// steps in which both sessions send a random action at the same moment
// (release, undo, cancel, header save, item insert, update or delete) and
// wait for both. A round ends consistent when the order and its sales order
// agree afterwards (Orders::problems).
struct RaceFigures
{
    int rounds = 0;
    int consistent = 0;
    int actions = 0;
    int refused = 0; // actions the server refused (a rule, a lock, a state)
    // Refusals that are failures: a deadlock (the actions took their locks in
    // different orders), and any text of the server the user would read raw.
    int deadlocks = 0;
    int raw = 0;
    QString firstProblem;
    QString firstRaw;
};

RaceFigures runRaces(const QString &conninfo, int rounds, int steps, quint32 seed);

// A frozen client: another session took an order's row lock and sits idle in
// its transaction. Each action of the races on that order must be refused in
// the module's words within a few seconds (the bound on lock waits and some
// slack), with nothing of it done.
struct FrozenFigures
{
    int writes = 0;
    int toldInTime = 0;
    qint64 longestMs = 0;
    QStringList notes;
};

FrozenFigures runFrozen(const QString &conninfo);
