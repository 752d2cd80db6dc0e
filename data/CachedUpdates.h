#pragma once

#include "BufferedRow.h"
#include "UpdateSql.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

namespace data {

class Database;

// The changes of a data set's rows kept on the client until they are
// applied, and the statements of its update object that store them.
class CachedUpdates
{
public:
    // The value of a statement's parameter for a row: :NAME the current value
    // of field NAME, :OLD_NAME its stored one. Throws for a name that is no field.
    using ParamValue = std::function<QVariant(const BufferedRow &row, const QString &name)>;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    UpdateSql *updateObject() const { return m_updateObject; }
    void setUpdateObject(UpdateSql *updateObject) { m_updateObject = updateObject; }

    // Some row other than except holds a change not applied yet.
    static bool pending(const std::vector<BufferedRow> &rows, const BufferedRow *except);
    // With an update object: runs the statement of every changed row in row
    // order; a statement that changes no row throws. Runs in a transaction of
    // its own when none is open.
    void apply(const std::vector<BufferedRow> &rows, Database &database, const ParamValue &value) const;
    // With an update object: runs its statement for a change (insert, modify
    // or delete) of the row; one that changes no row throws.
    void store(BufferedRow::Status change, const BufferedRow &row, Database &database, const ParamValue &value) const;
    // The changes become the stored state, except in the row editingId.
    static void commit(std::vector<BufferedRow> &rows, quint64 editingId);
    // Every change is undone: inserted rows go, changed values are dropped.
    static void revert(std::vector<BufferedRow> &rows);

private:
    bool m_enabled = false;
    QPointer<UpdateSql> m_updateObject;
};

} // namespace data
