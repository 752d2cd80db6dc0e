#include "SessionSetUp.h"

#include "FrameStatements.h"
#include "TextRules.h"

#include <data/Database.h>
#include <data/Query.h>

#include <QLocale>
#include <QRegularExpression>

namespace frame {

namespace {

// An unquoted role name folds to lower case on PostgreSQL, as it folds to
// upper case on other servers; anything else is taken literally.
QString roleIdentifier(const QString &role)
{
    static const QRegularExpression simple(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return TextRules::quotedIdentifier(simple.match(role).hasMatch() ? role.toLower() : role);
}

void run(data::Query &q, const QStringList &lines)
{
    q.setSql(lines);
    q.execSql();
}

void pinSettings(data::Query &q)
{
    q.setSql(Statements::sessionSettings());
    q.open();
    q.close();
}

void setCompany(data::Query &q, const data::Database &database)
{
    bool ok = false;
    double company = QLocale().toDouble(database.paramValue(QStringLiteral("DEFAULT COMPANY")).trimmed(), &ok);
    if (!ok)
        company = 1;
    q.setSql(Statements::setEmpresa());
    q.paramByName(QStringLiteral("empresa")).setValue(company);
    q.execSql();
}

} // namespace

const std::vector<SessionSetting> &planSettings()
{
    // The module's statements are short: compiling them costs more than
    // running them, and a generic plan cannot use the bound period and
    // company to choose its indexes.
    static const std::vector<SessionSetting> settings{
        {"jit", "off"},
        {"plan_cache_mode", "force_custom_plan"},
    };
    return settings;
}

const std::vector<SessionSetting> &sessionSettings()
{
    static const std::vector<SessionSetting> settings = [] {
        // Plans made for the bound values stay with the list's cursor
        // transactions: a statement by key (an order's row read again, the
        // editor's statements) keeps the plan the server caches for it.
        return std::vector<SessionSetting>{
            {"standard_conforming_strings", "on"},
            {"DateStyle", "SQL, DMY"},
            {"client_encoding", "UTF8"},
            {"jit", "off"},
        };
    }();
    return settings;
}

void SetUpSession(data::Database &database, const ModuleSettings &settings, SessionStart start)
{
    const bool own = !database.isAttached();
    database.setCursorSettings(Statements::cursorSettings());
    data::Query q;
    q.setDatabaseName(database.alias());

    if (own) {
        if (!settings.role.isEmpty())
            run(q, {QStringLiteral("SET ROLE ") + roleIdentifier(settings.role)});
        run(q, Statements::nlsParameters());
        pinSettings(q);
    }
    if (own || (start == SessionStart::Reestablished && database.hasParam(QStringLiteral("DEFAULT COMPANY"))))
        setCompany(q, database);
}

} // namespace frame
