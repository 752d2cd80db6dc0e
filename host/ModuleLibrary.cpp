/*
 * Loads a shared library and fills three function pointers from its exports, keeping it loaded
 * only if all three are found.
 */
#include "ModuleLibrary.h"

bool ModuleLibrary::load(const QString &path, QString *error)
{
    // Every symbol resolved at once, none made visible to later loads.
    m_library.setFileName(path);
    m_library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!m_library.load()) {
        *error = m_library.errorString();
        return false;
    }
    // resolve() looks up the plain name and returns null if it is absent. The cast is unchecked,
    // so the signatures in the header must match the module's.
    DBSync = reinterpret_cast<DBSyncFn>(m_library.resolve("DBSync"));
    Ex_F_OrdemTransferencia = reinterpret_cast<OpenFn>(m_library.resolve("Ex_F_OrdemTransferencia"));
    LibExit = reinterpret_cast<ExitFn>(m_library.resolve("LibExit"));
    if (!DBSync || !Ex_F_OrdemTransferencia || !LibExit) {
        *error = path + QStringLiteral(": the module does not export DBSync, Ex_F_OrdemTransferencia and LibExit");
        unload();
        return false;
    }
    return true;
}

void ModuleLibrary::unload()
{
    if (m_library.isLoaded())
        m_library.unload();
    // The addresses are invalid once the library is gone. Clearing them also lets the destructor
    // call this again after an explicit unload().
    DBSync = nullptr;
    Ex_F_OrdemTransferencia = nullptr;
    LibExit = nullptr;
}
