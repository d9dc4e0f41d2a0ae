#include <algorithm>
#include <cstdio>
#include <string_view>

#include "artnet/ArtIpProgPackets.h"
#include "artnet/ArtNetHeader.h"
#include "artnet/ArtPollPacket.h"
#include "artnet/ConfigPacket.h"
#include "artnet/DhcpStatusReply.h"
#include "artnet/DmxPacket.h"
#include "artnet/IpProgPacket.h"
#include "artnet/PollReply.h"
#include "artnet/PollReplyBuffer.h"
#include "sim/CommandRules.h"
#include "sim/Controller.h"
#include "sim/DescribeStandard.h"
#include "sim/DescribeText.h"

namespace sim {
namespace {

using artnet::ConfigPacket;
using Datagram = std::span<const std::uint8_t>;
using namespace describe;

// How many levels an ArtDmx line shows.
constexpr std::size_t kLevelsShown = 8;

// Four port address bytes of a reply, low 4 bits each: "0,1,2,3".
std::string PortList(std::span<const std::uint8_t> bytes) {
  std::string list;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) list += ',';
    list += std::to_string(bytes[i] & 0x0F);
  }
  return list;
}

// An address byte of OpNodeConfig: its value when it is to be programmed, "-" when not.
std::string Programmed(std::uint8_t byte, std::uint8_t valueBits) {
  if ((byte & rules::kProgramBit) == 0) return "-";
  return std::to_string(byte & valueBits);
}

std::string ProgrammedList(std::span<const std::uint8_t> bytes) {
  std::string list;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) list += ',';
    list += Programmed(bytes[i], 0x0F);
  }
  return list;
}

std::string DescribePoll(Datagram datagram) {
  using P = artnet::ArtPollPacket;
  P poll;
  poll.assign(datagram);
  const std::string note = datagram.size() < P::kSize ? LengthNote(datagram.size(), P::kSize) : "";
  return "ArtPoll flags=" + HexByte(poll.at(P::Flags)) +
         " priority=" + Number(poll.at(P::Priority)) + note;
}

std::string DescribePollReply(Datagram datagram) {
  using R = artnet::PollReplyBuffer;
  const artnet::PollReply reply(datagram);
  return "ArtPollReply " + Dotted(reply.view(R::IP)) + " " + Quoted(reply.view(R::ShortName)) +
         " tag=" + Printable(reply.view(R::IdentityTag)) +
         " SN:" + Printable(reply.view(R::SerialDigits)) +
         " fw=" + Number(reply.at(R::FirmwareMajor)) + "." + Number(reply.at(R::FirmwareMinor)) +
         " style=" + Number(reply.at(R::Style)) + " ports=" + Number(reply.at(R::NumPortsLo)) +
         " net=" + Number(reply.at(R::NetSwitch)) + " sub=" + Number(reply.at(R::SubSwitch)) +
         " in=" + PortList(reply.view(R::SwIn)) + " out=" + PortList(reply.view(R::SwOut)) +
         LengthNote(datagram.size(), R::kSize);
}

std::string DescribeDmx(Datagram datagram) {
  using D = artnet::DmxPacket;
  D dmx;
  dmx.assign(datagram);
  const std::size_t length = static_cast<std::size_t>(dmx.at(D::LengthHi) << 8 | dmx.at(D::Length));
  const std::size_t held = datagram.size() > D::Data.offset ? datagram.size() - D::Data.offset : 0;
  const auto levels = dmx.view(D::Data).first(std::min({kLevelsShown, length, held}));
  const std::uint8_t subUni = dmx.at(D::SubUni);
  std::string line = "ArtDmx net=" + Number(dmx.at(D::Net) & 0x7F) + " sub=" + Number(subUni >> 4) +
                     " uni=" + Number(subUni & 0x0F) + " seq=" + Number(dmx.at(D::Sequence)) +
                     " length=" + std::to_string(length) + " levels=";
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (i > 0) line += ' ';
    line += HexByte(levels[i]);
  }
  return line + LengthNote(datagram.size(), D::Data.offset + length);
}

std::string DescribeNodeConfig(const ConfigPacket& command) {
  using C = ConfigPacket;
  const auto stamp = command.view(C::DateStamp);
  char date[32];
  std::snprintf(date, sizeof date, "20%02d-%02d-%02d %02d:%02d:%02d", int{stamp[1]}, int{stamp[2]},
                int{stamp[3]}, int{stamp[4]}, int{stamp[5]}, int{stamp[6]});
  return "OpNodeConfig net=" + Programmed(command.at(C::NetSwitch), 0x7F) +
         " sub=" + Programmed(command.at(C::SubSwitch), 0x0F) +
         " in=" + ProgrammedList(command.view(C::SwIn)) +
         " out=" + ProgrammedList(command.view(C::SwOut)) +
         " short=" + Quoted(command.view(C::ShortName)) +
         " long=" + Quoted(command.view(C::LongName)) + " date=" + date;
}

