#include "watch/NodeSettings.h"

#include <algorithm>
#include <optional>

#include "artnet/ArtAddressPacket.h"
#include "artnet/ArtPollReplyPacket.h"
#include "artnet/Ipv4.h"
#include "artnet/PollReply.h"
#include "artnet/PollReplyBuffer.h"
#include "watch/Texts.h"

namespace watch {
namespace {

using artnet::ArtAddressPacket;
using artnet::PollReplyBuffer;

// The longest names the node keeps: its fields less the zero that ends them.
constexpr std::size_t kShortNameLongest = PollReplyBuffer::ShortName.width - 1;
constexpr std::size_t kLongNameLongest = PollReplyBuffer::LongName.width - 1;
constexpr int kHighestNet = 0x7F;
constexpr int kHighestNibble = 0x0F;

std::uint8_t At(const ControllerRow& row, artnet::Field field) {
  return row.reply[field.offset];
}

std::string Name(const ControllerRow& row, artnet::Field field) {
  const auto name = artnet::ZeroTerminated(
      std::span<const std::uint8_t>(row.reply).subspan(field.offset, field.width));
  return {name.begin(), name.end()};
}

// Printable ASCII: what every node shows as it was typed.
bool Ascii(const std::string& name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

std::optional<text::Phrase> NameFault(const std::string& name, std::size_t longest,
                                      text::Source tooLong) {
  // An empty name in ArtAddress means "leave it": a node cannot be given none.
  if (name.empty()) return text::Phrase(texts::kNodeNameEmpty);
  if (!Ascii(name)) return text::Phrase(texts::kNodeNameNotAscii);
  if (name.size() > longest) return text::Phrase(tooLong);
  return std::nullopt;
}

bool InRange(int value, int highest) {
  return value >= 0 && value <= highest;
}

std::uint8_t Programmed(int value) {
  return static_cast<std::uint8_t>(value | ArtAddressPacket::kProgram);
}

}  // namespace

std::optional<text::Phrase> NodeNameFault(const std::string& name, bool longName) {
  return longName ? NameFault(name, kLongNameLongest, texts::kNodeLongNameTooLong)
                  : NameFault(name, kShortNameLongest, texts::kNodeShortNameTooLong);
}

bool IsOtherMakersNode(const ControllerRow& row) {
  return artnet::PollReply(row.reply).tag() == artnet::MakerTag::None;
}

NodeAbilities AbilitiesOf(const ControllerRow& row) {
  NodeAbilities abilities;
  abilities.ports = std::min<std::size_t>(At(row, PollReplyBuffer::NumPortsLo), 4);
  for (std::size_t port = 0; port < abilities.ports; ++port) {
    const std::uint8_t type = row.reply[PollReplyBuffer::PortTypes.offset + port];
    abilities.input[port] = (type & artnet::port_type::kInput) != 0;
    abilities.output[port] = (type & artnet::port_type::kOutput) != 0;
  }
  const std::uint8_t status2 = At(row, PollReplyBuffer::Status2);
  abilities.fifteenBit = (status2 & artnet::status2::kPortAddress15Bit) != 0;
  abilities.ipProgrammable = (status2 & artnet::status2::kDhcpCapable) != 0;
  return abilities;
}

NodeSettings SettingsOf(const ControllerRow& row) {
  NodeSettings settings;
  settings.shortName = Name(row, PollReplyBuffer::ShortName);
  settings.longName = Name(row, PollReplyBuffer::LongName);
  settings.net = At(row, PollReplyBuffer::NetSwitch) & kHighestNet;
  settings.subNet = At(row, PollReplyBuffer::SubSwitch) & kHighestNibble;
  for (std::size_t port = 0; port < 4; ++port) {
    settings.inUniverse[port] = row.reply[PollReplyBuffer::SwIn.offset + port] & kHighestNibble;
    settings.outUniverse[port] = row.reply[PollReplyBuffer::SwOut.offset + port] & kHighestNibble;
  }
  settings.locate = (At(row, PollReplyBuffer::Status1) & artnet::status1::kIndicatorBits) ==
                    artnet::status1::kIndicatorsLocate;
  settings.ip = row.identity.address;
  if (const auto address = artnet::Ipv4::Parse(row.identity.address))
    settings.mask = artnet::UsualMask(*address).text();
  return settings;
}

namespace {

// The ArtAddress, or nothing when it would change nothing.
std::variant<std::optional<session::Command>, text::Phrase> AddressCommand(
    const ControllerRow& row, const NodeSettings& wanted) {
  const NodeAbilities abilities = AbilitiesOf(row);
  const NodeSettings now = SettingsOf(row);
  // A name left as the node has it goes back unchecked: it is no change.
  if (wanted.shortName != now.shortName)
    if (auto fault = NodeNameFault(wanted.shortName, false)) return *fault;
  if (wanted.longName != now.longName)
    if (auto fault = NodeNameFault(wanted.longName, true)) return *fault;
  if (!InRange(wanted.net, kHighestNet)) return text::Phrase(texts::kNodeNetRange);
  if (wanted.net != now.net && !abilities.fifteenBit) return text::Phrase(texts::kNodeNetFixed);
  if (!InRange(wanted.subNet, kHighestNibble)) return text::Phrase(texts::kNodeSubNetRange);

  session::Command command;
  command.kind = session::CommandKind::NodeAddress;
  command.destination = row.identity.address;
  command.bindIndex = row.identity.bindIndex;
  bool changes = false;
  const auto name = [&](const std::string& wantedName, const std::string& nowName) {
    if (wantedName == nowName) return std::string();
    changes = true;
    return wantedName;
  };
  command.shortName = name(wanted.shortName, now.shortName);
  command.longName = name(wanted.longName, now.longName);
  const auto address = [&](int wantedValue, int nowValue) {
    if (wantedValue == nowValue) return int{ArtAddressPacket::kNoChange};
    changes = true;
    return int{Programmed(wantedValue)};
  };
  command.net = address(wanted.net, now.net);
  command.subNet = address(wanted.subNet, now.subNet);
  for (std::size_t port = 0; port < 4; ++port) {
    command.inPorts[port] = ArtAddressPacket::kNoChange;
    command.outPorts[port] = ArtAddressPacket::kNoChange;
    if (port >= abilities.ports) continue;
    for (const int universe : {wanted.inUniverse[port], wanted.outUniverse[port]})
      if (!InRange(universe, kHighestNibble)) return text::Phrase(texts::kNodeUniverseRange);
    if (abilities.input[port])
      command.inPorts[port] = address(wanted.inUniverse[port], now.inUniverse[port]);
    if (abilities.output[port])
      command.outPorts[port] = address(wanted.outUniverse[port], now.outUniverse[port]);
  }
  command.addressCommand = artnet::address_command::kNone;
  if (wanted.locate != now.locate) {
    changes = true;
    command.addressCommand =
        wanted.locate ? artnet::address_command::kLedLocate : artnet::address_command::kLedNormal;
  }
  if (!changes) return std::nullopt;
  return command;
}

std::variant<session::Command, text::Phrase> IpProgramCommand(const ControllerRow& row,
                                                              const NodeSettings& wanted) {
  if (!AbilitiesOf(row).ipProgrammable) return text::Phrase(texts::kNodeTakesNoIp);
  const auto ip = artnet::Ipv4::Parse(wanted.ip);
  const auto mask = artnet::Ipv4::Parse(wanted.mask);
  if (!ip || !mask || !artnet::IsHostAddress(*ip, *mask))
    return text::Phrase(texts::kNodeIpInvalid);
  session::Command command;
  command.kind = session::CommandKind::NodeIpProgram;
  command.destination = row.identity.address;
  command.bindIndex = row.identity.bindIndex;
  command.ip = *ip;
  command.mask = *mask;
  return command;
}

}  // namespace

std::variant<std::vector<session::Command>, text::Phrase> NodeCommandsFor(
    const ControllerRow& row, const NodeSettings& wanted) {
  if (!IsOtherMakersNode(row)) return text::Phrase(texts::kNotOtherMakersNode);
  std::vector<session::Command> commands;
  auto address = AddressCommand(row, wanted);
  if (auto* refused = std::get_if<text::Phrase>(&address)) return *refused;
  if (auto& command = std::get<std::optional<session::Command>>(address))
    commands.push_back(*command);
  if (wanted.programIp) {
    auto ip = IpProgramCommand(row, wanted);
    if (auto* refused = std::get_if<text::Phrase>(&ip)) return *refused;
    commands.push_back(std::get<session::Command>(ip));
  }
  if (commands.empty()) return text::Phrase(texts::kNodeNothingToChange);
  return commands;
}

void SendNodeCommands(session::MainSession& session,
                      const std::vector<session::Command>& commands) {
  for (const session::Command& command : commands) {
    if (command.kind == session::CommandKind::NodeAddress) {
      session.AddressNode(command);
    } else {
      session.ProgramNodeIp(command);
    }
  }
}

}  // namespace watch
