#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "artnet/PortAddress.h"

namespace artnet {

// An ArtDmx as any sender puts it on the wire, read by the standard: its whole 15-bit
// Port-Address, its sequence (0: the sender does not count) and its levels, 2 to 512 of
// them. Nothing for a datagram too short for its header or for the levels it announces.
struct ReceivedDmx {
  PortAddress address;
  std::uint8_t sequence = 0;
  std::span<const std::uint8_t> levels;
};

std::optional<ReceivedDmx> ReadArtDmx(std::span<const std::uint8_t> datagram);

}  // namespace artnet
