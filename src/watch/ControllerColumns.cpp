#include "watch/ControllerColumns.h"

#include <algorithm>
#include <cstdio>

#include "artnet/ArtPollReplyPacket.h"
#include "artnet/Ipv4.h"
#include "artnet/PollReply.h"
#include "artnet/PollReplyBuffer.h"
#include "artnet/PortAddress.h"
#include "session/ListContents.h"
#include "text/ControlEscapes.h"
#include "watch/OperationRecord.h"
#include "watch/Texts.h"

namespace watch {
namespace {

using artnet::PollReplyBuffer;

// The cells that are the same in every language.
text::Phrase Plain(std::string value) {
  return text::Phrase::Verbatim(std::move(value));
}

std::uint8_t At(const ControllerRow& row, artnet::Field field) {
  return row.reply[field.offset];
}

std::string Name(const ControllerRow& row, artnet::Field field) {
  return text::ShownName(
      std::span<const std::uint8_t>(row.reply).subspan(field.offset, field.width));
}

std::size_t PortCount(const ControllerRow& row) {
  return std::min<std::size_t>(At(row, PollReplyBuffer::NumPortsLo), 4);
}

std::string PortList(const ControllerRow& row, artnet::Field field) {
  std::string text;
  for (std::size_t port = 0; port < PortCount(row); ++port) {
    if (port > 0) text += ",";
    text += std::to_string(row.reply[field.offset + port] & 0x0F);
  }
  return text;
}

text::Phrase WorkMode(const ControllerRow& row) {
  const std::uint8_t mode = At(row, PollReplyBuffer::Style);
  const auto modes = session::WorkStyleItems();
  return mode < modes.size() ? modes[mode] : text::Phrase::Verbatim(std::to_string(mode));
}

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

std::string Hex4(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", value & 0xFFFF);
  return text;
}

// The maker's controllers lay out the spare bytes and the NodeReport their own way; another
// node's are read by the standard.
bool Makers(const ControllerRow& row) {
  return artnet::PollReply(row.reply).tag() != artnet::MakerTag::None;
}

text::Phrase Style(const ControllerRow& row) {
  const std::uint8_t style = At(row, PollReplyBuffer::Style);
  if (style < texts::kNodeStyles.size()) return texts::kNodeStyles[style];
  return Plain(Hex4(style));
}

// Its number on the node, counting the ports of the replies before (bind index 2 holds
// ports 5 to 8).
int PortNumber(const ControllerRow& row, std::size_t port) {
  return (row.identity.bindIndex - 1) * 4 + static_cast<int>(port) + 1;
}

// "输出1 0:0:1 (1)  输入2 0:0:5 (5)": each port by its direction, as its type says.
text::Phrase PortAddresses(const ControllerRow& row) {
  std::vector<text::Phrase> ports;
  for (const PortShown& port : PortsOf(row)) {
    ports.push_back(
        text::Phrase(port.output ? texts::kOutputPort : texts::kInputPort)
            .arg(std::to_string(port.number))
            .arg(port.address.text() + " (" + std::to_string(port.address.value()) + ")"));
  }
  return text::Joined(ports, Plain("  "));
}

// What each port's GoodInput and GoodOutput bits say; ports that say nothing are left out.
text::Phrase PortStatus(const ControllerRow& row) {
  std::vector<text::Phrase> ports;
  for (std::size_t port = 0; port < PortCount(row); ++port) {
    const std::uint8_t in = row.reply[PollReplyBuffer::GoodInput.offset + port];
    const std::uint8_t out = row.reply[PollReplyBuffer::GoodOutput.offset + port];
    std::vector<text::Phrase> said;
    if (in & artnet::good_input::kDataReceived) said.emplace_back(texts::kDataReceived);
    if (in & artnet::good_input::kReceiveErrors) said.emplace_back(texts::kReceiveErrors);
    if (out & artnet::good_output::kDataTransmitted) said.emplace_back(texts::kDataSent);
    if (out & artnet::good_output::kMerging) said.emplace_back(texts::kMerging);
    if (out & artnet::good_output::kShortCircuit) said.emplace_back(texts::kShortCircuit);
    if (said.empty()) continue;
    ports.push_back(text::Phrase(texts::kPortStatus)
                        .arg(std::to_string(PortNumber(row, port)))
                        .arg(text::Joined(said, texts::kListSeparator)));
  }
  return text::Joined(ports, Plain("  "));
}

}  // namespace

std::vector<PortShown> PortsOf(const ControllerRow& row) {
  const auto address = [&](artnet::Field switches, std::size_t port) {
    return artnet::PortAddress{
        static_cast<std::uint8_t>(At(row, PollReplyBuffer::NetSwitch) & 0x7F),
        static_cast<std::uint8_t>(At(row, PollReplyBuffer::SubSwitch) & 0x0F),
        static_cast<std::uint8_t>(row.reply[switches.offset + port] & 0x0F)};
  };
  std::vector<PortShown> ports;
  for (std::size_t port = 0; port < PortCount(row); ++port) {
    const std::uint8_t type = row.reply[PollReplyBuffer::PortTypes.offset + port];
    const int number = PortNumber(row, port);
    if (type & artnet::port_type::kOutput)
      ports.push_back({number, true, address(PollReplyBuffer::SwOut, port)});
    if (type & artnet::port_type::kInput)
      ports.push_back({number, false, address(PollReplyBuffer::SwIn, port)});
  }
  return ports;
}

text::Phrase CellText(const ControllerList& list, const ControllerRow& row, Column column,
                      Instant now) {
  switch (column) {
    case Column::Serial:
      return row.identity.serial.empty() ? text::Phrase(texts::kNoSerial)
                                         : Plain(SerialShown(row.identity.serial));
    case Column::Address:
      return Plain(row.identity.address);
    case Column::ShortName:
      return Plain(Name(row, PollReplyBuffer::ShortName));
    case Column::LongName:
      return Plain(Name(row, PollReplyBuffer::LongName));
    case Column::WorkMode:
      return Makers(row) ? WorkMode(row) : text::Phrase();
    case Column::ChipAndRefresh:
      if (!Makers(row)) return {};
      return Plain(std::to_string(At(row, PollReplyBuffer::SpiIc)) + " / " +
                   std::to_string(At(row, PollReplyBuffer::RefreshRate)) + "Hz");
    case Column::NetAndSubNet:
      return Plain(std::to_string(At(row, PollReplyBuffer::NetSwitch) & 0x7F) + " / " +
                   std::to_string(At(row, PollReplyBuffer::SubSwitch) & 0x0F));
    case Column::InPorts:
      return Plain(PortList(row, PollReplyBuffer::SwIn));
    case Column::OutPorts:
      return Plain(PortList(row, PollReplyBuffer::SwOut));
    case Column::Firmware:
      if (!Makers(row)) {
        return Plain(std::to_string(At(row, PollReplyBuffer::VersInfoH)) + "." +
                     std::to_string(At(row, PollReplyBuffer::VersInfoL)));
      }
      return Plain(std::to_string(At(row, PollReplyBuffer::FirmwareMajor)) + "." +
                   std::to_string(At(row, PollReplyBuffer::FirmwareMinor)));
    case Column::Date:
      if (!Makers(row)) return {};
      return Plain("20" + TwoDigits(At(row, PollReplyBuffer::YearSince2000)) + "-" +
                   TwoDigits(At(row, PollReplyBuffer::Month)));
    case Column::Ports:
      return Plain(std::to_string(PortCount(row)));
    case Column::LastSeen:
      return Plain(TimeText(row.lastSeenAt).substr(11));
    case Column::Status:
      if (list.addressConflict(row, now)) return texts::kConflict;
      if (ControllerList::quiet(row, now)) return texts::kQuiet;
      return {};
    case Column::Mac:
      return row.identity.mac.empty() ? text::Phrase(texts::kNoSerial) : Plain(row.identity.mac);
    case Column::BindIndex:
      return Plain(std::to_string(row.identity.bindIndex));
    case Column::Style:
      return Makers(row) ? text::Phrase() : Style(row);
    case Column::OemAndEsta:
      return Plain(
          Hex4(At(row, PollReplyBuffer::OemHi) << 8 | At(row, PollReplyBuffer::Oem)) + " / " +
          Hex4(At(row, PollReplyBuffer::EstaManHi) << 8 | At(row, PollReplyBuffer::EstaManLo)));
    case Column::PortAddresses:
      return PortAddresses(row);
    case Column::PortStatus:
      return PortStatus(row);
  }
  return {};
}

std::uint64_t SortNumber(const ControllerRow& row, Column column) {
  switch (column) {
    case Column::Serial:
      // By number, as shown without its leading zeros; a row without one sorts first.
      return row.identity.serial.empty() ? 0 : std::stoull(row.identity.serial) + 1;
    case Column::Address:
      return artnet::Ipv4::Parse(row.identity.address).value_or(artnet::Ipv4{}).value();
    case Column::LastSeen:
      return static_cast<std::uint64_t>(row.lastSeen.time_since_epoch().count());
    default:
      return 0;
  }
}

}  // namespace watch
