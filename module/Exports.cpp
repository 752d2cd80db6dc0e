// The three functions the host calls. Only the arguments the module reads are
// used; the others are accepted to keep the host's calling convention. Each
// returns 0 when it did its work and 1 when it failed (the user was told);
// a host that declares them as returning nothing is unaffected.
#include "ExportGuard.h"
#include "Module.h"

#define OT_EXPORT extern "C" __attribute__((visibility("default")))

OT_EXPORT int DBSync(void * /*application*/, void *handle, void * /*reserved*/)
{
    return module::RunExport("DBSync", [handle] { module::DBSync(static_cast<PGconn *>(handle)); });
}

OT_EXPORT int Ex_F_OrdemTransferencia(void * /*application*/, unsigned char modal)
{
    return module::RunExport("Ex_F_OrdemTransferencia", [modal] { module::Ex_F_OrdemTransferencia(modal != 0); });
}

OT_EXPORT int LibExit()
{
    return module::RunExport("LibExit", [] { module::LibExit(); });
}
