#pragma once

#include <QString>

namespace frame {

// Settings of the module that are not part of any screen: the connection the
// module opens by itself when no host handle was attached, and the
// application role enabled on such a connection. Read from the settings file
// (OT_SETTINGS_FILE, else <config dir>/korva/ordemtransferencia.ini, group
// [database]) and overridden by the environment (OT_SERVER_NAME,
// OT_USER_NAME, OT_PASSWORD, OT_ROLE, OT_ROLE_PASSWORD).
// Passwords are never shown or logged: nothing here has a text form.
struct ModuleSettings
{
    QString serverName;   // a libpq connection string or service
    QString userName;
    QString password;
    QString role = QStringLiteral("KORVA_USER");
    QString rolePassword; // kept for servers that check it; PostgreSQL checks role membership instead
    // Why the settings file was not used, else empty: a file that holds a
    // password must not be readable by the group or others (u=rw, 0600, or
    // less), as libpq requires of its password file. The module then refuses
    // to connect by itself with this text; the environment still counts.
    QString refusal;

    static ModuleSettings load();
};

} // namespace frame
