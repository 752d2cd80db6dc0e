/*
 * Collects the connection settings from two sources, the environment winning over the file. The
 * load first decides whether the file may be used at all, then passes each setting through take(),
 * which leaves the built-in default when neither source gives a value.
 */
#include "ModuleSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace frame {

namespace {

// file is null when the settings file was refused.
void take(QString &target, const QSettings *file, const char *key, const char *envVar)
{
    const QString fromFile = file ? file->value(QLatin1String(key)).toString() : QString();
    if (!fromFile.isEmpty())
        target = fromFile;
    // An empty value in the file keeps the default, but a variable that is set counts even when
    // empty: an empty OT_ROLE clears the default role, and SetUpSession then sends no SET ROLE.
    if (qEnvironmentVariableIsSet(envVar))
        target = qEnvironmentVariable(envVar);
}

bool holdsPassword(const QSettings &file)
{
    return !file.value(QStringLiteral("password")).toString().isEmpty()
           || !file.value(QStringLiteral("role_password")).toString().isEmpty();
}

bool readableByOthers(const QString &path)
{
    // One of these bits is enough: 0640 is refused for its group read bit, 0600 passes.
    return QFile::permissions(path).testAnyFlags(QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                 | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                 | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

} // namespace

ModuleSettings ModuleSettings::load()
{
    QString path = qEnvironmentVariable("OT_SETTINGS_FILE");
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
               + QStringLiteral("/korva/ordemtransferencia.ini");
    QSettings file(path, QSettings::IniFormat);
    // The group must be open before holdsPassword() and take(), whose keys are relative to it.
    file.beginGroup(QStringLiteral("database"));

    ModuleSettings s;
    if (holdsPassword(file) && readableByOthers(path)) {
        s.refusal = QCoreApplication::translate(
                        "frame::ModuleSettings",
                        "O arquivo de configurações \"%1\" contém uma senha e pode ser lido por outros usuários; as "
                        "permissões devem ser u=rw (0600) ou menos. O arquivo não foi usado.")
                        .arg(path);
    }
    // A refusal drops the whole file, its server and user names included, not just the passwords.
    const QSettings *used = s.refusal.isEmpty() ? &file : nullptr;
    take(s.serverName, used, "server_name", "OT_SERVER_NAME");
    take(s.userName, used, "user_name", "OT_USER_NAME");
    take(s.password, used, "password", "OT_PASSWORD");
    take(s.role, used, "role", "OT_ROLE");
    take(s.rolePassword, used, "role_password", "OT_ROLE_PASSWORD");
    return s;
}

} // namespace frame
