#pragma once

#include "artnet/DmxPacket.h"
#include "artnet/UniverseStore.h"
#include "session/Operator.h"
#include "session/SessionState.h"
#include "session/ports/DatagramPort.h"

namespace dmx {

// What the DMX test and monitoring share with the main window's session: the one ArtDmx
// image (its Sequence byte is the one counter of every sender and of the receive path),
// the levels of all universes, the session variables (destination texts, packet counter),
// the endpoint and the operator. All of them outlive the DMX objects.
struct SessionParts {
  artnet::DmxPacket& dmxPacket;
  artnet::UniverseStore& universeStore;
  const session::SessionState& state;
  session::DatagramPort& NMUDP1;
  session::Operator& person;
};

}  // namespace dmx
