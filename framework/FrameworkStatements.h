#pragma once

#include <data/NamedStatement.h>

#include <QStringList>

#include <vector>

namespace framework {

// The SQL texts the base windows send, line by line, in the dialect the data
// layer translates.
class Statements
{
public:
    // The user's insert, update and delete flags for the current connection.
    static const QStringList &permissoes();
    // The empty table of criteria rows a filter dialog edits.
    static const QStringList &tabelaCriterio();

    // Every statement above, by name.
    static const std::vector<data::NamedStatement> &all();
};

} // namespace framework
