/*
 * Drives the module's real screens as a user would and times what they do. One order list lives as
 * long as the object; the editor and the dialogs open from it as modal windows. Since the click
 * that opens a modal window returns only after it closes, the work inside is queued with a zero
 * timer beforehand and runs in the window's own event loop. Message boxes are replaced by a
 * handler that collects warnings and errors and answers questions from m_answer. Most times end
 * with a direct repaint of the grid, so that painting is included.
 */
#include "ScreenTimings.h"

#include "PaintProbe.h"
#include "Stats.h"

#include <frame/DataModule_Library.h>
#include <data/Database.h>
#include <data/Field.h>
#include <data/Query.h>
#include <data/SqlTrace.h>
#include <module/Module.h>
#include <transfer/TF_OrdemTransferencia.h>
#include <transfer/TF_OrdemTransferenciaCancelamento.h>
#include <transfer/TF_OrdemTransferenciaDetalhe.h>
#include <transfer/TF_OrdemTransferenciaDetalheProduto.h>
#include <transfer/TransferScreens.h>
#include <widgets/DBDateEdit.h>
#include <widgets/GridExport.h>
#include <widgets/GridBandedTableView.h>
#include <widgets/GridTableView.h>
#include <widgets/MessageService.h>
#include <widgets/SpeedButton.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>

#include <libpq-fe.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace bench {

