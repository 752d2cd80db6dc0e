#pragma once

#include <QString>

namespace bench {

// Start-up measured from outside: the time from starting a process to the
// moment it reports its first window painted.
//
// The module child does what the host does (connects, writes the session
// rows, loads the module, DBSync, opens the list modeless) and reports when
// the list's grid is painted with rows; the empty child shows an empty window.
double startupMs(const QString &program, const QStringList &arguments);

// The two children (run as "ot-bench --child module CONNINFO MODULE" and
// "ot-bench --child empty"). They print "painted" and end.
int runModuleChild(const QString &conninfo, const QString &modulePath);
int runEmptyChild();

} // namespace bench
