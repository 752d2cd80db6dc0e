#pragma once

#include "Database.h"

namespace data {

// One unit of work on a database: begins a transaction unless one is open
// already, and then answers for it. commit() commits it (when the work left
// it open); rollback(), or leaving the scope without a commit, rolls it back
// and never throws, so that the error that left the scope is the one seen.
class TransactionGuard
{
public:
    explicit TransactionGuard(Database &database)
        : m_database(database)
    {
        if (!m_database.inTransaction())
            m_database.startTransaction();
    }

    ~TransactionGuard() { rollback(); }

    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    // A commit that fails leaves the transaction to rollback().
    void commit()
    {
        if (m_database.inTransaction())
            m_database.commit();
        m_done = true;
    }

    void rollback() noexcept
    {
        if (m_done)
            return;
        m_done = true;
        try {
            m_database.rollback();
        } catch (...) {
        }
    }

private:
    Database &m_database;
    bool m_done = false;
};

} // namespace data
