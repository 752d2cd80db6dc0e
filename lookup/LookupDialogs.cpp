/*
 * Keeps one global instance of each lookup dialog, created on first need and destroyed together at
 * the end.
 */
#include "LookupDialogs.h"

namespace lookup {

namespace {

template<typename T>
T *made(T *&global)
{
    if (!global)
        global = new T;
    return global;
}

template<typename T>
void release(T *&global)
{
    // The global is cleared before the delete, so code run by the destructor already finds null;
    // releasing twice does nothing.
    T *dialog = global;
    global = nullptr;
    delete dialog;
}

} // namespace

void CreateLookupDialogs()
{
    made(F_PesquisaGlobal);
    made(F_PesquisaGlobal2);
    made(F_PesquisaGlobal5);
    made(F_PesquisaGlobal5Report);
}

TF_PesquisaGlobal5 *PesquisaGlobal5()
{
    return made(F_PesquisaGlobal5);
}

void FreeLookupDialogs()
{
    release(F_PesquisaGlobal);
    release(F_PesquisaGlobal2);
    release(F_PesquisaGlobal5);
    release(F_PesquisaGlobal5Report);
}

} // namespace lookup
