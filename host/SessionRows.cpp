/*
 * Inserts the session parameters as numbered name and value rows over the caller's connection,
 * stopping with an exception at the first row the server refuses.
 */
#include "SessionRows.h"

#include "HostOptions.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <stdexcept>
#include <string>

namespace SessionRows {

void write(PGconn *connection, const HostOptions &options)
{
    QList<QPair<QByteArray, QByteArray>> rows{
        {"*BDE*LANGUAGE", QByteArray::number(options.language)},
        {"*BDE*DEFAULT COMPANY", QByteArray::number(options.defaultCompany)},
    };
    // Without a given name, the user of the database connection stands in.
    const QByteArray user = options.userName.isEmpty() ? QByteArray(PQuser(connection)) : options.userName.toUtf8();
    rows.append({"*BDE*USER NAME", user});

    int order = 1;
    for (const auto &[name, value] : rows) {
        // Needs a named variable because the array below holds a pointer into it. Numbering starts
        // at 1, so the user name is row 3.
        const QByteArray n = QByteArray::number(order++);
        const char *values[] = {name.constData(), n.constData(), value.constData()};
        PGresult *r = PQexecParams(connection,
                                   "insert into korva.korva_session (name, n_value, c_value) values ($1, $2, $3)",
                                   3, nullptr, values, nullptr, nullptr, 0);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        // Copied before PQclear(), which frees the result and its message. Clearing before the
        // throw keeps the result from leaking.
        const std::string message = ok ? std::string() : std::string(PQresultErrorMessage(r));
        PQclear(r);
        if (!ok)
            throw std::runtime_error("cannot write the session parameters: " + message);
    }
}

} // namespace SessionRows
