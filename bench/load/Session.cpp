/*
 * Carries one simulated user's statements over a single database object. The constructor and
 * reconnect() both finish with the same session set-up, so actions after a lost connection run
 * under the same settings as before.
 */
#include "Session.h"

#include <frame/DatabaseAlias.h>
#include <frame/ModuleSettings.h>
#include <frame/SessionSetUp.h>

namespace {

// No application role: the users write with their login's own rights, as
// where the module connects by itself for users who write.
frame::ModuleSettings settings()
{
    frame::ModuleSettings s;
    s.role.clear();
    return s;
}

} // namespace

Session::Session(const QString &conninfo, int company)
{
    m_database.setAlias(frame::databaseAlias());
    m_database.setParams({QStringLiteral("SERVER NAME=") + conninfo,
                          QStringLiteral("DEFAULT COMPANY=") + QString::number(company)});
    m_database.open();
    frame::SetUpSession(m_database, settings(), frame::SessionStart::Opened);
}

data::Result Session::run(const QStringList &lines, const data::Params &params)
{
    return m_database.execute(lines.join(QLatin1Char('\n')), params);
}

int Session::firstPage(const QStringList &lines, const data::Params &params, int rows)
{
    if (!m_database.openCursor(&m_cursorOwner, lines.join(QLatin1Char('\n')), params))
        return 0;
    int read = 0;
    // The cursor is closed on the failing path too, before the exception goes on to the caller, so
    // the owner is free for the next page.
    try {
        read = m_database.fetchCursor(rows).rowCount();
    } catch (...) {
        m_database.closeCursor(&m_cursorOwner);
        throw;
    }
    m_database.closeCursor(&m_cursorOwner);
    return read;
}

void Session::reconnect()
{
    if (!m_database.isConnectionLost())
        return;
    m_database.reconnect();
    frame::SetUpSession(m_database, settings(), frame::SessionStart::Reestablished);
}

void Session::rollback() noexcept
{
    // Called while another error is being handled; an exception leaving this noexcept function
    // would terminate the process.
    try {
        m_database.rollback();
    } catch (...) {
    }
}
