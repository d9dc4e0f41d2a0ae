#include "app/LiveNetwork.h"

#include <array>

namespace app {

void LiveNetwork::setReceiver(Receiver receiver) {
  NMUDP1_.OnDataReceived = [this, receiver = std::move(receiver)](
                               int NumberBytes, const std::string& FromIP, int Port) {
    // Not zeroed first: only the `count` bytes just copied in are passed on.
    std::array<std::uint8_t, net::NMUDP::kReceiveBufferSize> buffer;
    const int count = NMUDP1_.ReadDatagram(buffer);
    receiver(NumberBytes, FromIP, Port,
             std::span(buffer).first(count > 0 ? static_cast<std::size_t>(count) : 0));
  };
}

std::optional<int> LiveNetwork::receiveBufferBytes() const {
  // The kernel never grants less than a couple of kilobytes; 0 is the endpoint's answer
  // when it holds no socket, after the system refused a new one.
  const int bytes = NMUDP1_.SocketReceiveBufferSize();
  if (bytes <= 0) return std::nullopt;
  return bytes;
}

}  // namespace app
