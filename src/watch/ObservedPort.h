#pragma once

#include <string>

#include "session/ports/DatagramPort.h"
#include "watch/SessionWatch.h"

namespace watch {

// The program's endpoint as the session and the DMX tools see it, with the watch told of
// every bind and send. Sends are passed on unchanged and errors travel on as they were.
class ObservedPort final : public session::DatagramPort {
 public:
  ObservedPort(session::DatagramPort& endpoint, SessionWatch& watch)
      : endpoint_(endpoint), watch_(watch) {}

  session::BindOutcome setLocalPort(int port) override;
  void setRemoteHost(const std::string& host) override;
  void setRemotePort(int port) override { endpoint_.setRemotePort(port); }
  void SendDatagram(std::span<const std::uint8_t> bytes) override;

 private:
  session::DatagramPort& endpoint_;
  SessionWatch& watch_;
  std::string remoteHost_;
};

}  // namespace watch
