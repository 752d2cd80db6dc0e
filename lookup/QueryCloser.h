#pragma once

#include <data/Query.h>

namespace lookup {

// Closes a lookup's query when the call that opened it ends, on every path.
class QueryCloser
{
public:
    explicit QueryCloser(data::Query *query) : m_query(query) {}
    ~QueryCloser()
    {
        try {
            m_query->close();
        } catch (...) {
        }
    }
    QueryCloser(const QueryCloser &) = delete;
    QueryCloser &operator=(const QueryCloser &) = delete;

private:
    data::Query *m_query;
};

} // namespace lookup
