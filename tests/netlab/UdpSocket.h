#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace netlab {

struct Datagram {
  std::vector<std::uint8_t> bytes;
  std::string fromIp;  // dotted decimal
  int fromPort = 0;
};

// A plain IPv4 UDP socket for scripting the other end of a test, usually the controller
// in the node namespace (see Node.h). It belongs to the namespace of the thread that made
// it. Broadcast is allowed; there is no address reuse, so binding a port that is taken
// fails.
class UdpSocket {
 public:
  // Binds 0.0.0.0:port; port 0 takes a free one. Throws std::system_error.
  explicit UdpSocket(int port = 0);
  ~UdpSocket();
  UdpSocket(UdpSocket&& other) noexcept;
  UdpSocket& operator=(UdpSocket&& other) noexcept;

  int port() const;  // the bound local port
  int fd() const { return fd_; }

  // Sends one datagram to ip:port. Returns false when the kernel refused it.
  bool SendTo(const std::string& ip, int port, std::span<const std::uint8_t> bytes) const;

  // Waits up to `timeout` for the next datagram (up to 65535 bytes); nothing on timeout.
  std::optional<Datagram> Receive(std::chrono::milliseconds timeout) const;

 private:
  int fd_;
};

}  // namespace netlab
