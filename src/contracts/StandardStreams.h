#pragma once
// The standard streams of the module's programs (the demo host, the tools, the tests) as a reader
// of them expects on every platform: bytes pass unchanged (packets, .cds files, and lines without
// carriage returns), and Qt's log goes to stderr whenever the process has one.

#include "contracts/Export.h"

namespace tkt {

// Call first thing in main(), before Qt logs anything.
TKT_CONTRACTS_EXPORT void useStandardStreams();

} // namespace tkt
