#include "sim/DescribeStandard.h"

#include <algorithm>

#include "artnet/ArtAddressPacket.h"
#include "artnet/ArtIpProgPackets.h"
#include "artnet/ArtPollReplyPacket.h"
#include "artnet/PortAddress.h"
#include "sim/DescribeText.h"

namespace sim {
namespace {

using Datagram = std::span<const std::uint8_t>;
using namespace describe;

constexpr std::uint16_t kMakersOem = 0x15A0;

std::uint16_t Word(std::uint8_t high, std::uint8_t low) {
  return static_cast<std::uint16_t>(high << 8 | low);
}

std::string AddressText(std::uint8_t net, std::uint8_t subNet, std::uint8_t universe) {
  const artnet::PortAddress address{static_cast<std::uint8_t>(net & 0x7F),
                                    static_cast<std::uint8_t>(subNet & 0x0F),
                                    static_cast<std::uint8_t>(universe & 0x0F)};
  return address.text() + " (" + std::to_string(address.value()) + ")";
}

// "[out 0:0:0 (0), in 0:0:1 (1)]": each port's direction and Port-Address.
std::string PortsOf(const artnet::ArtPollReplyPacket& reply) {
  using R = artnet::ArtPollReplyPacket;
  const std::size_t count = std::min<std::size_t>(reply.at(R::NumPortsLo), R::PortTypes.width);
  const auto types = reply.view(R::PortTypes);
  const std::uint8_t net = reply.at(R::NetSwitch);
  const std::uint8_t subNet = reply.at(R::SubSwitch);
  std::string list = "[";
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) list += ", ";
    std::string port;
    if ((types[i] & artnet::port_type::kInput) != 0) {
      port = "in " + AddressText(net, subNet, reply.view(R::SwIn)[i]);
    }
    if ((types[i] & artnet::port_type::kOutput) != 0) {
      if (!port.empty()) port += ' ';
      port += "out ";
      port += AddressText(net, subNet, reply.view(R::SwOut)[i]);
    }
    list += port.empty() ? "none" : port;
  }
  return list + "]";
}

// A name of ArtAddress: "-" when empty, which leaves the name as it is.
std::string NameChange(std::span<const std::uint8_t> field) {
  if (field[0] == 0) return "-";
  return Quoted(field);
}

// An address byte of ArtAddress: the value with the program bit, "reset" for a return to
// the node's switches, "-" for no change.
std::string AddressChange(std::uint8_t byte, std::uint8_t valueBits) {
  if ((byte & artnet::ArtAddressPacket::kProgram) != 0) return std::to_string(byte & valueBits);
  return byte == artnet::ArtAddressPacket::kResetToSwitches ? "reset" : "-";
}

std::string AddressChanges(std::span<const std::uint8_t> bytes) {
  std::string list;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) list += ',';
    list += AddressChange(bytes[i], 0x0F);
  }
  return list;
}

}  // namespace

bool IsMakersPollReply(std::span<const std::uint8_t> datagram) {
  using R = artnet::ArtPollReplyPacket;
  return datagram.size() > R::Oem.offset &&
         Word(datagram[R::OemHi.offset], datagram[R::Oem.offset]) == kMakersOem;
}

namespace describe {

std::string IndicatorsOf(std::uint8_t status1) {
  switch (status1 & artnet::status1::kIndicatorBits) {
    case artnet::status1::kIndicatorsLocate:
      return "locate";
    case artnet::status1::kIndicatorsMute:
      return "mute";
    case artnet::status1::kIndicatorsNormal:
      return "normal";
    default:
      return "unknown";
  }
}

std::string AddressCommandName(std::uint8_t command) {
  switch (command) {
    case artnet::address_command::kNone:
      return "AcNone";
    case artnet::address_command::kCancelMerge:
      return "AcCancelMerge";
    case artnet::address_command::kLedNormal:
      return "AcLedNormal";
    case artnet::address_command::kLedMute:
      return "AcLedMute";
    case artnet::address_command::kLedLocate:
      return "AcLedLocate";
    default:
      return "0x" + HexByte(command);
  }
}

std::string StandardPollReply(Datagram datagram) {
  using R = artnet::ArtPollReplyPacket;
  R reply;
  reply.assign(datagram);
  return "ArtPollReply " + Dotted(reply.view(R::IP)) + " bind=" + Number(reply.at(R::BindIndex)) +
         " " + Quoted(reply.view(R::ShortName)) + " long=" + Quoted(reply.view(R::LongName)) +
         " oem=" + HexWord(Word(reply.at(R::OemHi), reply.at(R::Oem))) +
         " esta=" + HexWord(Word(reply.at(R::EstaManHi), reply.at(R::EstaManLo))) +
         " fw=" + Number(reply.at(R::VersInfoH)) + "." + Number(reply.at(R::VersInfoL)) +
         " ports=" + PortsOf(reply) + " leds=" + IndicatorsOf(reply.at(R::Status1)) +
         " report=" + Quoted(reply.view(R::NodeReport)) + LengthNote(datagram.size(), R::kSize);
}

std::string ArtAddress(Datagram datagram) {
  using A = artnet::ArtAddressPacket;
  A command;
  command.assign(datagram);
  return "ArtAddress bind=" + Number(command.at(A::BindIndex)) +
         " short=" + NameChange(command.view(A::ShortName)) +
         " long=" + NameChange(command.view(A::LongName)) +
         " net=" + AddressChange(command.at(A::NetSwitch), 0x7F) +
         " sub=" + AddressChange(command.at(A::SubSwitch), 0x0F) +
         " in=" + AddressChanges(command.view(A::SwIn)) +
         " out=" + AddressChanges(command.view(A::SwOut)) +
         " command=" + AddressCommandName(command.at(A::Command)) +
         LengthNote(datagram.size(), A::kSize);
}

std::string ArtIpProg(Datagram datagram) {
  using P = artnet::ArtIpProgPacket;
  namespace bit = artnet::ip_prog_command;
  P packet;
  packet.assign(datagram);
  const std::uint8_t command = packet.at(P::Command);
  std::string line = "ArtIpProg command=" + HexByte(command);
  if ((command & bit::kEnable) == 0) {
    line += " query";
  } else if ((command & bit::kDhcp) != 0) {
    line += " dhcp on";
  } else {
    if ((command & bit::kDefaults) != 0) line += " defaults";
    if ((command & bit::kIp) != 0) line += " ip=" + Dotted(packet.view(P::ProgIp));
    if ((command & bit::kMask) != 0) line += " mask=" + Dotted(packet.view(P::ProgSm));
    if ((command & bit::kGateway) != 0) line += " gateway=" + Dotted(packet.view(P::ProgDg));
    if ((command & bit::kPort) != 0) {
      line += " port=" + std::to_string(Word(packet.at(P::ProgPortHi), packet.at(P::ProgPortLo)));
    }
  }
  return line + LengthNote(datagram.size(), P::kSize);
}

std::string ArtIpProgReply(Datagram datagram) {
  using R = artnet::ArtIpProgReplyPacket;
  R reply;
  reply.assign(datagram);
  return "ArtIpProgReply ip=" + Dotted(reply.view(R::ProgIp)) +
         " mask=" + Dotted(reply.view(R::ProgSm)) + " gateway=" + Dotted(reply.view(R::ProgDg)) +
         " port=" + std::to_string(Word(reply.at(R::ProgPortHi), reply.at(R::ProgPortLo))) +
         " dhcp=" + OnOff(reply.at(R::Status) & R::kStatusDhcp) +
         LengthNote(datagram.size(), R::kSize);
}

}  // namespace describe
}  // namespace sim
