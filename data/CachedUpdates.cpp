/*
 * Sends the changed rows of a buffer to the database and then settles or undoes their state in
 * memory. The two halves are separate: apply only reads the rows, so the caller runs commit on the
 * buffer after apply has succeeded, and after a failure the rows are still pending. Statements
 * come from the update object, and the caller's function supplies each parameter's value.
 */
#include "CachedUpdates.h"

#include "Database.h"
#include "DatabaseError.h"
#include "Messages.h"
#include "OracleDialect.h"

namespace data {

using Status = BufferedRow::Status;

// The exception is matched by address, so it must point into this same vector.
bool CachedUpdates::pending(const std::vector<BufferedRow> &rows, const BufferedRow *except)
{
    for (const BufferedRow &row : rows) {
        if (row.status != Status::Unmodified && &row != except)
            return true;
    }
    return false;
}

void CachedUpdates::apply(const std::vector<BufferedRow> &rows, Database &database, const ParamValue &value) const
{
    // A transaction already open belongs to the caller, who must then commit it or roll it back.
    const bool own = !database.inTransaction();
    if (own)
        database.startTransaction();
    try {
        for (const BufferedRow &row : rows) {
            if (row.status != Status::Unmodified)
                store(row.status, row, database, value);
        }
        if (own)
            database.commit();
    } catch (...) {
        if (own) {
            try {
                // A failing rollback is swallowed so that the caller gets the error that caused
                // it.
                database.rollback();
            } catch (...) {
            }
        }
        throw;
    }
}

void CachedUpdates::store(Status change, const BufferedRow &row, Database &database, const ParamValue &value) const
{
    QStringList lines;
    QString kind;
    switch (change) {
    case Status::Inserted:
        lines = m_updateObject->insertSql();
        kind = QStringLiteral("inclusão");
        break;
    case Status::Modified:
        lines = m_updateObject->modifySql();
        kind = QStringLiteral("alteração");
        break;
    case Status::Deleted:
        lines = m_updateObject->deleteSql();
        kind = QStringLiteral("exclusão");
        break;
    case Status::Unmodified:
        return;
    }
    const QString text = lines.join(QLatin1Char('\n'));
    if (text.trimmed().isEmpty())
        throw DatabaseError(Messages::noUpdateStatement(kind));
    Params params;
    for (const QString &name : OracleDialect::parameterNames(text))
        params.add(name, value(row, name));
    const Result result = database.execute(text, params);
    // No row affected means that the statement no longer matched the stored record; throwing stops
    // the remaining rows too.
    if (result.rowsAffected() == 0)
        throw DatabaseError(Messages::recordChangedByOthers());
}

void CachedUpdates::commit(std::vector<BufferedRow> &rows, quint64 editingId)
{
    // Walking backwards keeps the indexes still to be visited valid after an erase.
    for (size_t i = rows.size(); i-- > 0;) {
        BufferedRow &row = rows[i];
        if (editingId && row.id == editingId)
            continue; // a row still being edited keeps its state
        if (row.status == Status::Deleted) {
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        row.keepChanges();
        row.status = Status::Unmodified;
    }
}

void CachedUpdates::revert(std::vector<BufferedRow> &rows)
{
    for (size_t i = rows.size(); i-- > 0;) {
        BufferedRow &row = rows[i];
        if (row.status == Status::Inserted) {
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (row.status != Status::Unmodified) {
            // Without changed values the row falls back to its last stored ones; a deleted row
            // simply returns.
            row.now.reset();
            row.status = Status::Unmodified;
        }
    }
}

} // namespace data
