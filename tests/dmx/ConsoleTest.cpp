#include <string>

#include "DmxFixture.h"

namespace {

using namespace testing_support;
using artnet::DmxPacket;
using dmx::MarkColour;

class ConsoleTest : public DmxTest {
 protected:
  dmx::ConsolePanel& panel = console.panel;

  // The operator moves fader n (1-based) to `level`.
  void MoveFader(int n, int level) { Fader(n).setPosition(255 - level); }
  dmx::ScrollBarModel& Fader(int n) { return panel.ScrollBar[static_cast<std::size_t>(n - 1)]; }
  int FaderLevel(int n) { return 255 - Fader(n).position; }
  std::string LevelLabel(int n) {
    return panel.DisVal[static_cast<std::size_t>(n - 1)].text.chinese();
  }
  std::uint8_t& Channel(std::uint8_t universe, int channel) {
    return store.universe(universe)[static_cast<std::size_t>(channel - 1)];
  }

  // The groups whose marks are lime, numbered from 1.
  std::vector<int> LitMarks() const {
    std::vector<int> lit;
    for (int g = 1; g <= 32; ++g) {
      if (console.panel.Group_D[static_cast<std::size_t>(g - 1)] == MarkColour::Lime)
        lit.push_back(g);
    }
    return lit;
  }

