#pragma once

#include <QList>
#include <QSet>
#include <QString>

class Pg;

// What is wrong between the transfer orders and their sales orders, each kind
// in words with the keys of the rows it holds for:
//  - a released order without its live sales order, or whose sales order's
//    items do not match its items one for one (product, unit, quantity, price);
//  - a sales-order item without its sales order, an order item without its order;
//  - a pending order (a release undone) that kept a sales order or a link to one.
struct Inconsistency
{
    QString what;
    QSet<QString> keys;
};
// Every kind, also those that hold for no row; a kind whose check failed has
// the server's error in `what` and the key "check failed".
QList<Inconsistency> inconsistencies(Pg &pg);

// What `after` holds that `before` did not, in words with a few examples.
QStringList newFindings(const QList<Inconsistency> &before, const QList<Inconsistency> &after);
// What the database held before, in words (the scaled data's own).
QStringList findings(const QList<Inconsistency> &list);
