#pragma once

#include <QString>
#include <QStringList>

namespace framework {

// The two comment lines by which the framework and the lookup dialogs find
// the rewritable parts of a query text held as a list of lines:
//
//   base lines (the select itself, never changed)
//   /* Clausula WHERE */
//   where part (zero or more lines)
//   /* Clausula ORDER BY */
//   order-by part (normally one line: ORDER BY "FIELD" [ASC|DESC])
//
// A marker line is the last line that contains the marker text; the first
// line of a text never counts as a marker line.
class QueryTextMarkers
{
public:
    enum class Direction { None, Ascending, Descending };

    // Where the sorting puts a WHERE marker line on a text that lacks parts:
    // the list screens add one only when the text has no WHERE marker at
    // all; the record editors whenever the text had no ORDER BY marker line.
    enum class WhereMarkerRule { WhenNoWhereMarker, WhenNoOrderByMarker };

    static QString whereMarker();   // "/* Clausula WHERE */"
    static QString orderByMarker(); // "/* Clausula ORDER BY */"

    // Index of the marker line (-1 when absent; never 0).
    static int findMarkerLine(const QStringList &lines, const QString &marker);
    static int whereLine(const QStringList &lines) { return findMarkerLine(lines, whereMarker()); }
    static int orderByLine(const QStringList &lines) { return findMarkerLine(lines, orderByMarker()); }
    // Whether any line, the first included, contains the marker text.
    static bool containsMarker(const QStringList &lines, const QString &marker);

    // Replaces the lines between the WHERE marker line and the ORDER BY
    // marker line (or the end) by whereLines; the marker line stays in its
    // place. Without a WHERE marker line, the marker and the lines go before
    // the ORDER BY marker line, or at the end when there is none.
    static void replaceWherePart(QStringList &lines, const QStringList &whereLines);

    // Removes the ORDER BY marker line and every line after it, then appends
    // the marker line and orderLine.
    static void replaceOrderByPart(QStringList &lines, const QString &orderLine);

    // The lines of the base and the where part (everything before the ORDER
    // BY marker line) and the order-by part (the marker line and after).
    static QStringList withoutOrderByPart(const QStringList &lines);
    static QStringList orderByPart(const QStringList &lines);

    // A complete select with a where clause and an order-by line of its own,
    // made into a marked text whose criteria apply to its rows: the select
    // (without its last line when that is its ORDER BY) within an outer
    // "SELECT * FROM (...) alias", the two marker lines, and the order line.
    static QStringList enclosed(const QStringList &select, const QString &alias);

    // "ORDER BY \"F\"" (a double quote inside F doubled), followed by " ASC"
    // or " DESC" when a direction is given.
    static QString orderByClause(const QString &field, Direction direction = Direction::None);

    // Sorting by a column: removes the order-by part, appends a WHERE marker
    // line as the rule says, then the ORDER BY marker line and the order line.
    static void sortBy(QStringList &lines, const QString &field, Direction direction,
                       WhereMarkerRule rule);

    // The direction of the next header-click sort: descending when the column
    // shows ascending order now, ascending otherwise.
    static Direction nextDirection(bool showsAscending)
    {
        return showsAscending ? Direction::Descending : Direction::Ascending;
    }
};

} // namespace framework
