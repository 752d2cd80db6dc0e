#pragma once

#include "GridLocalizer.h"
#include "LanguageDispatcher.h"
#include "ModuleSettings.h"

#include <data/Database.h>

#include <QObject>
#include <QStringList>

namespace frame {

// What every screen of the module shares: the connection Database1 (alias
// Data_Base), the language dispatcher and the grid texts.
class TDataModule_Library : public QObject
{
    Q_OBJECT
public:
    explicit TDataModule_Library(const ModuleSettings &settings = ModuleSettings::load(),
                                 QObject *parent = nullptr);
    ~TDataModule_Library() override;

    data::Database Database1;
    LanguageDispatcher siLangDispatcher_Main;
    GridLocalizer cxLocalizer;

    // Runs at creation: loads the optional grid translation file beside the host program.
    void DataModuleCreate();
    // Runs each time Database1 opens a connection of its own (not on attach):
    // the session set-up of SetUpSession. A reconnection runs it too.
    void Database1AfterConnect(data::Database &database);
    const ModuleSettings &settings() const { return m_settings; }
    // Makes the company the current company of the database session.
    void SetEmpresa(double empresa);

    // The parameter list Database1 has until the host replaces it.
    static QStringList designTimeParameters(const ModuleSettings &settings);

private:
    ModuleSettings m_settings;
};

// The single instance, alive from module start-up to LibExit.
extern TDataModule_Library *DataModule_Library;

} // namespace frame
