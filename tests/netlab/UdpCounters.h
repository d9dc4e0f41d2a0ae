#pragma once

#include <string>

namespace netlab {

// The UDP counter `name` ("InDatagrams", "RcvbufErrors", ...) of the calling thread's
// network namespace, as /proc counts it; -1 when there is no such counter.
long UdpCounter(const std::string& name);

}  // namespace netlab
