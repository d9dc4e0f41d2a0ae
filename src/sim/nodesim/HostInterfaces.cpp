#include "sim/nodesim/HostInterfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace nodesim {

std::optional<HostAddress> FindHostAddress(const artnet::Ipv4& address) {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return std::nullopt;
  std::optional<HostAddress> found;
  for (const ifaddrs* entry = list; entry != nullptr && !found; entry = entry->ifa_next) {
    if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET ||
        entry->ifa_netmask == nullptr) {
      continue;
    }
    const auto* ip = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    if (artnet::Ipv4::FromValue(ntohl(ip->sin_addr.s_addr)) != address) continue;
    // An address added with a label ("eth0:1") is listed under the label; the interface
    // is the part before the colon.
    std::string name = entry->ifa_name;
    name.resize(std::min(name.size(), name.find(':')));
    const unsigned index = if_nametoindex(name.c_str());
    if (index == 0) continue;
    HostAddress host;
    host.interfaceIndex = static_cast<int>(index);
    const auto* mask = reinterpret_cast<const sockaddr_in*>(entry->ifa_netmask);
    host.mask = artnet::Ipv4::FromValue(ntohl(mask->sin_addr.s_addr));
    found = host;
  }
  freeifaddrs(list);
  return found;
}

}  // namespace nodesim
