#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "artnet/ArtNetHeader.h"
#include "artnet/ArtPollReplyPacket.h"
#include "support/Bytes.h"

namespace testing_support {

// Another maker's node's ArtPollReply, by the standard, field by field; the defaults
// describe an Art-Net 4 node with two outputs and two inputs that takes 15-bit
// Port-Addresses and ArtIpProg, its indicators normal.
struct NodeReply {
  std::string shortName = "LX Node";
  std::string longName = "LX four-port node";
  std::array<std::uint8_t, 4> ip{192, 168, 1, 50};
  std::uint8_t net = 1, subNet = 2;
  std::uint8_t ports = 4;
  std::array<std::uint8_t, 4> portTypes{0x80, 0x80, 0x40, 0x40};
  std::array<std::uint8_t, 4> swIn{0, 0, 7, 8};
  std::array<std::uint8_t, 4> swOut{5, 6, 0, 0};
  std::uint8_t status1 = artnet::status1::kIndicatorsNormal;
  std::uint8_t status2 = artnet::status2::kDhcpCapable | artnet::status2::kPortAddress15Bit;
  std::array<std::uint8_t, 6> mac{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
  std::uint8_t bindIndex = 1;

  Bytes bytes() const {
    using R = artnet::ArtPollReplyPacket;
    R reply;
    artnet::WriteIdAndOpCode(reply, artnet::OpPollReply);
    reply.put(R::IP, ip);
    reply.put(R::NetSwitch, net);
    reply.put(R::SubSwitch, subNet);
    reply.put(R::Status1, status1);
    reply.putPadded(R::ShortName, Bytes(shortName.begin(), shortName.end()));
    reply.putPadded(R::LongName, Bytes(longName.begin(), longName.end()));
    reply.put(R::NumPortsLo, ports);
    reply.put(R::PortTypes, portTypes);
    reply.put(R::SwIn, swIn);
    reply.put(R::SwOut, swOut);
    reply.put(R::MAC, mac);
    reply.put(R::BindIp, ip);
    reply.put(R::BindIndex, bindIndex);
    reply.put(R::Status2, status2);
    return Bytes(reply.bytes().begin(), reply.bytes().end());
  }
};

}  // namespace testing_support
