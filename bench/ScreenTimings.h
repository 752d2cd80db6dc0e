#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <libpq-fe.h>

namespace transfer {
class TF_OrdemTransferencia;
class TF_OrdemTransferenciaDetalhe;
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
    double paintedMs = 0;    // Altera to the editor's items painted
    double statementsMs = 0; // what its statements took, as the module traced them
    int statements = 0;
    int columns = 0;         // of its items grid
};

struct ItemSaveTiming
{
    double savedMs = 0;      // "&Grava" of the item dialog to the items read again
    double statementsMs = 0; // what its statements took, as the module traced them
    int statements = 0;
    bool stored = false;     // false when the item's checks refused the save
};

struct ExportTiming
{
    double ms = 0;               // the file written, from the grid's rows
    long long peakExtraBytes = 0; // the most resident memory above the list's while writing
    long long fileBytes = 0;
};

// The module's transfer-order list on a connection of its own, as the host
// opens it (session rows, DBSync), shown off screen. A question box gets its
// default answer unless a measurement answers it; warnings and errors are
// kept for takeMessages().
class ScreenTimings
{
public:
    explicit ScreenTimings(PGconn *connection);
    ~ScreenTimings();

    // Gives the module another connection, as a host that connected anew
    // does (session rows, DBSync); the list is closed.
    void attach(PGconn *connection);

    // Company 1, every situation, the last `days` days (0: no period).
    ListTiming list(int days);
    // Resident bytes the held rows of the open list take, per row: the
    // difference between the list closed and every row of `days` held.
    double bytesPerRow(int days, int *rows);
    // Opens the editor on an order of the list (which must hold it) and
    // closes it once its items are painted; a first open makes the editor
    // anew, as the list does the first time.
    EditorTiming editor(int orderId, bool firstOpen);
    // Opens the editor on a pending order of the list, alters the quantity
    // of the given item in the item dialog and saves it.
    ItemSaveTiming itemSave(int orderId, int itemId);
    // In the editor of a pending order of the list: the shipping notes
    // changed and "&Grava", to the editor closed and the list painted again.
    double headerSave(int orderId, int run);
    // In the editor of an order of the list: "&Liberar" (or "&Desfazer"),
    // answered Yes, to the editor and the list painted again.
    double releaseOrUndo(int orderId);
    // "&Cancelar" on an order of the list with a reason, to the list
    // painted again.
    double cancel(int orderId);
    // Every date loading in pages (with Ctrl+End pressed in the grid at
    // once, or no key): the longest gap between two ticks of a 10 ms timer
    // until every row is held.
    double longestStall(bool pressEnd);
    // Exports the open list's grid, every row held, to the file (its suffix
    // chooses .xlsx or .csv) as its export action does.
    ExportTiming exportList(const QString &path);

    // Another session (other) changes the first order the open list shows
    // and commits: from the commit to the list repainted with the change.
    double otherSessionsChange(PGconn *other, int run);

    // The warnings and errors shown since the last call.
    QStringList takeMessages();

private:
    void setPeriod(int days);
    void waitForRows();
    void locate(int orderId);
    // Runs work in the editor of an order of the list, then closes it.
    void inEditor(int orderId, const std::function<void(transfer::TF_OrdemTransferenciaDetalhe &)> &work);

    transfer::TF_OrdemTransferencia *m_list = nullptr;
    QMessageBox::StandardButton m_answer = QMessageBox::NoButton;
    QStringList m_messages;
};

} // namespace bench
