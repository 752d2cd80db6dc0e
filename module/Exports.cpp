// The three functions the host calls. Only the arguments the module reads are
// used; the others are accepted to keep the host's calling convention.
#include "Module.h"

#define OT_EXPORT extern "C" __attribute__((visibility("default")))

OT_EXPORT void DBSync(void * /*application*/, void *handle, void * /*reserved*/)
{
    module::DBSync(static_cast<PGconn *>(handle));
}

OT_EXPORT void Ex_F_OrdemTransferencia(void * /*application*/, unsigned char modal)
{
    module::Ex_F_OrdemTransferencia(modal != 0);
}

OT_EXPORT void LibExit()
{
    module::LibExit();
}
