#include "watch/CommandValues.h"

#include <cstdint>
#include <span>
#include <vector>

#include "session/ListContents.h"
#include "text/ControlEscapes.h"
#include "watch/Language.h"
#include "watch/Texts.h"

namespace watch {
namespace {

using session::Command;
using session::CommandKind;

// "名称 值" pieces, joined by the list separator.
class Values {
 public:
  void add(std::string_view label, const std::string& value) {
    if (!text_.empty()) text_ += Say(texts::kListSeparator);
    text_ += Say(label) + " " + value;
  }
  std::string text() const { return text_; }

 private:
  std::string text_;
};

std::string Name(const std::string& gbk) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(gbk.data());
  return "“" + text::ShownName(std::span(bytes, gbk.size())) + "”";
}

// The entry at `position` of a list, in the language in use; the number itself for a
// position the list does not have.
std::string Entry(const std::vector<std::string>& items, int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= items.size())
    return std::to_string(position);
  return "“" + Say(items[static_cast<std::size_t>(position)]) + "”";
}

std::string Ports(const std::array<int, 4>& positions) {
  std::string text;
  for (const int position : positions) {
    if (!text.empty()) text += '/';
    text += std::to_string(position);
  }
  return text;
}

std::string OnOff(bool on) {
  return Say(on ? texts::kOn : texts::kOff);
}

}  // namespace

std::string CommandValues(const Command& command) {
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
      values.add(texts::kIpAddress, command.ip.text());
      values.add(texts::kMask, command.mask.text());
      break;
    case CommandKind::DhcpQuery:
    case CommandKind::FactoryReset:
      break;
  }
  return values.text();
}

}  // namespace watch
