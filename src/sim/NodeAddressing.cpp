// ArtAddress: a console renames the node, sets its Port-Addresses and commands it.
#include <algorithm>

#include "artnet/ArtAddressPacket.h"
#include "sim/Node.h"

namespace sim {
namespace {

using A = artnet::ArtAddressPacket;

// A name field: an empty one leaves the name; a name too long for the node is cut.
bool ProgramName(std::span<const std::uint8_t> field, std::size_t longest, std::string& name) {
  const auto text = artnet::ZeroTerminated(field);
  if (text.empty()) return false;
  name.assign(text.begin(),
              text.begin() + static_cast<std::ptrdiff_t>(std::min(text.size(), longest)));
  return true;
}

// An address byte: with bit 7 its low bits are the new value, 0x00 returns to the node's
// switches, anything else changes nothing.
void ProgramAddress(std::uint8_t& setting, std::uint8_t byte, std::uint8_t valueBits,
                    std::uint8_t switchValue) {
  if ((byte & A::kProgram) != 0) {
    setting = byte & valueBits;
  } else if (byte == A::kResetToSwitches) {
    setting = switchValue;
  }
}

}  // namespace

std::vector<Outgoing> Node::takeArtAddress(std::span<const std::uint8_t> datagram,
                                           const artnet::Ipv4& fromIp, TimePoint now) {
  if (datagram.size() < A::kSize) return {};
  A command;
  command.assign(datagram);
  // Consoles that know nothing of binding send 0, meaning the first reply's ports.
  const std::size_t page = std::max<std::size_t>(command.at(A::BindIndex), 1) - 1;
  if (page >= state_.pages.size()) return {};

  if (ProgramName(command.view(A::ShortName), kNodeShortNameLength, state_.shortName)) {
    report_ = {0x0006, "Short name programmed"};
  }
  if (ProgramName(command.view(A::LongName), kNodeLongNameLength, state_.longName)) {
    report_ = {0x0007, "Long name programmed"};
  }
  NodePage& addresses = state_.pages[page];
  const NodePage& switched = switches_.pages[page];
  if (options_.portAddress15Bit) {
    ProgramAddress(addresses.net, command.at(A::NetSwitch), 0x7F, switched.net);
  }
  ProgramAddress(addresses.subNet, command.at(A::SubSwitch), 0x0F, switched.subNet);
  const auto swIn = command.view(A::SwIn);
  const auto swOut = command.view(A::SwOut);
  for (std::size_t i = 0; i < kPortsPerReply; ++i) {
    const std::size_t port = page * kPortsPerReply + i;
    if (port >= state_.ports.size()) break;
    ProgramAddress(state_.ports[port].in, swIn[i], 0x0F, switches_.ports[port].in);
    ProgramAddress(state_.ports[port].out, swOut[i], 0x0F, switches_.ports[port].out);
  }

  switch (command.at(A::Command)) {
    case artnet::address_command::kLedLocate:
      state_.indicators = Indicators::Locate;
      break;
    case artnet::address_command::kLedMute:
      state_.indicators = Indicators::Mute;
      break;
    case artnet::address_command::kLedNormal:
      state_.indicators = Indicators::Normal;
      break;
    case artnet::address_command::kCancelMerge:
      // The senders start afresh: the next one alone is the port's source.
      for (NodeOutput& output : outputs_)
        output.sources.clear();
      break;
    default:
      break;
  }
  return replies(fromIp, now, page);
}

}  // namespace sim
