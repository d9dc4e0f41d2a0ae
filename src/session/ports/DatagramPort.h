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

// The one UDP endpoint the session talks through. Every send sets the remote host
// (and, except for the answer to another poller, the remote port) just before it.
// SendDatagram may throw: a std::runtime_error whose what() is the text to show the
// operator ("Null Remote Address", "Host Lookup Canceled", "Invalid buffer", ...).
class DatagramPort {
 public:
  virtual ~DatagramPort() = default;

  virtual BindOutcome setLocalPort(int port) = 0;
  virtual void setRemoteHost(const std::string& host) = 0;
  virtual void setRemotePort(int port) = 0;
  virtual void SendDatagram(std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace session
