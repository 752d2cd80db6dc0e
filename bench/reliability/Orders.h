#pragma once

#include <QString>

class Pg;

// The orders the reliability run works on, and the check that an order and
// its sales order agree.
namespace Orders {

// A new pending order of company 2 for company 1 with `items` items (at most
// three: demo products 1005 on, quantities 10 on); its id.
QString create(Pg &pg, int items);

// What is wrong with the order, in words; empty when it is consistent:
//  - an order that is not released (pending or cancelled) has no live sales
//    order, and a pending one keeps no link to one (order or items);
//  - a released order has exactly one live sales order, the one it names,
//    and that sales order's items match the order's items one for one
//    (product, unit, quantity, price);
//  - nothing is orphaned: no sales order of a missing order, no sales-order
//    item of a missing sales order, no order item linked to a missing
//    sales-order item.
QString problems(Pg &pg, const QString &order);

// Where the order's history does not tell what the order and its items hold
// now: a column whose current value is not its last recorded one, an item
// without its insert, one gone without its deletion (empty when the history
// matches).
QString historyProblems(Pg &pg, const QString &order);

// A fingerprint of everything a write may touch for the order (header
// situation and links, items, sales order and its items), to tell "before",
// "after" and "something in between" apart.
QString fingerprint(Pg &pg, const QString &order);

} // namespace Orders
