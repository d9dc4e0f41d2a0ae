#include "watch/ObservedPort.h"

#include <exception>
#include <optional>

#include "artnet/ArtNetHeader.h"
#include "watch/SentCommand.h"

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

void ObservedPort::SendDatagram(std::span<const std::uint8_t> bytes, session::Traffic traffic) {
  // DMX, polls and answers to other pollers are no commands: they pass straight on, as
  // sixteen DMX packets a tick of the RGB test do. A poll is noted once it has gone: the
  // check of a write waits for the controller to be asked.
  const std::optional<std::uint16_t> opCode = artnet::ReadOpCode(bytes);
  const std::optional<SentCommand> command =
      opCode ? ReadSentCommand(*opCode, bytes) : std::nullopt;
  if (!command) {
    endpoint_.SendDatagram(bytes, traffic);
    if (opCode == artnet::OpPoll) watch_.polled();
    return;
  }
  // A nested reaction during a host lookup may set another host before this send returns.
  const std::string destination = remoteHost_;
  if (const auto question = watch_.broadcastQuestion(destination, *command)) {
    if (!question_.sendToAll(*question)) {
      watch_.withheld(destination, *command);
      throw CommandWithheld();
    }
  }
  try {
    endpoint_.SendDatagram(bytes, traffic);
  } catch (const std::exception& error) {
    watch_.sendFailed(destination, *command, error.what());
    throw;
  }
  watch_.sent(destination, *command);
}

}  // namespace watch
