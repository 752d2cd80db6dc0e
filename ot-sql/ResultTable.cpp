/*
 * Renders a query's result as text in two passes. The rows are first read into memory as strings
 * while the widest cell of each column is tracked, because the header is printed first and already
 * needs the final widths.
 */
#include "ResultTable.h"

#include <data/Field.h>
#include <data/Query.h>

#include <QDateTime>
#include <QTextStream>
#include <QVector>

namespace ResultTable {

namespace {

QString cellText(const data::Field *field)
{
    // A null prints as blank, just like an empty text.
    if (field->isNull())
        return {};
    switch (field->type()) {
    case data::FieldType::DateTime:
        return field->asDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case data::FieldType::Blob:
        return QStringLiteral("<%1 bytes>").arg(field->asBytes().size());
    default:
        return field->asString();
    }
}

} // namespace

void print(QTextStream &out, data::Query &query)
{
    const int columns = query.fieldCount();
    QVector<QStringList> rows;
    QVector<qsizetype> width(columns);
    QStringList header;
    for (int c = 0; c < columns; ++c) {
        header << query.field(c)->name();
        width[c] = header.last().size();
    }
    // The query is rewound first and left at its end, so the caller's position is lost.
    for (query.first(); !query.eof(); query.next()) {
        QStringList row;
        for (int c = 0; c < columns; ++c) {
            row << cellText(query.field(c));
            width[c] = qMax(width[c], row.last().size());
        }
        rows << row;
    }
    const auto line = [&](const QStringList &cells) {
        for (int c = 0; c < columns; ++c)
            out << (c ? " | " : "") << cells.at(c).leftJustified(width[c]);
        out << '\n';
    };
    line(header);
    // The joint is as wide as the " | " between cells, so widths 2 and 4 give "---+-----".
    for (int c = 0; c < columns; ++c)
        out << (c ? "-+-" : "") << QString(width[c], QLatin1Char('-'));
    out << '\n';
    for (const QStringList &row : rows)
        line(row);
    out << "(" << rows.size() << (rows.size() == 1 ? " row)\n" : " rows)\n");
}

} // namespace ResultTable
