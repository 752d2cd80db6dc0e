#pragma once

#include <QString>

namespace bench {

// Start-up measured from outside: the time from starting a process to the
// moment it reports its first window painted with rows.
//
// The module child does what the host does (connects, writes the session
// rows, loads the module, DBSync, opens the list modeless) and reports once
// the list's grid has painted its rows; the text child shows a plain window
// of the list's size painting as many cells of text in the grid's font.
struct Startup
{
    double ms = 0;          // from the process's start to its window painted
    double processorMs = 0; // the processor time the process used until then
};
Startup startup(const QString &program, const QStringList &arguments);

// The two children (run as "ot-bench --child module CONNINFO MODULE" and
// "ot-bench --child text"). They print "painted" and the processor time
// they used, and end.
int runModuleChild(const QString &conninfo, const QString &modulePath);
int runTextChild();

} // namespace bench
