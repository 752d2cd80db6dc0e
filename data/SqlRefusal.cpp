/*
 * Counts line breaks up to an offset and throws the refusal with that place.
 */
#include "SqlRefusal.h"

#include "DatabaseError.h"

namespace data {

void refuseSql(QStringView text, qsizetype pos, Messages::SqlRefusal reason, int limit)
{
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < pos && i < text.size(); ++i) {
        const bool crlf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        if (text[i] == u'\n' || (text[i] == u'\r' && !crlf)) {
            ++line;
            lineStart = i + 1;
        }
    }
    throw DatabaseError(Messages::sqlRefused(reason, line, int(pos - lineStart) + 1, limit));
}

} // namespace data
