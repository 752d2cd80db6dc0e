#pragma once

#include "Actions.h"

#include <QString>
#include <QStringList>

#include <vector>

// One level of the load: `users` simulated users at once, each a process of
// its own with its own connection, acting with a think time between actions
// until the level's time is over; then each undoes the releases it made and
// deletes the orders it created and did not cancel. A single user does every
// action in turn. Before the timed period every user does each kind of action
// once, as a user at work has done on their session (the server compiles its
// routines and reads its catalog once per session); the timed period starts
// for all when every user has.
struct LevelSettings
{
    QString conninfo; // the users' login
    int users = 1;
    int seconds = 60;
    int thinkMinMs = 2000;
    int thinkMaxMs = 5000;
    quint32 seed = 1;
};

struct Sample
{
    Action action;
    double ms;
    QString outcome; // empty when done; else "refused: ..." or "error: ..."
    bool newSession = false; // the first of its kind on the user's session, before the timed period
};

struct LevelResult
{
    double seconds = 0; // from the start of the first user to the end of the last
    std::vector<Sample> samples;
    QList<std::pair<double, double>> itemsLeft; // items the users added and did not delete
    QStringList failures;                     // users that could not start or ended abnormally
};

LevelResult runLevel(const LevelSettings &settings, const Fixture &fixture);
