#pragma once

#include "ModuleSettings.h"

#include <vector>

namespace data {
class Database;
}

namespace frame {

// How the module came to hold the connection it sets up.
enum class SessionStart {
    Opened,        // a connection of its own, made from its settings
    Adopted,       // the host's connection, handed over by DBSync
    Reestablished, // a lost connection (own or adopted) made again
};

// The session set-up the module runs every time it opens, adopts or
// re-establishes a connection. An adopted session is the host's: the module
// changes nothing of it that outlives its own statement or transaction, and
// reads text, dates and numbers as the session reports them. In this order:
//  1. on every connection, the plan settings (planSettings()) are given to the
//     database for each list cursor's transaction, as SET LOCAL;
//  2. on a connection of the module's own only: the application role from the
//     settings, the server's language and formats (KORVA.SET_NLS_PARAMETERS)
//     and the session settings of sessionSettings();
//  3. the company of the session from DEFAULT COMPANY (1 when empty or not a
//     number): always on a connection of the module's own; on a re-established
//     adopted one only when the host passed it, since the host's own set-up of
//     the old session is gone with it.
// An error in any step reaches the caller.
void SetUpSession(data::Database &database, const ModuleSettings &settings, SessionStart start);

// A setting as name and value.
struct SessionSetting
{
    const char *name;
    const char *value;
};
// What each list cursor's transaction sets for itself: JIT off and plans made
// for the bound values.
const std::vector<SessionSetting> &planSettings();
// What a connection of the module's own keeps for its life: JIT off,
// standard_conforming_strings on, the date style SQL, DMY and UTF-8.
const std::vector<SessionSetting> &sessionSettings();

} // namespace frame
