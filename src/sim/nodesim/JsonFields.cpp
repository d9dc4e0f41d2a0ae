#include "sim/nodesim/JsonFields.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "artnet/ArtAddressPacket.h"
#include "artnet/ArtIpProgPackets.h"
#include "artnet/ArtNetHeader.h"
#include "artnet/ArtPollReplyPacket.h"
#include "artnet/PortAddress.h"
#include "sim/DescribeStandard.h"
#include "sim/DescribeText.h"
#include "sim/nodesim/JsonLog.h"

namespace nodesim {
namespace {

using Datagram = std::span<const std::uint8_t>;

// The members of one JSON object, in the order given.
class Object {
 public:
  Object& text(std::string_view key, std::string_view value) { return raw(key, JsonString(value)); }
  Object& number(std::string_view key, long value) { return raw(key, std::to_string(value)); }
  Object& flag(std::string_view key, bool value) { return raw(key, value ? "true" : "false"); }
  Object& raw(std::string_view key, const std::string& json) {
    if (!members_.empty()) members_ += ',';
    members_ += JsonString(key) + ":" + json;
    return *this;
  }
  std::string json() const { return "{" + members_ + "}"; }

 private:
  std::string members_;
};

std::string Array(const std::vector<std::string>& items) {
  std::string json = "[";
  for (std::size_t i = 0; i < items.size(); ++i)
    json += (i > 0 ? "," : "") + items[i];
  return json + "]";
}

std::string TextOf(std::span<const std::uint8_t> field) {
  const auto text = artnet::ZeroTerminated(field);
  return std::string(text.begin(), text.end());
}

std::string Dotted(std::span<const std::uint8_t> four) {
  return JsonString(sim::describe::Dotted(four));
}

long Word(std::uint8_t high, std::uint8_t low) {
  return high << 8 | low;
}

std::string MacText(std::span<const std::uint8_t> mac) {
  std::string text;
  for (const std::uint8_t octet : mac) {
    if (!text.empty()) text += ':';
    text += sim::describe::HexByte(octet);
  }
  return text;
}

std::string PortsJson(const artnet::ArtPollReplyPacket& reply) {
  using R = artnet::ArtPollReplyPacket;
  const std::size_t count = std::min<std::size_t>(reply.at(R::NumPortsLo), R::PortTypes.width);
  const auto address = [&](std::uint8_t universe) {
    return std::to_string(
        artnet::PortAddress{static_cast<std::uint8_t>(reply.at(R::NetSwitch) & 0x7F),
                            static_cast<std::uint8_t>(reply.at(R::SubSwitch) & 0x0F),
                            static_cast<std::uint8_t>(universe & 0x0F)}
            .value());
  };
  std::vector<std::string> ports;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t type = reply.view(R::PortTypes)[i];
    const bool in = (type & artnet::port_type::kInput) != 0;
    const bool out = (type & artnet::port_type::kOutput) != 0;
    const char* direction = in && out ? "both" : in ? "in" : out ? "out" : "none";
    ports.push_back(Object()
                        .text("direction", direction)
                        .raw("in", in ? address(reply.view(R::SwIn)[i]) : "null")
                        .raw("out", out ? address(reply.view(R::SwOut)[i]) : "null")
                        .json());
  }
  return Array(ports);
}

std::string PollReplyJson(Datagram datagram) {
  using R = artnet::ArtPollReplyPacket;
  R reply;
  reply.assign(datagram);
  return Object()
      .raw("ip", Dotted(reply.view(R::IP)))
      .raw("bindIp", Dotted(reply.view(R::BindIp)))
      .number("bindIndex", reply.at(R::BindIndex))
      .text("shortName", TextOf(reply.view(R::ShortName)))
      .text("longName", TextOf(reply.view(R::LongName)))
      .number("oem", Word(reply.at(R::OemHi), reply.at(R::Oem)))
      .number("esta", Word(reply.at(R::EstaManHi), reply.at(R::EstaManLo)))
      .text("firmware",
            std::to_string(reply.at(R::VersInfoH)) + "." + std::to_string(reply.at(R::VersInfoL)))
      .text("mac", MacText(reply.view(R::MAC)))
      .number("status1", reply.at(R::Status1))
      .number("status2", reply.at(R::Status2))
      .text("indicators", sim::describe::IndicatorsOf(reply.at(R::Status1)))
      .flag("dhcp", (reply.at(R::Status2) & artnet::status2::kDhcpInUse) != 0)
      .text("nodeReport", TextOf(reply.view(R::NodeReport)))
      .raw("ports", PortsJson(reply))
      .json();
}

// An address byte of ArtAddress: its value with the program bit, "reset", or null.
std::string AddressChange(std::uint8_t byte, std::uint8_t valueBits) {
  if ((byte & artnet::ArtAddressPacket::kProgram) != 0) return std::to_string(byte & valueBits);
  return byte == artnet::ArtAddressPacket::kResetToSwitches ? "\"reset\"" : "null";
}

std::string AddressChanges(std::span<const std::uint8_t> bytes) {
  std::vector<std::string> changes;
  for (const std::uint8_t byte : bytes)
    changes.push_back(AddressChange(byte, 0x0F));
  return Array(changes);
}

std::string NameChange(std::span<const std::uint8_t> field) {
  const std::string name = TextOf(field);
  return name.empty() ? "null" : JsonString(name);
}

std::string ArtAddressJson(Datagram datagram) {
  using A = artnet::ArtAddressPacket;
  A command;
  command.assign(datagram);
  return Object()
      .number("bindIndex", command.at(A::BindIndex))
      .raw("shortName", NameChange(command.view(A::ShortName)))
      .raw("longName", NameChange(command.view(A::LongName)))
      .raw("net", AddressChange(command.at(A::NetSwitch), 0x7F))
      .raw("subNet", AddressChange(command.at(A::SubSwitch), 0x0F))
      .raw("in", AddressChanges(command.view(A::SwIn)))
      .raw("out", AddressChanges(command.view(A::SwOut)))
      .text("command", sim::describe::AddressCommandName(command.at(A::Command)))
      .json();
}

std::string ArtIpProgJson(Datagram datagram) {
  using P = artnet::ArtIpProgPacket;
  namespace bit = artnet::ip_prog_command;
  P packet;
  packet.assign(datagram);
  const std::uint8_t command = packet.at(P::Command);
  const bool enabled = (command & bit::kEnable) != 0;
  const bool dhcp = enabled && (command & bit::kDhcp) != 0;
  // A value counts when its bit is set and DHCP does not override it.
  const auto given = [&](std::uint8_t flag, artnet::Field field) {
    return enabled && !dhcp && (command & flag) != 0 ? Dotted(packet.view(field)) : "null";
  };
  return Object()
      .number("command", command)
      .flag("query", !enabled)
      .flag("dhcp", dhcp)
      .flag("defaults", enabled && !dhcp && (command & bit::kDefaults) != 0)
      .raw("ip", given(bit::kIp, P::ProgIp))
      .raw("mask", given(bit::kMask, P::ProgSm))
      .raw("gateway", given(bit::kGateway, P::ProgDg))
      .json();
}

std::string ArtIpProgReplyJson(Datagram datagram) {
  using R = artnet::ArtIpProgReplyPacket;
  R reply;
  reply.assign(datagram);
  return Object()
      .raw("ip", Dotted(reply.view(R::ProgIp)))
      .raw("mask", Dotted(reply.view(R::ProgSm)))
      .raw("gateway", Dotted(reply.view(R::ProgDg)))
      .number("port", Word(reply.at(R::ProgPortHi), reply.at(R::ProgPortLo)))
      .flag("dhcp", (reply.at(R::Status) & R::kStatusDhcp) != 0)
      .json();
}

}  // namespace

std::string FieldsJson(std::span<const std::uint8_t> datagram) {
  const auto opCode = artnet::ReadOpCode(datagram);
  if (!artnet::HasArtNetId(datagram) || !opCode) return "null";
  switch (*opCode) {
    case artnet::OpPollReply:
      return sim::IsMakersPollReply(datagram) ? "null" : PollReplyJson(datagram);
    case artnet::OpAddress:
      return ArtAddressJson(datagram);
    case artnet::OpIpProg:
      // Shorter, it is the maker's DHCP reply under the same OpCode.
      return datagram.size() < artnet::ArtIpProgPacket::kSize ? "null" : ArtIpProgJson(datagram);
    case artnet::OpIpProgReply:
      return ArtIpProgReplyJson(datagram);
    default:
      return "null";
  }
}

}  // namespace nodesim
