#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "artnet/Ipv4.h"
#include "session/ports/AdapterSource.h"
#include "session/ports/DatagramPort.h"
#include "text/Phrase.h"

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
  virtual text::Phrase titleNote() const = 0;
  // The name of the local interface that the datagram being handed to the receiver right
  // now came in on ("eth0"); empty when that is not known. Asked outside a delivery, it
  // answers for the last datagram delivered.
  virtual std::string arrivalInterface() const = 0;
  // The PC's address on the network that datagram came by; 0.0.0.0 when not known.
  virtual artnet::Ipv4 arrivalAddress() const = 0;
  // What the kernel granted for queueing received datagrams while the GUI thread is busy,
  // in bytes of its own accounting (about 1.3 KB per 530-byte ArtDmx datagram on a veth);
  // nothing when there is no socket.
  virtual std::optional<int> receiveBufferBytes() const = 0;
};

}  // namespace app
