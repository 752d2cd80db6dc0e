/*
 * Edits a query text, held as lines, by locating two marker comments and then replacing, cutting
 * or appending whole lines around them. Each edit looks the markers up afresh, so no position is
 * kept between calls. The order-by edits cut from their marker to the end of the text, so anything
 * placed after that marker is lost with the next sort.
 */
#include "QueryTextMarkers.h"

#include <frame/TextRules.h>

namespace framework {

QString QueryTextMarkers::whereMarker()
{
    return QStringLiteral("/* Clausula WHERE */");
}

QString QueryTextMarkers::orderByMarker()
{
    return QStringLiteral("/* Clausula ORDER BY */");
}

int QueryTextMarkers::findMarkerLine(const QStringList &lines, const QString &marker)
{
    // Going backwards makes the last match win, so a marker of a nested select higher up is passed
    // over.
    for (int i = static_cast<int>(lines.size()) - 1; i > 0; --i) {
        if (lines.at(i).contains(marker))
            return i;
    }
    return -1;
}

bool QueryTextMarkers::containsMarker(const QStringList &lines, const QString &marker)
{
    for (const QString &line : lines) {
        if (line.contains(marker))
            return true;
    }
    return false;
}

QStringList QueryTextMarkers::enclosed(const QStringList &select, const QString &alias)
{
    QStringList inner = select;
    QString order;
    // An order within a subselect does not bind the outer rows, so the line is taken out and put
    // back behind the ORDER BY marker.
    if (!inner.isEmpty() && inner.constLast().trimmed().startsWith(QLatin1String("ORDER BY"), Qt::CaseInsensitive))
        order = inner.takeLast();
    QStringList lines{QStringLiteral("SELECT * FROM (")};
    lines << inner << QStringLiteral(") ") + alias << whereMarker() << orderByMarker();
    if (!order.isEmpty())
        lines << order;
    return lines;
}

void QueryTextMarkers::replaceWherePart(QStringList &lines, const QStringList &whereLines)
{
    const int orderBy = orderByLine(lines);
    int where = whereLine(lines);
    if (where >= 0 && orderBy >= 0 && where > orderBy)
        where = -1; // a marker inside the order-by part is no where part
    const int end = orderBy >= 0 ? orderBy : static_cast<int>(lines.size());
    int at;
    if (where >= 0) {
        lines.erase(lines.begin() + where + 1, lines.begin() + end);
        at = where + 1;
    } else {
        lines.insert(end, whereMarker());
        at = end + 1;
    }
    for (const QString &line : whereLines)
        lines.insert(at++, line);
}

void QueryTextMarkers::replaceOrderByPart(QStringList &lines, const QString &orderLine)
{
    const int orderBy = orderByLine(lines);
    if (orderBy >= 0)
        lines.erase(lines.begin() + orderBy, lines.end());
    lines.append(orderByMarker());
    lines.append(orderLine);
}

QStringList QueryTextMarkers::withoutOrderByPart(const QStringList &lines)
{
    const int orderBy = orderByLine(lines);
    return orderBy >= 0 ? lines.mid(0, orderBy) : lines;
}

QStringList QueryTextMarkers::orderByPart(const QStringList &lines)
{
    const int orderBy = orderByLine(lines);
    return orderBy >= 0 ? lines.mid(orderBy) : QStringList();
}

QString QueryTextMarkers::orderByClause(const QString &field, Direction direction)
{
    QString line = QStringLiteral("ORDER BY ") + frame::TextRules::quotedIdentifier(field);
    if (direction == Direction::Ascending)
        line += QStringLiteral(" ASC");
    else if (direction == Direction::Descending)
        line += QStringLiteral(" DESC");
    return line;
}

void QueryTextMarkers::sortBy(QStringList &lines, const QString &field, Direction direction,
                              WhereMarkerRule rule)
{
    // Asked before the cut below, because the part cut off may itself hold a WHERE marker.
    const bool hadWhereMarker = containsMarker(lines, whereMarker());
    const int orderBy = orderByLine(lines);
    if (orderBy >= 0)
        lines.erase(lines.begin() + orderBy, lines.end());
    // Under the second rule a text can get another WHERE marker; being the later one, it then
    // counts as the marker line.
    const bool addWhere = rule == WhereMarkerRule::WhenNoWhereMarker ? !hadWhereMarker : orderBy < 0;
    if (addWhere)
        lines.append(whereMarker());
    lines.append(orderByMarker());
    lines.append(orderByClause(field, direction));
}

} // namespace framework
