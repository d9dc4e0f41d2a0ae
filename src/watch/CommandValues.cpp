#include "watch/CommandValues.h"

#include <cstdint>
#include <span>
#include <vector>

#include "artnet/ArtAddressPacket.h"
#include "session/ListContents.h"
#include "text/ControlEscapes.h"
#include "watch/Texts.h"

namespace watch {
namespace {

using session::Command;
using session::CommandKind;

// "名称 值" pieces, joined by the list separator.
class Values {
 public:
  void add(text::Source label, text::Phrase value) {
    if (!text_.empty()) text_ += texts::kListSeparator;
    text_ += text::Phrase(label) + " " + std::move(value);
  }
  void add(text::Source label, std::string value) {
    add(label, text::Phrase::Verbatim(std::move(value)));
  }
  text::Phrase text() const { return text_; }

 private:
  text::Phrase text_;
};

std::string Name(const std::string& gbk) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(gbk.data());
  return "“" + text::ShownName(std::span(bytes, gbk.size())) + "”";
}

// The entry at `position` of a list; the number itself for a position the list does not
// have.
text::Phrase Entry(const std::vector<text::Phrase>& items, int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= items.size())
    return text::Phrase::Verbatim(std::to_string(position));
  return text::Phrase::Verbatim("“") + items[static_cast<std::size_t>(position)] + "”";
}

std::string Ports(const std::array<int, 4>& positions) {
  std::string text;
  for (const int position : positions) {
    if (!text.empty()) text += '/';
    text += std::to_string(position);
  }
  return text;
}

// An ArtAddress byte: its value when it programs one, "-" when it leaves the setting.
std::string Programmed(int byte) {
  if ((byte & artnet::ArtAddressPacket::kProgram) == 0) return "-";
  return std::to_string(byte & 0x7F);
}

std::string ProgrammedPorts(const std::array<int, 4>& bytes) {
  std::string text;
  for (const int byte : bytes) {
    if (!text.empty()) text += '/';
    text += Programmed(byte);
  }
  return text;
}

text::Phrase OnOff(bool on) {
  return on ? texts::kOn : texts::kOff;
}

}  // namespace

text::Phrase CommandValues(const Command& command) {
  Values values;
  switch (command.kind) {
    case CommandKind::NodeConfig:
      values.add(texts::kShortName, Name(command.shortName));
      values.add(texts::kLongName, Name(command.longName));
      values.add(texts::kNet, std::to_string(command.net));
      values.add(texts::kSubNet, std::to_string(command.subNet));
      values.add(texts::kInPort, Ports(command.inPorts));
      values.add(texts::kOutPort, Ports(command.outPorts));
      break;
    case CommandKind::WorkMode:
      values.add(texts::kWorkModeField, Entry(session::WorkStyleItems(), command.workMode));
      // The direct link between boxes goes out under a code of its own.
      values.add(texts::kPixelIc,
                 Entry(session::SpiIcItems(), command.pixelIc == session::kDirectLinkChipCode
                                                  ? session::kDirectLinkChipPosition
                                                  : command.pixelIc));
      values.add(texts::kRefresh, std::to_string(command.refreshHz) + " Hz");
      break;
    case CommandKind::SpiOrder:
      values.add(texts::kSpiData, std::to_string(command.spiData));
      values.add(texts::kSpiClock, std::to_string(command.spiClock));
      break;
    case CommandKind::DmxTiming:
      values.add(texts::kBreakTime, std::to_string(command.breakTime));
      values.add(texts::kBreakDelay, std::to_string(command.breakDelay));
      values.add(texts::kDmxRefresh, std::to_string(command.dmxRefresh) + " Hz");
      break;
    case CommandKind::DhcpSet:
      values.add(texts::kDhcp, OnOff(command.dhcp));
      values.add(texts::kWeb, OnOff(command.web));
      break;
    case CommandKind::IpProgram:
    case CommandKind::NodeIpProgram:
      values.add(texts::kIpAddress, command.ip.text());
      values.add(texts::kMask, command.mask.text());
      break;
    case CommandKind::NodeAddress:
      if (!command.shortName.empty()) values.add(texts::kShortName, Name(command.shortName));
      if (!command.longName.empty()) values.add(texts::kLongName, Name(command.longName));
      values.add(texts::kNet, Programmed(command.net));
      values.add(texts::kSubNet, Programmed(command.subNet));
      values.add(texts::kInPort, ProgrammedPorts(command.inPorts));
      values.add(texts::kOutPort, ProgrammedPorts(command.outPorts));
      if (command.addressCommand == artnet::address_command::kLedLocate)
        values.add(texts::kIndicators, text::Phrase(texts::kIndicatorsLocate));
      if (command.addressCommand == artnet::address_command::kLedNormal)
        values.add(texts::kIndicators, text::Phrase(texts::kIndicatorsNormal));
      break;
    case CommandKind::DhcpQuery:
    case CommandKind::FactoryReset:
      break;
  }
  return values.text();
}

}  // namespace watch
