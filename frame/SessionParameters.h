#pragma once

#include <QString>

namespace data {
class Database;
}

namespace frame {

// The host leaves its connection parameters in korva.korva_session, in rows of
// its own database session named "*BDE*<parameter>". Reads them in n_value
// order as name=value lines (every "*BDE*" removed from the name, each line
// ended by a line break) and deletes them: the rows are consumed. Issues no
// commit; the delete belongs to the adopted session.
QString ReadSessionParameters(data::Database &database);

// Interface language of a LANGUAGE parameter value: 1 when empty, not a whole
// number or outside 1..3.
int LanguageFromParameter(const QString &value);

} // namespace frame
