#pragma once

#include <QLibrary>
#include <QString>

// The loaded module and its three exported functions.
class ModuleLibrary
{
public:
    // Each returns 0 when it did its work, 1 when it failed (the module has
    // told the user); none lets an exception out.
    using DBSyncFn = int (*)(void *application, void *handle, void *reserved);
    using OpenFn = int (*)(void *application, unsigned char modal);
    using ExitFn = int (*)();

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
    QLibrary m_library;
};
