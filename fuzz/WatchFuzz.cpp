// Arbitrary datagrams from arbitrary senders into the watch beside the session (the network
// doctor, the checks of writes, the controller list and the record), mixed with commands
// whose send the endpoint refuses or throws for, the operator's answers to the broadcast
// question, and time passing, under AddressSanitizer and UndefinedBehaviorSanitizer.
// Whatever arrives, and whoever sends it (0.0.0.0 and the limited broadcast included), the
// watch must neither read past it nor fail.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "session/MainSession.h"
#include "support/QuietPorts.h"
#include "watch/Question.h"
#include "watch/SessionWatch.h"

namespace {

using testing_support::SilentOperator;

class LabAdapters final : public session::AdapterSource {
 public:
  std::vector<session::Adapter> ListAdapters() override {
    return {{"pc-192", "192.168.1.88", "255.255.255.0", true, false},
            {"pc-2", "2.0.0.88", "255.0.0.0", true, false}};
  }
};

class FixedClock final : public session::Clock {
 public:
  artnet::LocalTime now() override { return {2026, 12, 13, 9, 0, 0}; }
};

class SteppedClock final : public watch::MonotonicClock {
 public:
  watch::Instant now() override { return time; }
  watch::Instant time{};
};

// An endpoint that sends nothing, and refuses the next command or stream datagram when
// told to, as a full queue or an unreachable network makes the real one do. An answer never
// throws, as the real one's never does.
class RefusingPort final : public session::DatagramPort {
 public:
  session::BindOutcome setLocalPort(int) override { return {}; }
  void setRemoteHost(const std::string&) override {}
  void setRemotePort(int) override {}
  void SendDatagram(std::span<const std::uint8_t>, session::Traffic traffic) override {
    if (refuseNext && traffic != session::Traffic::Answer) {
      refuseNext = false;
      throw std::runtime_error(" 命令没有发出！ ");
    }
  }
  bool refuseNext = false;
};

class Answer final : public watch::Question {
 public:
  bool sendToAll(const text::Phrase&) override { return yes; }
  bool yes = false;
};

// The session tells the watch what it does, and asks it before each command, as in the
// program.
struct Program {
  Program() { session.FormCreate(); }

  RefusingPort endpoint;
  Answer question;
  LabAdapters adapters;
  SilentOperator person;
  FixedClock clock;
  SteppedClock monotonic;
  session::MainSession session{endpoint, adapters, person, clock, watch};
  watch::SessionWatch watch{session,   adapters, clock,
                            monotonic, question, [] { return std::string("pc-192"); }};
};

Program& TheProgram() {
  static Program* program = new Program;
  return *program;
}

}  // namespace

// First byte: the sender (bits 0 to 2) and what else happens; the rest is the datagram. The
// seeds in corpus/dispatch have the same form.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Program& program = TheProgram();
  static const char* const kSenders[] = {"192.168.1.100", "192.168.1.88", "127.0.0.1",
                                         "2.0.0.100",     "0.0.0.0",      "255.255.255.255",
                                         "192.168.1.101", "10.0.0.100"};
  const std::uint8_t control = data[0];
  const std::string sender = kSenders[control & 0x07];
  // The datagram gets a buffer of exactly its size, so that a read past it is caught.
  const std::vector<std::uint8_t> datagram(data + 1, data + size);
  program.endpoint.refuseNext = (control & 0x08) != 0;
  program.question.yes = (control & 0x80) != 0;
  const session::Arrival arrival{control & 0x10 ? artnet::Ipv4{192, 168, 1, 88} : artnet::Ipv4{}};
  try {
    program.session.DispatchDatagram(static_cast<int>(datagram.size()), sender, 6454, datagram,
                                     arrival);
  } catch (const std::exception&) {
    // A refused send ends the reaction, as it does in the program.
  }
  if (control & 0x20) {
    program.monotonic.time += std::chrono::seconds(control & 0x10 ? 16 : 1);
    program.watch.tick(control & 0x08 ? std::optional<int>(212992) : std::nullopt);
  }
  if (control & 0x40) {
    try {
      program.session.btnWriteBytesClick();
    } catch (const std::exception&) {
      // Refused by the endpoint, or withheld by the operator.
    }
  }
  return 0;
}
