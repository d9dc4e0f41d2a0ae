// ArtDmx to the standard node: the output ports take the frames to their Port-Address, and
// GoodOutput says that they send DMX and whether they merge two senders.
#include <functional>

#include "NodeFixture.h"

namespace {

using namespace node_testing;

// Port 1 out 0:1:0, port 2 in 0:1:1, port 3 both 0:1:2, port 4 out 0:1:3.
NodeOptions MixedPorts() {
  NodeOptions options;
  options.ports = {PortDirection::Output, PortDirection::Input, PortDirection::Both,
                   PortDirection::Output};
  options.firstPort = {0, 1, 0};
  return options;
}

struct FrameCase {
  const char* name;
  std::function<void(NodeOptions&)> options;
  Bytes frame;
  std::vector<std::uint64_t> frames;  // per port
  const char* goodOutput;
};

class NodeDmxTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(NodeDmxTest, AnOutputTakesTheFramesToItsPortAddress) {
  NodeOptions options = MixedPorts();
  if (GetParam().options) GetParam().options(options);
  Node node(options);
  EXPECT_TRUE(Send(node, GetParam().frame).empty());
  std::vector<std::uint64_t> frames;
  for (const sim::NodeOutput& output : node.outputs())
    frames.push_back(output.frames);
  EXPECT_EQ(frames, GetParam().frames);
  EXPECT_EQ(HexOf(ReplyOf(node), R::GoodOutputA), GetParam().goodOutput);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NodeDmxTest,
    ::testing::Values(
        FrameCase{"ToTheFirstOutput", nullptr, ArtDmx(0, 0x10), {1, 0, 0, 0}, "80 00 00 00"},
        FrameCase{"ToAPortBothWays", nullptr, ArtDmx(0, 0x12), {0, 0, 1, 0}, "00 00 80 00"},
        FrameCase{"ToAnInputOnly", nullptr, ArtDmx(0, 0x11), {0, 0, 0, 0}, "00 00 00 00"},
        FrameCase{"ToAnotherSubNet", nullptr, ArtDmx(0, 0x20), {0, 0, 0, 0}, "00 00 00 00"},
        FrameCase{"ToAnotherNet", nullptr, ArtDmx(1, 0x10), {0, 0, 0, 0}, "00 00 00 00"},
        FrameCase{
            "TheNetsTopBitDoesNotCount", nullptr, ArtDmx(0x80, 0x13), {0, 0, 0, 1}, "00 00 00 80"},
        FrameCase{"WithoutFifteenBitAddressesTheNetIsNotRead",
                  [](NodeOptions& o) { o.portAddress15Bit = false; },
                  ArtDmx(5, 0x10),
                  {1, 0, 0, 0},
                  "80 00 00 00"},
        FrameCase{"TheAddressesCountFromTheFirstPorts",
                  [](NodeOptions& o) {
                    o.firstPort = {0, 1, 3};
                  },
                  ArtDmx(0, 0x16),
                  {0, 0, 0, 1},
                  "00 00 00 80"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(NodeDmxTest, KeepsTheLevelsUpToTheLengthAndWhatTheDatagramHolds) {
  Node node(MixedPorts());
  Send(node, ArtDmx(0, 0x10, 512));
  Send(node, Concat({ArtNet(artnet::OpDmx, Hex("00 0E 02 00 10 00 02 00")), Hex("AA BB")}));
  const sim::NodeOutput& output = node.outputs()[0];
  EXPECT_EQ(output.frames, 2u);
  EXPECT_EQ(ToHex(Bytes(output.levels.begin(), output.levels.begin() + 4)), "AA BB 03 04");
  EXPECT_EQ(output.levels[511], 0);  // 512 levels 1, 2, ... 256, 1, ...
  EXPECT_EQ(output.lastFrame, kT0);
}

TEST(NodeDmxTest, MergesWhileTwoSendersAreHeardUntilOneFallsSilentOrTheMergeIsCancelled) {
  Node node(MixedPorts());
  const Ipv4 other{2, 0, 0, 77};
  const auto goodOutput = [&](TimePoint when) {
    return HexOf(ReplyOf(node, when), R::GoodOutputA);
  };

  Send(node, ArtDmx(0, 0x10), kT0);
  Send(node, ArtDmx(0, 0x10), kT0 + 1s, other);
  EXPECT_EQ(goodOutput(kT0 + 1s), "88 00 00 00");
  // Each sender counts for 10 s after its last frame; the output holds its levels.
  EXPECT_EQ(goodOutput(kT0 + 10500ms), "80 00 00 00");
  Send(node, ArtDmx(0, 0x10), kT0 + 11s);  // the other one has been silent for 10 s
  EXPECT_EQ(goodOutput(kT0 + 11s), "80 00 00 00");

  Send(node, ArtDmx(0, 0x10), kT0 + 12s, other);
  EXPECT_EQ(goodOutput(kT0 + 12s), "88 00 00 00");
  Send(node, With(ArtAddress(), A::Command, Hex("01")), kT0 + 12s);
  Send(node, ArtDmx(0, 0x10), kT0 + 13s);
  EXPECT_EQ(goodOutput(kT0 + 13s), "80 00 00 00");
}

TEST(NodeDmxTest, AnOutputMovedByArtAddressTakesItsNewUniverse) {
  Node node(MixedPorts());
  Send(node, With(ArtAddress(), A::SwOut, Hex("89 7F 7F 7F")));
  Send(node, ArtDmx(0, 0x10));
  EXPECT_EQ(node.outputs()[0].frames, 0u);
  Send(node, ArtDmx(0, 0x19));
  EXPECT_EQ(node.outputs()[0].frames, 1u);
  EXPECT_EQ(node.outputAddress(0), (artnet::PortAddress{0, 1, 9}));
}

}  // namespace
