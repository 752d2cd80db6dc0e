/*
 * Runs the permission query once and turns three of its columns into deny flags, all by the same
 * rule.
 */
#include "PermissionFlags.h"

#include "FrameworkStatements.h"

#include <data/Field.h>
#include <data/Query.h>
#include <frame/DatabaseAlias.h>

namespace framework {

bool PermissionFlags::denies(double value, bool isNull)
{
    // For example, 1 denies, while 0, 2 and null grant.
    return !isNull && value == 1.0;
}

PermissionFlags PermissionFlags::read()
{
    data::Query query; // released on every path
    query.setDatabaseName(frame::databaseAlias());
    query.setSql(Statements::permissoes());
    query.open();
    auto flag = [&query](const char *name) {
        const data::Field *field = query.fieldByName(QLatin1String(name));
        // The integer 1 converts to a double exactly, so the equality test in denies is reliable.
        return denies(static_cast<double>(field->asInteger()), field->isNull());
    };
    PermissionFlags flags;
    flags.NO_Insert = flag("NO_INSERT");
    flags.NO_Update = flag("NO_UPDATE");
    flags.NO_Delete = flag("NO_DELETE");
    return flags;
}

} // namespace framework
