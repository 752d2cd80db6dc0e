#pragma once

#include <QStringList>

#include <functional>

namespace data {

// A statement a layer sends, under the name of the function that gives its
// lines, for whoever goes through all of them (the lines joined with "\n" are
// the text as sent).
struct NamedStatement
{
    const char *name;
    std::function<QStringList()> lines;
};

} // namespace data
