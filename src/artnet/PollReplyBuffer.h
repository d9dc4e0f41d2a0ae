#pragma once

#include <array>
#include <cstdint>

#include "artnet/ArtNetHeader.h"
#include "artnet/Field.h"

namespace artnet {

// The one 240-byte ArtPollReply image of the process: first the system's own reply, then
// the last reply received from a controller. Other pollers are answered with it as it
// stands, so after a controller has replied they are answered with that controller's reply.
class PollReplyBuffer : public ByteImage<240> {
 public:
  static constexpr Field ID = header::ID;
  static constexpr Field OpCode = header::OpCode;
  static constexpr Field IP{10, 4};
  static constexpr Field Port{14, 2};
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
  static constexpr Field GoodOutput{182, 4};
  static constexpr Field SwIn{186, 4};
  static constexpr Field SwOut{190, 4};
  static constexpr Field SwVideo{194, 1};
  static constexpr Field SwMacro{195, 1};
  static constexpr Field SwRemote{196, 1};
  static constexpr Field Spare{197, 3};
  static constexpr Field Style{200, 1};
  static constexpr Field MAC{201, 6};
  static constexpr Field BindIp{207, 4};
  static constexpr Field BindIndex{211, 1};
  static constexpr Field Status2{212, 1};
  static constexpr Field Filler{213, 27};

  static constexpr std::array kLayout{
      ID,         OpCode,   IP,         Port,        VersInfoH,  VersInfoL, NetSwitch,
      SubSwitch,  OemHi,    Oem,        UbeaVersion, Status1,    EstaManLo, EstaManHi,
      ShortName,  LongName, NodeReport, NumPortsHi,  NumPortsLo, PortTypes, GoodInput,
      GoodOutput, SwIn,     SwOut,      SwVideo,     SwMacro,    SwRemote,  Spare,
      Style,      MAC,      BindIp,     BindIndex,   Status2,    Filler};
  static_assert(Tiles(kLayout, kSize));

  // The maker's controllers report their SPI pixel chip and refresh rate in the spare bytes.
  static constexpr Field SpiIc{197, 1};
  static constexpr Field RefreshRate{198, 1};

  // The maker's layout of NodeReport (offsets within the whole reply).
  static constexpr Field FirmwareMajor{NodeReport.offset + 3, 1};
  static constexpr Field FirmwareMinor{NodeReport.offset + 4, 1};
  static constexpr Field IdentityTag{NodeReport.offset + 5, 13};
  static constexpr Field YearSince2000{NodeReport.offset + 19, 1};
  static constexpr Field Month{NodeReport.offset + 20, 1};
  static constexpr Field SerialDigits{NodeReport.offset + 55, 8};
};

// The system's own names: "ART-NET模拟回路" in GBK and three blanks, all 18 bytes used.
extern const std::array<std::uint8_t, 18> kOwnShortName;
// 64 bytes: the program's line, the maker's web address, blanks.
extern const std::array<std::uint8_t, 64> kOwnLongName;
// 64 bytes of the own NodeReport, laid out as the maker's controllers lay theirs out.
extern const std::array<std::uint8_t, 64> kOwnNodeReport;

// Fills the buffer with the system's own reply: a four-port node at `localAddress`.
// Fields whose own value is zero are not written.
void BuildOwnPollReply(PollReplyBuffer& reply, const std::array<std::uint8_t, 4>& localAddress);

}  // namespace artnet
