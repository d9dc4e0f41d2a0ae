// Arbitrary datagrams from several senders into the simulated controller, with its clock
// moving on between them, under AddressSanitizer and UndefinedBehaviorSanitizer; each
// datagram it receives and each it sends is described as its log does. Besides not
// failing, the controller must send only whole packets it can describe, answer the sender
// of what it answers, and send its test pattern only in server mode, one frame per port;
// a description is always one line.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "ControllerInput.h"
#include "SentChecks.h"
#include "sim/CommandRules.h"
#include "sim/Controller.h"

namespace {

using sent_checks::CheckSent;
using sent_checks::Described;
using sent_checks::Require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  sim::Controller controller(controller_input::OptionsOf(data[0]));
  std::span<const std::uint8_t> input(data + 1, size - 1);
  sim::TimePoint now{};
  while (const auto record = controller_input::NextRecord(input)) {
    now += record->wait;
    const std::vector<sim::Outgoing> round = controller.advance(now);
    Require(round.empty() || sim::rules::IsServerMode(controller.state().workMode),
            "only a controller in server mode sends a test pattern");
    Require(round.empty() || round.size() == static_cast<std::size_t>(controller.options().ports),
            "a test pattern round has one frame per port");
    for (const sim::Outgoing& frame : round)
      CheckSent(frame);

    // The datagram gets a buffer of exactly its size, so that a read past it is caught.
    const std::vector<std::uint8_t> datagram(record->datagram.begin(), record->datagram.end());
    Described(datagram);
    for (const sim::Outgoing& answer : controller.receive(datagram, record->sender, now)) {
      CheckSent(answer);
      Require(answer.toIp == record->sender, "an answer goes to the sender");
    }
  }
  Described(controller.pollReply());
  return 0;
}
