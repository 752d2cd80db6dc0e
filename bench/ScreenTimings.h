#pragma once

#include <QString>
#include <libpq-fe.h>

namespace transfer {
class TF_OrdemTransferencia;
}

namespace bench {

struct ListTiming
{
    double firstPageMs = 0;  // Localiza to the first page of rows held
    double firstPaintMs = 0; // Localiza to the first screenful painted
    double fullLoadMs = 0;   // Localiza to every row held and painted
    int rows = 0;
};

struct EditorTiming
{
    double paintedMs = 0;    // Altera to the editor painted
    double statementsMs = 0; // what its statements took, as the module traced them
    int statements = 0;
};

struct ItemSaveTiming
{
    double savedMs = 0;      // "&Grava" of the item dialog to the items read again
    double statementsMs = 0; // what its statements took, as the module traced them
    int statements = 0;
    bool stored = false;     // false when the item's checks refused the save
};

// The module's transfer-order list on a connection of its own, as the host
// opens it (session rows, DBSync), shown off screen.
class ScreenTimings
{
public:
    explicit ScreenTimings(PGconn *connection);
    ~ScreenTimings();

    // Company 1, every situation, the last `days` days (0: no period).
    ListTiming list(int days);
    // Resident bytes the held rows of the open list take, per row: the
    // difference between the list closed and every row of `days` held.
    double bytesPerRow(int days, int *rows);
    // Opens the editor on an order of the list (which must hold it) and
    // closes it once painted.
    EditorTiming editor(int orderId);
    // Opens the editor on a pending order of the list, alters the quantity
    // of the given item in the item dialog and saves it.
    ItemSaveTiming itemSave(int orderId, int itemId);
    // An empty window of the editor's size, shown and painted.
    static double emptyWindowMs();

private:
    void setPeriod(int days);
    void waitForRows();

    transfer::TF_OrdemTransferencia *m_list = nullptr;
};

} // namespace bench
