#include <algorithm>
#include <string>

#include "DmxFixture.h"

namespace {

using namespace testing_support;
using artnet::DmxPacket;

// Levels with every third channel from `firstChannel` (1-based) at 255, the rest at 0.
Bytes EveryThirdFrom(int firstChannel) {
  Bytes levels(512, 0);
  for (int channel = firstChannel; channel <= 512; channel += 3)
    levels[static_cast<std::size_t>(channel - 1)] = 255;
  return levels;
}

Bytes DataOf(const SentDatagram& datagram) {
  return Bytes(datagram.bytes.begin() + DmxPacket::Data.offset, datagram.bytes.end());
}

class RgbTestTest : public DmxTest {};

TEST_F(RgbTestTest, StartUpSetsThePeriodFromTheSlider) {
  EXPECT_EQ(main.ScrollBar1.position, 100);
  EXPECT_EQ(main.Label_ms.text, "100");
  EXPECT_EQ(main.Timer2.intervalMs, 100);
  EXPECT_FALSE(main.Timer2.enabled);
  EXPECT_EQ(main.SpeedButton_RGB.caption, "RGB变换测试");
  EXPECT_FALSE(main.SpeedButton_RGB.down);
}

TEST_F(RgbTestTest, SliderSetsLabelAndPeriodWithinItsRange) {
  struct Case {
    int moveTo;
    const char* label;
    int periodMs;
  };
  for (const Case& c : {Case{15, "15", 15}, Case{1000, "1000", 1000}, Case{250, "250", 250},
                        Case{5, "15", 15}, Case{4000, "1000", 1000}}) {
    main.ScrollBar1.setPosition(c.moveTo);
    EXPECT_EQ(main.Label_ms.text, c.label) << c.moveTo;
    EXPECT_EQ(main.Timer2.intervalMs, c.periodMs) << c.moveTo;
  }
}

TEST_F(RgbTestTest, ButtonStartsTheTestAndStopsTheConsoleOutput) {
  main.Timer3.enabled = true;
  ClickRgbButton();
  EXPECT_TRUE(main.SpeedButton_RGB.down);
  EXPECT_EQ(main.SpeedButton_RGB.caption, "R-G-B测试中...");
  EXPECT_TRUE(main.Timer2.enabled);
  EXPECT_FALSE(main.Timer3.enabled);

  ClickRgbButton();
  EXPECT_FALSE(main.SpeedButton_RGB.down);
  EXPECT_EQ(main.SpeedButton_RGB.caption, "RGB变换测试");
  EXPECT_FALSE(main.Timer2.enabled);
  EXPECT_FALSE(main.Timer3.enabled);
  EXPECT_TRUE(port.sent.empty());
}

TEST_F(RgbTestTest, ThreeDarkTicksThenPhasesOneTwoZeroEachHeldForFourTicks) {
  struct Case {
    int tick;
    std::size_t lit;
    int firstLit;  // 1-based channel, 0 for none
  };
  const Case cases[] = {{1, 0, 0},    {3, 0, 0},    {4, 171, 2},  {7, 171, 2}, {8, 170, 3},
                        {11, 170, 3}, {12, 171, 1}, {15, 171, 1}, {16, 171, 2}};
  int ticked = 0;
  for (const Case& c : cases) {
    RgbTicks(c.tick - ticked);
    ticked = c.tick;
    const Bytes frame(rgbTest.pattern.PatternFrames[0].begin(),
                      rgbTest.pattern.PatternFrames[0].end());
    SCOPED_TRACE("tick " + std::to_string(c.tick));
    EXPECT_EQ(static_cast<std::size_t>(std::count(frame.begin(), frame.end(), 255)), c.lit);
    EXPECT_EQ(static_cast<std::size_t>(std::count(frame.begin(), frame.end(), 0)), 512 - c.lit);
    if (c.lit == 0) continue;
    EXPECT_EQ(frame, EveryThirdFrom(c.firstLit));
  }
}

TEST_F(RgbTestTest, PhaseOneLightsChannel512PhaseTwoLeaves511And512Dark) {
  RgbTicks(4);
  const auto& phaseOne = rgbTest.pattern.PatternFrames[15];
  EXPECT_EQ(phaseOne[511], 255);
  EXPECT_EQ(phaseOne[510], 0);
  EXPECT_EQ(phaseOne[509], 0);
  RgbTicks(4);
  const auto& phaseTwo = rgbTest.pattern.PatternFrames[15];
  EXPECT_EQ(phaseTwo[509], 255);
  EXPECT_EQ(phaseTwo[510], 0);
  EXPECT_EQ(phaseTwo[511], 0);
}

TEST_F(RgbTestTest, FirstTickOfTheRunSendsZeroFramesWithSequenceOne) {
  RgbTicks(1);
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 16u);
  for (std::uint8_t universe = 0; universe < 16; ++universe) {
    const SentDatagram& packet = sent[universe];
    EXPECT_TRUE(SameBytes(packet.bytes, SentDmx(1, universe, Repeat(0, 512))))
        << "universe " << int{universe};
    EXPECT_EQ(packet.host, "192.168.001.255");
    EXPECT_EQ(packet.port, 6454);
  }
}

