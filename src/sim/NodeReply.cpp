// The standard ArtPollReply of a node, one per group of four ports.
#include <algorithm>
#include <cstdio>

#include "artnet/ArtNetHeader.h"
#include "artnet/ArtPollReplyPacket.h"
#include "sim/Node.h"

namespace sim {
namespace {

using R = artnet::ArtPollReplyPacket;

// How many replies the NodeReport's counter shows before it starts again from 0.
constexpr std::uint32_t kReportCounterWrap = 10000;

std::uint8_t PortType(PortDirection direction) {
  switch (direction) {
    case PortDirection::Output:
      return artnet::port_type::kOutput;
    case PortDirection::Input:
      return artnet::port_type::kInput;
    case PortDirection::Both:
      break;
  }
  return artnet::port_type::kOutput | artnet::port_type::kInput;
}

std::uint8_t IndicatorBits(Indicators indicators) {
  switch (indicators) {
    case Indicators::Locate:
      return artnet::status1::kIndicatorsLocate;
    case Indicators::Mute:
      return artnet::status1::kIndicatorsMute;
    case Indicators::Normal:
      break;
  }
  return artnet::status1::kIndicatorsNormal;
}

// A text field: at most its width less one byte, the rest zero, so that it always ends.
void PutText(R& reply, artnet::Field field, std::string_view text) {
  const auto bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  reply.putPadded(field, std::span(bytes, std::min(text.size(), field.width - 1)));
}

// "#0001 [0042] Power On Tests successful": the report code in hexadecimal, then how many
// replies the node sent before this one.
std::string ReportText(const NodeReportLine& line, std::uint32_t counter) {
  char head[16];
  std::snprintf(head, sizeof head, "#%04X [%04u] ", line.code,
                static_cast<unsigned>(counter % kReportCounterWrap));
  return head + line.text;
}

bool Merging(const NodeOutput& output, TimePoint now) {
  std::size_t recent = 0;
  for (const auto& [sender, last] : output.sources) {
    if (now - last < kMergeWindow) ++recent;
  }
  return recent > 1;
}

}  // namespace

Bytes Node::replyPage(std::size_t page, std::uint32_t counter, TimePoint now) const {
  const NodePage& addresses = state_.pages.at(page);
  const std::size_t first = page * kPortsPerReply;
  const std::size_t count = std::min(kPortsPerReply, options_.ports.size() - first);
  std::array<std::uint8_t, 4> types{}, goodOutput{}, swIn{}, swOut{};
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t port = first + i;
    types[i] = PortType(options_.ports[port]);
    swIn[i] = state_.ports[port].in;
    swOut[i] = state_.ports[port].out;
    const NodeOutput& output = outputs_[port];
    if ((types[i] & artnet::port_type::kOutput) != 0 && output.frames > 0) {
      goodOutput[i] = artnet::good_output::kDataTransmitted;
      if (Merging(output, now)) goodOutput[i] |= artnet::good_output::kMerging;
    }
  }

  R reply;
  artnet::WriteIdAndOpCode(reply, artnet::OpPollReply);
  reply.put(R::IP, state_.ip);
  reply.put(R::Port, std::array<std::uint8_t, 2>{0x36, 0x19});
  reply.put(R::VersInfoH, options_.firmwareMajor);
  reply.put(R::VersInfoL, options_.firmwareMinor);
  reply.put(R::NetSwitch, addresses.net);
  reply.put(R::SubSwitch, addresses.subNet);
  reply.put(R::OemHi, static_cast<std::uint8_t>(options_.oem >> 8));
  reply.put(R::Oem, static_cast<std::uint8_t>(options_.oem & 0xFF));
  // Port-Addresses as the node's own switches set them, or as the network changed them.
  const bool fromNetwork = state_.pages != switches_.pages || state_.ports != switches_.ports;
  reply.put(R::Status1, IndicatorBits(state_.indicators) |
                            (fromNetwork ? artnet::status1::kAddressesFromNetwork
                                         : artnet::status1::kAddressesFromFrontPanel));
  reply.put(R::EstaManLo, static_cast<std::uint8_t>(options_.esta & 0xFF));
  reply.put(R::EstaManHi, static_cast<std::uint8_t>(options_.esta >> 8));
  PutText(reply, R::ShortName, state_.shortName);
  PutText(reply, R::LongName, state_.longName);
  PutText(reply, R::NodeReport, ReportText(report_, counter));
  reply.put(R::NumPortsLo, static_cast<std::uint8_t>(count));
  reply.put(R::PortTypes, types);
  reply.put(R::GoodOutputA, goodOutput);
  reply.put(R::SwIn, swIn);
  reply.put(R::SwOut, swOut);
  reply.put(R::MAC, MacOf(options_));
  reply.put(R::BindIp, state_.ip);
  reply.put(R::BindIndex, static_cast<std::uint8_t>(page + 1));
  std::uint8_t status2 = 0;
  if (state_.dhcp) status2 |= artnet::status2::kDhcpInUse;
  if (options_.ipProgrammable) status2 |= artnet::status2::kDhcpCapable;
  if (options_.portAddress15Bit) status2 |= artnet::status2::kPortAddress15Bit;
  reply.put(R::Status2, status2);
  return Bytes(reply.bytes().begin(), reply.bytes().end());
}

}  // namespace sim
