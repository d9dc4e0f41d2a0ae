#include "watch/SentCommand.h"

#include <algorithm>

#include "artnet/ArtNetHeader.h"
#include "artnet/ConfigPacket.h"
#include "artnet/IpProgPacket.h"
#include "artnet/PollReplyBuffer.h"
#include "text/ControlEscapes.h"
#include "watch/Language.h"
#include "watch/Texts.h"

namespace watch {
namespace {

using artnet::ConfigPacket;
using artnet::Field;
using artnet::IpProgPacket;
using artnet::PollReplyBuffer;

// The bit of a Net, Sub-Net or port address byte that tells the controller to take it.
constexpr std::uint8_t kProgramBit = 0x80;

std::vector<std::uint8_t> Bytes(std::span<const std::uint8_t> datagram, Field field) {
  const auto part = datagram.subspan(field.offset, field.width);
  return {part.begin(), part.end()};
}

// The name as the reply shows it: the sent bytes up to the first zero, zero-padded.
std::vector<std::uint8_t> PaddedName(std::span<const std::uint8_t> datagram, Field field) {
  std::vector<std::uint8_t> name(field.width, 0);
  const auto sent = artnet::ZeroTerminated(datagram.subspan(field.offset, field.width));
  std::copy(sent.begin(), sent.end(), name.begin());
  return name;
}

void CheckAddressByte(SentCommand& command, std::string label, std::uint8_t sent, Field inReply,
                      std::uint8_t bits) {
  if ((sent & kProgramBit) == 0) return;
  command.checks.push_back(
      {std::move(label), inReply, {static_cast<std::uint8_t>(sent & bits)}, bits, Shown::Number});
}

SentCommand NodeConfig(std::span<const std::uint8_t> datagram) {
  SentCommand command{texts::kNodeConfig, true, {}, {}};
  command.checks.push_back({Say(texts::kShortName), PollReplyBuffer::ShortName,
                            PaddedName(datagram, ConfigPacket::ShortName), 0xFF, Shown::Name});
  command.checks.push_back({Say(texts::kLongName), PollReplyBuffer::LongName,
                            PaddedName(datagram, ConfigPacket::LongName), 0xFF, Shown::Name});
  CheckAddressByte(command, Say(texts::kNet), datagram[ConfigPacket::NetSwitch.offset],
                   PollReplyBuffer::NetSwitch, 0x7F);
  CheckAddressByte(command, Say(texts::kSubNet), datagram[ConfigPacket::SubSwitch.offset],
                   PollReplyBuffer::SubSwitch, 0x0F);
  for (std::size_t port = 0; port < 4; ++port) {
    const std::string number = std::to_string(port + 1);
    CheckAddressByte(command, Say(texts::kInPort) + number,
                     datagram[ConfigPacket::SwIn.offset + port],
                     Field{PollReplyBuffer::SwIn.offset + port, 1}, 0x0F);
    CheckAddressByte(command, Say(texts::kOutPort) + number,
                     datagram[ConfigPacket::SwOut.offset + port],
                     Field{PollReplyBuffer::SwOut.offset + port, 1}, 0x0F);
  }
  return command;
}

SentCommand WorkMode(std::span<const std::uint8_t> datagram) {
  SentCommand command{texts::kWorkMode, true, {}, {}};
  command.checks.push_back({Say(texts::kWorkModeField), PollReplyBuffer::Style,
                            Bytes(datagram, ConfigPacket::WorkMode)});
  // Chip code 0 is the list's prompt entry, "the factory chip": which code a controller
  // then reports is its own affair.
  const bool factoryChip = datagram[ConfigPacket::PixelIc.offset] == 0;
  command.checks.push_back(
      {std::string(factoryChip ? texts::kFactoryPixelIc : texts::kPixelIc), PollReplyBuffer::SpiIc,
       factoryChip ? std::vector<std::uint8_t>{} : Bytes(datagram, ConfigPacket::PixelIc)});
  command.checks.push_back({Say(texts::kRefresh), PollReplyBuffer::RefreshRate,
                            Bytes(datagram, ConfigPacket::RefreshHz)});
  return command;
}

std::optional<SentCommand> IpProgramming(std::span<const std::uint8_t> datagram) {
  if (datagram.size() < IpProgPacket::kSize) return std::nullopt;
  switch (datagram[IpProgPacket::Command.offset]) {
    case IpProgPacket::kProgram: {
      SentCommand command{texts::kIpProgram, true, {}, {texts::kMask}};
      command.checks.push_back({Say(texts::kIpAddress), PollReplyBuffer::IP,
                                Bytes(datagram, IpProgPacket::ProgIp), 0xFF, Shown::Address});
      return command;
    }
    case IpProgPacket::kFactoryReset:
      return SentCommand{texts::kFactoryReset, true, {}, {texts::kFactoryAddress}};
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<SentCommand> ReadSentCommand(std::uint16_t opCode,
                                           std::span<const std::uint8_t> datagram) {
  if (!artnet::HasArtNetId(datagram)) return std::nullopt;
  if (opCode == artnet::OpVendorIpProg) return IpProgramming(datagram);
  if (datagram.size() < ConfigPacket::kSize) return std::nullopt;
  switch (opCode) {
    case artnet::OpNodeConfig:
      return NodeConfig(datagram);
    case artnet::OpWorkMode:
      return WorkMode(datagram);
    case artnet::OpSpiOrder:
      return SentCommand{texts::kSpiOrder, true, {}, {texts::kSpiPorts}};
    case artnet::OpDmxTiming:
      return SentCommand{texts::kDmxTiming, true, {}, {texts::kDmxTimingFields}};
    case artnet::OpDhcpSet:
      return SentCommand{texts::kDhcpSet, true, {}, {texts::kDhcpWeb}};
    case artnet::OpDhcpQuery:
      return SentCommand{texts::kDhcpQuery, false, {}, {}};
    default:
      return std::nullopt;
  }
}

std::vector<std::uint8_t> FoundValue(const ReplyCheck& check, std::span<const std::uint8_t> reply) {
  std::vector<std::uint8_t> value(check.field.width, 0);
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::size_t at = check.field.offset + i;
    if (at < reply.size()) value[i] = static_cast<std::uint8_t>(reply[at] & check.bits);
  }
  return value;
}

std::string ShownValue(const ReplyCheck& check, std::span<const std::uint8_t> value) {
  switch (check.shown) {
    case Shown::Name:
      return "“" + text::ShownName(value) + "”";
    case Shown::Address: {
      std::string text;
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) text += '.';
        text += std::to_string(value[i]);
      }
      return text;
    }
    case Shown::Number:
      break;
  }
  return value.empty() ? std::string() : std::to_string(value.front());
}

}  // namespace watch
