#include "contracts/StandardStreams.h"

namespace tkt {

// POSIX streams carry bytes as they are, and Qt logs to stderr by itself.
void useStandardStreams() {}

} // namespace tkt
