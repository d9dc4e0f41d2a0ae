#pragma once

namespace netlab {

// The descriptor of this process's own UDP socket bound to `port`, or -1. The program's
// endpoint keeps its socket to itself; tests and benchmarks that need to shrink its receive
// buffer, as the kernel grants it an ordinary user, find it this way.
int OwnUdpSocketBoundTo(int port);

// Asks the receive buffer of socket `fd` down to what SO_RCVBUF grants an ordinary user
// who asks for more than the ceiling `rmemMax` (212992 on a stock Debian). False when the
// system refused.
bool LimitReceiveBuffer(int fd, int rmemMax);

}  // namespace netlab
