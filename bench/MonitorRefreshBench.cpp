// Cost of one monitor refresh on the GUI thread when every level of the universe changed:
// the model rewrites the grid's texts and the grid widget paints them, offscreen into an
// image. A 512-byte copy, measured in the same run, gives the scale.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "Memcpy512.h"
#include "RunBenchmarks.h"
#include "dmx/DmxTools.h"
#include "support/QuietPorts.h"
#include "ui/MonitorGridView.h"

namespace {

void BM_MonitorRefreshAllChanged(benchmark::State& state) {
  session::SessionState session;
  artnet::DmxPacket packet;
  artnet::UniverseStore store;
  testing_support::NullPort port;
  testing_support::SilentOperator person;
  dmx::DmxTools tools{{packet, store, session, port, person}};
  ui::MonitorGridView view(tools.monitor.panel.StringGrid2);
  view.resize(865, 505);
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  tools.monitor.DispINClick();

  std::uint8_t base = 0;
  for (auto _ : state) {
    // Every channel gets a level it did not have at the last refresh.
    ++base;
    auto levels = store.universe(0);
    for (std::size_t channel = 0; channel < levels.size(); ++channel)
      levels[channel] = static_cast<std::uint8_t>(base + channel);
    tools.monitor.DispDataTimerTimer();
    view.refresh();
    view.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MonitorRefreshAllChanged);

}  // namespace

int main(int argc, char** argv) {
  // The widget paints into an image; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return RunBenchmarks<QApplication>(argc, argv);
}