  // The one frame the console sends now.
  SentDatagram Frame() {
    console.Timer3Timer();
    auto sent = TakeSent();
    EXPECT_EQ(sent.size(), 1u);
    return sent.empty() ? SentDatagram{} : sent.back();
  }
};

TEST_F(ConsoleTest, CreatedHiddenWithMultipleSelectionAndUniverseZero) {
  EXPECT_FALSE(panel.window.visible);
  EXPECT_TRUE(panel.EnAllGroup.checked);
  ASSERT_EQ(panel.ComboBox_TxDispUni.items.size(), 256u);
  EXPECT_EQ(panel.ComboBox_TxDispUni.text(), "0(00)");
  EXPECT_EQ(panel.ComboBox_TxDispUni.items[10], "10(0A)");
  EXPECT_EQ(panel.ComboBox_TxDispUni.items[255], "255(FF)");
  for (int n = 1; n <= 16; ++n) {
    EXPECT_EQ(FaderLevel(n), 0);
    EXPECT_EQ(LevelLabel(n), "0");
  }
  EXPECT_EQ(panel.group_key_num.text, "---");
  EXPECT_TRUE(LitMarks().empty());
}

TEST_F(ConsoleTest, ButtonOpensAndClosesTheWindowAndTheOutput) {
  ClickConsoleButton();
  EXPECT_TRUE(main.SpeedBut_Scr.down);
  EXPECT_TRUE(panel.window.visible);
  EXPECT_EQ(panel.window.showRequests, 1);
  EXPECT_TRUE(main.Timer3.enabled);

  panel.window.state = dmx::WindowState::Minimised;
  ClickConsoleButton();
  EXPECT_FALSE(main.SpeedBut_Scr.down);
  EXPECT_FALSE(panel.window.visible);
  EXPECT_EQ(panel.window.state, dmx::WindowState::Normal);
  EXPECT_FALSE(main.Timer3.enabled);
  EXPECT_TRUE(person.messages.empty());
}

TEST_F(ConsoleTest, CloseBoxStopsTheFramesAndReleasesTheButton) {
  ClickConsoleButton();
  console.FormClose();
  EXPECT_FALSE(main.Timer3.enabled);
  EXPECT_FALSE(main.SpeedBut_Scr.down);
  EXPECT_FALSE(panel.window.visible);
}

TEST_F(ConsoleTest, FrameCarriesTheChosenUniverseToTheDmxDestination) {
  for (int channel = 1; channel <= 512; ++channel)
    Channel(0, channel) = static_cast<std::uint8_t>(channel * 7);
  state.adapterSelector = 2;

  const SentDatagram frame = Frame();
  EXPECT_TRUE(SameBytes(frame.bytes, SentDmx(1, 0, Levels(0))));
  EXPECT_EQ(frame.host, "2.255.255.255");
  EXPECT_EQ(frame.port, 6454);
}

TEST_F(ConsoleTest, SequenceIsSharedWithEverySenderAndSkipsZero) {
  dmxPacket.put(DmxPacket::Sequence, 253);
  for (const std::uint8_t expected : {254, 255, 1, 2})
    EXPECT_EQ(FieldOf(Frame(), DmxPacket::Sequence), expected);

  RgbTicks(1);  // the RGB test's 16 packets step the same byte once
  EXPECT_EQ(FieldOf(TakeSent().back(), DmxPacket::Sequence), 3);
  EXPECT_EQ(FieldOf(Frame(), DmxPacket::Sequence), 4);

  const Bytes received = SentDmx(200, 9, Repeat(0, 512));
  artnet::ReceiveArtDmx(dmxPacket, received, 0, store);
  EXPECT_EQ(FieldOf(Frame(), DmxPacket::Sequence), 201);
}

TEST_F(ConsoleTest, BeforeAnyGroupIsChosenAFaderOnlyShowsItsLevel) {
  FillUniverse(0, 9);
  MoveFader(3, 200);
  EXPECT_EQ(LevelLabel(3), "200");
  EXPECT_EQ(Levels(0), Repeat(9, 512));
  EXPECT_TRUE(SameBytes(Frame().bytes, SentDmx(1, 0, Repeat(9, 512))));
}

TEST_F(ConsoleTest, WithoutMultipleSelectionAGroupButtonPicksThePage) {
  for (int channel = 33; channel <= 48; ++channel)
    Channel(0, channel) = static_cast<std::uint8_t>(channel);
  panel.EnAllGroup.checked = false;
  console.SelButton3Click();

  EXPECT_EQ(panel.DisChNowStar.text, "33");
  EXPECT_EQ(panel.DisChNowEnd.text, "48");
  for (int n = 1; n <= 16; ++n) {
    EXPECT_EQ(panel.DisCH[static_cast<std::size_t>(n - 1)].text, std::to_string(32 + n));
    EXPECT_EQ(FaderLevel(n), 32 + n);
    EXPECT_EQ(LevelLabel(n), std::to_string(32 + n));
  }
  EXPECT_EQ(LitMarks(), std::vector<int>{3});
  EXPECT_EQ(panel.group_key_num.text, "3");

  const Bytes before = Levels(0);
  MoveFader(1, 200);
  Bytes expected = before;
  expected[32] = 200;
  EXPECT_EQ(Levels(0), expected);
}

TEST_F(ConsoleTest, WithoutMultipleSelectionAButtonReplacesTheSelection) {
  console.SelButton1Click();
  console.SelButton2Click();
  panel.EnAllGroup.checked = false;
  console.SelButton5Click();
  EXPECT_EQ(LitMarks(), std::vector<int>{5});
  EXPECT_EQ(console.pageStartChannel, 65);
}

TEST_F(ConsoleTest, WithMultipleSelectionAFaderWritesItsSlotInEverySelectedGroup) {
  for (int n = 1; n <= 16; ++n)
    Channel(0, 32 + n) = static_cast<std::uint8_t>(10 * n);
  console.SelButton1Click();
  console.SelButton3Click();
  // Reloading the faders for group 3 wrote nothing into group 1.
  const Bytes afterReload = Levels(0);
  EXPECT_EQ(Bytes(afterReload.begin(), afterReload.begin() + 16), Repeat(0, 16));
  EXPECT_EQ(FaderLevel(2), 20);
  EXPECT_EQ(LitMarks(), (std::vector<int>{1, 3}));

  MoveFader(2, 155);
  EXPECT_EQ(Channel(0, 2), 155);
  EXPECT_EQ(Channel(0, 34), 155);

  // Group 3 again: deselected; the page stays and the faders reload without writing.
  const Bytes before = Levels(0);
  Channel(0, 40) = 77;
  console.SelButton3Click();
  EXPECT_EQ(LitMarks(), std::vector<int>{1});
  EXPECT_EQ(panel.DisChNowStar.text, "33");
  EXPECT_EQ(FaderLevel(2), 155);
  EXPECT_EQ(FaderLevel(8), 77);
  EXPECT_EQ(LevelLabel(8), "77");
  Bytes expected = before;
  expected[39] = 77;
  EXPECT_EQ(Levels(0), expected);
  EXPECT_EQ(panel.group_key_num.text, "3");

  // A further group moves the page and reloads from it; group 1 keeps its levels.
  console.SelButton32Click();
  EXPECT_EQ(panel.DisChNowStar.text, "497");
  EXPECT_EQ(panel.DisChNowEnd.text, "512");
  EXPECT_EQ(FaderLevel(2), 0);
  EXPECT_EQ(Channel(0, 2), 155);
  MoveFader(16, 66);
  EXPECT_EQ(Channel(0, 16), 66);
  EXPECT_EQ(Channel(0, 512), 66);
  EXPECT_EQ(Channel(0, 48), 160);  // group 3 is no longer selected
}

TEST_F(ConsoleTest, SelectAllThenAFaderWritesAll32GroupsClearWritesNone) {
  console.SelButton4Click();
  console.SelAllgroupClick();
  EXPECT_EQ(panel.group_key_num.text, "ALL");
  EXPECT_EQ(LitMarks().size(), 32u);
  EXPECT_EQ(console.pageStartChannel, 49);
  EXPECT_EQ(console.groupKeyNumber, 4);

  MoveFader(5, 255);
  Bytes expected(512, 0);
  for (int channel = 5; channel <= 512; channel += 16)
    expected[static_cast<std::size_t>(channel - 1)] = 255;
  EXPECT_EQ(Levels(0), expected);

  console.CleAllgroupClick();
  EXPECT_EQ(panel.group_key_num.text, "--");
  EXPECT_TRUE(LitMarks().empty());
  MoveFader(5, 1);
  EXPECT_EQ(Levels(0), expected);
  EXPECT_EQ(LevelLabel(5), "1");
}

TEST_F(ConsoleTest, MultipleSelectionBoxAloneChangesNeitherMarksNorFaders) {
  console.SelButton1Click();
  console.SelButton3Click();
  MoveFader(1, 40);
  panel.EnAllGroup.checked = false;
  EXPECT_EQ(LitMarks(), (std::vector<int>{1, 3}));
  EXPECT_EQ(FaderLevel(1), 40);

  // Several groups still marked, but only the page's own channel is written.
  MoveFader(1, 90);
  EXPECT_EQ(Channel(0, 33), 90);
  EXPECT_EQ(Channel(0, 1), 40);
}

// "全输出255" and "全输出0" change every channel that goes out; the faders and their labels
// follow, and reloading them writes nothing the frames would not carry anyway, whether one
// group or several drive the faders.
TEST_F(ConsoleTest, AllOutputsSetTheUniverseAndTheFadersShowIt) {
  struct Case {
    const char* name;
    bool multipleSelection;
  };
  for (const Case& c : {Case{"one page", false}, Case{"groups 1 and 3", true}}) {
    SCOPED_TRACE(c.name);
    panel.EnAllGroup.checked = c.multipleSelection;
    if (c.multipleSelection) console.SelButton1Click();
    console.SelButton3Click();
    MoveFader(1, 30);
    const std::uint8_t sequence = FieldOf(Frame(), DmxPacket::Sequence);

    console.Button1Click();
    EXPECT_TRUE(SameBytes(Frame().bytes,
                          SentDmx(static_cast<std::uint8_t>(sequence + 1), 0, Repeat(255, 512))));
    for (int n = 1; n <= 16; ++n) {
      EXPECT_EQ(FaderLevel(n), 255) << n;
      EXPECT_EQ(LevelLabel(n), "255") << n;
    }

    console.Button2Click();
    EXPECT_TRUE(SameBytes(Frame().bytes,
                          SentDmx(static_cast<std::uint8_t>(sequence + 2), 0, Repeat(0, 512))));
    for (int n = 1; n <= 16; ++n) {
      EXPECT_EQ(FaderLevel(n), 0) << n;
      EXPECT_EQ(LevelLabel(n), "0") << n;
    }
    EXPECT_EQ(LitMarks(), (c.multipleSelection ? std::vector<int>{1, 3} : std::vector<int>{3}));
    console.CleAllgroupClick();
  }
}

TEST_F(ConsoleTest, ChoosingUniverseFiveMovesOutputAndMonitorButNotTheFaders) {
  FillUniverse(5, 0x33);
  console.SelButton1Click();
  MoveFader(1, 12);

  panel.ComboBox_TxDispUni.setIndex(5);
  console.ComboBox_TxDispUniChange();
  EXPECT_EQ(monitor.panel.ComboBox_DispUni.text(), "5(05)");
  EXPECT_EQ(FaderLevel(1), 12);
  EXPECT_TRUE(SameBytes(Frame().bytes, SentDmx(1, 5, Repeat(0x33, 512))));

  MoveFader(2, 99);
  EXPECT_EQ(Channel(5, 2), 99);
  EXPECT_EQ(Channel(0, 2), 0);
}

TEST_F(ConsoleTest, ListWithoutAChoiceDrivesUniverseZeroNotTheLast) {
  panel.ComboBox_TxDispUni.setIndex(-1);
  console.Button1Click();
  EXPECT_EQ(Levels(0), Repeat(255, 512));
  EXPECT_EQ(Levels(255), Repeat(0, 512));
  EXPECT_EQ(FieldOf(Frame(), DmxPacket::SubUni), 0);
}

}  // namespace
