#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "artnet/ArtNetHeader.h"
#include "artnet/Field.h"
#include "artnet/LocalTime.h"

namespace artnet {

// The one 174-byte image of the maker's configuration commands. Bytes 0 to 106 have the
// layout of ArtAddress, the rest is the maker's extension. Each command writes its own
// bytes and nothing else: a byte a command does not write goes out with whatever the
// previous command left in it. The controllers have always received the commands that
// way, so the image is never cleared.
//
// List positions are taken as int and go out as their low 8 bits, so a list without a
// selection (-1) goes out as 0xFF, with or without the 0x80 "program this" bit.
class ConfigPacket : public ByteImage<174> {
 public:
  static constexpr Field ID = header::ID;
  static constexpr Field OpCode = header::OpCode;
  static constexpr Field ProtVerHi = header::ProtVerHi;
  static constexpr Field ProtVerLo = header::ProtVerLo;
  static constexpr Field NetSwitch{12, 1};
  static constexpr Field BindIndex{13, 1};
  static constexpr Field ShortName{14, 18};
  static constexpr Field LongName{32, 64};
  static constexpr Field SwIn{96, 4};
  static constexpr Field SwOut{100, 4};
  static constexpr Field SubSwitch{104, 1};
  static constexpr Field SwVideo{105, 1};
  static constexpr Field Command{106, 1};
  static constexpr Field ExtTag{107, 2};
  static constexpr Field VendorSig{109, 4};
  static constexpr Field Reserved113{113, 2};
  static constexpr Field PixelIc{115, 1};
  static constexpr Field RefreshHz{116, 1};
  static constexpr Field WorkMode{117, 1};
  static constexpr Field Reserved118{118, 11};
  static constexpr Field DateStamp{129, 7};
  static constexpr Field Reserved136{136, 38};

  static constexpr std::array kLayout{
      ID,      OpCode,    ProtVerHi, ProtVerLo,   NetSwitch, BindIndex,  ShortName, LongName,
      SwIn,    SwOut,     SubSwitch, SwVideo,     Command,   ExtTag,     VendorSig, Reserved113,
      PixelIc, RefreshHz, WorkMode,  Reserved118, DateStamp, Reserved136};
  static_assert(Tiles(kLayout, kSize));

  // The commands other than OpNodeConfig carry their parameters in the SwOut bytes.
  static constexpr Field SpiDat1{100, 1};
  static constexpr Field SpiClk1{101, 1};
  static constexpr Field BreakTime{100, 1};
  static constexpr Field BreakDelay{101, 1};
  static constexpr Field DmxRefreshRate{102, 1};
  static constexpr Field DmxTimingSpare{103, 1};
  static constexpr Field DhcpFlag{100, 1};
  static constexpr Field WebFlag{101, 1};

  // OpNodeConfig comes in steps, in the order the write button takes them: it stops at a
  // name that is too long, and what it wrote before stays in the image.
  // Header, Net, Command, the eight port addresses and Sub-Net, each OR 0x80.
  void writeNodeConfigAddresses(int net, const std::array<int, 4>& inputs,
                                const std::array<int, 4>& outputs, int subNet);
  // The name bytes, zero-padded; a name as long as its field has no terminating zero.
  void writeLongName(std::span<const std::uint8_t> name);
  void writeShortName(std::span<const std::uint8_t> name);
  // The vendor signature and the date stamp that close the command.
  void writeNodeConfigStamp(const LocalTime& now);

  void writeWorkMode(int pixelIcCode, int refreshHz, int workMode);
  void writeSpiOrder(int dat1, int clk1);
  void writeDmxTiming(int breakTime, int breakDelay, int refreshRate);
  void writeDhcpSet(bool dhcp, bool web);
  void writeDhcpQuery(bool dhcp, bool web);

 private:
  void writeHeader(std::uint16_t opCode);
  void writeExtTag(std::uint8_t second);
  void writeVendorSig();
  void writeDhcp(std::uint16_t opCode, std::uint8_t command, bool dhcp, bool web);
};

}  // namespace artnet
