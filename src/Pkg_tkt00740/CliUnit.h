#pragma once
#include "Pkg_tkt00740/tkt00740.h"

namespace Pkg_tkt00740 {
// Initialization and finalization of the dialog unit, called through the unit table.
void TKT_CALL cliInitialization();
void TKT_CALL cliFinalization();
} // namespace Pkg_tkt00740
