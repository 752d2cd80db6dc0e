#include "ModuleSettings.h"

#include <QSettings>
#include <QStandardPaths>

namespace frame {

namespace {

void take(QString &target, const QSettings &file, const char *key, const char *envVar)
{
    const QString fromFile = file.value(QLatin1String(key)).toString();
    if (!fromFile.isEmpty())
        target = fromFile;
    if (qEnvironmentVariableIsSet(envVar))
        target = qEnvironmentVariable(envVar);
}

} // namespace

ModuleSettings ModuleSettings::load()
{
    QString path = qEnvironmentVariable("OT_SETTINGS_FILE");
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
               + QStringLiteral("/korva/ordemtransferencia.ini");
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("database"));

    ModuleSettings s;
    take(s.serverName, file, "server_name", "OT_SERVER_NAME");
    take(s.userName, file, "user_name", "OT_USER_NAME");
    take(s.password, file, "password", "OT_PASSWORD");
    take(s.role, file, "role", "OT_ROLE");
    take(s.rolePassword, file, "role_password", "OT_ROLE_PASSWORD");
    return s;
}

} // namespace frame
