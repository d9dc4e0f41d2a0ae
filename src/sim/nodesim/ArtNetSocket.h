#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/Controller.h"

namespace nodesim {

inline constexpr int kArtNetPort = 6454;

// A socket that could not be bound; what() is one line for the technician:
// "cannot bind 192.168.9.9:6454: address not available on this host".
class BindError : public std::runtime_error {
 public:
  BindError(const artnet::Ipv4& address, int error);
  int error() const { return error_; }

 private:
  int error_;
};

// A datagram taken from a socket.
struct Arrival {
  std::span<const std::uint8_t> bytes;  // in the buffer given to receive()
  artnet::Ipv4 fromIp{};
  int fromPort = 0;
  artnet::Ipv4 destination{};  // the address it was sent to: a broadcast, or ours
  int interfaceIndex = 0;      // the interface it came in on
};

// A UDP socket bound to port 6454 of one address of this host, or of all of them
// (0.0.0.0). Every such socket of the program allows address reuse: Linux lets a socket
// on a controller's own address and the one on 0.0.0.0 share the port only when both do.
// A program that holds the port without it still keeps us out, so it is reported rather
// than silently shared.
class ArtNetSocket {
 public:
  // Throws BindError.
  explicit ArtNetSocket(const artnet::Ipv4& address);
  ~ArtNetSocket();
  ArtNetSocket(ArtNetSocket&& other) noexcept;
  ArtNetSocket& operator=(ArtNetSocket&& other) noexcept;
  ArtNetSocket(const ArtNetSocket&) = delete;
  ArtNetSocket& operator=(const ArtNetSocket&) = delete;

  int fd() const { return fd_; }

  // Sends to ip:6454 (a broadcast address too). Returns 0, or the errno of the refusal.
  int sendTo(std::span<const std::uint8_t> bytes, const artnet::Ipv4& ip) const;

  // Takes the next pending datagram into `buffer` without waiting; nothing when none is
  // pending. Throws std::system_error when the socket fails.
  std::optional<Arrival> receive(std::vector<std::uint8_t>& buffer) const;

 private:
  int fd_ = -1;
};

}  // namespace nodesim