std::string DescribeSettings(std::uint16_t opCode, const ConfigPacket& command) {
  using C = ConfigPacket;
  switch (opCode) {
    case artnet::OpNodeConfig:
      return DescribeNodeConfig(command);
    case artnet::OpWorkMode:
      return "OpWorkMode mode=" + Number(command.at(C::WorkMode)) +
             " chip=" + Number(command.at(C::PixelIc)) +
             " refresh=" + Number(command.at(C::RefreshHz)) + "Hz";
    case artnet::OpSpiOrder:
      return "OpSpiOrder dat1=" + Number(command.at(C::SpiDat1)) +
             " clk1=" + Number(command.at(C::SpiClk1));
    case artnet::OpDmxTiming:
      return "OpDmxTiming break=" + Number(command.at(C::BreakTime)) +
             " delay=" + Number(command.at(C::BreakDelay)) +
             " refresh=" + Number(command.at(C::DmxRefreshRate)) + "Hz";
    case artnet::OpDhcpSet:
      return "OpDhcpSet dhcp=" + OnOff(command.at(C::DhcpFlag)) +
             " web=" + OnOff(command.at(C::WebFlag));
    default:
      return "OpDhcpQuery";
  }
}

// Why the controller would refuse the command, or nothing.
std::string FaultNote(rules::ConfigFault fault, std::uint16_t opCode, const ConfigPacket& command) {
  switch (fault) {
    case rules::ConfigFault::CommandByte:
      return " (command byte " + HexByte(command.at(ConfigPacket::Command)) + ", not " +
             HexByte(*rules::CommandByteOf(opCode)) + ")";
    case rules::ConfigFault::SignatureMark:
      return " (no AA 55 at 110)";
    case rules::ConfigFault::UnknownOpCode:
    case rules::ConfigFault::None:
      break;
  }
  return "";
}

std::string DescribeConfig(std::uint16_t opCode, Datagram datagram) {
  ConfigPacket command;
  command.assign(datagram);
  return DescribeSettings(opCode, command) +
         FaultNote(rules::CheckConfig(opCode, command), opCode, command) +
         LengthNote(datagram.size(), ConfigPacket::kSize);
}

std::string DescribeDhcpReply(std::uint16_t opCode, Datagram datagram) {
  using R = artnet::DhcpStatusReply;
  R reply;
  reply.assign(datagram);
  return "DHCP status reply (" + HexWord(opCode) + ") dhcp=" + OnOff(reply.at(R::DhcpFlag)) +
         " web=" + OnOff(reply.at(R::WebFlag)) + LengthNote(datagram.size(), R::kSize);
}

std::string DescribeIpProg(Datagram datagram) {
  using P = artnet::IpProgPacket;
  P prog;
  prog.assign(datagram);
  const std::uint8_t command = prog.at(P::Command);
  std::string line = "OpVendorIpProg ";
  if (command == rules::kIpProgram) {
    line += "program " + Dotted(prog.view(P::ProgIp)) + " mask " + Dotted(prog.view(P::ProgSm)) +
            " port " + std::to_string(prog.at(P::ProgPortHi) << 8 | prog.at(P::ProgPortLo));
  } else if (command == rules::kIpFactoryReset) {
    line += "factory reset";
  } else {
    line += "command=" + HexByte(command) + " (not understood)";
  }
  return line + LengthNote(datagram.size(), P::kSize);
}

}  // namespace

std::string Describe(std::span<const std::uint8_t> datagram) {
  const auto opCode = artnet::ReadOpCode(datagram);
  if (!artnet::HasArtNetId(datagram) || !opCode) {
    return "not Art-Net, " + std::to_string(datagram.size()) + " bytes";
  }
  switch (*opCode) {
    case artnet::OpPoll:
      return DescribePoll(datagram);
    case artnet::OpPollReply:
      if (!IsMakersPollReply(datagram)) return describe::StandardPollReply(datagram);
      return DescribePollReply(datagram);
    case artnet::OpDmx:
      return DescribeDmx(datagram);
    case artnet::OpAddress:
      return describe::ArtAddress(datagram);
    case artnet::OpVendorIpProg:
      return DescribeIpProg(datagram);
    case artnet::OpIpProg:
      // Some of the maker's firmware answers the DHCP query under this OpCode, with 30 bytes;
      // the standard ArtIpProg has 34.
      if (datagram.size() < artnet::ArtIpProgPacket::kSize) {
        return DescribeDhcpReply(*opCode, datagram);
      }
      return describe::ArtIpProg(datagram);
    case artnet::OpIpProgReply:
      return describe::ArtIpProgReply(datagram);
    case artnet::OpDhcpQuery:
      // The query and the controller's reply share the OpCode; only the query is 174 bytes.
      if (datagram.size() != ConfigPacket::kSize) return DescribeDhcpReply(*opCode, datagram);
      return DescribeConfig(*opCode, datagram);
    default:
      if (rules::CommandByteOf(*opCode)) return DescribeConfig(*opCode, datagram);
      return "Art-Net unknown OpCode " + HexWord(*opCode) + ", " + std::to_string(datagram.size()) +
             " bytes";
  }
}

}  // namespace sim
