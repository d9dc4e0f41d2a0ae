#include "artnet/DmxPacket.h"

#include <algorithm>

namespace artnet {

void DmxPacket::fillHeader() {
  WriteArtNetHeader(*this, OpDmx);
  const auto next = static_cast<std::uint8_t>(at(Sequence) + 1);
  put(Sequence, next == 0 ? std::uint8_t{1} : next);
  put(Physical, 0);
  put(Net, 0);
  put(LengthHi, 0x02);
  put(Length, 0x00);
}

void DmxPacket::setSubUni(std::uint8_t universe) {
  put(SubUni, universe);
}

void DmxPacket::setData(std::span<const std::uint8_t, 512> levels) {
  put(Data, levels);
}

bool ReceiveArtDmx(DmxPacket& image, std::span<const std::uint8_t> datagram, std::uint8_t netSwitch,
                   UniverseStore& store) {
  using D = DmxPacket;
  const Field takenOver{D::ProtVerHi.offset, D::Physical.end() - D::ProtVerHi.offset};
  if (datagram.size() < takenOver.end()) return false;
  image.put(takenOver, datagram.subspan(takenOver.offset, takenOver.width));

  if (datagram.size() < D::Data.offset) return false;
  const std::uint8_t universe = datagram[D::SubUni.offset];
  const std::uint8_t net = datagram[D::Net.offset] & 0x7F;
  const std::size_t length =
      static_cast<std::size_t>(datagram[D::LengthHi.offset] << 8 | datagram[D::Length.offset]);
  if (net != netSwitch || length > D::Data.width) return false;
  if (datagram.size() < D::Data.offset + length) return false;

  const auto data = datagram.subspan(D::Data.offset, length);
  std::copy(data.begin(), data.end(), store.universe(universe).begin());
  return true;
}

}  // namespace artnet
