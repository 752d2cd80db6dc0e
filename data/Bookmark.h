#pragma once

#include <QStringList>
#include <QVariantList>

namespace data {

// Names one row of a query so that the query can come back to it, also after
// the query was closed and opened again and the same row came back from the
// server. Plain value: copy it, keep it, drop it.
class Bookmark
{
public:
    Bookmark() = default;
    bool isNull() const { return m_queryId == 0; }

private:
    friend class Query;
    quint64 m_queryId = 0;     // the query that made it
    quint64 m_rowId = 0;       // the row while it stays in the buffer
    QStringList m_keyFields;   // key fields at the time, may be empty
    QVariantList m_keyValues;  // their values
    QStringList m_fieldNames;  // every field, for a query without key fields
    QVariantList m_readValues; // their values as read from the server
};

} // namespace data
