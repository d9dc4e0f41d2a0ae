#include "artnet/IpProgPacket.h"

namespace artnet {
namespace {

std::array<std::uint8_t, 4> Octets(const std::array<int, 4>& values) {
  std::array<std::uint8_t, 4> octets{};
  for (std::size_t i = 0; i < 4; ++i)
    octets[i] = static_cast<std::uint8_t>(values[i] & 0xFF);
  return octets;
}

}  // namespace

void IpProgPacket::fillProgram(const std::array<int, 4>& address, const std::array<int, 4>& mask,
                               int port) {
  WriteArtNetHeader(*this, OpVendorIpProg);
  put(Command, kProgram);
  put(ProgIp, Octets(address));
  put(ProgSm, Octets(mask));
  put(ProgPortHi, static_cast<std::uint8_t>((port >> 8) & 0xFF));
  put(ProgPortLo, static_cast<std::uint8_t>(port & 0xFF));
}

void IpProgPacket::fillFactoryReset() {
  WriteArtNetHeader(*this, OpVendorIpProg);
  put(Command, kFactoryReset);
}

}  // namespace artnet
