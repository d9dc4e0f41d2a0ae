#include "dmx/RgbTest.h"

#include <algorithm>
#include <string>

#include "dmx/DmxOutput.h"
#include "dmx/Texts.h"

namespace dmx {
namespace {

constexpr int kStartPeriodMs = 100;

}  // namespace

RgbTest::RgbTest(MainDmxPanel& mainPanel, const Monitor& monitor, SessionParts parts)
    : main_(mainPanel), monitor_(monitor), parts_(parts) {
  main_.ScrollBar1.onChange = [this] { ScrollBar1Change(); };
  main_.ScrollBar1.setPosition(kStartPeriodMs);
}

void RgbTest::SpeedButton_RGBClick() {
  if (main_.SpeedButton_RGB.down) {
    main_.SpeedButton_RGB.caption = texts::kRgbTestRunning;
    main_.Timer2.enabled = true;
    main_.Timer3.enabled = false;
  } else {
    main_.SpeedButton_RGB.caption = texts::kRgbTestStopped;
    main_.Timer2.enabled = false;
  }
}

void RgbTest::ScrollBar1Change() {
  main_.Label_ms.setPlain(std::to_string(main_.ScrollBar1.position));
  main_.Timer2.intervalMs = main_.ScrollBar1.position;
}

void RgbTest::Timer2Timer() {
  pattern.CountTick();
  if (monitor_.monitorActive) {
    const TestPattern::Frame& frame = pattern.PatternFrames[0];
    std::copy(frame.begin(), frame.end(), parts_.universeStore.universe(0).begin());
  }
  SendPatternFrames();
}

// The 16 packets go out back to back, with no pause between them. A pause would have to
// block the GUI thread, since nothing else may run in the middle of a tick, and would only
// make the window stall: consoles that drive many universes send them back to back too, a
// controller with 16 outputs is built to take such a burst, and the kernel queues the
// datagrams for the network card to send at line rate. So a tick takes well under a
// millisecond, however short the period.
void RgbTest::SendPatternFrames() {
  artnet::DmxPacket& image = parts_.dmxPacket;
  image.fillHeader();
  // The image is filled for each universe in turn, as before, and each frame copied as it
  // stands then; the sixteen go to the system together.
  std::array<std::array<std::uint8_t, artnet::DmxPacket::kSize>, TestPattern::kUniverses> frames;
  std::array<std::span<const std::uint8_t>, TestPattern::kUniverses> datagrams;
  for (std::size_t universe = 0; universe < TestPattern::kUniverses; ++universe) {
    image.setSubUni(static_cast<std::uint8_t>(universe));
    image.setData(pattern.PatternFrames[universe]);
    frames[universe] = image.bytes();
    datagrams[universe] = frames[universe];
  }
  SendDmxPackets(datagrams, parts_.state, parts_.NMUDP1);
}

}  // namespace dmx
