#pragma once

#include <stdexcept>
#include <string>

#include "session/ports/DatagramPort.h"
#include "watch/SessionWatch.h"

namespace watch {

// Asks the operator whether a command may go to every controller a broadcast reaches.
class Question {
 public:
  virtual ~Question() = default;
  // True to send; the answer the operator gets by default is no.
  virtual bool sendToAll(const std::string& text) = 0;
};

// A command the operator chose not to send. It ends the handler that sent it, as an error
// of the endpoint would, but there is nothing to tell: the operator has just decided.
class CommandWithheld : public std::runtime_error {
 public:
  CommandWithheld() : std::runtime_error("command withheld") {}
};

// The program's endpoint as the session and the DMX tools see it, with the watch told of
// every bind and send. Sends are passed on unchanged and errors travel on as they were. A
// command for a broadcast address that several controllers answer on goes only when the
// operator agrees; otherwise the send throws CommandWithheld and nothing leaves.
class ObservedPort final : public session::DatagramPort {
 public:
  ObservedPort(session::DatagramPort& endpoint, SessionWatch& watch, Question& question)
      : endpoint_(endpoint), watch_(watch), question_(question) {}

  session::BindOutcome setLocalPort(int port) override;
  void setRemoteHost(const std::string& host) override;
  void setRemotePort(int port) override { endpoint_.setRemotePort(port); }
  void SendDatagram(std::span<const std::uint8_t> bytes, session::Traffic traffic) override;

 private:
  session::DatagramPort& endpoint_;
  SessionWatch& watch_;
  Question& question_;
  std::string remoteHost_;
};

}  // namespace watch
