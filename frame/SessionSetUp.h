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
// re-establishes a connection, in this order:
//  1. the application role from the settings, on a connection of the
//     module's own only (an adopted session keeps the host's login and role;
//     the server judges users by their login either way);
//  2. the server's language and formats: KORVA.SET_NLS_PARAMETERS;
//  3. the session settings the data layer relies on, whatever the server's
//     defaults (sessionSettings());
//  4. the company of the session from DEFAULT COMPANY (1 when empty or not a
//     number): always on a connection of the module's own; on a re-established
//     adopted one only when the host passed it, since the host's own set-up of
//     the old session is gone with it.
// An error in any step reaches the caller.
void SetUpSession(data::Database &database, const ModuleSettings &settings, SessionStart start);

// The settings step 3 pins, as name and value: standard_conforming_strings on
// (a quoted criteria value is never read as anything but text), the date style
// the screens' texts are written in, and UTF-8 between client and server.
struct SessionSetting
{
    const char *name;
    const char *value;
};
const std::vector<SessionSetting> &sessionSettings();

} // namespace frame
