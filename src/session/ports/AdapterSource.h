#pragma once

#include <string>
#include <vector>

namespace session {

// One IPv4 address of a local network interface, as the system lists it.
struct Adapter {
  std::string name;     // interface name, "eth0"
  std::string address;  // dotted decimal, no leading zeros: "192.168.1.88"
  std::string mask;     // dotted decimal: "255.255.255.0"
  bool up = false;
  bool loopback = false;
  // The address has a limited lifetime, as one a DHCP server leases; a fixed one has none.
  bool dynamic = false;
};

// Lists the PC's IPv4 interface addresses in the system's order, whatever their state;
// the session picks the usable ones itself.
class AdapterSource {
 public:
  virtual ~AdapterSource() = default;
  virtual std::vector<Adapter> ListAdapters() = 0;
};

}  // namespace session
