#include "watch/SentCommand.h"

#include <algorithm>

#include "artnet/ArtAddressPacket.h"
#include "artnet/ArtPollReplyPacket.h"
#include "artnet/PollReplyBuffer.h"
#include "text/ControlEscapes.h"
#include "watch/Texts.h"

namespace watch {
namespace {

using artnet::Field;
using artnet::PollReplyBuffer;
using session::Command;
using session::CommandKind;

// What the controller is told to take goes out with this bit of its Net, Sub-Net or port
// address byte set; the reply shows the value without it.
constexpr std::uint8_t kProgramBit = 0x80;

// A name as the reply shows it: the bytes sent up to the first zero, zero-padded.
std::vector<std::uint8_t> PaddedName(std::string_view sent, Field field) {
  std::vector<std::uint8_t> name(field.width, 0);
  for (std::size_t i = 0; i < std::min(sent.size(), name.size()) && sent[i] != '\0'; ++i)
    name[i] = static_cast<std::uint8_t>(sent[i]);
  return name;
}

// A list position as the command sends it: its low 8 bits, with the program bit.
std::uint8_t AddressByte(int position) {
  return static_cast<std::uint8_t>(static_cast<unsigned>(position) | kProgramBit);
}

void CheckAddressByte(SentCommand& command, text::Phrase label, int position, Field inReply,
                      std::uint8_t bits) {
  command.checks.push_back({std::move(label),
                            inReply,
                            {static_cast<std::uint8_t>(AddressByte(position) & bits)},
                            bits,
                            Shown::Number});
}

std::vector<std::uint8_t> Byte(int value) {
  return {static_cast<std::uint8_t>(value)};
}

SentCommand NodeConfig(const Command& sent) {
  SentCommand command{texts::kNodeConfig, true, {}, {}};
  command.checks.push_back({texts::kShortName, PollReplyBuffer::ShortName,
                            PaddedName(sent.shortName, PollReplyBuffer::ShortName), 0xFF,
                            Shown::Name});
  command.checks.push_back({texts::kLongName, PollReplyBuffer::LongName,
                            PaddedName(sent.longName, PollReplyBuffer::LongName), 0xFF,
                            Shown::Name});
  CheckAddressByte(command, texts::kNet, sent.net, PollReplyBuffer::NetSwitch, 0x7F);
  CheckAddressByte(command, texts::kSubNet, sent.subNet, PollReplyBuffer::SubSwitch, 0x0F);
  for (std::size_t port = 0; port < 4; ++port) {
    const std::string number = std::to_string(port + 1);
    CheckAddressByte(command, text::Phrase(texts::kInPort) + number, sent.inPorts[port],
                     Field{PollReplyBuffer::SwIn.offset + port, 1}, 0x0F);
    CheckAddressByte(command, text::Phrase(texts::kOutPort) + number, sent.outPorts[port],
                     Field{PollReplyBuffer::SwOut.offset + port, 1}, 0x0F);
  }
  return command;
}

SentCommand WorkMode(const Command& sent) {
  SentCommand command{texts::kWorkMode, true, {}, {}};
  command.checks.push_back({texts::kWorkModeField, PollReplyBuffer::Style, Byte(sent.workMode)});
  // Chip code 0 is the list's prompt entry, "the factory chip": which code a controller
  // then reports is its own affair.
  const bool factoryChip = static_cast<std::uint8_t>(sent.pixelIc) == 0;
  command.checks.push_back({factoryChip ? texts::kFactoryPixelIc : texts::kPixelIc,
                            PollReplyBuffer::SpiIc,
                            factoryChip ? std::vector<std::uint8_t>{} : Byte(sent.pixelIc)});
  command.checks.push_back({texts::kRefresh, PollReplyBuffer::RefreshRate, Byte(sent.refreshHz)});
  return command;
}

// ArtAddress: each setting it programs, as the node's next reply must show it. A name or
// address it leaves as it is is not checked.
SentCommand NodeAddress(const Command& sent) {
  using artnet::ArtAddressPacket;
  SentCommand command{texts::kNodeAddress, true, {}, {}};
  const auto name = [&](text::Source label, const std::string& value, Field field) {
    if (!value.empty())
      command.checks.push_back({label, field, PaddedName(value, field), 0xFF, Shown::Name});
  };
  name(texts::kShortName, sent.shortName, PollReplyBuffer::ShortName);
  name(texts::kLongName, sent.longName, PollReplyBuffer::LongName);
  const auto address = [&](text::Phrase label, int byte, Field field, std::uint8_t bits) {
    if ((byte & ArtAddressPacket::kProgram) == 0) return;
    command.checks.push_back({std::move(label), field, Byte(byte & bits), bits, Shown::Number});
  };
  address(texts::kNet, sent.net, PollReplyBuffer::NetSwitch, 0x7F);
  address(texts::kSubNet, sent.subNet, PollReplyBuffer::SubSwitch, 0x0F);
  for (std::size_t port = 0; port < 4; ++port) {
    const std::string number = std::to_string(port + 1);
    address(text::Phrase(texts::kInPort) + number, sent.inPorts[port],
            Field{PollReplyBuffer::SwIn.offset + port, 1}, 0x0F);
    address(text::Phrase(texts::kOutPort) + number, sent.outPorts[port],
            Field{PollReplyBuffer::SwOut.offset + port, 1}, 0x0F);
  }
  const auto indicators = [&](std::uint8_t state) {
    command.checks.push_back({texts::kIndicators, PollReplyBuffer::Status1, Byte(state),
                              artnet::status1::kIndicatorBits, Shown::Indicators});
  };
  if (sent.addressCommand == artnet::address_command::kLedLocate)
    indicators(artnet::status1::kIndicatorsLocate);
  if (sent.addressCommand == artnet::address_command::kLedNormal)
    indicators(artnet::status1::kIndicatorsNormal);
  return command;
}

// ArtIpProg: the node answers at its new address. Its mask is in the ArtIpProgReply alone.
SentCommand NodeIpProgram(const Command& sent) {
  SentCommand command{texts::kNodeIpProgram, true, {}, {}};
  command.checks.push_back({texts::kIpAddress, PollReplyBuffer::IP,
                            std::vector<std::uint8_t>(sent.ip.begin(), sent.ip.end()), 0xFF,
                            Shown::Address});
  return command;
}

SentCommand IpProgram(const Command& sent) {
  SentCommand command{texts::kIpProgram, true, {}, {texts::kMask}};
  command.checks.push_back({texts::kIpAddress, PollReplyBuffer::IP,
                            std::vector<std::uint8_t>(sent.ip.begin(), sent.ip.end()), 0xFF,
                            Shown::Address});
  return command;
}

text::Phrase Indicators(std::uint8_t status1) {
  switch (status1 & artnet::status1::kIndicatorBits) {
    case artnet::status1::kIndicatorsLocate:
      return texts::kIndicatorsLocate;
    case artnet::status1::kIndicatorsMute:
      return texts::kIndicatorsMute;
    case artnet::status1::kIndicatorsNormal:
      return texts::kIndicatorsNormal;
    default:
      return texts::kIndicatorsUnknown;
  }
}

}  // namespace

SentCommand ChecksOf(const session::Command& command) {
  switch (command.kind) {
    case CommandKind::NodeConfig:
      return NodeConfig(command);
    case CommandKind::WorkMode:
      return WorkMode(command);
    case CommandKind::SpiOrder:
      return SentCommand{texts::kSpiOrder, true, {}, {texts::kSpiPorts}};
    case CommandKind::DmxTiming:
      return SentCommand{texts::kDmxTiming, true, {}, {texts::kDmxTimingFields}};
    case CommandKind::DhcpSet:
      return SentCommand{texts::kDhcpSet, true, {}, {texts::kDhcpWeb}};
    case CommandKind::DhcpQuery:
      return SentCommand{texts::kDhcpQuery, false, {}, {}};
    case CommandKind::IpProgram:
      return IpProgram(command);
    case CommandKind::FactoryReset:
      return SentCommand{texts::kFactoryReset, true, {}, {texts::kFactoryAddress}};
    case CommandKind::NodeAddress:
      return NodeAddress(command);
    case CommandKind::NodeIpProgram:
      return NodeIpProgram(command);
  }
  return SentCommand{texts::kNodeConfig, false, {}, {}};
}

std::vector<std::uint8_t> FoundValue(const ReplyCheck& check, std::span<const std::uint8_t> reply) {
  std::vector<std::uint8_t> value(check.field.width, 0);
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::size_t at = check.field.offset + i;
    if (at < reply.size()) value[i] = static_cast<std::uint8_t>(reply[at] & check.bits);
  }
  return value;
}

text::Phrase Differences(const std::vector<ReplyCheck>& checks,
                         std::span<const std::uint8_t> reply) {
  text::Phrase differences;
  for (const ReplyCheck& check : checks) {
    if (!check.verifiable()) continue;
    const std::vector<std::uint8_t> found = FoundValue(check, reply);
    if (found == check.expected) continue;
    if (!differences.empty()) differences += texts::kSeparator;
    differences += check.label + texts::kExpected + ShownValue(check, check.expected) +
                   texts::kFound + ShownValue(check, found);
  }
  return differences;
}

text::Phrase ShownValue(const ReplyCheck& check, std::span<const std::uint8_t> value) {
  switch (check.shown) {
    case Shown::Name:
      return text::Phrase::Verbatim("“" + text::ShownName(value) + "”");
    case Shown::Address: {
      std::string text;
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) text += '.';
        text += std::to_string(value[i]);
      }
      return text::Phrase::Verbatim(text);
    }
    case Shown::Indicators:
      return Indicators(value.empty() ? 0 : value.front());
    case Shown::Number:
      break;
  }
  return text::Phrase::Verbatim(value.empty() ? std::string() : std::to_string(value.front()));
}

}  // namespace watch
