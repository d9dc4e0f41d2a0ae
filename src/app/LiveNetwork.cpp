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

}  // namespace app
