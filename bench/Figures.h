#pragma once

#include <QString>
#include <libpq-fe.h>

namespace bench {

class ScreenTimings;

// What every group of figures measures with.
struct Bench
{
    QString db;                 // the scaled database, as the module's user
    PGconn *server = nullptr;   // the module's user, JIT off and custom plans
    PGconn *stock = nullptr;    // the module's user as psql connects
    PGconn *owner = nullptr;    // the objects' owner (set-based writes)
    QString withoutHistory;     // a copy of the database without the history, as its owner
    PGconn *module = nullptr;   // the module's connection
    ScreenTimings *screen = nullptr;
    int runs = 5;
};

// The benchmark's own orders (bench/orders.sql).
namespace orders {
constexpr int Pending500 = 900001;
constexpr int Released500 = 900002;
constexpr int Pending1000 = 900003;
constexpr int Pending8 = 900004;
constexpr int FirstToCancel = 900011;
constexpr int LastToCancel = 900040;
} // namespace orders

// The list for 30 days, a year and every date; memory per held row; the
// first page on a fresh connection; the event loop while every date loads.
void listFigures(Bench &b);
void memoryFigure(Bench &b);
void freshConnectionFigure(Bench &b);
void stallFigure(Bench &b);
// The memory figure's child ("ot-bench --child memory CONNINFO"): prints the
// resident bytes per held row and the rows.
int runMemoryChild(const QString &conninfo);
// The whole range exported to .xlsx and .csv beside its load, each in a
// process of its own; the child ("ot-bench --child export CONNINFO") prints
// its figures.
void exportFigure(Bench &b);
int runExportChild(const QString &conninfo);

// The editor on a pending and a released 500-item order; an item saved.
void editorFigures(Bench &b);
void itemSaveFigure(Bench &b);
int storableItem(Bench &b, int order);

// Release, undo and cancel through the screens; the release of 1,000 items
// on the server.
void actionFigures(Bench &b);
void serverReleaseFigure(Bench &b);
// The cost of the order's history: header save, item save and releases, with and without it.
void historyFigures(Bench &b);
// From another session's commit to the open list repainted with the changed row.
void liveListFigure(Bench &b);

// Process start to the list painted with its rows.
void startupFigures(int runs, const QString &demo, const QString &db, const QString &modulePath);

// Prints (to standard error) what the module said while a figure was measured.
void reportMessages(Bench &b, const char *figure);

} // namespace bench
