#pragma once

#include <vector>

#include "session/ports/AdapterSource.h"

namespace net {

// The PC's IPv4 interface addresses as the system lists them: interfaces in the kernel's
// order (loopback first, then by interface index), each interface's addresses in its own
// order, whether up or not.
class LocalAdapters final : public session::AdapterSource {
 public:
  std::vector<session::Adapter> ListAdapters() override;
};

}  // namespace net
