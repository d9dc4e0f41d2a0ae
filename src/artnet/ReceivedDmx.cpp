/*
 * Reads an ArtDmx datagram into a ReceivedDmx whose levels point into the datagram's own bytes, so
 * the datagram must outlive the result.
 */
#include "artnet/ReceivedDmx.h"

#include "artnet/DmxPacket.h"

namespace artnet {

std::optional<ReceivedDmx> ReadArtDmx(std::span<const std::uint8_t> datagram) {
  using D = DmxPacket;
  if (datagram.size() < D::Data.offset) return std::nullopt;
  const std::size_t length =
      static_cast<std::size_t>(datagram[D::LengthHi.offset] << 8 | datagram[D::Length.offset]);
  // The length is big-endian, high byte first (0x02, 0x00 gives 512); above the data field's
  // width, or past the datagram's end, yields nothing.
  if (length > D::Data.width || datagram.size() < D::Data.offset + length) return std::nullopt;
  ReceivedDmx dmx;
  dmx.address =
      PortAddress::FromValue((datagram[D::Net.offset] & 0x7F) << 8 | datagram[D::SubUni.offset]);
  dmx.sequence = datagram[D::Sequence.offset];
  dmx.levels = datagram.subspan(D::Data.offset, length);
  return dmx;
}

}  // namespace artnet
