#pragma once

#include <QString>
#include <QStringList>

// Generated hostile texts (quotes, backslashes, comment and statement
// markers, parameters, dollar quotes, non-ASCII, very long runs), each given
// to the criteria dialog as a value and to the SQL translation, in a worker
// process watched for crashes and hangs. "Changed structure" counts a value
// that did not stay one literal: the statement's tokens differ from those of
// a plain value, the server read the literal back as something else, or the
// server refused a text criterion.
struct InputFigures
{
    int inputs = 0;
    int crashes = 0;
    int hangs = 0;
    int changed = 0;
    int refused = 0; // not a number or date where one is needed: refused by the dialog, as it should
    QStringList notes;
};

QString hostileText(quint32 seed, int index);

// The parent side: runs `program --worker ...` and counts.
InputFigures runHostileInputs(const QString &program, const QString &conninfo, int count, quint32 seed);

// The worker side: judges inputs [from, from + count) and prints one line per
// input ("ok", "refused" or "changed: ...").
int hostileInputWorker(const QString &conninfo, quint32 seed, int from, int count);
