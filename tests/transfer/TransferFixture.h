#pragma once

#include <transfer/TF_OrdemTransferencia.h>
#include <transfer/TF_OrdemTransferenciaDetalhe.h>

#include <data/Field.h>
#include <data/Query.h>
#include <data/SqlTrace.h>
#include <frame/DataModule_Library.h>
#include <widgets/ErrorRouting.h>
#include <widgets/SpeedButton.h>

#include <MessageBoxes.h>
#include <TestDatabase.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>

// Texts in failure messages as text, not as code units.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// The text of every statement the module sent while it lived, in order.
class StatementTrace
{
public:
    QStringList statements()
    {
        QStringList texts;
        for (const data::SqlTrace::Entry &entry : m_capture.stop())
            texts << entry.sql;
        return texts;
    }

    // How many of them read the order list (a search or one of its rows).
    int listReads()
    {
        const QStringList sent = statements();
        return static_cast<int>(std::count_if(sent.begin(), sent.end(), [](const QString &sql) {
            return sql.contains(QLatin1String("DESCRICAO_SITUACAO"), Qt::CaseInsensitive);
        }));
    }

private:
    data::SqlTraceCapture m_capture;
};

// The shared data module on a fresh demo database (the session's company is
// 1), every message box recorded and answered, every routed error recorded,
// and the transfer-order list the tests open.
class TransferFixture : public ::testing::Test
{
protected:
    using Kind = testsupport::MessageBoxes::Kind;
    using Message = testsupport::MessageBoxes::Message;

    TransferFixture()
    {
        frame::DataModule_Library = new frame::TDataModule_Library(frame::ModuleSettings{});
        widgets::ErrorRouting::setHandler([this](std::exception_ptr e) {
            if (!widgets::ErrorRouting::isAbort(e))
                errors << widgets::ErrorRouting::messageOf(e);
        });
    }

    ~TransferFixture() override
    {
        delete modalWatch.data();
        list.reset();
        delete frame::DataModule_Library;
        frame::DataModule_Library = nullptr;
        widgets::ErrorRouting::setHandler({});
    }

    // The module's connection runs on this session (the test database's own
    // connection unless another is given).
    void attach(PGconn *session = nullptr)
    {
        frame::DataModule_Library->Database1.attach(session ? session : db.connection());
    }

    // Opens the list as the user sees it: shown, the show sequence run.
    transfer::TF_OrdemTransferencia &openList()
    {
        list.reset(new transfer::TF_OrdemTransferencia());
        list->show();
        QApplication::setActiveWindow(list.get());
        QApplication::processEvents();
        waitForInitialSearch(*list);
        return *list;
    }

    // The show sequence's search runs once the window was painted; the rows
    // then arrive in pages.
    static void waitForInitialSearch(transfer::TF_OrdemTransferencia &l)
    {
        QElapsedTimer waited;
        waited.start();
        while ((l.buscaInicialPendente() || l.MainTable.isFetching()) && waited.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    transfer::TF_OrdemTransferenciaDetalhe &editor() { return *list->detalhe(); }
    data::Query &header() { return list->MainTable; }
    // A field of the list's current order.
    data::Field *field(const char *name) { return header().fieldByName(QString::fromLatin1(name)); }

    // Re-runs the list's search without the period (every shipping date).
    void listEveryDate()
    {
        list->chkPeriodo()->setChecked(false);
        list->B_Localiza()->click();
    }

    bool moveToOrder(int id)
    {
        return list->MainTable.locate(QStringLiteral("ID_ORDEM_TRANSFERENCIA"), {id});
    }

    // The ids the list holds, in its order.
    QList<int> listedIds()
    {
        QList<int> ids;
        data::Query &q = list->MainTable;
        if (!q.isOpen())
            return ids;
        for (int row = 1; row <= q.recordCount(); ++row) {
            q.setRecNo(row);
            ids << static_cast<int>(q.fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->asInteger());
        }
        return ids;
    }

    // The ids of the orders a condition selects on the server, ascending.
    QList<int> idsWhere(const QString &condition)
    {
        const QString text = db.scalar(
            QStringLiteral("select string_agg(id_ordem_transferencia::text, ',' order by id_ordem_transferencia)"
                           " from korva_pcp.ordem_transferencia where ")
            + condition);
        QList<int> ids;
        for (const QString &id : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
            ids << id.toInt();
        return ids;
    }

    // Runs body on the next modal window once it is shown and its event loop
    // runs (the editor or a dialog that a button opens), then closes it if
    // body left it open, declining to save. Call it before the click that
    // opens the window.
    void whileModal(std::function<void(QWidget *)> body)
    {
        modalRan = false;
        delete modalWatch.data();
        modalWatch = new QTimer();
        modalWatch->setInterval(0);
        QObject::connect(modalWatch.data(), &QTimer::timeout, [this, body] {
            QWidget *window = QApplication::activeModalWidget();
            if (!window || !window->isVisible())
                return; // not shown yet
            modalWatch->stop();
            modalWatch->deleteLater();
            modalRan = true;
            QApplication::setActiveWindow(window);
            body(window);
            if (window->isVisible()) {
                boxes.answers.clear();
                window->close();
            }
            if (window->isVisible())
                static_cast<QDialog *>(window)->done(QDialog::Rejected);
        });
        modalWatch->start();
    }

    // Runs body inside the editor opened on an existing order.
    void onOrder(int id, const std::function<void(transfer::TF_OrdemTransferenciaDetalhe &)> &body)
    {
        ASSERT_TRUE(moveToOrder(id));
        whileModal([&](QWidget *) { body(editor()); });
        list->B_Altera()->click();
        ASSERT_TRUE(modalRan);
    }

    // Runs body inside the editor opened for a new order.
    void onNewOrder(const std::function<void(transfer::TF_OrdemTransferenciaDetalhe &)> &body)
    {
        whileModal([&](QWidget *) { body(editor()); });
        list->B_Novo()->click();
        ASSERT_TRUE(modalRan);
    }

    // From inside a modal window: runs body on the next modal window shown
    // over it (a dialog a button of that window opens), then rejects it if
    // body left it open. Call it before the click that opens the dialog.
    void whileDialog(QWidget *outer, std::function<void(QDialog *)> body)
    {
        dialogRan = false;
        auto *watch = new QTimer(outer);
        watch->setInterval(0);
        QObject::connect(watch, &QTimer::timeout, watch, [this, watch, outer, body] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog == outer || !dialog->isVisible())
                return;
            watch->stop();
            watch->deleteLater();
            dialogRan = true;
            QApplication::setActiveWindow(dialog);
            body(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        watch->start();
    }

    testsupport::TestDatabase db;
    std::unique_ptr<transfer::TF_OrdemTransferencia> list;
    // Unasked questions are declined: nothing is saved or deleted.
    testsupport::MessageBoxes boxes{testsupport::MessageBoxes::Unasked::Decline};
    QStringList errors;
    bool modalRan = false;
    bool dialogRan = false;
    QPointer<QTimer> modalWatch;
};
