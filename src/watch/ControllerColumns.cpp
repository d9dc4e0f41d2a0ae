#include "watch/ControllerColumns.h"

#include <algorithm>
#include <cstdio>

#include "artnet/Ipv4.h"
#include "artnet/PollReplyBuffer.h"
#include "session/ListContents.h"
#include "text/ControlEscapes.h"
#include "watch/OperationRecord.h"
#include "watch/Texts.h"

namespace watch {
namespace {

using artnet::PollReplyBuffer;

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

// The cells that are the same in every language.
text::Phrase Plain(std::string value) {
  return text::Phrase::Verbatim(std::move(value));
}

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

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
      return WorkMode(row);
    case Column::ChipAndRefresh:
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
      return Plain(std::to_string(At(row, PollReplyBuffer::FirmwareMajor)) + "." +
                   std::to_string(At(row, PollReplyBuffer::FirmwareMinor)));
    case Column::Date:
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
