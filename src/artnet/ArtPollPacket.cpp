#include "artnet/ArtPollPacket.h"

namespace artnet {

void ArtPollPacket::fill() {
  WriteArtNetHeader(*this, OpPoll);
  put(Flags, kTalkToMe);
  put(Priority, 0);
}

}  // namespace artnet
