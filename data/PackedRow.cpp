/*
 * Packs one row of a libpq result into a single byte block and finds values again by offset
 * arithmetic. The constructor writes the header and the text in one pass, and the readers depend
 * on the end offsets it leaves there, so a change of layout must be made on both sides.
 */
#include "PackedRow.h"

#include <libpq-fe.h>
#include <cstring>

namespace data {

namespace {
constexpr quint32 NullBit = 0x80000000u;
}

PackedRow::PackedRow(const PGresult *result, int row)
{
    const int columns = PQnfields(result);
    qsizetype textSize = 0;
    for (int c = 0; c < columns; ++c)
        textSize += PQgetlength(result, row, c);
    const qsizetype header = qsizetype(sizeof(quint32)) * (columns + 1);
    m_data = QByteArray(header + textSize, Qt::Uninitialized);
    char *out = m_data.data();
    auto put = [&out](quint32 v) {
        std::memcpy(out, &v, sizeof v);
        out += sizeof v;
    };
    put(quint32(columns));
    char *text = m_data.data() + header;
    quint32 at = 0;
    for (int c = 0; c < columns; ++c) {
        if (PQgetisnull(result, row, c)) {
            // A null repeats the previous end with the top bit set, so the next value still finds
            // its start: "ab", null, "c" give the ends 2, 2 with the bit, and 3.
            put(at | NullBit);
            continue;
        }
        const int length = PQgetlength(result, row, c);
        std::memcpy(text + at, PQgetvalue(result, row, c), size_t(length));
        at += quint32(length);
        put(at);
    }
}

int PackedRow::columnCount() const
{
    if (m_data.isEmpty())
        return 0;
    quint32 n;
    std::memcpy(&n, m_data.constData(), sizeof n);
    return int(n);
}

quint32 PackedRow::end(int column) const
{
    quint32 v;
    std::memcpy(&v, m_data.constData() + sizeof(quint32) * size_t(column + 1), sizeof v);
    return v;
}

bool PackedRow::isNull(int column) const
{
    // A column outside the row reads as null.
    return column < 0 || column >= columnCount() || (end(column) & NullBit) != 0;
}

const char *PackedRow::text(int column, int *length) const
{
    if (isNull(column)) {
        *length = 0;
        return nullptr;
    }
    const quint32 start = column == 0 ? 0 : end(column - 1) & ~NullBit;
    *length = int(end(column) - start);
    const qsizetype header = qsizetype(sizeof(quint32)) * (columnCount() + 1);
    return m_data.constData() + header + start;
}

} // namespace data
