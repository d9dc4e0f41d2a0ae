#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace session {

// What binding the local UDP port came to. When another program already holds the
// port, `holder` names it ("qlcplus (PID 4242)") if the system can tell, else it is empty.
struct BindOutcome {
  bool bound = true;
  std::string holder;
};

// What a datagram is for. A send never waits for room in the socket's queue (the window
// would freeze while a host that does not answer ARP holds the queue full), so the kind
// decides what happens to one that cannot go now.
enum class Traffic {
  // A command the operator gave: when it cannot go, the send throws, so that the operator
  // is told it was not sent and why, never that it was.
  Command,
  // Polls and DMX: the next one follows shortly, so one that cannot go is dropped and
  // counted.
  Stream,
  // The answer to another device's poll. Its destination comes from outside (any sender,
  // 0.0.0.0 included), so the send never throws; it takes no more than a share of the
  // socket's queue, leaving room for the program's own datagrams, and one that cannot go
  // is dropped and counted.
  Answer,
};

// The one UDP endpoint the session talks through. Every send sets the remote host
// (and, except for the answer to another poller, the remote port) just before it.
// SendDatagram of a command or a stream may throw: a std::runtime_error whose what() is
// the text to show the operator ("Null Remote Address", "Host Lookup Canceled", "Invalid
// buffer", ...). An answer never throws.
class DatagramPort {
 public:
  virtual ~DatagramPort() = default;

  virtual BindOutcome setLocalPort(int port) = 0;
  virtual void setRemoteHost(const std::string& host) = 0;
  virtual void setRemotePort(int port) = 0;
  virtual void SendDatagram(std::span<const std::uint8_t> bytes, Traffic traffic) = 0;
  // Several datagrams to the same remote host and port, in order, each as SendDatagram would
  // send it. An endpoint that can hand them to the system in one call does.
  virtual void SendDatagrams(std::span<const std::span<const std::uint8_t>> datagrams,
                             Traffic traffic) {
    for (const std::span<const std::uint8_t> bytes : datagrams)
      SendDatagram(bytes, traffic);
  }
};

}  // namespace session
