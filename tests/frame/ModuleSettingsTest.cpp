/*
 * Checks that a settings file holding a password is turned down when users other than its owner
 * can read it. The fixture points an environment variable at a file in a temporary directory, each
 * test writes that file with chosen permissions, and the settings are then loaded directly or
 * through the data module. A refusal must empty the settings, explain itself without showing the
 * password, and keep the database from opening.
 */
#include <data/DatabaseError.h>
#include <frame/DataModule_Library.h>
#include <frame/ModuleSettings.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A settings file with the given content and permissions, named by OT_SETTINGS_FILE.
class SettingsFile : public ::testing::Test
{
protected:
    // dir is a member and so already exists here; the file itself is written later by each test.
    SettingsFile() { qputenv("OT_SETTINGS_FILE", path().toUtf8()); }
    // The variable belongs to the whole process and would otherwise reach later tests.
    ~SettingsFile() override { qunsetenv("OT_SETTINGS_FILE"); }

    QString path() const { return dir.filePath(QStringLiteral("ordemtransferencia.ini")); }

    void write(const QByteArray &content, QFile::Permissions permissions)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // Set after writing; each mode used here keeps the owner's write bit, so the next case can
        // open the file again.
        ASSERT_TRUE(QFile::setPermissions(path(), permissions));
    }

    QTemporaryDir dir;
};

const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
const QFile::Permissions kGroupReads = kOwnerOnly | QFile::ReadGroup;
const QFile::Permissions kOthersRead = kOwnerOnly | QFile::ReadGroup | QFile::ReadOther;

} // namespace

TEST_F(SettingsFile, AFileWithAPasswordThatOthersCanReadIsRefused)
{
    const QByteArray withPassword = "[database]\nserver_name=host=x\nuser_name=ana\npassword=Segredo\n";
    const QByteArray withRolePassword = "[database]\nserver_name=host=x\nrole_password=Segredo\n";
    const QByteArray withoutPassword = "[database]\nserver_name=host=x\n";
    const struct {
        const char *name;
        QByteArray content;
        QFile::Permissions permissions;
        bool refused;
    } cases[] = {
        {"password, 0600", withPassword, kOwnerOnly, false},
        {"password, group reads", withPassword, kGroupReads, true},
        {"password, everyone reads", withPassword, kOthersRead, true},
        {"role password, everyone reads", withRolePassword, kOthersRead, true},
        {"no password, everyone reads", withoutPassword, kOthersRead, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        write(c.content, c.permissions);
        const frame::ModuleSettings s = frame::ModuleSettings::load();
        EXPECT_EQ(!s.refusal.isEmpty(), c.refused);
        // A refused file gives nothing, not even its harmless lines.
        EXPECT_EQ(s.serverName, c.refused ? QString() : QStringLiteral("host=x"));
        EXPECT_FALSE(c.refused && !s.password.isEmpty());
        if (c.refused) {
            EXPECT_TRUE(s.refusal.contains(path()));
            EXPECT_TRUE(s.refusal.contains(QStringLiteral("0600")));
            EXPECT_FALSE(s.refusal.contains(QStringLiteral("Segredo")));
        }
    }
}

TEST_F(SettingsFile, TheModuleWillNotConnectByItselfWithARefusedFile)
{
    write("[database]\nserver_name=host=/nonexistent/socket-dir\npassword=Segredo\n", kOthersRead);
    frame::TDataModule_Library dataModule;
    try {
        dataModule.Database1.open();
        FAIL() << "connected";
    } catch (const data::DatabaseError &e) {
        // The address in the file cannot be reached anyway, so the message is what tells a refused
        // file from a failed connection.
        EXPECT_TRUE(e.message().contains(QStringLiteral("pode ser lido por outros usuários"))) << e.what();
    }
    EXPECT_FALSE(dataModule.Database1.isConnected());
}
