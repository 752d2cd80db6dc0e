#pragma once

#include <data/NamedStatement.h>

#include <QStringList>

#include <vector>

namespace errors {

// The SQL texts of the error dialog and of the accounting-inconsistency list,
// line by line, in the dialect the data layer translates.
class Statements
{
public:
    // The user's wording of a raw error text (:1).
    static const QStringList &mensagemErro();
    // Records the inconsistencies of the failed accounting.
    static const QStringList &gravaInconsistencia();
    // The recorded inconsistencies, oldest first.
    static const QStringList &inconsistencias();
    // Clears what was recorded.
    static const QStringList &zeraInconsistencia();

    // Every statement above, by name.
    static const std::vector<data::NamedStatement> &all();
};

} // namespace errors
