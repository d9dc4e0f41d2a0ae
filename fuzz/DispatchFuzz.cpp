// Arbitrary datagrams into the receive dispatcher, mixed with polling ticks and reads of
// the last reply, under AddressSanitizer and UndefinedBehaviorSanitizer. Whatever arrives
// on port 6454, the session must neither read past it nor fail.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "session/MainSession.h"
#include "support/QuietPorts.h"

namespace {

using testing_support::NullPort;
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
  artnet::LocalTime now() override { return {}; }
};

session::MainSession& Session() {
  static NullPort port;
  static LabAdapters adapters;
  static SilentOperator person;
  static FixedClock clock;
  static session::MainSession* session = [] {
    auto* created = new session::MainSession(port, adapters, person, clock);
    created->FormCreate();
    return created;
  }();
  return *session;
}

}  // namespace

// First byte: which sender, and what else happens; the rest is the datagram. The seeds in
// corpus/dispatch, written by MakeCorpus.cpp, have the same form.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  session::MainSession& session = Session();
  static const char* const kSenders[] = {"192.168.1.100", "192.168.1.88", "127.0.0.1", "2.0.0.100"};
  const std::uint8_t control = data[0];
  // The datagram gets a buffer of exactly its size, so that a read past it is caught.
  const std::vector<std::uint8_t> datagram(data + 1, data + size);
  session.DispatchDatagram(static_cast<int>(datagram.size()), kSenders[control & 0x03], 6454,
                           datagram);
  if (control & 0x10) session.Timer1Timer();
  if (control & 0x20) session.ReadClick();
  if (control & 0x40) session.btnWriteBytesClick();
  if (control & 0x80) session.Btn_read_DHCPClick();
  return 0;
}