TEST_F(RgbTestTest, EachTickSendsUniverses0To15InOrderWithOneCommonSequence) {
  RgbTicks(3);
  TakeSent();
  for (const std::uint8_t sequence : {4, 5}) {
    RgbTicks(1);
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 16u);
    for (std::uint8_t universe = 0; universe < 16; ++universe) {
      EXPECT_TRUE(SameBytes(sent[universe].bytes, SentDmx(sequence, universe, EveryThirdFrom(2))))
          << "sequence " << int{sequence} << " universe " << int{universe};
    }
  }
}

TEST_F(RgbTestTest, PacketsGoToTheDmxDestinationOfTheChosenAdapter) {
  struct Case {
    std::uint8_t adapterSelector;
    const char* host;
  };
  state.subnetTargetText = "192.168.7.255";
  for (const Case& c :
       {Case{2, "2.255.255.255"}, Case{10, "10.255.255.255"}, Case{192, "192.168.7.255"}}) {
    state.adapterSelector = c.adapterSelector;
    port.remotePort = 0;
    RgbTicks(1);
    for (const SentDatagram& packet : TakeSent()) {
      EXPECT_EQ(packet.host, c.host);
      EXPECT_EQ(packet.port, 6454);
      // Dropped when the network cannot take it now: the next tick sends again.
      EXPECT_EQ(packet.traffic, session::Traffic::Stream);
    }
  }
}

TEST_F(RgbTestTest, StoppingAndStartingAgainGoesOnFromTheSavedPhase) {
  ClickRgbButton();
  RgbTicks(5);  // phase 1 lit, one tick towards the next step
  ClickRgbButton();
  ClickRgbButton();
  RgbTicks(2);
  EXPECT_EQ(rgbTest.pattern.patternPhase, 1);
  EXPECT_EQ(DataOf(TakeSent().back()), EveryThirdFrom(2));
  RgbTicks(1);
  EXPECT_EQ(rgbTest.pattern.patternPhase, 2);
  EXPECT_EQ(DataOf(TakeSent().back()), EveryThirdFrom(3));
}

TEST_F(RgbTestTest, UniverseZeroEchoesTheFrameOnlyWhileTheMonitorIsOpen) {
  FillUniverse(0, 0x42);
  RgbTicks(4);
  EXPECT_EQ(Levels(0), Repeat(0x42, 512));

  monitor.DispINClick();
  RgbTicks(1);
  EXPECT_EQ(Levels(0), EveryThirdFrom(2));
  RgbTicks(4);
  EXPECT_EQ(Levels(0), EveryThirdFrom(3));

  monitor.FormCloseQuery();
  RgbTicks(4);
  EXPECT_EQ(Levels(0), EveryThirdFrom(3));  // the last frame echoed stays for the console
  EXPECT_EQ(Levels(1), Repeat(0, 512));
}

TEST_F(RgbTestTest, ConsoleButtonRefusedWhileTheTestRunsAndTheTestGoesOn) {
  ClickRgbButton();
  bool consoleButtonDownDuringMessage = true;
  person.whileShown = [&] { consoleButtonDownDuringMessage = main.SpeedBut_Scr.down; };

  ClickConsoleButton();
  EXPECT_EQ(person.messages,
            (std::vector<Message>{{"  RGB测试按钮已按下！请先关闭RGB测试模式！ ", "提示"}}));
  EXPECT_FALSE(consoleButtonDownDuringMessage);
  EXPECT_FALSE(main.SpeedBut_Scr.down);
  EXPECT_FALSE(main.SpeedButton_RGB.down);  // released by the group
  EXPECT_EQ(main.SpeedButton_RGB.caption, "R-G-B测试中...");
  EXPECT_TRUE(main.Timer2.enabled);
  EXPECT_FALSE(main.Timer3.enabled);
  EXPECT_FALSE(console.panel.window.visible);

  ClickRgbButton();  // pressed again: the test goes on
  EXPECT_TRUE(main.SpeedButton_RGB.down);
  EXPECT_TRUE(main.Timer2.enabled);
  ClickRgbButton();  // and now it stops
  EXPECT_FALSE(main.Timer2.enabled);
  EXPECT_EQ(main.SpeedButton_RGB.caption, "RGB变换测试");
  EXPECT_EQ(person.messages.size(), 1u);
}

TEST_F(RgbTestTest, StartingTheTestStopsTheConsoleButLeavesItsWindowOpen) {
  ClickConsoleButton();
  ASSERT_TRUE(main.Timer3.enabled);

  ClickRgbButton();
  EXPECT_FALSE(main.SpeedBut_Scr.down);
  EXPECT_FALSE(main.Timer3.enabled);
  EXPECT_TRUE(main.Timer2.enabled);
  EXPECT_TRUE(console.panel.window.visible);
  EXPECT_TRUE(person.messages.empty());
}

}  // namespace
