#pragma once

#include <QString>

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
    QString firstProblem;
};

RaceFigures runRaces(const QString &conninfo, int rounds, int steps, quint32 seed);
