#pragma once

#include <array>
#include <cstdint>

#include "artnet/ArtNetHeader.h"
#include "artnet/Field.h"

namespace artnet {

// The standard 239-byte ArtPollReply, as Art-Net nodes of other makers send it: up to four
// ports per reply, and one reply per group of four ports (BindIndex 1, 2, ...) for a node
// with more. The maker's own layout of 240 bytes is PollReplyBuffer.
class ArtPollReplyPacket : public ByteImage<239> {
 public:
  static constexpr Field ID = header::ID;
  static constexpr Field OpCode = header::OpCode;
  static constexpr Field IP{10, 4};
  static constexpr Field Port{14, 2};  // 6454, low byte first
  static constexpr Field VersInfoH{16, 1};
  static constexpr Field VersInfoL{17, 1};
  static constexpr Field NetSwitch{18, 1};
  static constexpr Field SubSwitch{19, 1};
  static constexpr Field OemHi{20, 1};
  static constexpr Field Oem{21, 1};
  static constexpr Field UbeaVersion{22, 1};
  static constexpr Field Status1{23, 1};
  static constexpr Field EstaManLo{24, 1};
  static constexpr Field EstaManHi{25, 1};
  static constexpr Field ShortName{26, 18};
  static constexpr Field LongName{44, 64};
  static constexpr Field NodeReport{108, 64};
  static constexpr Field NumPortsHi{172, 1};
  static constexpr Field NumPortsLo{173, 1};
  static constexpr Field PortTypes{174, 4};
  static constexpr Field GoodInput{178, 4};
  static constexpr Field GoodOutputA{182, 4};
  static constexpr Field SwIn{186, 4};
  static constexpr Field SwOut{190, 4};
  static constexpr Field AcnPriority{194, 1};
  static constexpr Field SwMacro{195, 1};
  static constexpr Field SwRemote{196, 1};
  static constexpr Field Spare{197, 3};
  static constexpr Field Style{200, 1};
  static constexpr Field MAC{201, 6};
  static constexpr Field BindIp{207, 4};
  static constexpr Field BindIndex{211, 1};
  static constexpr Field Status2{212, 1};
  static constexpr Field GoodOutputB{213, 4};
  static constexpr Field Status3{217, 1};
  static constexpr Field DefaultRespUid{218, 6};
  static constexpr Field Filler{224, 15};

  static constexpr std::array kLayout{
      ID,          OpCode,    IP,        Port,        VersInfoH,   VersInfoL,
      NetSwitch,   SubSwitch, OemHi,     Oem,         UbeaVersion, Status1,
      EstaManLo,   EstaManHi, ShortName, LongName,    NodeReport,  NumPortsHi,
      NumPortsLo,  PortTypes, GoodInput, GoodOutputA, SwIn,        SwOut,
      AcnPriority, SwMacro,   SwRemote,  Spare,       Style,       MAC,
      BindIp,      BindIndex, Status2,   GoodOutputB, Status3,     DefaultRespUid,
      Filler};
  static_assert(Tiles(kLayout, kSize));

  // Receivers take a reply of at least this many bytes: it reaches BindIp.
  static constexpr std::size_t kShortest = BindIp.offset;
};

// Status1: the indicators (bits 7 and 6) and who set the Port-Addresses (bits 5 and 4).
namespace status1 {
inline constexpr std::uint8_t kIndicatorBits = 0xC0;
inline constexpr std::uint8_t kIndicatorsLocate = 0x40;
inline constexpr std::uint8_t kIndicatorsMute = 0x80;
inline constexpr std::uint8_t kIndicatorsNormal = 0xC0;
inline constexpr std::uint8_t kAddressesFromFrontPanel = 0x10;
inline constexpr std::uint8_t kAddressesFromNetwork = 0x20;
}  // namespace status1

namespace status2 {
inline constexpr std::uint8_t kDhcpInUse = 0x02;
inline constexpr std::uint8_t kDhcpCapable = 0x04;
inline constexpr std::uint8_t kPortAddress15Bit = 0x08;
}  // namespace status2

// A port's type: its direction in the top two bits, its protocol in the others (0: DMX512).
namespace port_type {
inline constexpr std::uint8_t kOutput = 0x80;
inline constexpr std::uint8_t kInput = 0x40;
}  // namespace port_type

namespace good_output {
inline constexpr std::uint8_t kDataTransmitted = 0x80;
inline constexpr std::uint8_t kMerging = 0x08;
inline constexpr std::uint8_t kShortCircuit = 0x04;
}  // namespace good_output

namespace good_input {
inline constexpr std::uint8_t kDataReceived = 0x80;
inline constexpr std::uint8_t kReceiveErrors = 0x04;
}  // namespace good_input

}  // namespace artnet
