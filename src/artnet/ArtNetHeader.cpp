#include "artnet/ArtNetHeader.h"

#include <algorithm>

namespace artnet {

bool HasArtNetId(std::span<const std::uint8_t> datagram) {
  return datagram.size() >= kArtNetId.size() &&
         std::equal(kArtNetId.begin(), kArtNetId.end(), datagram.begin());
}

std::optional<std::uint16_t> ReadOpCode(std::span<const std::uint8_t> datagram) {
  if (datagram.size() < header::OpCode.end()) return std::nullopt;
  return static_cast<std::uint16_t>(datagram[header::OpCode.offset] |
                                    (datagram[header::OpCode.offset + 1] << 8));
}

}  // namespace artnet
