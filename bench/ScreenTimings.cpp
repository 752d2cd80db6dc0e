#include "ScreenTimings.h"

#include "Stats.h"

#include <data/Query.h>
#include <module/Module.h>
#include <data/Field.h>
#include <data/SqlTrace.h>
#include <transfer/TF_OrdemTransferencia.h>
#include <transfer/TF_OrdemTransferenciaDetalhe.h>
#include <transfer/TF_OrdemTransferenciaDetalheProduto.h>
#include <widgets/SpeedButton.h>
#include <transfer/TransferScreens.h>
#include <widgets/DBDateEdit.h>
#include <widgets/GridTableView.h>
#include <widgets/MessageService.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace bench {

namespace {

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
    for (const data::SqlTrace::Entry &entry : trace) {
        *milliseconds += entry.microseconds / 1000.0;
        ++*count;
    }
}

} // namespace

ScreenTimings::ScreenTimings(PGconn *connection)
{
    writeSessionRows(connection);
    module::DBSync(connection);
    // A question the list or the editor asks gets its default answer.
    widgets::MessageService::setHandler([](const widgets::MessageService::Message &) {
        return QMessageBox::NoButton;
    });
    m_list = transfer::CreateTransferOrderList();
    m_list->resize(1016, 560);
    m_list->show();
    while (m_list->buscaInicialPendente())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    waitForRows();
}

ScreenTimings::~ScreenTimings()
{
    delete m_list;
}

void ScreenTimings::setPeriod(int days)
{
    m_list->chkPeriodo->setChecked(days > 0);
    if (days > 0) {
        const QDate today = QDate::currentDate();
        m_list->edtDataInicial->setDate(today.addDays(-days));
        m_list->edtDataFinal->setDate(today);
    }
}

void ScreenTimings::waitForRows()
{
    while (m_list->MainTable.isFetching())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

ListTiming ScreenTimings::list(int days)
{
    setPeriod(days);
    QWidget *grid = m_list->cxGridPrincipalDBTableView->viewport();
    ListTiming t;
    QElapsedTimer timer;
    timer.start();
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
    m_list->MainTable.close();
    const long long before = residentBytes();
    list(days);
    *rows = m_list->MainTable.fetchedCount();
    const long long after = residentBytes();
    return *rows > 0 ? double(after - before) / *rows : 0;
}

EditorTiming ScreenTimings::editor(int orderId)
{
    if (!m_list->MainTable.locate(QStringLiteral("ID_ORDEM_TRANSFERENCIA"), {orderId}))
        throw std::runtime_error("the list does not hold the order of 500 items");
    EditorTiming t;
    QElapsedTimer timer;
    QTimer::singleShot(0, [&] {
        QWidget *editor = QApplication::activeModalWidget();
        if (!editor)
            return;
        editor->repaint();
        t.paintedMs = ms(timer);
        editor->close();
    });
    data::SqlTraceCapture trace;
    timer.start();
    m_list->B_AlteraClick();
    addStatements(trace.stop(), &t.statementsMs, &t.statements);
    return t;
}

ItemSaveTiming ScreenTimings::itemSave(int orderId, int itemId)
{
    if (!m_list->MainTable.locate(QStringLiteral("ID_ORDEM_TRANSFERENCIA"), {orderId}))
        throw std::runtime_error("the list does not hold the pending order");
    ItemSaveTiming t;
    QTimer::singleShot(0, [&] {
        auto *editor = qobject_cast<transfer::TF_OrdemTransferenciaDetalhe *>(QApplication::activeModalWidget());
        if (!editor)
            return;
        QElapsedTimer timer;
        std::unique_ptr<data::SqlTraceCapture> trace;
        if (!editor->Q_OrdemTransferenciaItem.locate(QStringLiteral("ID_ORDEM_TRANSFERENCIA_ITEM"), {itemId})) {
            editor->close();
            return;
        }
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<transfer::TF_OrdemTransferenciaDetalheProduto *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            data::Field *quantity = editor->Q_OrdemTransferenciaItem.fieldByName(QStringLiteral("QUANTIDADE"));
            quantity->setValue(quantity->asFloat() + 1);
            trace = std::make_unique<data::SqlTraceCapture>();
            timer.start();
            dialog->B_Grava->click();
            t.stored = !dialog->isVisible();
            if (!t.stored)
                dialog->reject();
        });
        editor->btnAlteraProduto()->click(); // returns once the dialog closed and the items were read again
        t.savedMs = timer.isValid() ? ms(timer) : 0; // no dialog: the order's checks refused the action
        if (trace)
            addStatements(trace->stop(), &t.statementsMs, &t.statements);
        editor->close();
    });
    m_list->B_AlteraClick();
    return t;
}

double ScreenTimings::emptyWindowMs()
{
    QElapsedTimer timer;
    timer.start();
    QDialog window;
    window.resize(1016, 573);
    window.show();
    window.repaint();
    return ms(timer);
}

} // namespace bench
