// Cost of the work done on the GUI thread per received datagram, and of counting a name's
// GBK bytes on every keystroke. A 512-byte copy, measured in the same run, gives the scale:
// storing an ArtDmx is at heart one such copy.
#include <benchmark/benchmark.h>

#include <vector>

#include "Memcpy512.h"
#include "artnet/ArtNetHeader.h"
#include "session/MainSession.h"
#include "support/QuietPorts.h"
#include "text/Gbk.h"

namespace {

using testing_support::NullPort;
using testing_support::SilentOperator;

class NoAdapters final : public session::AdapterSource {
 public:
  std::vector<session::Adapter> ListAdapters() override {
    return {{"eth0", "192.168.1.88", "255.255.255.0", true, false}};
  }
};

struct Bench {
  NullPort port;
  NoAdapters adapters;
  SilentOperator person;
  session::SystemClock clock;
  session::MainSession session{port, adapters, person, clock};

  Bench() {
    session.FormCreate();
    session.state.controllerIdentified = true;
  }
};

std::vector<std::uint8_t> Datagram(std::uint16_t opCode, std::size_t size) {
  std::vector<std::uint8_t> bytes(size, 0x7F);
  std::copy(artnet::kArtNetId.begin(), artnet::kArtNetId.end(), bytes.begin());
  bytes[8] = static_cast<std::uint8_t>(opCode & 0xFF);
  bytes[9] = static_cast<std::uint8_t>(opCode >> 8);
  return bytes;
}

void BM_DispatchArtDmx(benchmark::State& state) {
  Bench bench;
  auto dmx = Datagram(artnet::OpDmx, 530);
  dmx[14] = 3;     // SubUni
  dmx[15] = 0;     // Net
  dmx[16] = 0x02;  // length 512
  dmx[17] = 0x00;
  for (auto _ : state) {
    bench.session.DispatchDatagram(530, "192.168.1.100", 6454, dmx);
  }
  // A datagram the dispatcher drops is quick, so a figure without the levels in the store
  // would measure the wrong thing.
  if (bench.session.universeStore.universe(3)[511] != 0x7F)
    state.SkipWithError("the ArtDmx did not reach the store");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DispatchArtDmx);

void BM_DispatchArtPollAnswer(benchmark::State& state) {
  Bench bench;
  const auto poll = Datagram(artnet::OpPoll, 14);
  for (auto _ : state) {
    bench.session.DispatchDatagram(14, "192.168.1.50", 6454, poll);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DispatchArtPollAnswer);

void BM_GbkByteCountOfALongName(benchmark::State& state) {
  const std::string name = "舞台灯光控制器 ArtNet DMX512 + SPI. Pro (2010-2028)";
  for (auto _ : state) {
    benchmark::DoNotOptimize(text::GbkByteCount(name));
  }
}
BENCHMARK(BM_GbkByteCountOfALongName);

}  // namespace

BENCHMARK_MAIN();
