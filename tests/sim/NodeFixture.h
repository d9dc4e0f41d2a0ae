#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "artnet/ArtAddressPacket.h"
#include "artnet/ArtIpProgPackets.h"
#include "artnet/ArtNetHeader.h"
#include "artnet/ArtPollReplyPacket.h"
#include "sim/Node.h"
#include "support/Bytes.h"
#include "support/ControllerReply.h"

namespace sim {

// Failure messages show a node's settings, not raw object bytes.
inline void PrintTo(const NodeState& s, std::ostream* os) {
  *os << "{ip " << s.ip << " mask " << s.mask << " gateway " << s.gateway << " dhcp " << s.dhcp
      << " short \"" << s.shortName << "\" long \"" << s.longName << "\" pages";
  for (const NodePage& page : s.pages)
    *os << " " << int{page.net} << ":" << int{page.subNet};
  *os << " ports";
  for (const NodePortUniverses& port : s.ports)
    *os << " " << int{port.in} << "/" << int{port.out};
  *os << " indicators " << static_cast<int>(s.indicators) << "}";
}

}  // namespace sim

// Datagrams as a console sends them to a node, stated through the field tables,
// independently of the packet writers.
namespace node_testing {

using namespace testing_support;
using namespace std::chrono_literals;
using artnet::Ipv4;
using sim::Node;
using sim::NodeOptions;
using sim::NodeState;
using sim::PortDirection;
using sim::TimePoint;
using A = artnet::ArtAddressPacket;
using P = artnet::ArtIpProgPacket;
using R = artnet::ArtPollReplyPacket;

inline const TimePoint kT0 = TimePoint{} + 1h;
inline const Ipv4 kConsole{2, 0, 0, 88};

// The 14 bytes older consoles send; Art-Net 4 consoles send 22 (LongArtPoll).
inline Bytes ArtPoll() {
  return ArtNet(artnet::OpPoll, Hex("00 0E 02 00"));
}

inline Bytes LongArtPoll() {
  return Concat({ArtPoll(), Hex("00 00 7F FF 00 00 00 00")});
}

inline Bytes With(Bytes image, artnet::Field field, const Bytes& value) {
  Put(image, field, value);
  return image;
}

// An ArtAddress for BindIndex 1 that changes nothing: empty names, every address byte 0x7F
// and no command. Tests change the fields they are about.
inline Bytes ArtAddress() {
  Bytes image = Concat({ArtNet(artnet::OpAddress, Hex("00 0E")), Repeat(0, A::kSize - 12)});
  Put(image, A::NetSwitch, Hex("7F"));
  Put(image, A::BindIndex, Hex("01"));
  Put(image, A::SwIn, Hex("7F 7F 7F 7F"));
  Put(image, A::SwOut, Hex("7F 7F 7F 7F"));
  Put(image, A::SubSwitch, Hex("7F"));
  return image;
}

// An ArtIpProg with its Command byte, address, mask and gateway, the port 6454 and
// the rest zero.
inline Bytes ArtIpProg(std::string_view command, std::string_view ip = "00 00 00 00",
                       std::string_view mask = "00 00 00 00",
                       std::string_view gateway = "00 00 00 00") {
  Bytes image = Concat({ArtNet(artnet::OpIpProg, Hex("00 0E")), Repeat(0, P::kSize - 12)});
  Put(image, P::Command, Hex(command));
  Put(image, P::ProgIp, Hex(ip));
  Put(image, P::ProgSm, Hex(mask));
  Put(image, P::ProgPortHi, Hex("19"));
  Put(image, P::ProgPortLo, Hex("36"));
  Put(image, P::ProgDg, Hex(gateway));
  return image;
}

// An ArtDmx of `length` levels 1, 2, 3, ... to Net and SubUni.
inline Bytes ArtDmx(std::uint8_t net, std::uint8_t subUni, std::uint16_t length = 4,
                    std::uint8_t sequence = 1) {
  Bytes levels(length);
  for (std::size_t i = 0; i < length; ++i)
    levels[i] = static_cast<std::uint8_t>(i + 1);
  return Concat({ArtNet(artnet::OpDmx, Hex("00 0E")),
                 Bytes{sequence, 0, subUni, net, static_cast<std::uint8_t>(length >> 8),
                       static_cast<std::uint8_t>(length & 0xFF)},
                 levels});
}

inline Bytes FieldOf(const Bytes& image, artnet::Field field) {
  return Bytes(image.begin() + static_cast<std::ptrdiff_t>(field.offset),
               image.begin() + static_cast<std::ptrdiff_t>(field.end()));
}

inline std::string HexOf(const Bytes& image, artnet::Field field) {
  return ToHex(FieldOf(image, field));
}

// The text of a reply's NodeReport.
inline std::string ReportOf(const Bytes& reply) {
  const Bytes field = FieldOf(reply, R::NodeReport);
  const auto text = artnet::ZeroTerminated(field);
  return std::string(text.begin(), text.end());
}

// The node's first reply as it stands.
inline Bytes ReplyOf(const Node& node, TimePoint now = kT0) {
  return node.pollReplies(now).at(0);
}

inline std::vector<sim::Outgoing> Send(Node& node, const Bytes& datagram, TimePoint when = kT0,
                                       const Ipv4& from = kConsole) {
  return node.receive(datagram, from, when);
}

}  // namespace node_testing
