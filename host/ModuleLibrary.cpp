#include "ModuleLibrary.h"

#include <dlfcn.h>

bool ModuleLibrary::load(const QString &path, QString *error)
{
    m_handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        *error = QString::fromLocal8Bit(dlerror());
        return false;
    }
    DBSync = reinterpret_cast<DBSyncFn>(dlsym(m_handle, "DBSync"));
    Ex_F_OrdemTransferencia = reinterpret_cast<OpenFn>(dlsym(m_handle, "Ex_F_OrdemTransferencia"));
    LibExit = reinterpret_cast<ExitFn>(dlsym(m_handle, "LibExit"));
    if (!DBSync || !Ex_F_OrdemTransferencia || !LibExit) {
        *error = path + QStringLiteral(": the module does not export DBSync, Ex_F_OrdemTransferencia and LibExit");
        unload();
        return false;
    }
    return true;
}

void ModuleLibrary::unload()
{
    if (m_handle)
        dlclose(m_handle);
    m_handle = nullptr;
    DBSync = nullptr;
    Ex_F_OrdemTransferencia = nullptr;
    LibExit = nullptr;
}
