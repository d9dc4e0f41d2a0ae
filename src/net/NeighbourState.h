#pragma once

#include <cstdint>

namespace net {

// What the system knows of a host's link-layer address on one of the PC's interfaces, as
// its ARP table holds it.
enum class Neighbour {
  Known,    // a datagram to it leaves at once
  Pending,  // asked for and not answered yet, or asked for in vain: a datagram waits or is lost
  Unknown,  // never asked for (or the interface could not be told): a datagram starts the asking
};

// The state of `address` (host byte order) on the interface with index `interfaceIndex`,
// asked through `socket`, any IPv4 socket.
Neighbour NeighbourState(int socket, std::uint32_t address, int interfaceIndex);

}  // namespace net
