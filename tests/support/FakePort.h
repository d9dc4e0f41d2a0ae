#pragma once

#include <functional>
#include <string>
#include <vector>

#include "session/ports/DatagramPort.h"
#include "support/Bytes.h"

namespace testing_support {

// A datagram as the session handed it to the endpoint.
struct SentDatagram {
  std::string host;
  int port;
  Bytes bytes;
  session::Traffic traffic = session::Traffic::Command;
};

// Records every send with the remote host and port set at that moment. `beforeSend` runs
// inside each send, as a reaction nested in a host-name lookup would, or throws as the
// endpoint does.
class FakePort : public session::DatagramPort {
 public:
  session::BindOutcome bindOutcome;
  int localPort = 0;
  std::string remoteHost = "192.168.1.100";  // the endpoint's defaults
  int remotePort = 6454;
  int remotePortWrites = 0;
  std::vector<SentDatagram> sent;
  std::function<void()> beforeSend;

  session::BindOutcome setLocalPort(int port) override {
    localPort = port;
    return bindOutcome;
  }
  void setRemoteHost(const std::string& host) override { remoteHost = host; }
  void setRemotePort(int port) override {
    remotePort = port;
    ++remotePortWrites;
  }
  void SendDatagram(std::span<const std::uint8_t> bytes, session::Traffic traffic) override {
    if (beforeSend) beforeSend();
    sent.push_back({remoteHost, remotePort, Bytes(bytes.begin(), bytes.end()), traffic});
  }
};

}  // namespace testing_support
