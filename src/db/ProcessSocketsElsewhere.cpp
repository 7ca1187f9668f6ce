// Where a process cannot name its own sockets (Windows has no /proc, and a driver's sockets are not
// the module's to find), none is cut: a wait that runs out asks the driver to cancel the call, and
// the driver's own log-in and query timeouts bound the rest.
#include "db/WaitBound.h"

namespace db {

SocketSet openSockets()
{
    return {};
}

bool cutSockets(const SocketSet &)
{
    return false;
}

} // namespace db
