#include "watch/ObservedPort.h"

#include <exception>

namespace watch {

session::BindOutcome ObservedPort::setLocalPort(int port) {
  const session::BindOutcome outcome = endpoint_.setLocalPort(port);
  watch_.bound(outcome);
  return outcome;
}

void ObservedPort::setRemoteHost(const std::string& host) {
  // The RGB test sets the same host sixteen times a tick: no copy when nothing changed.
  if (host != remoteHost_) remoteHost_ = host;
  endpoint_.setRemoteHost(host);
}

void ObservedPort::SendDatagram(std::span<const std::uint8_t> bytes) {
  // A nested reaction during a host lookup may set another host before this send returns.
  const std::string destination = remoteHost_;
  if (const auto question = watch_.broadcastQuestion(destination, bytes)) {
    if (!question_.sendToAll(*question)) {
      watch_.withheld(destination, bytes);
      throw CommandWithheld();
    }
  }
  try {
    endpoint_.SendDatagram(bytes);
  } catch (const std::exception& error) {
    watch_.sendFailed(destination, bytes, error.what());
    throw;
  }
  watch_.sent(destination, bytes);
}

}  // namespace watch
