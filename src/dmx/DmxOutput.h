#pragma once

#include <cstdint>
#include <span>

#include "artnet/DmxPacket.h"
#include "session/SessionState.h"
#include "session/ports/DatagramPort.h"

namespace dmx {

// Sends the whole 530-byte image where DMX output goes (`PollDestination`, which ignores
// the manual-target box), port 6454. The bytes are copied first: a send that waits for a
// host-name lookup lets other reactions run, and those may change the image but not what
// is already on its way.
void SendDmxPacket(const artnet::DmxPacket& image, const session::SessionState& state,
                   session::DatagramPort& port);

// Several whole images, already copied, to the same place in one send.
void SendDmxPackets(std::span<const std::span<const std::uint8_t>> images,
                    const session::SessionState& state, session::DatagramPort& port);

}  // namespace dmx
