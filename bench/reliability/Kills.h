#pragma once

#include <QString>
#include <QStringList>

// Kills in the middle of the module's multi-statement writes. Each write is
// stopped half-way by a row another session holds, its server session is
// ended (pg_terminate_backend), and then:
//  - nothing of it may be left ("half written" otherwise);
//  - after the module re-establishes the connection and the write is made
//    again, it must be there exactly once ("written twice or wrong" otherwise).
// The writes: the record editor's save (three item rows in one transaction),
// release, undo and cancellation (each one server call).
struct KillFigures
{
    int kills = 0;
    int halfWritten = 0;
    int wrongAfterRetry = 0;
    int missed = 0; // the write finished before it could be stopped
    QStringList notes;
};

KillFigures runKills(const QString &conninfo, int perWrite);
