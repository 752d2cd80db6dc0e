#pragma once

#include <QString>

namespace framework {

// The user's insert, update and delete permissions as the server answers them
// for the current connection. A flag is set (the action is denied) when the
// server's value is exactly 1; any other value, and no value, grants it.
struct PermissionFlags
{
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // Asks the server on Data_Base. Throws what the data layer throws.
    static PermissionFlags read();
    // Whether a flag's value denies the action.
    static bool denies(double value, bool isNull);
};

} // namespace framework
