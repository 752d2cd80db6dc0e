/*
 * Starts the module inside a host process, adopts the host's database connection, opens the list
 * screen and takes everything down again. One Runtime record holds the started flag and the
 * objects owned here, while the data module is a global of the frame layer. DBSync and the screen
 * opener start the module on demand. LibExit undoes the start and clears the flag, so a later call
 * starts it afresh.
 */
#include "Module.h"

#include "ClockCheck.h"
#include "DisplayCheck.h"

#include <errors/ErrorHandler.h>
#include <frame/DataModule_Library.h>
#include <frame/FormatSettings.h>
#include <frame/GlobalFunctions.h>
#include <frame/SessionParameters.h>
#include <frame/SessionSetUp.h>
#include <lookup/LookupDialogs.h>
#include <transfer/TF_OrdemTransferencia.h>
#include <transfer/TransferScreens.h>
#include <widgets/MessageService.h>
#include <widgets/Retranslator.h>
#include <widgets/StandardIcon.h>

#include <QApplication>

#include <memory>
#include <stdexcept>

namespace module {

namespace {

struct Runtime
{
    bool started = false;
    QApplication *ownApplication = nullptr; // only when the host had none
    widgets::Retranslator *retranslator = nullptr; // the windows follow the session's language
};

Runtime &runtime()
{
    static Runtime r;
    return r;
}

void ensureApplication()
{
    if (QCoreApplication::instance()) {
        // The screens need a widget application; a host without one gets an
        // error instead of the toolkit's abort.
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            throw std::runtime_error(
                QApplication::translate("Module", "O módulo precisa de uma aplicação com janelas (QApplication).")
                    .toStdString());
        return;
    }
    if (!displayAvailable())
        throw std::runtime_error(QApplication::translate(
                                     "Module", "O módulo precisa de uma tela para as suas janelas, e este processo "
                                               "não tem nenhuma.")
                                     .toStdString());
    // QApplication keeps using argc and argv for its whole life, so they are static rather than
    // locals of this function.
    static int argc = 1;
    static char name[] = "ordemtransferencia";
    static char *argv[] = {name, nullptr};
    runtime().ownApplication = new QApplication(argc, argv);
}

QStringList linesOf(const QString &text)
{
    // A final newline leaves an empty last piece, which is dropped: "a\nb\n" gives "a" and "b".
    // Empty lines in the middle stay, and an empty text gives an empty list.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

bool IsStarted()
{
    return runtime().started;
}

void EnsureStarted()
{
    if (runtime().started)
        return;
    ensureApplication();
    errors::CreateErrorDialog();
    lookup::CreateLookupDialogs();
    frame::DataModule_Library = new frame::TDataModule_Library();
    runtime().retranslator = new widgets::Retranslator();
    runtime().retranslator->attach(&frame::DataModule_Library->siLangDispatcher_Main);
    frame::FormatSettings::setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
    runtime().started = true;
}

void DBSync(PGconn *hostConnection)
{
    EnsureStarted();
    errors::InstallErrorHandler();
    data::Database &db = frame::DataModule_Library->Database1;
    // Open screens that follow other users' changes go on following them on
    // the new connection.
    const QStringList channels = db.listenedChannels();

    db.closeDataSets();
    db.close();
    db.attach(hostConnection);
    const QString parameters = frame::ReadSessionParameters(db);
    // The parameters can only be read over the host's connection, so it is attached once for
    // reading, detached while they are set, and attached again for the session set-up.
    db.detach();
    db.setParams(linesOf(parameters));
    db.attach(hostConnection);
    frame::SetUpSession(db, frame::DataModule_Library->settings(), frame::SessionStart::Adopted);
    db.listenAgainTo(channels);

    frame::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(
        frame::LanguageFromParameter(db.paramValue(QStringLiteral("LANGUAGE"))));
}

void Ex_F_OrdemTransferencia(bool modal)
{
    EnsureStarted();
    std::unique_ptr<transfer::TF_OrdemTransferencia> form(transfer::CreateTransferOrderList());
    // A modeless opening skips the clock check. When the check fails, the unique_ptr destroys the
    // form that was already created.
    if (modal && !ClockCheckPasses(frame::DataServidor(), LocalNow())) {
        widgets::MessageService::warning(
            QApplication::translate("Module", "Data/hora do servidor é muito diferente do computador local."));
        return;
    }
    transfer::ShowTransferOrderList(std::move(form), modal);
}

void LibExit()
{
    if (!runtime().started)
        return;
    lookup::FreeLookupDialogs();
    errors::FreeErrorDialog();
    // The retranslator is attached to a dispatcher inside the data module, so it goes first.
    delete runtime().retranslator;
    runtime().retranslator = nullptr;
    auto *dataModule = frame::DataModule_Library;
    // The global is cleared before the delete, so code that runs during the destruction finds null
    // there.
    frame::DataModule_Library = nullptr;
    delete dataModule;
    widgets::forgetStandardIcons();
    runtime().started = false;
    // Widgets may not outlive their application, so it goes last, and only when it was created
    // here.
    if (runtime().ownApplication) {
        delete runtime().ownApplication;
        runtime().ownApplication = nullptr;
    }
}

} // namespace module
