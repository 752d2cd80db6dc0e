#pragma once

namespace data {

class Database;

// Session settings that keep the module's statements from costing more than
// their work: no JIT compilation (compiling the order list took longer than
// running it), and a plan made for the values bound at each run instead of a
// generic plan that ignores them (a generic plan cannot use the period and
// company of the order list to choose its indexes). Run on every connection
// the module adopts or opens; throws DatabaseError when the server refuses.
void applyStatementSettings(Database &database);

} // namespace data
