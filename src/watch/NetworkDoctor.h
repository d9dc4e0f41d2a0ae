#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/ports/AdapterSource.h"
#include "session/ports/DatagramPort.h"
#include "text/Phrase.h"
#include "watch/ControllerIdentity.h"

namespace watch {

// A controller that answered lately, and the PC's interface its answer came in on.
struct HeardController {
  ControllerIdentity identity;
  std::string arrivalInterface;  // empty when the endpoint could not tell
};

// What the program knows of its network: the PC's adapters, the one the operator chose,
// the controllers heard in the last minute, whether the port was had, the receive buffer the
// system granted (nothing when there is no socket, as in the demo), and whether no
// controller has answered for a while since the adapter was chosen.
struct NetworkFacts {
  std::vector<session::Adapter> adapters;
  std::string chosenAdapter;
  std::vector<HeardController> controllers;
  session::BindOutcome bind;
  std::optional<int> receiveBufferBytes;
  bool silent = false;
};

// Something wrong with the set-up: what it is, and the one thing to do about it.
struct Finding {
  text::Phrase cause;
  text::Phrase action;

  text::Phrase text() const;
  bool operator==(const Finding&) const = default;
};

// The receive buffer, in the kernel's accounting, below which a busy show network loses
// datagrams while the window is busy: 64 universes at 44 frames a second queue about
// 0.9 MB in the quarter second a window may take to open.
inline constexpr int kBusyNetworkReceiveBuffer = 2 * 1024 * 1024;
// More would bury the first, which is the one that matters most.
inline constexpr std::size_t kMostFindings = 4;

// The findings for `facts`, the most pressing first.
std::vector<Finding> Diagnose(const NetworkFacts& facts);

}  // namespace watch
