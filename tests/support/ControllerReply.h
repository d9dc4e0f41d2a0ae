#pragma once

#include <cstdint>
#include <string>

#include "artnet/ArtNetHeader.h"
#include "artnet/PollReplyBuffer.h"
#include "support/Bytes.h"

namespace testing_support {

// A controller's ArtPollReply, field by field; the defaults describe a recognised
// four-port controller in node mode.
struct ControllerReply {
  std::string shortName = "Q-340 Stage Left";  // GBK bytes, at most 18
  std::string longName = "Stage left pixel controller";
  std::string tag = "[KORVA]ARTNET";
  std::string serialDigits = "00012345";
  std::uint8_t firmwareMajor = 4, firmwareMinor = 36;
  std::uint8_t year = 22, month = 7;
  std::uint8_t style = 0;
  std::uint8_t numPortsLo = 4;
  std::uint8_t netSwitch = 0, subSwitch = 0;
  Bytes swIn{0, 1, 2, 3}, swOut{0, 1, 2, 3};
  std::uint8_t spiIc = 4, refreshRate = 44;
  Bytes ip{192, 168, 1, 100};

  Bytes bytes() const {
    using R = artnet::PollReplyBuffer;
    Bytes image(240, 0);
    Put(image, R::ID, ToBytes(artnet::kArtNetId));
    Put(image, R::OpCode, Hex("00 21"));
    Put(image, R::IP, ip);
    Put(image, R::ShortName, Padded(shortName, 18));
    Put(image, R::LongName, Padded(longName, 64));
    Put(image, R::NodeReport, Padded("OK ", 64));
    Put(image, R::FirmwareMajor, {firmwareMajor});
    Put(image, R::FirmwareMinor, {firmwareMinor});
    Put(image, R::IdentityTag, Padded(tag, 13));
    Put(image, R::YearSince2000, {year});
    Put(image, R::Month, {month});
    Put(image, artnet::Field{R::SerialDigits.offset - 3, 3}, Padded("SN:", 3));
    Put(image, R::SerialDigits, Padded(serialDigits, 8));
    Put(image, R::NumPortsLo, {numPortsLo});
    Put(image, R::NetSwitch, {netSwitch});
    Put(image, R::SubSwitch, {subSwitch});
    Put(image, R::SwIn, swIn);
    Put(image, R::SwOut, swOut);
    Put(image, R::SpiIc, {spiIc});
    Put(image, R::RefreshRate, {refreshRate});
    Put(image, R::Style, {style});
    return image;
  }
};

// An Art-Net datagram: header with `opCode`, then `body`.
inline Bytes ArtNet(std::uint16_t opCode, const Bytes& body = {}) {
  return Concat(
      {ToBytes(artnet::kArtNetId),
       Bytes{static_cast<std::uint8_t>(opCode & 0xFF), static_cast<std::uint8_t>(opCode >> 8)},
       body});
}

}  // namespace testing_support
