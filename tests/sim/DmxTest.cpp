#include "SimFixture.h"

namespace {

using namespace sim_testing;
using D = artnet::DmxPacket;

Controller InMode(std::uint8_t workMode, int ports = 4) {
  ControllerOptions options;
  options.workMode = workMode;
  options.ports = ports;
  return Controller(options);
}

std::vector<int> PortAddresses(const Controller& controller) {
  std::vector<int> addresses;
  for (const auto& [address, universe] : controller.receivedDmx())
    addresses.push_back(address);
  return addresses;
}

Bytes Levels(const Controller& controller, int portAddress, std::size_t count) {
  const auto& levels = controller.receivedDmx().at(portAddress).levels;
  return Bytes(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(count));
}

TEST(NodeDmxTest, KeepsTheLastLevelsFramesAndSequencePerPortAddress) {
  Controller controller = InMode(0);
  // Net 0x81: the top bit is not part of the Net.
  Send(controller, ArtDmx(7, 0x23, 0x81, 512, Ramp(512)), kT0);
  Send(controller, ArtDmx(8, 0x23, 0x01, 4, Hex("AA BB CC DD")), kT0);
  Send(controller, ArtDmx(1, 0x00, 0x00, 2, Hex("11 22")), kT0);

  EXPECT_EQ(PortAddresses(controller), (std::vector<int>{0x000, 0x123}));
  const sim::ReceivedUniverse& universe = controller.receivedDmx().at(0x123);
  EXPECT_EQ(universe.frames, 2u);
  EXPECT_EQ(universe.lastSequence, 8);
  // A shorter frame leaves the channels above its length as they were.
  EXPECT_EQ(Levels(controller, 0x123, 6), Hex("AA BB CC DD 05 06"));
  EXPECT_EQ(universe.levels[511], 0x00);  // 512th level of the ramp: 512 & 0xFF
  EXPECT_EQ(Levels(controller, 0x000, 3), Hex("11 22 00"));
}

TEST(NodeDmxTest, TakesNoMoreThanTheDatagramHoldsNorMoreThan512) {
  Controller controller = InMode(0);
  // The buffer goes on past the datagram with bytes that must never be read.
  const Bytes buffer = Concat({ArtDmx(1, 1, 0, 512, Ramp(100)), Repeat(0xEE, 412)});
  controller.receive(std::span(buffer).first(D::Data.offset + 100), kConsole, kT0);
  EXPECT_EQ(Levels(controller, 1, 101), Concat({Ramp(100), Hex("00")}));

  Send(controller, ArtDmx(1, 2, 0, 0x0201, Repeat(0x44, 600)), kT0);
  const auto& levels = controller.receivedDmx().at(2).levels;
  EXPECT_EQ(Bytes(levels.begin(), levels.end()), Repeat(0x44, 512));

  Send(controller, ArtDmx(9, 3, 0, 0, {}), kT0);
  EXPECT_EQ(controller.receivedDmx().at(3).frames, 1u);
  EXPECT_EQ(Levels(controller, 3, 512), Repeat(0, 512));
}

struct ModeCase {
  const char* name;
  std::uint8_t workMode;
  bool recordsDmx;
  bool sendsPattern;
};

class WorkModeDmxTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(WorkModeDmxTest, NodeModesTakeDmxServerModesSendIt) {
  Controller controller = InMode(GetParam().workMode);
  Send(controller, ArtDmx(1, 0, 0, 2, Hex("01 02")), kT0);
  EXPECT_EQ(controller.receivedDmx().size(), GetParam().recordsDmx ? 1u : 0u);
  EXPECT_EQ(controller.advance(kT0).size(), GetParam().sendsPattern ? 4u : 0u);
  EXPECT_EQ(controller.nextWake().has_value(), GetParam().sendsPattern);
}

INSTANTIATE_TEST_SUITE_P(Modes, WorkModeDmxTest,
                         ::testing::Values(ModeCase{"Node", 0, true, false},
                                           ModeCase{"Server", 1, false, true},
                                           ModeCase{"NodeAndServer", 2, true, true},
                                           ModeCase{"NodeWithRs485", 3, true, false},
                                           ModeCase{"Custom1", 4, false, false},
                                           ModeCase{"Custom2", 5, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// An ArtDmx of 512 levels as the server sends it: Sequence, Physical, SubUni, Net given.
Bytes ServerFrame(std::string_view seqPhysSubUniNet, const Bytes& levels) {
  return Concat(
      {Hex("41 72 74 2D 4E 65 74 00 00 50 00 0E"), Hex(seqPhysSubUniNet), Hex("02 00"), levels});
}

TEST(ServerDmxTest, FirstRoundAtOnceThenOneEveryPeriodToTheDirectedBroadcast) {
  Controller controller = InMode(1);
  EXPECT_EQ(controller.nextWake(), TimePoint::min());

  const auto first = controller.advance(kT0);
  ASSERT_EQ(first.size(), 4u);
  const Bytes frame0 = Concat({Ramp(256, 0), Ramp(256, 0)});
  for (std::size_t port = 0; port < 4; ++port) {
    EXPECT_EQ(first[port].toIp, (artnet::Ipv4{192, 168, 1, 255}));
    const std::string header = "01 0" + std::to_string(port) + " 0" + std::to_string(port) + " 00";
    EXPECT_TRUE(SameBytes(first[port].bytes, ServerFrame(header, frame0)));
  }
  EXPECT_EQ(controller.nextWake(), kT0 + 40ms);

  EXPECT_TRUE(controller.advance(kT0 + 39ms).empty());
  const auto second = controller.advance(kT0 + 40ms);
  ASSERT_EQ(second.size(), 4u);
  EXPECT_TRUE(SameBytes(second[0].bytes, ServerFrame("02 00 00 00", Ramp(512, 1))));
  EXPECT_EQ(controller.nextWake(), kT0 + 80ms);
}

TEST(ServerDmxTest, FramesMoveByTheTestPattern) {
  EXPECT_EQ(sim::TestPatternLevel(1, 0), 0);
  EXPECT_EQ(sim::TestPatternLevel(512, 0), 0xFF);
  EXPECT_EQ(sim::TestPatternLevel(1, 3), 3);
  EXPECT_EQ(sim::TestPatternLevel(254, 3), 0x00);
}

TEST(ServerDmxTest, KeepsItsRateWhenCalledLateAndStartsAfreshAfterAStall) {
  Controller controller = InMode(1);
  controller.advance(kT0);
  // A little late: the next round is still due on the 40 ms grid.
  EXPECT_EQ(controller.advance(kT0 + 45ms).size(), 4u);
  EXPECT_EQ(controller.nextWake(), kT0 + 80ms);
  // Three periods late: one round, not the ones missed, and the grid starts from now.
  const auto late = controller.advance(kT0 + 200ms);
  ASSERT_EQ(late.size(), 4u);
  EXPECT_EQ(late[0].bytes[D::Sequence.offset], 3);
  EXPECT_EQ(controller.nextWake(), kT0 + 240ms);
}

TEST(ServerDmxTest, SequenceRunsFrom1To255AndNeverSends0) {
  Controller controller = InMode(1, 1);
  Bytes sequences;
  for (int round = 0; round < 256; ++round) {
    const auto frames = controller.advance(kT0 + round * 40ms);
    ASSERT_EQ(frames.size(), 1u);
    sequences.push_back(frames[0].bytes[D::Sequence.offset]);
  }
  EXPECT_EQ(sequences, Concat({Ramp(255, 1), Hex("01")}));
}

TEST(ServerDmxTest, SendsOnItsInputAddressesAfterTheRestart) {
  ControllerOptions options;
  options.workMode = 1;
  options.ports = 2;
  options.ip = {2, 0, 0, 100};
  options.mask = {255, 0, 0, 0};
  Controller controller(options);
  controller.advance(kT0);
  // Net 3, Sub-Net 2, inputs 4 and 5.
  Send(controller, NodeConfig("83 82 84 85 86 87 80 81 82 83"), kT0 + 10ms);
  EXPECT_EQ(controller.nextWake(), kT0 + 3010ms);
  EXPECT_TRUE(controller.advance(kT0 + 3009ms).empty());

  const auto frames = controller.advance(kT0 + 3010ms);
  ASSERT_EQ(frames.size(), 2u);
  for (const sim::Outgoing& frame : frames)
    EXPECT_EQ(frame.toIp, (artnet::Ipv4{2, 255, 255, 255}));
  // A restarted box counts its frames afresh.
  EXPECT_TRUE(
      SameBytes(frames[0].bytes, ServerFrame("01 00 24 03", Concat({Ramp(256, 0), Ramp(256, 0)}))));
  EXPECT_EQ(ToHex(FieldOf(frames[1].bytes, artnet::Field{D::Sequence.offset, 4})), "01 01 25 03");
}

TEST(ServerDmxTest, WorkModeCommandsSwitchThePatternOnAndOff) {
  Controller controller = InMode(0);
  EXPECT_EQ(controller.nextWake(), std::nullopt);
  Send(controller, WorkMode("04 2C 01"), kT0);
  EXPECT_EQ(controller.nextWake(), kT0 + 3s);
  EXPECT_EQ(controller.advance(kT0 + 3s).size(), 4u);
  EXPECT_EQ(controller.nextWake(), kT0 + 3s + 40ms);

  Send(controller, WorkMode("04 2C 00"), kT0 + 4s);
  EXPECT_EQ(controller.nextWake(), kT0 + 7s);
  EXPECT_TRUE(controller.advance(kT0 + 7s).empty());
  EXPECT_EQ(controller.nextWake(), std::nullopt);
}

}  // namespace
