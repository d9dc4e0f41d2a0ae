#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "session/ports/AdapterSource.h"
#include "session/ports/DatagramPort.h"

namespace app {

// What the program talks through: its one endpoint, the PC's adapters, and the way
// received datagrams come in. The real network and the built-in demo are the two kinds.
class ProgramNetwork {
 public:
  // One received datagram: its count as the endpoint reports it (the length, or -1 for
  // one too long to keep), the sender's address and port, and its bytes.
  using Receiver = std::function<void(int NumberBytes, const std::string& FromIP, int Port,
                                      std::span<const std::uint8_t> bytes)>;

  virtual ~ProgramNetwork() = default;

  virtual session::DatagramPort& port() = 0;
  virtual session::AdapterSource& adapters() = 0;
  // Every datagram received from now on goes to `receiver`, on the GUI thread.
  virtual void setReceiver(Receiver receiver) = 0;
  // Said beside the window's title so that nobody takes this for a real network; empty
  // for the real one.
  virtual std::string titleNote() const = 0;
};

}  // namespace app
