// Arbitrary datagrams from several senders into another maker's simulated node, with its
// clock moving on between them, under AddressSanitizer and UndefinedBehaviorSanitizer; each
// datagram it receives and each it sends is described as its log does. Besides not
// failing, the node must send only whole packets it can describe, answer to the sender (or,
// answering by broadcast, to its network), never take one of the maker's own commands,
// keep its ports and replies, and always hold an address and mask it can use.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "ControllerInput.h"
#include "NodeInput.h"
#include "SentChecks.h"
#include "artnet/ArtNetHeader.h"
#include "sim/Node.h"

namespace {

using sent_checks::CheckSent;
using sent_checks::Described;
using sent_checks::Require;

bool TheMakersOwnCommand(std::span<const std::uint8_t> datagram) {
  const auto opCode = artnet::ReadOpCode(datagram);
  return opCode && (*opCode & 0xFF00) == 0x9900;
}

// A host address on the network its mask describes.
bool Usable(const sim::NodeState& state) {
  const std::uint32_t hostBits = ~state.mask.value();
  const std::uint32_t host = state.ip.value() & hostBits;
  return state.mask.isMask() && !state.ip.isZero() &&
         (hostBits <= 1 || (host != 0 && host != hostBits));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  sim::Node node(node_input::OptionsOf(data[0]));
  const std::size_t pages = node.state().pages.size();
  const std::size_t ports = node.state().ports.size();
  std::span<const std::uint8_t> input(data + 1, size - 1);
  sim::TimePoint now{};
  while (const auto record = controller_input::NextRecord(input)) {
    now += record->wait;
    const artnet::Ipv4 network = artnet::DirectedBroadcast(node.state().ip, node.state().mask);
    const std::vector<sim::Outgoing> round = node.advance(now);
    Require(round.empty() || round.size() == pages, "an unasked round has every reply");
    for (const sim::Outgoing& reply : round) {
      CheckSent(reply);
      Require(reply.toIp == network, "an unasked reply goes to the node's network");
    }

    // The datagram gets a buffer of exactly its size, so that a read past it is caught.
    const std::vector<std::uint8_t> datagram(record->datagram.begin(), record->datagram.end());
    Described(datagram);
    const sim::NodeState before = node.state();
    const std::vector<sim::Outgoing> answer = node.receive(datagram, record->sender, now);
    if (TheMakersOwnCommand(datagram)) {
      Require(answer.empty() && node.state() == before, "the maker's commands are not taken");
    }
    for (const sim::Outgoing& sent : answer) {
      CheckSent(sent);
      Require(sent.toIp == record->sender || sent.toIp == network,
              "an answer goes to the sender or, by broadcast, to the node's network");
    }
    Require(node.state().pages.size() == pages && node.state().ports.size() == ports,
            "the node keeps its ports");
    Require(Usable(node.state()), "the node holds an address it can use");
  }
  for (const sim::Bytes& reply : node.pollReplies(now))
    Described(reply);
  return 0;
}
