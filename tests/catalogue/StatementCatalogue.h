#pragma once

#include <QString>
#include <QVariantMap>

#include <vector>

namespace catalogue {

// One SQL text of the transfer-order module exactly as the module sends it
// (Oracle dialect, its lines joined with "\n"), with values for its
// parameters that make sense against the demo database.
struct CatalogueEntry {
    QString id;          // short name: letters, digits and '_' (usable as a test name)
    QString sql;         // Oracle text as sent
    QVariantMap params;  // by upper-case name: double (number), QDateTime (date-time), QString (text; empty = null)
    bool writes = false; // changes data: run it inside a transaction that is rolled back
};

// Every statement of the module: the fixed texts of the screens, the texts
// built from pieces (global functions, lookup wrapper, criteria lines) and the
// anonymous blocks.
const std::vector<CatalogueEntry> &statementCatalogue();

// The entry with that id, or nullptr.
const CatalogueEntry *findStatement(const QString &id);

} // namespace catalogue
