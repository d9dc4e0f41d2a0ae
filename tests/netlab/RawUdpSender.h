#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace netlab {

// Sends IPv4/UDP datagrams as whole Ethernet frames written by hand, through a packet
// socket on one interface, to the Ethernet broadcast address: datagrams no ordinary
// socket can send, such as one from 0.0.0.0 (a host that has no address yet, as a booting
// device or a DHCP client) or "from" an address no host on the network has. Make it in the
// node namespace (Node.h); it needs CAP_NET_RAW there, which the lab's root has.
class RawUdpSender {
 public:
  // Throws std::system_error when the socket cannot be had or the interface is unknown.
  explicit RawUdpSender(const std::string& interface);
  ~RawUdpSender();
  RawUdpSender(RawUdpSender&& other) noexcept;
  RawUdpSender& operator=(RawUdpSender&&) = delete;

  // One datagram from fromIp:fromPort to toIp:toPort (dotted addresses). False when the
  // kernel refused it.
  bool Send(const std::string& fromIp, int fromPort, const std::string& toIp, int toPort,
            std::span<const std::uint8_t> payload) const;

 private:
  int fd_;
  int interfaceIndex_;
};

}  // namespace netlab
