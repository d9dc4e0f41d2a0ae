// Commands to other makers' nodes, in the standard Art-Net packets rather than the maker's.
#include <algorithm>

#include "artnet/ArtAddressPacket.h"
#include "artnet/ArtIpProgPackets.h"
#include "session/MainSession.h"

namespace session {
namespace {

// ArtAddress's sACN priority: 255 leaves it as it is.
constexpr std::uint8_t kPriorityUnchanged = 0xFF;

// A name, zero-padded; its field's last byte stays zero, so the node reads where it ends.
void PutName(artnet::ArtAddressPacket& packet, artnet::Field field, const std::string& name) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
  packet.putPadded(field, std::span(bytes, std::min(name.size(), field.width - 1)));
}

}  // namespace

void MainSession::AddressNode(Command command) {
  using A = artnet::ArtAddressPacket;
  command.kind = CommandKind::NodeAddress;
  A packet;
  artnet::WriteArtNetHeader(packet, artnet::OpAddress);
  packet.put(A::NetSwitch, static_cast<std::uint8_t>(command.net));
  packet.put(A::BindIndex, static_cast<std::uint8_t>(command.bindIndex));
  PutName(packet, A::ShortName, command.shortName);
  PutName(packet, A::LongName, command.longName);
  for (std::size_t port = 0; port < 4; ++port) {
    packet.put(artnet::Field{A::SwIn.offset + port, 1},
               static_cast<std::uint8_t>(command.inPorts[port]));
    packet.put(artnet::Field{A::SwOut.offset + port, 1},
               static_cast<std::uint8_t>(command.outPorts[port]));
  }
  packet.put(A::SubSwitch, static_cast<std::uint8_t>(command.subNet));
  packet.put(A::AcnPriority, kPriorityUnchanged);
  packet.put(A::Command, command.addressCommand);
  SendAnnounced(command, packet.bytes());
}

void MainSession::ProgramNodeIp(Command command) {
  using P = artnet::ArtIpProgPacket;
  namespace bits = artnet::ip_prog_command;
  command.kind = CommandKind::NodeIpProgram;
  P packet;
  artnet::WriteArtNetHeader(packet, artnet::OpIpProg);
  packet.put(P::Command, static_cast<std::uint8_t>(bits::kEnable | bits::kIp | bits::kMask));
  packet.put(P::ProgIp, command.ip);
  packet.put(P::ProgSm, command.mask);
  SendAnnounced(command, packet.bytes());
}

}  // namespace session
