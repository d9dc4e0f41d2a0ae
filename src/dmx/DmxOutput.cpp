#include "dmx/DmxOutput.h"

#include "session/DestinationRules.h"

namespace dmx {

void SendDmxPacket(const artnet::DmxPacket& image, const session::SessionState& state,
                   session::DatagramPort& port) {
  const auto sendBuffer = image.bytes();
  port.setRemoteHost(session::PollDestination(state));
  port.setRemotePort(artnet::kArtNetPort);
  port.SendDatagram(sendBuffer, session::Traffic::Stream);
}

void SendDmxPackets(std::span<const std::span<const std::uint8_t>> images,
                    const session::SessionState& state, session::DatagramPort& port) {
  port.setRemoteHost(session::PollDestination(state));
  port.setRemotePort(artnet::kArtNetPort);
  port.SendDatagrams(images, session::Traffic::Stream);
}

}  // namespace dmx
