#pragma once

#include <QStringList>

namespace transfer {

// A statement of the screens under the name of the function that gives its
// lines, for whoever goes through all of them.
struct NamedStatement
{
    const char *name;
    const QStringList &(*lines)();
};

} // namespace transfer
