// Cloning without a network: the settings of controller A, saved and loaded as a file, put
// into the main window and sent by the window's own commands to controller B.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "artnet/ArtNetHeader.h"
#include "artnet/ConfigPacket.h"
#include "fleet/Cloning.h"
#include "fleet/Profile.h"
#include "session/MainSession.h"
#include "sim/Controller.h"
#include "support/FakeAdapters.h"
#include "support/FakePort.h"
#include "support/FixedClock.h"
#include "support/RecordingOperator.h"
#include "text/Gbk.h"
#include "watch/Texts.h"

namespace {

using namespace std::chrono_literals;
using fleet::Profile;
using testing_support::FakeAdapters;

const artnet::Ipv4 kPc{192, 168, 1, 88};

// A profile without the information about the controller it came from.
Profile SettingsOf(Profile profile) {
  profile.serial.clear();
  profile.firmware.clear();
  profile.date.clear();
  return profile;
}

std::span<const std::uint8_t> AsBytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class CloneTest : public testing::Test {
 protected:
  testing_support::FakePort port;
  FakeAdapters adapters;
  testing_support::RecordingOperator person;
  testing_support::FixedClock clock;
  session::MainSession session{port, adapters, person, clock};
  sim::TimePoint now = sim::TimePoint{} + 1h;
  sim::Controller a{OptionsOfA()};
  sim::Controller b{sim::ControllerOptions{}};

  CloneTest() {
    adapters.adapters = {FakeAdapters::Up("192.168.1.88"), FakeAdapters::Up("2.0.0.88")};
    adapters.adapters[1].mask = "255.0.0.0";
    session.FormCreate();
    port.sent.clear();
    person.messages.clear();
    ConfigureA();
  }

  static sim::ControllerOptions OptionsOfA() {
    sim::ControllerOptions options;
    options.ip = {2, 0, 0, 50};
    options.mask = {255, 0, 0, 0};
    options.serial = "00067890";
    options.firmwareMinor = 37;
    options.yearSince2000 = 23;
    options.month = 3;
    return options;
  }

  // Gives A settings other than the factory ones, with the maker's two commands.
  void ConfigureA() {
    artnet::ConfigPacket command;
    command.writeNodeConfigAddresses(5, {4, 5, 6, 7}, {8, 9, 10, 11}, 3);
    command.writeLongName(AsBytes(*text::Utf8ToGbk("二楼 舞台左侧 像素灯带")));
    command.writeShortName(AsBytes(*text::Utf8ToGbk("舞台左侧")));
    command.writeNodeConfigStamp(clock.time);
    a.receive(command.bytes(), kPc, now);
    now += a.options().restartTime;
    command.writeWorkMode(0x65, 35, 2);
    a.receive(command.bytes(), kPc, now);
    now += a.options().restartTime;
  }

  // Runs a handler of the window and hands every datagram it sent to B.
  void Click(void (session::MainSession::*handler)()) {
    (session.*handler)();
    for (const testing_support::SentDatagram& sent : port.sent)
      b.receive(sent.bytes, kPc, now);
    port.sent.clear();
  }

  // A restarting controller takes nothing in.
  void WaitForRestart() { now += b.options().restartTime; }

  // Saves A's profile to a file and loads it again.
  Profile SavedAndLoaded(bool withIp) {
    const std::string file = fleet::ProfileJson(fleet::ProfileOf(a.pollReply(), withIp));
    const auto read = fleet::ReadProfile(file);
    EXPECT_TRUE(read.profile) << read.error.message << "\n" << file;
    return read.profile.value_or(Profile{});
  }

  void SendNamesAndMode() {
    Click(&session::MainSession::btnWriteBytesClick);
    WaitForRestart();
    Click(&session::MainSession::Mode_keyClick);
    WaitForRestart();
  }
};

TEST_F(CloneTest, TheProfileOfAReplyHoldsEverySettingItShows) {
  const Profile expected{"舞台左侧",
                         "二楼 舞台左侧 像素灯带",
                         5,
                         3,
                         {4, 5, 6, 7},
                         {8, 9, 10, 11},
                         2,
                         0x65,
                         35,
                         artnet::Ipv4{2, 0, 0, 50},
                         artnet::Ipv4{255, 0, 0, 0},
                         "00067890",
                         "4.37",
                         "2023-03",
                         std::nullopt};
  EXPECT_EQ(fleet::ProfileOf(a.pollReply(), true), expected);
  Profile withoutAddress = expected;
  withoutAddress.ip.reset();
  withoutAddress.mask.reset();
  EXPECT_EQ(fleet::ProfileOf(a.pollReply(), false), withoutAddress);
}

TEST_F(CloneTest, TheFileKeepsEveryFieldAndNamesAsTheyAre) {
  for (const bool withIp : {false, true}) {
    SCOPED_TRACE(withIp ? "with address" : "without address");
    const Profile profile = fleet::ProfileOf(a.pollReply(), withIp);
    const std::string file = fleet::ProfileJson(profile);
    EXPECT_EQ(file.rfind("{\n  \"format\": \"artnet-setup profile\",\n  \"version\": 1,\n", 0), 0u)
        << file;
    EXPECT_NE(file.find("\"shortName\": \"舞台左侧\""), std::string::npos) << file;
    EXPECT_EQ(file.find("\"ip\": \"2.0.0.50\"") != std::string::npos, withIp) << file;
    EXPECT_EQ(file.find("\"mask\": \"255.0.0.0\"") != std::string::npos, withIp) << file;
    const auto read = fleet::ReadProfile(file);
    ASSERT_TRUE(read.profile) << read.error.message;
    EXPECT_EQ(*read.profile, profile);
  }
}

TEST_F(CloneTest, TheWindowsCommandsCloneAOntoB) {
  const Profile profile = SavedAndLoaded(false);
  fleet::PutIntoPanel(profile, session.panel);
  // Nothing goes out and nothing is said until the operator clicks.
  EXPECT_TRUE(port.sent.empty());
  EXPECT_TRUE(person.messages.empty());
  // The names' change handlers ran: the counters show the GBK bytes.
  EXPECT_EQ(session.panel.ShortName_cnt.text, "8");

  SendNamesAndMode();

  const Profile cloned = fleet::ProfileOf(b.pollReply(), false);
  EXPECT_EQ(SettingsOf(cloned), SettingsOf(profile));
  // The information stays B's own.
  EXPECT_EQ(cloned.serial, "00012345");
  EXPECT_EQ(cloned.firmware, "4.36");
  EXPECT_EQ(cloned.date, "2022-07");
}

TEST_F(CloneTest, WithTheAddressBTakesAsAddressAndMask) {
  const Profile profile = SavedAndLoaded(true);
  fleet::PutIntoPanel(profile, session.panel);
  EXPECT_TRUE(port.sent.empty());
  EXPECT_TRUE(person.messages.empty());
  auto& panel = session.panel;
  for (const auto& [edit, text] : {std::pair{&panel.IP_0, "2"},
                                   {&panel.IP_1, "0"},
                                   {&panel.IP_2, "0"},
                                   {&panel.IP_3, "50"},
                                   {&panel.MASK_0, "255"},
                                   {&panel.MASK_1, "0"},
                                   {&panel.MASK_2, "0"},
                                   {&panel.MASK_3, "0"}}) {
    EXPECT_EQ(edit->text, text);
  }

  SendNamesAndMode();
  // IP programming needs a controller heard since the last command; any reply will do.
  const auto reply = a.pollReply();
  session.DispatchDatagram(static_cast<int>(reply.size()), "2.0.0.50", 6454, reply);
  Click(&session::MainSession::SetIP_KeyClick);
  WaitForRestart();

  EXPECT_EQ(SettingsOf(fleet::ProfileOf(b.pollReply(), true)), SettingsOf(profile));
  EXPECT_EQ(b.state().mask, (artnet::Ipv4{255, 0, 0, 0}));
}

// Cloning sends, one at a time, only the commands the differences need.
TEST_F(CloneTest, CloningSendsOnlyWhatTheDifferencesNeed) {
  EXPECT_TRUE(fleet::Cloning(fleet::ProfileOf(b.pollReply(), true), b.pollReply()).finished());

  Profile refreshOnly = fleet::ProfileOf(b.pollReply(), false);
  refreshOnly.refreshHz = 30;
  fleet::Cloning oneCommand(refreshOnly, b.pollReply());
  ASSERT_EQ(oneCommand.commands(), 1u);
  oneCommand.sendNext(session);
  ASSERT_EQ(port.sent.size(), 1u);
  EXPECT_EQ(artnet::ReadOpCode(port.sent[0].bytes), artnet::OpWorkMode);
  port.sent.clear();

  const Profile profile = SavedAndLoaded(true);
  fleet::Cloning all(profile, b.pollReply());
  ASSERT_EQ(all.commands(), 3u);
  const auto reply = a.pollReply();
  while (!all.finished()) {
    // IP programming needs a controller heard since the last command.
    session.DispatchDatagram(static_cast<int>(reply.size()), "2.0.0.50", 6454, reply);
    all.sendNext(session);
    for (const testing_support::SentDatagram& sent : port.sent)
      b.receive(sent.bytes, kPc, now);
    port.sent.clear();
    WaitForRestart();
  }
  EXPECT_EQ(SettingsOf(fleet::ProfileOf(b.pollReply(), true)), SettingsOf(profile));
}

// The next command waits for the check of the one before; a silent controller ends it.
TEST_F(CloneTest, ACloningGoesOnAfterAnAnswerAndStopsAtSilence) {
  const Profile profile = SavedAndLoaded(false);
  fleet::Cloning answered(profile, b.pollReply());
  ASSERT_EQ(answered.commands(), 2u);
  answered.sendNext(session);
  EXPECT_TRUE(answered.afterCheck(true));
  answered.sendNext(session);
  EXPECT_FALSE(answered.afterCheck(true));
  EXPECT_TRUE(answered.finished());
  EXPECT_FALSE(answered.stopped());

  fleet::Cloning silent(profile, b.pollReply());
  silent.sendNext(session);
  port.sent.clear();
  EXPECT_FALSE(silent.afterCheck(false));
  EXPECT_TRUE(silent.stopped());
  silent.sendNext(session);
  EXPECT_TRUE(port.sent.empty());
}

// The settings no reply shows come from the main window's controls, are saved in the
// file's second format and go out to B with the window's own commands. The DHCP command
// carries B's web-page switch as B reported it when asked first, so that it stays on.
TEST_F(CloneTest, TheUnreportedSettingsAreSavedAndClonedWithoutTouchingTheWebPage) {
  session::MainPanel& panel = session.panel;
  panel.CheckBox_DHCP.checked = true;
  panel.ComboBox_DAT1.setIndex(2);
  panel.ComboBox_CLK1.setIndex(7);
  panel.BreakTimeComboBox.setIndex(0);      // "30"
  panel.BreakDelayComboBox.setIndex(19);    // "20"
  panel.DMX_Refresh_ComboBox.setIndex(10);  // "15"
  Profile saved = fleet::ProfileOf(a.pollReply(), false);
  saved.unreported = fleet::UnreportedOf(panel);
  EXPECT_EQ(*saved.unreported, (fleet::UnreportedSettings{true, 2, 7, 30, 20, 15}));
  const std::string file = fleet::ProfileJson(saved);
  EXPECT_EQ(file.rfind("{\n  \"format\": \"artnet-setup profile\",\n  \"version\": 2,\n", 0), 0u)
      << file;
  const auto read = fleet::ReadProfile(file);
  ASSERT_TRUE(read.profile) << read.error.message;
  EXPECT_EQ(*read.profile, saved);

  // The window back at its start values; B is the controller it works on.
  panel.CheckBox_DHCP.checked = false;
  panel.ComboBox_DAT1.setIndex(0);
  panel.ComboBox_CLK1.setIndex(4);
  panel.BreakTimeComboBox.setIndex(10);
  panel.BreakDelayComboBox.setIndex(4);
  panel.DMX_Refresh_ComboBox.setIndex(0);
  session.WorkOn(b.pollReply(), b.state().ip);
  ASSERT_TRUE(b.state().web);

  fleet::Cloning run(*read.profile, b.pollReply());
  ASSERT_EQ(run.commands(), 5u);
  EXPECT_TRUE(run.asksDhcpFirst());
  const std::vector<std::string_view> names{watch::texts::kNodeConfig, watch::texts::kWorkMode,
                                            watch::texts::kSpiOrder, watch::texts::kDmxTiming,
                                            watch::texts::kDhcpSet};
  std::vector<std::uint16_t> opCodes;
  for (std::size_t step = 0; !run.finished(); ++step) {
    EXPECT_EQ(run.commandName(step), names[step]);
    run.sendNext(session);
    for (const testing_support::SentDatagram& sent : port.sent) {
      opCodes.push_back(artnet::ReadOpCode(sent.bytes).value_or(0));
      for (const sim::Outgoing& answer : b.receive(sent.bytes, kPc, now))
        session.DispatchDatagram(static_cast<int>(answer.bytes.size()), b.state().ip.text(), 6454,
                                 answer.bytes);
    }
    port.sent.clear();
    WaitForRestart();
  }
  EXPECT_EQ(opCodes, (std::vector<std::uint16_t>{artnet::OpDhcpQuery, artnet::OpNodeConfig,
                                                 artnet::OpWorkMode, artnet::OpSpiOrder,
                                                 artnet::OpDmxTiming, artnet::OpDhcpSet}));
  Profile shown = *read.profile;
  shown.unreported.reset();
  EXPECT_EQ(SettingsOf(fleet::ProfileOf(b.pollReply(), false)), SettingsOf(shown));
  const sim::ControllerState& held = b.state();
  EXPECT_EQ((fleet::UnreportedSettings{held.dhcp, held.spiDat1, held.spiClk1, held.breakTime,
                                       held.breakDelay, held.dmxRefreshHz}),
            *saved.unreported);
  EXPECT_TRUE(held.web);
}

}  // namespace