namespace {

// The object name the items' grid must carry; PaintProbe::gridWithRows compares it exactly.
constexpr const char *ItemsGrid = "cxGridProdutoDBBandedTableView";

// Inserts the three rows one by one with text parameters, the last holding the name of the
// connection's user. It throws at the first row the server refuses.
void writeSessionRows(PGconn *conn)
{
    const char *rows[][3] = {{"*BDE*LANGUAGE", "1", "1"},
                             {"*BDE*DEFAULT COMPANY", "2", "1"},
                             {"*BDE*USER NAME", "3", PQuser(conn)}};
    for (const auto &row : rows) {
        PGresult *r = PQexecParams(conn, "insert into korva.korva_session (name, n_value, c_value) values ($1, $2, $3)",
                                   3, nullptr, row, nullptr, nullptr, 0);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        if (!ok)
            throw std::runtime_error("cannot write the session rows");
    }
}

// Adds the time and the number of the statements of a captured trace.
void addStatements(const QList<data::SqlTrace::Entry> &trace, double *milliseconds, int *count)
{
    // Adds to what the caller passes in, so totals start at the caller's zero. An entry of 2500
    // microseconds adds 2.5 ms.
    for (const data::SqlTrace::Entry &entry : trace) {
        *milliseconds += entry.microseconds / 1000.0;
        ++*count;
    }
}

// A user acts on a window that is on screen: waits until the window system
// has shown it and its first paint is done.
void waitUntilShown(QWidget *window)
{
    QElapsedTimer waited;
    waited.start();
    // Gives up after two seconds, so a platform that never reports the window as exposed does not
    // hang the run. The last processEvents handles what is still queued, such as the first paint.
    while ((!window->windowHandle() || !window->windowHandle()->isExposed()) && waited.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
}

// Does nothing when no modal window is open, so a queued call that comes late does no harm.
void closeModalWindow()
{
    if (QWidget *window = QApplication::activeModalWidget())
        window->close();
}

} // namespace

ScreenTimings::ScreenTimings(PGconn *connection)
{
    // Installed before the list is created, so that messages from its first search are caught as
    // well. A question gets NoButton unless an action has set m_answer for its click.
    widgets::MessageService::setHandler([this](const widgets::MessageService::Message &m) {
        using Kind = widgets::MessageService::Kind;
        if (m.kind == Kind::Warning || m.kind == Kind::Error)
            m_messages << m.text;
        return m.kind == Kind::Question ? m_answer : QMessageBox::NoButton;
    });
    attach(connection);
    m_list = transfer::CreateTransferOrderList();
    m_list->resize(1016, 560);
    m_list->show();
    // The list starts a search of its own. Waiting for it and for its rows keeps that work out of
    // the first measurement.
    while (m_list->buscaInicialPendente())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    waitForRows();
}

ScreenTimings::~ScreenTimings()
{
    // The list goes first, while messages from its closing can still reach the handler; the
    // handler is then removed because it captures this object.
    delete m_list;
    widgets::MessageService::setHandler({});
}

// The session rows are written first, so a connection that refuses them throws before the module
// is given it.
void ScreenTimings::attach(PGconn *connection)
{
    writeSessionRows(connection);
    module::DBSync(connection);
}

QStringList ScreenTimings::takeMessages()
{
    // Hands the messages over and leaves the list empty, so that each figure reports just what
    // came up since the last call.
    return std::exchange(m_messages, {});
}

// For 30 days on 31 March the period runs from 1 March to 31 March; 0 unticks it and leaves the
// dates alone.
void ScreenTimings::setPeriod(int days)
{
    m_list->chkPeriodo()->setChecked(days > 0);
    if (days > 0) {
        const QDate today = QDate::currentDate();
        m_list->edtDataInicial()->setDate(today.addDays(-days));
        m_list->edtDataFinal()->setDate(today);
    }
}

// The rows arrive while events are processed, so this loop is what lets the loading go on. It has
// no time limit.
void ScreenTimings::waitForRows()
{
    while (m_list->MainTable.isFetching())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Also makes the order the list's current row, which is what the edit and cancel buttons then act
// on.
void ScreenTimings::locate(int orderId)
{
    if (!m_list->MainTable.locate(QStringLiteral("ID_ORDEM_TRANSFERENCIA"), {orderId}))
        throw std::runtime_error("the list does not hold order " + std::to_string(orderId));
}

ListTiming ScreenTimings::list(int days)
{
    setPeriod(days);
    QWidget *grid = m_list->cxGridPrincipalDBTableView()->viewport();
    ListTiming t;
    QElapsedTimer timer;
    timer.start();
    // The three times share one start and grow: the search returned, the first rows painted, all
    // rows held and painted. Setting the period stays outside them.
    m_list->B_LocalizaClick();
    t.firstPageMs = ms(timer);
    grid->repaint(); // what the event loop paints first
    t.firstPaintMs = ms(timer);
    waitForRows();
    grid->repaint();
    t.fullLoadMs = ms(timer);
    t.rows = m_list->MainTable.fetchedCount();
    return t;
}

double ScreenTimings::bytesPerRow(int days, int *rows)
{
    // Closing drops the rows already held before the first reading, so the difference is the new
    // rows' alone. Growth of 30,000,000 bytes over 50,000 rows gives 600; with no rows the result
    // is 0.
    m_list->MainTable.close();
    const long long before = residentBytes();
    list(days);
    *rows = m_list->MainTable.fetchedCount();
    const long long after = residentBytes();
    return *rows > 0 ? double(after - before) / *rows : 0;
}

EditorTiming ScreenTimings::editor(int orderId, bool firstOpen)
{
    locate(orderId);
    // Deleting the editor makes the next click build it again. With no editor yet, findChild
    // returns null and delete does nothing.
    if (firstOpen)
        delete m_list->findChild<transfer::TF_OrdemTransferenciaDetalhe *>();
    EditorTiming t;
    QElapsedTimer timer;
    // In place before the click, because the paint happens while the click is still running. The
    // callback closes the editor, without which the click would not return; it does so through a
    // zero timer, after the paint event has ended.
    PaintProbe probe([](QObject *o) { return PaintProbe::gridWithRows(o, ItemsGrid); },
                     [&] {
                         t.paintedMs = ms(timer);
                         QTimer::singleShot(0, &closeModalWindow);
                     });
    data::SqlTraceCapture trace;
    timer.start();
    m_list->B_AlteraClick();
    addStatements(trace.stop(), &t.statementsMs, &t.statements);
    // The click has returned, so the editor is closed. A probe that never fired means no grid with
    // rows was painted and there is no time to report.
    if (!probe.fired())
        throw std::runtime_error("the editor of order " + std::to_string(orderId) + " painted no items");
    t.columns = m_list->detalhe()->cxGridProdutoDBBandedTableView()->model()->columnCount();
    return t;
}

void ScreenTimings::inEditor(int orderId, const std::function<void(transfer::TF_OrdemTransferenciaDetalhe &)> &work)
{
    locate(orderId);
    bool ran = false;
    // Queued before the click below, which blocks while the editor is open. Capturing locals by
    // reference works because they stay alive during that click.
    QTimer::singleShot(0, [&] {
        auto *editor = qobject_cast<transfer::TF_OrdemTransferenciaDetalhe *>(QApplication::activeModalWidget());
        if (!editor)
            return;
        ran = true;
        waitUntilShown(editor);
        work(*editor);
        // Lets the click return. When the work has already closed the editor, as a header save
        // does, closing it again changes nothing.
        editor->close();
    });
    m_list->B_AlteraClick();
    if (!ran)
        throw std::runtime_error("the editor of order " + std::to_string(orderId) + " did not open");
}

ItemSaveTiming ScreenTimings::itemSave(int orderId, int itemId)
{
    ItemSaveTiming t;
    inEditor(orderId, [&](transfer::TF_OrdemTransferenciaDetalhe &editor) {
        if (!editor.Q_OrdemTransferenciaItem.locate(QStringLiteral("ID_ORDEM_TRANSFERENCIA_ITEM"), {itemId}))
            return;
        QElapsedTimer timer;
        std::unique_ptr<data::SqlTraceCapture> trace;
        // The same pattern one level deeper: the item's dialog is modal over the editor, so its
        // work is queued before the button that opens it.
        QTimer::singleShot(0, [&] {
            auto *dialog =
                qobject_cast<transfer::TF_OrdemTransferenciaDetalheProduto *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            waitUntilShown(dialog);
            data::Field *quantity = editor.Q_OrdemTransferenciaItem.fieldByName(QStringLiteral("QUANTIDADE"));
            // One more than the stored quantity, so the save has a real change to write. The trace
            // and the timer start after it and cover only the save and what follows.
            quantity->setValue(quantity->asFloat() + 1);
            trace = std::make_unique<data::SqlTraceCapture>();
            timer.start();
            dialog->B_Grava()->click();
            // The dialog hides once it has stored the item. If it is still visible the save was
            // refused, and it must be rejected for the outer click to return.
            t.stored = !dialog->isVisible();
            if (!t.stored)
                dialog->reject();
        });
        editor.btnAlteraProduto()->click(); // returns once the dialog closed and the items were read again
        t.savedMs = timer.isValid() ? ms(timer) : 0; // no dialog: the order's checks refused the action
        // The capture starts in the dialog's work but stops here, so that it also holds the
        // statements that read the items again.
        if (trace)
            addStatements(trace->stop(), &t.statementsMs, &t.statements);
    });
    return t;
}

double ScreenTimings::headerSave(int orderId, int run)
{
    QElapsedTimer timer;
    inEditor(orderId, [&](transfer::TF_OrdemTransferenciaDetalhe &editor) {
        editor.MainTable->edit();
        editor.MainTable->fieldByName(QStringLiteral("OBSERVACAO_EXPEDICAO"))
            ->setValue(QStringLiteral("DOCA %1").arg(run));
        timer.start();
        editor.B_Grava()->click(); // stores the order and closes the editor
    });
    // Painted before the time is read, so the figure includes it; rows still loading afterwards
    // are waited for but not counted.
    m_list->cxGridPrincipalDBTableView()->viewport()->repaint();
    const double elapsed = timer.isValid() ? ms(timer) : 0;
    waitForRows();
    return elapsed;
}

double ScreenTimings::releaseOrUndo(int orderId)
{
    double elapsed = 0;
    inEditor(orderId, [&](transfer::TF_OrdemTransferenciaDetalhe &editor) {
        // The button asks for confirmation. Yes holds for this click alone and is reset
        // afterwards, so that no other question is agreed to.
        m_answer = QMessageBox::Yes;
        QElapsedTimer timer;
        timer.start();
        // The same button releases a pending order and undoes a released one, so the caller has to
        // know the order's state.
        editor.B_LiberarExpedicao()->click();
        editor.cxGridProdutoDBBandedTableView()->viewport()->repaint();
        m_list->cxGridPrincipalDBTableView()->viewport()->repaint();
        elapsed = ms(timer);
        m_answer = QMessageBox::NoButton;
    });
    waitForRows();
    return elapsed;
}

double ScreenTimings::cancel(int orderId)
{
    locate(orderId);
    QElapsedTimer timer;
    // Queued before B_Cancelar, whose click blocks while the dialog is open. The time starts when
    // the reason is confirmed; opening the dialog and filling it in are left out.
    QTimer::singleShot(0, [&timer] {
        auto *dialog = qobject_cast<transfer::TF_OrdemTransferenciaCancelamento *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        waitUntilShown(dialog);
        dialog->edtMotivoCancelamento->setPlainText(QStringLiteral("PEDIDO DESISTIDO PELA UNIDADE DE DESTINO"));
        timer.start(); // the reason confirmed
        dialog->SpeedButton2()->click();
    });
    m_list->B_Cancelar()->click();
    m_list->cxGridPrincipalDBTableView()->viewport()->repaint();
    // The timer is invalid when the dialog did not open; the result is then 0.
    const double elapsed = timer.isValid() ? ms(timer) : 0;
    waitForRows();
    return elapsed;
}

double ScreenTimings::otherSessionsChange(PGconn *other, int run)
{
    data::Database &database = frame::DataModule_Library->Database1;
    QTimer tick; // the waits below wake at least this often
    tick.start(20);
    QElapsedTimer waited;
    waited.start();
    // PostgreSQL delivers a notification only to sessions already listening when it is sent, so a
    // change made earlier could go unseen. Waits at most 10 seconds.
    while (!database.isListening() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    data::Query &rows = m_list->MainTable;
    // The first row stays current, so the field read in the loop below is that of the order being
    // changed.
    rows.first();
    const QByteArray order = QByteArray::number(rows.fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->asInteger());
    // The run and the clock make the text new each time; a mark left by an earlier run would end
    // the wait at once.
    const QString mark = QStringLiteral("BENCH %1 %2").arg(run).arg(QDateTime::currentMSecsSinceEpoch());
    PGresult *r = PQexec(other, "update korva_pcp.ordem_transferencia set observacao_expedicao = '" + mark.toLatin1()
                                    + "' where id_ordem_transferencia = " + order);
    const bool changed = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!changed)
        throw std::runtime_error(PQerrorMessage(other));
    QElapsedTimer timer;
    // Started after the update has returned.
    timer.start();
    const data::Field *remark = rows.fieldByName(QStringLiteral("OBSERVACAO_EXPEDICAO"));
    // Stops after 10 seconds even when the text has not arrived, and that time is returned as the
    // result.
    while (remark->asString() != mark && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    m_list->cxGridPrincipalDBTableView()->viewport()->repaint();
    return ms(timer);
}

double ScreenTimings::longestStall(bool pressEnd)
{
    setPeriod(0);
    m_list->B_LocalizaClick();
    QWidget *grid = m_list->cxGridPrincipalDBTableView();
    grid->setFocus();
    QEventLoop loop;
    QElapsedTimer sinceTick;
    double longest = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // A blocked event loop delays the next tick, so the gap shows the block. Ticks at 10, 20
        // and 75 ms give a longest gap of 55 ms.
        longest = std::max(longest, ms(sinceTick));
        sinceTick.restart();
        // Checked after the gap is recorded, so the last one counts as well.
        if (!m_list->MainTable.isFetching())
            loop.quit();
    });
    // Posted, not sent: the key is handled once the loop runs, under the timer's watch. Qt deletes
    // a posted event itself, so it must come from new.
    if (pressEnd)
        QCoreApplication::postEvent(grid, new QKeyEvent(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier));
    sinceTick.start();
    tick.start();
    loop.exec();
    return longest;
}

ExportTiming ScreenTimings::exportList(const QString &path)
{
    widgets::GridExport *exporter = widgets::GridExport::of(m_list->cxGridPrincipalDBTableView());
    if (!exporter)
        throw std::runtime_error("the list's grid has no export");
    const long long before = residentBytes();
    // Resets the peak reached while the list was loading, which could otherwise hide the export's
    // own. From 200 MB before to a peak of 260 MB, the export took 60 MB extra.
    resetPeakResident();
    ExportTiming t;
    QElapsedTimer timer;
    timer.start();
    if (!exporter->write(path))
        throw std::runtime_error("the list was not exported to " + path.toStdString());
    t.ms = ms(timer);
    t.peakExtraBytes = peakResidentBytes() - before;
    t.fileBytes = QFileInfo(path).size();
    return t;
}

} // namespace bench
