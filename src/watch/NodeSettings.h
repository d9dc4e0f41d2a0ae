#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "session/MainSession.h"
#include "session/ports/Announcements.h"
#include "text/Phrase.h"
#include "watch/ControllerList.h"

namespace watch {

// What the technician asks of another maker's node, one reply's worth of it (four ports):
// first as its last reply shows it, then as the window changes it.
struct NodeSettings {
  std::string shortName;  // as typed; the node takes ASCII
  std::string longName;
  int net = 0;     // 0-127
  int subNet = 0;  // 0-15
  // Each port's universe within the Sub-Net (0-15), by direction; a port counts in the
  // directions it has.
  std::array<int, 4> inUniverse{};
  std::array<int, 4> outUniverse{};
  // Its indicators flash so that it can be found in the rig.
  bool locate = false;
  // A new address and mask, typed, sent only when `programIp` says so. A reply carries no
  // mask: the node's is taken to be the usual one of its address.
  bool programIp = false;
  std::string ip{};
  std::string mask{};

  bool operator==(const NodeSettings&) const = default;
};

// What a reply tells of the node that sent it.
struct NodeAbilities {
  std::size_t ports = 0;  // those this reply describes, up to four
  std::array<bool, 4> input{};
  std::array<bool, 4> output{};
  // The node keeps a Net of its own (15-bit Port-Addresses); otherwise its Net stays 0.
  bool fifteenBit = false;
  // The node says it can take an address from the network (it is DHCP capable), which is
  // what it takes ArtIpProg for.
  bool ipProgrammable = false;
};

NodeAbilities AbilitiesOf(const ControllerRow& row);
// Why another maker's node cannot be given `name` as its short name (or, `longName`, its
// long name): printable ASCII, 17 or 63 characters at most, not empty. Nothing when it can.
std::optional<text::Phrase> NodeNameFault(const std::string& name, bool longName);
NodeSettings SettingsOf(const ControllerRow& row);
// True for a row of another maker's node: the maker's controllers take the maker's commands.
bool IsOtherMakersNode(const ControllerRow& row);

// The commands that ask `row`'s node for what `wanted` changes from what its reply shows,
// each to the node's own address, in the order to send them:
// - an ArtAddress for its reply's bind index, when a name, an address or the indicators
//   change; what stays goes out as "no change", so that the node's own switches keep what
//   nobody asked to change;
// - then an ArtIpProg, when `wanted.programIp`, since the node leaves its address after it.
// Instead, a text that says why in the operator's words when a setting cannot be sent or
// the node does not take it, or when nothing would change.
std::variant<std::vector<session::Command>, text::Phrase> NodeCommandsFor(
    const ControllerRow& row, const NodeSettings& wanted);

// Sends `commands` (of NodeCommandsFor) through the session, in their order.
void SendNodeCommands(session::MainSession& session, const std::vector<session::Command>& commands);

}  // namespace watch
