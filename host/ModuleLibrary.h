#pragma once

#include <QString>

// The loaded module and its three exported functions.
class ModuleLibrary
{
public:
    using DBSyncFn = void (*)(void *application, void *handle, void *reserved);
    using OpenFn = void (*)(void *application, unsigned char modal);
    using ExitFn = void (*)();

    ModuleLibrary() = default;
    ~ModuleLibrary() { unload(); }
    ModuleLibrary(const ModuleLibrary &) = delete;
    ModuleLibrary &operator=(const ModuleLibrary &) = delete;

    bool load(const QString &path, QString *error);
    void unload();

    DBSyncFn DBSync = nullptr;
    OpenFn Ex_F_OrdemTransferencia = nullptr;
    ExitFn LibExit = nullptr;

private:
    void *m_handle = nullptr;
};
