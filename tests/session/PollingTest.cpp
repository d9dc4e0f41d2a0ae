#include "SessionFixture.h"
#include "session/Texts.h"

namespace {

using namespace testing_support;
using session::LinkState;

class PollingTest : public SessionTest {
 protected:
  PollingTest() {
    Start();
    TakeSent();
  }

  // For each of `count` ticks: whether that tick sent an ArtPoll.
  std::vector<bool> PollsOverTicks(int count) {
    std::vector<bool> polled;
    for (int i = 0; i < count; ++i) {
      Tick();
      const auto sent = TakeSent();
      polled.push_back(!sent.empty() && IsArtPoll(sent.back()));
    }
    return polled;
  }
};

TEST_F(PollingTest, SearchingPollsEverySecondTickAndRescansEveryFourth) {
  const int listingsAtStart = adapters.listings;
  std::vector<int> rescans;
  std::vector<bool> polled;
  for (int tick = 1; tick <= 8; ++tick) {
    const int before = adapters.listings;
    Tick();
    polled.push_back(!TakeSent().empty());
    if (adapters.listings > before) rescans.push_back(tick);
  }
  EXPECT_EQ(polled, (std::vector<bool>{false, true, false, true, false, true, false, true}));
  EXPECT_EQ(rescans, (std::vector<int>{4, 8}));
  EXPECT_EQ(adapters.listings - listingsAtStart, 2);
  EXPECT_EQ(session.panel.Label1.text, session::texts::kScanningNetwork);
  EXPECT_EQ(session.panel.ShowSN.text, session::texts::kNoControllerFound);
}

TEST_F(PollingTest, ControllerReplyStopsPollingUntilElevenSilentTicks) {
  Receive(ControllerReply{}.bytes());
  ASSERT_TRUE(session.state.controllerIdentified);

  const auto polled = PollsOverTicks(12);
  EXPECT_EQ(std::count(polled.begin(), polled.begin() + 11, true), 0);
  EXPECT_TRUE(polled[11]);  // tick 12, 2.4 s after the reply
  EXPECT_FALSE(session.state.controllerIdentified);
  EXPECT_EQ(session.state.linkState, LinkState::NoTraffic);
  EXPECT_EQ(session.panel.Label1.text, session::texts::kScanningNetwork);
}

TEST_F(PollingTest, TrafficFromAnIdentifiedControllerKeepsTheLinkWithoutPolls) {
  Receive(ControllerReply{}.bytes());
  for (int round = 0; round < 10; ++round) {
    const auto polled = PollsOverTicks(10);
    EXPECT_EQ(std::count(polled.begin(), polled.end(), true), 0);
    EXPECT_LT(session.state.linkLossTicks, 11);
    Receive(ArtNet(artnet::OpDmx, Hex("00 0E 01 00 00 00 00 00")));
  }
  EXPECT_TRUE(session.state.controllerIdentified);
}

// The program's own searches for controllers go on beside the session while it is identified;
// their polls come back to the PC. Those echoes are not the controller: the link is lost, and
// polling resumes, after 2.2 s without the controller as it would without them, and they are
// not counted as the controller's datagrams.
TEST_F(PollingTest, OwnPollsComingBackDoNotKeepTheLinkAlive) {
  Receive(ControllerReply{}.bytes());
  const auto counted = session.state.rxPacketCount;
  std::vector<bool> polled;
  for (int tick = 0; tick < 12; ++tick) {
    Receive(ArtNet(artnet::OpPoll, Hex("00 0E 03 00")), "192.168.1.88");
    polled.push_back(PollsOverTicks(1).front());
  }
  EXPECT_EQ(std::count(polled.begin(), polled.begin() + 11, true), 0);
  EXPECT_TRUE(polled[11]);
  EXPECT_FALSE(session.state.controllerIdentified);
  EXPECT_EQ(session.state.rxPacketCount, counted);
}

// The chosen adapter stays chosen across rescans while it is listed, whatever else comes
// and goes; only when it has gone does the list fall back to the selection remembered at the
// last link loss (while the adapters are as many as then) or to the first entry.
TEST_F(PollingTest, ARescanKeepsTheChosenAdapterWhileItIsListed) {
  adapters.adapters = {FakeAdapters::Up("10.0.0.5"), FakeAdapters::Up("192.168.1.20")};
  Tick(10);  // 192.168.1.88 has gone: the rescans on ticks 4 and 8 select the first entry
  EXPECT_EQ(session.panel.Sel_IP.text(), "10.0.0.5");
  session.panel.Sel_IP.setIndex(1);
  Tick();  // tick 11, link loss: index 1 of 2 adapters remembered
  EXPECT_EQ(session.state.savedAdapterIndex, 1);
  EXPECT_EQ(session.state.savedAdapterCount, 2);
  Tick(5);
  EXPECT_EQ(session.panel.Sel_IP.text(), "192.168.1.20");

  adapters.adapters.insert(adapters.adapters.begin(), FakeAdapters::Up("2.0.0.88"));
  Tick(4);
  EXPECT_EQ(session.panel.Sel_IP.text(), "192.168.1.20");

  adapters.adapters.pop_back();  // the chosen one goes: two adapters, as at the link loss
  session.ScanAdapters();
  EXPECT_EQ(session.panel.Sel_IP.index, 1);
  EXPECT_EQ(session.panel.Sel_IP.text(), "10.0.0.5");
}

TEST(PreSelection, StaysAcrossRescans) {
  FakePort port;
  FakeAdapters adapters;
  RecordingOperator person;
  FixedClock clock;
  session::MainSession session(port, adapters, person, clock);
  adapters.adapters = {FakeAdapters::Up("10.0.0.5"), FakeAdapters::Up("192.168.1.20")};
  session.FormCreate();
  EXPECT_EQ(session.panel.Sel_IP.index, 1);
  for (int tick = 0; tick < 3; ++tick)
    session.Timer1Timer();
  EXPECT_EQ(session.panel.Sel_IP.index, 1);
  session.Timer1Timer();  // tick 4: the first rescan, 800 ms after start
  EXPECT_EQ(session.panel.Sel_IP.index, 1);
}

}  // namespace
