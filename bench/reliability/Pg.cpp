/*
 * Runs SQL over libpq, either in one blocking call (run, value) or split in two (send, then
 * finish), so that several connections can have statements under way at once. Both paths end in
 * outcomeOf, which copies what is needed from a libpq result and frees it. After send, finish must
 * be called before the connection can take another statement.
 */
#include "Pg.h"

#include <vector>

namespace {

struct TextParams
{
    explicit TextParams(const QStringList &params)
    {
        for (const QString &p : params)
            data.push_back(p.toUtf8());
        // Pointers are taken in a second pass, once data has stopped growing; they stay valid only
        // as long as this object.
        for (const QByteArray &d : data)
            pointers.push_back(d.constData());
    }
    int count() const { return static_cast<int>(pointers.size()); }
    std::vector<QByteArray> data;
    std::vector<const char *> pointers;
};

} // namespace

Pg::Pg(const QString &conninfo)
    : m_conn(PQconnectdb(conninfo.toUtf8().constData()))
{
    // Without a processor of its own, libpq prints notices to stderr.
    PQsetNoticeProcessor(m_conn, [](void *, const char *) {}, nullptr);
}

Pg::~Pg()
{
    PQfinish(m_conn);
}

Pg::Outcome Pg::outcomeOf(PGresult *res)
{
    Outcome o;
    const ExecStatusType st = res ? PQresultStatus(res) : PGRES_FATAL_ERROR;
    o.ok = st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
    if (!o.ok && res) {
        o.error = QString::fromUtf8(PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY));
        o.state = QString::fromUtf8(PQresultErrorField(res, PG_DIAG_SQLSTATE));
    }
    if (st == PGRES_TUPLES_OK && PQntuples(res) > 0) {
        // An SQL NULL comes out as empty text here.
        for (int c = 0; c < PQnfields(res); ++c)
            o.row << QString::fromUtf8(PQgetvalue(res, 0, c));
    }
    if (res)
        PQclear(res);
    return o;
}

Pg::Outcome Pg::run(const QString &sql, const QStringList &params)
{
    const TextParams p(params);
    return outcomeOf(PQexecParams(m_conn, sql.toUtf8().constData(), p.count(), nullptr, p.pointers.data(), nullptr,
                                  nullptr, 0));
}

QString Pg::value(const QString &sql, const QStringList &params)
{
    const Outcome o = run(sql, params);
    return o.ok && !o.row.isEmpty() ? o.row.first() : QString();
}

bool Pg::send(const QString &sql, const QStringList &params)
{
    const TextParams p(params);
    return PQsendQueryParams(m_conn, sql.toUtf8().constData(), p.count(), nullptr, p.pointers.data(), nullptr,
                             nullptr, 0)
           == 1;
}

Pg::Outcome Pg::finish()
{
    Outcome first;
    bool have = false;
    // libpq accepts no new command until PQgetResult has returned null, so the loop drains every
    // result even after a failure.
    while (PGresult *res = PQgetResult(m_conn)) {
        Outcome o = outcomeOf(res);
        if (!have) {
            first = o;
            have = true;
        } else if (!o.ok && first.ok) {
            // A failure replaces an earlier success: for "begin; update ...; commit" with a
            // failing update, the update's error is reported, not the begin's success.
            first = o;
        }
    }
    if (!have)
        first.error = QString::fromUtf8(PQerrorMessage(m_conn));
    return first;
}
