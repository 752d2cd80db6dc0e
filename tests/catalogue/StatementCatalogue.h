#pragma once

#include <QString>
#include <QStringList>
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
};

// Every statement of the module, taken from the lists the layers keep of what
// they send (the id is the name the list gives it), and the product lookup's
// searches made by the lookup's own functions.
const std::vector<CatalogueEntry> &statementCatalogue();

// Names that have values for a statement but no such statement exists (any name here is a value list left behind by a rename).
QStringList valuesWithoutStatement();

// The entry with that id, or nullptr.
const CatalogueEntry *findStatement(const QString &id);

} // namespace catalogue
