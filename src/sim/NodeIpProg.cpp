// ArtIpProg: a console asks for the node's address or gives it a new one.
#include "artnet/ArtIpProgPackets.h"
#include "sim/Node.h"

namespace sim {
namespace {

using P = artnet::ArtIpProgPacket;
namespace command = artnet::ip_prog_command;

artnet::Ipv4 IpAt(const P& packet, artnet::Field field) {
  return artnet::Ipv4::FromBytes(packet.view(field).first<4>());
}

// Takes the Command bits. The node keeps its address and mask when they would leave it
// with none it can use.
void Program(std::uint8_t bits, const P& packet, const NodeOptions& options, NodeState& state) {
  if ((bits & command::kEnable) == 0) return;
  if ((bits & command::kDhcp) != 0) {
    // There is no DHCP server in the simulation: the node keeps its address as its lease.
    state.dhcp = true;
    return;
  }
  NodeState next = state;
  if ((bits & command::kDefaults) != 0) {
    next.ip = options.ip;
    next.mask = options.mask;
    next.gateway = options.gateway;
    next.dhcp = false;
  }
  if ((bits & command::kIp) != 0) {
    next.ip = IpAt(packet, P::ProgIp);
    next.dhcp = false;
  }
  if ((bits & command::kMask) != 0) {
    next.mask = IpAt(packet, P::ProgSm);
    next.dhcp = false;
  }
  if ((bits & command::kGateway) != 0) next.gateway = IpAt(packet, P::ProgDg);
  // The port stays 6454 whatever is asked: nothing else would ever reach the node.
  if (artnet::IsHostAddress(next.ip, next.mask)) state = next;
}

}  // namespace

std::vector<Outgoing> Node::takeArtIpProg(std::span<const std::uint8_t> datagram,
                                          const artnet::Ipv4& fromIp) {
  if (!options_.ipProgrammable || datagram.size() < P::kSize) return {};
  P packet;
  packet.assign(datagram);
  Program(packet.at(P::Command), packet, options_, state_);
  return {Outgoing{ipProgReply(), fromIp}};
}

Bytes Node::ipProgReply() const {
  using R = artnet::ArtIpProgReplyPacket;
  R reply;
  artnet::WriteArtNetHeader(reply, artnet::OpIpProgReply);
  reply.put(R::ProgIp, state_.ip);
  reply.put(R::ProgSm, state_.mask);
  reply.put(R::ProgPortHi, static_cast<std::uint8_t>(artnet::kArtNetPort >> 8));
  reply.put(R::ProgPortLo, static_cast<std::uint8_t>(artnet::kArtNetPort & 0xFF));
  reply.put(R::Status, state_.dhcp ? R::kStatusDhcp : std::uint8_t{0});
  reply.put(R::ProgDg, state_.gateway);
  return Bytes(reply.bytes().begin(), reply.bytes().end());
}

}  // namespace sim
