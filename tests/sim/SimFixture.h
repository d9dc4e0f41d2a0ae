#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <string_view>

#include "artnet/ArtNetHeader.h"
#include "artnet/ConfigPacket.h"
#include "artnet/DmxPacket.h"
#include "artnet/IpProgPacket.h"
#include "sim/Controller.h"
#include "support/Bytes.h"
#include "support/ControllerReply.h"

namespace sim {

// Failure messages show a state by its settings, not as raw object bytes.
inline void PrintTo(const ControllerState& s, std::ostream* os) {
  const auto list = [](const auto& values) {
    std::string text;
    for (const auto value : values)
      text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
  };
  *os << "{ip " << s.ip.text() << " mask " << s.mask.text() << " short \""
      << std::string(s.shortName.begin(), s.shortName.end()) << "\" long \""
      << std::string(s.longName.begin(), s.longName.end()) << "\" net " << int{s.net} << " sub "
      << int{s.subNet} << " in " << list(s.swIn) << " out " << list(s.swOut) << " mode "
      << int{s.workMode} << " chip " << int{s.pixelIc} << " hz " << int{s.refreshHz} << " spi "
      << int{s.spiDat1} << "," << int{s.spiClk1} << " timing " << int{s.breakTime} << ","
      << int{s.breakDelay} << "," << int{s.dmxRefreshHz} << " dhcp " << s.dhcp << " web " << s.web
      << " stamp " << list(s.dateStamp) << "}";
}

}  // namespace sim

// Datagrams as a console sends them to a controller, stated byte by byte through the field
// tables, independently of the program's own packet writers.
namespace sim_testing {

using namespace testing_support;
using namespace std::chrono_literals;
using artnet::ConfigPacket;
using artnet::Ipv4;
using sim::Controller;
using sim::ControllerOptions;
using sim::ControllerState;
using sim::TimePoint;

inline const TimePoint kT0 = TimePoint{} + 1h;
inline const artnet::Ipv4 kConsole{192, 168, 1, 88};

inline Bytes ArtPoll() {
  return ArtNet(artnet::OpPoll, Hex("00 0E 02 00"));
}

// A configuration command of 174 bytes with its Command byte and signature; every other
// body byte zero.
inline Bytes Config(std::uint16_t opCode, std::string_view command,
                    std::string_view signature = "6F AA 55 03") {
  Bytes image = Concat({ArtNet(opCode, Hex("00 0E")), Repeat(0, ConfigPacket::kSize - 12)});
  Put(image, ConfigPacket::Command, Hex(command));
  Put(image, ConfigPacket::VendorSig, Hex(signature));
  return image;
}

inline Bytes With(Bytes image, artnet::Field field, const Bytes& value) {
  Put(image, field, value);
  return image;
}

// OpNodeConfig with the address bytes as given (program bit included or not) and names.
inline Bytes NodeConfig(std::string_view netSubInOut, std::string_view shortName = "New Short",
                        std::string_view longName = "New Long") {
  const Bytes addresses = Hex(netSubInOut);  // Net, Sub-Net, 4 inputs, 4 outputs
  Bytes image = Config(artnet::OpNodeConfig, "10");
  Put(image, ConfigPacket::NetSwitch, {addresses[0]});
  Put(image, ConfigPacket::SubSwitch, {addresses[1]});
  Put(image, ConfigPacket::SwIn, Bytes(addresses.begin() + 2, addresses.begin() + 6));
  Put(image, ConfigPacket::SwOut, Bytes(addresses.begin() + 6, addresses.begin() + 10));
  Put(image, ConfigPacket::ShortName, Padded(shortName, 18));
  Put(image, ConfigPacket::LongName, Padded(longName, 64));
  Put(image, ConfigPacket::DateStamp, Hex("00 1A 0C 0C 0E 1E 2D"));
  return image;
}

// OpWorkMode signs with 05 AA 55 and leaves the fourth signature byte as it was.
inline Bytes WorkMode(std::string_view chipHzMode) {
  Bytes image = Config(artnet::OpWorkMode, "12", "05 AA 55 00");
  Put(image, artnet::Field{ConfigPacket::PixelIc.offset, 3}, Hex(chipHzMode));
  return image;
}

inline Bytes SpiOrder(std::string_view dat1Clk1) {
  Bytes image = With(Config(artnet::OpSpiOrder, "10"), ConfigPacket::ExtTag, Hex("AA 5A"));
  Put(image, artnet::Field{ConfigPacket::SpiDat1.offset, 2}, Hex(dat1Clk1));
  return image;
}

inline Bytes DmxTiming(std::string_view breakDelayRefresh) {
  Bytes image = With(Config(artnet::OpDmxTiming, "15"), ConfigPacket::ExtTag, Hex("AA 5A"));
  Put(image, artnet::Field{ConfigPacket::BreakTime.offset, 4},
      Concat({Hex(breakDelayRefresh), Hex("00")}));
  return image;
}

inline Bytes Dhcp(std::uint16_t opCode, std::string_view command, std::string_view flags) {
  Bytes image = With(Config(opCode, command), ConfigPacket::ExtTag, Hex("AA 5D"));
  Put(image, artnet::Field{ConfigPacket::DhcpFlag.offset, 2}, Hex(flags));
  return image;
}

inline Bytes DhcpSet(std::string_view flags) {
  return Dhcp(artnet::OpDhcpSet, "10", flags);
}

inline Bytes DhcpQuery() {
  return Dhcp(artnet::OpDhcpQuery, "1D", "00 00");
}

// The maker's IP programming packet: Command, then address, mask and port 1936.
inline Bytes IpProg(std::string_view command, std::string_view ip = "00 00 00 00",
                    std::string_view mask = "00 00 00 00") {
  return Concat({ArtNet(artnet::OpVendorIpProg, Hex("00 0E 00 00")), Hex(command), Hex("00"),
                 Hex(ip), Hex(mask), Hex("07 90"), Repeat(0, 8)});
}

// An ArtDmx: Sequence, Physical 0, SubUni, Net, the length bytes and the data as given.
inline Bytes ArtDmx(std::uint8_t sequence, std::uint8_t subUni, std::uint8_t net,
                    std::uint16_t length, const Bytes& data) {
  return Concat({ArtNet(artnet::OpDmx, Hex("00 0E")),
                 Bytes{sequence, 0, subUni, net, static_cast<std::uint8_t>(length >> 8),
                       static_cast<std::uint8_t>(length & 0xFF)},
                 data});
}

// A run of levels 1, 2, 3, ...
inline Bytes Ramp(std::size_t count, std::uint8_t first = 1) {
  Bytes levels(count);
  for (std::size_t i = 0; i < count; ++i)
    levels[i] = static_cast<std::uint8_t>(first + i);
  return levels;
}

inline Bytes FieldOf(const Bytes& image, artnet::Field field) {
  return Bytes(image.begin() + static_cast<std::ptrdiff_t>(field.offset),
               image.begin() + static_cast<std::ptrdiff_t>(field.end()));
}

inline std::vector<sim::Outgoing> Send(Controller& controller, const Bytes& datagram,
                                       TimePoint when) {
  return controller.receive(datagram, kConsole, when);
}

}  // namespace sim_testing
