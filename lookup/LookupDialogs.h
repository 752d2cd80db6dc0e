#pragma once

#include "TF_PesquisaGlobal.h"
#include "TF_PesquisaGlobal2.h"
#include "TF_PesquisaGlobal5.h"
#include "TF_PesquisaGlobal5Report.h"

namespace lookup {

// Creates F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5 and
// F_PesquisaGlobal5Report (those not there yet); none is shown.
void CreateLookupDialogs();

// F_PesquisaGlobal5, created when it is not there yet (the module's start-up
// creates all four).
TF_PesquisaGlobal5 *PesquisaGlobal5();

// Destroys the four in that order, clearing each global first.
void FreeLookupDialogs();

} // namespace lookup
