#pragma once

#include <data/Database.h>
#include <data/Params.h>
#include <data/Query.h>
#include <data/Result.h>

#include <QString>
#include <QStringList>

// One simulated user's connection: opened and set up as the module opens and
// sets up a connection of its own (the role, the server's formats, the
// session settings and the company), and every statement sent through the
// module's data layer, as the screens send it: translated from the module's
// dialect, prepared once, its parameters bound by name, an anonymous block in
// a transaction of its own with the bound on lock waits.
class Session
{
public:
    Session(const QString &conninfo, int company);
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    data::Result run(const QStringList &lines, const data::Params &params = {});
    // The first page of a statement read through a cursor in a transaction of
    // its own, as the list reads its rows; the cursor is closed after it.
    int firstPage(const QStringList &lines, const data::Params &params, int rows);

    // A write transaction as the module begins it (BEGIN and the bound on lock
    // waits), and its end.
    void begin() { m_database.startTransaction(); }
    void commit() { m_database.commit(); }
    void rollback() noexcept;

    // After a lost connection: connects again and sets the session up again,
    // as the module does when the user accepts its offer to reconnect.
    void reconnect();

private:
    data::Database m_database;
    data::Query m_cursorOwner;
};
