#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "artnet/Ipv4.h"
#include "session/ports/AdapterSource.h"
#include "watch/MonotonicClock.h"

namespace watch {

// The additions' own search for controllers, beside the session's polls: an ArtPoll to the
// chosen adapter's network every 2.5 to 3 s, as Art-Net asks of a controller, whatever the
// session's polling does. The session polls only while it has no controller and stops while
// datagrams keep the link busy, so without this a list, a check or the doctor would not hear
// from a controller for minutes on a network where DMX flows.
class Discovery {
 public:
  static constexpr std::chrono::milliseconds kPeriod{2500};

  // Where to poll now: nothing until kPeriod has passed since the last poll; then the
  // directed broadcast of the network of the chosen adapter (`chosen`, its address text) and,
  // when a controller is awaited at an address on another adapter's network (one just told
  // a new address), that network's too.
  std::vector<std::string> due(Instant now, const std::vector<session::Adapter>& adapters,
                               const std::string& chosen, std::optional<artnet::Ipv4> awaited);

 private:
  std::optional<Instant> last_;
};

}  // namespace watch
