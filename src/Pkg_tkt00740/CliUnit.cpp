/*
 * Clears Cli_tkt00740's boResult and boIdCriado whenever Initialize runs the unit table;
 * finalization does nothing.
 */
#include "Pkg_tkt00740/CliUnit.h"

#include "Cli_tkt00740/Globals.h"

namespace Pkg_tkt00740 {

void TKT_CALL cliInitialization()
{
    // Reset on every initialization, so an Initialize after Finalize starts again from false.
    Cli_tkt00740::boResult = false;
    Cli_tkt00740::boIdCriado = false;
}

void TKT_CALL cliFinalization() {}

} // namespace Pkg_tkt00740
