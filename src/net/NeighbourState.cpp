#include "net/NeighbourState.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>

#include <cstring>

namespace net {

Neighbour NeighbourState(int socket, std::uint32_t address, int interfaceIndex) {
  arpreq request{};
  sockaddr_in protocolAddress{};
  protocolAddress.sin_family = AF_INET;
  protocolAddress.sin_addr.s_addr = htonl(address);
  std::memcpy(&request.arp_pa, &protocolAddress, sizeof protocolAddress);
  // The table is kept per interface, and the system answers only when told which one.
  if (interfaceIndex <= 0 ||
      if_indextoname(static_cast<unsigned>(interfaceIndex), request.arp_dev) == nullptr)
    return Neighbour::Unknown;
  if (ioctl(socket, SIOCGARP, &request) != 0) return Neighbour::Unknown;
  return (request.arp_flags & ATF_COM) != 0 ? Neighbour::Known : Neighbour::Pending;
}

}  // namespace net
