#pragma once

#include <cstdint>
#include <span>

#include "artnet/ArtNetHeader.h"
#include "artnet/Field.h"

namespace artnet {

// The first 30 bytes of the controller's last DHCP status reply (OpCode 0x9933, or 0xF800
// from controllers that use the ArtIpProg code for it). Only the two flag bytes are read.
class DhcpStatusReply : public ByteImage<30> {
 public:
  static constexpr Field ID = header::ID;
  static constexpr Field OpCode = header::OpCode;
  static constexpr Field Unread10{10, 3};
  static constexpr Field DhcpFlag{13, 1};
  static constexpr Field WebFlag{14, 1};
  static constexpr Field Unread15{15, 15};

  static constexpr std::array kLayout{ID, OpCode, Unread10, DhcpFlag, WebFlag, Unread15};
  static_assert(Tiles(kLayout, kSize));

  bool dhcpOn() const { return at(DhcpFlag) != 0; }
  bool webOn() const { return at(WebFlag) != 0; }
};

}  // namespace artnet
