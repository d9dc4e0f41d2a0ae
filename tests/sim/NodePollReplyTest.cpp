// The standard node answering ArtPoll: its reply image, one reply per group of four ports,
// where the replies go, the NodeReport's counter and the replies it broadcasts unasked.
#include "NodeFixture.h"

namespace {

using namespace node_testing;

NodeOptions TrussNode() {
  NodeOptions options;
  options.ip = {2, 0, 0, 10};
  options.mask = {255, 0, 0, 0};
  options.shortName = "Truss Left";
  options.longName = "Truss left DMX gateway";
  options.ports = {PortDirection::Output, PortDirection::Output, PortDirection::Input,
                   PortDirection::Both};
  options.firstPort = {1, 2, 3};
  return options;
}

TEST(NodePollReplyTest, IsTheStandardReplyOfTheNode) {
  const Bytes expected = Concat({
      Hex("41 72 74 2D 4E 65 74 00"),                        // ID
      Hex("00 21"),                                          // OpCode 0x2100
      Hex("02 00 00 0A"),                                    // IP 2.0.0.10
      Hex("36 19"),                                          // Port 6454, low byte first
      Hex("01 04"),                                          // VersInfo: firmware 1.4
      Hex("01 02"),                                          // NetSwitch 1, SubSwitch 2
      Hex("00 FF"),                                          // OemHi, Oem: OEM unknown
      Hex("00"),                                             // UbeaVersion
      Hex("D0"),                                             // Status1: normal, front panel
      Hex("F0 7F"),                                          // EstaManLo, EstaManHi
      Padded("Truss Left", 18),                              // ShortName
      Padded("Truss left DMX gateway", 64),                  // LongName
      Padded("#0001 [0000] Power On Tests successful", 64),  // NodeReport
      Hex("00 04"),                                          // NumPorts
      Hex("80 80 40 C0"),                                    // PortTypes: out, out, in, both
      Hex("00 00 00 00"),                                    // GoodInput
      Hex("00 00 00 00"),                                    // GoodOutputA: no DMX yet
      Hex("03 04 05 06"),                                    // SwIn
      Hex("03 04 05 06"),                                    // SwOut
      Hex("00 00 00"),                                       // AcnPriority, SwMacro, SwRemote
      Hex("00 00 00"),                                       // Spare
      Hex("00"),                                             // Style: a node
      Hex("02 00 02 00 00 0A"),                              // MAC, from the address
      Hex("02 00 00 0A"),                                    // BindIp
      Hex("01"),                                             // BindIndex: the root
      Hex("0C"),                                             // Status2: DHCP capable, 15-bit
      Hex("00 00 00 00"),                                    // GoodOutputB
      Hex("00"),                                             // Status3
      Repeat(0, 6),                                          // DefaultRespUid
      Repeat(0, 15),                                         // Filler
  });
  ASSERT_EQ(expected.size(), 239u);
  EXPECT_TRUE(SameBytes(ReplyOf(Node(TrussNode())), expected));
}

TEST(NodePollReplyTest, OtherMakersIdentityAndStatusComeFromTheOptions) {
  NodeOptions options = TrussNode();
  options.oem = 0x2B10;
  options.esta = 0x4C41;
  options.mac = std::array<std::uint8_t, 6>{0x00, 0x50, 0xC2, 0x12, 0x34, 0x56};
  options.firmwareMajor = 3;
  options.firmwareMinor = 17;
  options.portAddress15Bit = false;
  options.ipProgrammable = false;
  options.firstPort = {0, 2, 3};
  const Bytes reply = ReplyOf(Node(options));
  EXPECT_EQ(HexOf(reply, artnet::Field{R::VersInfoH.offset, 6}), "03 11 00 02 2B 10");
  EXPECT_EQ(HexOf(reply, artnet::Field{R::EstaManLo.offset, 2}), "41 4C");
  EXPECT_EQ(HexOf(reply, R::MAC), "00 50 C2 12 34 56");
  EXPECT_EQ(HexOf(reply, R::Status2), "00");
}

struct GroupCase {
  const char* name;
  std::size_t ports;
  artnet::PortAddress firstPort;
  // Per reply: NetSwitch and SubSwitch, NumPortsLo, PortTypes and SwOut.
  std::vector<std::string> replies;
};

class NodeReplyGroupTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(NodeReplyGroupTest, OneReplyPerFourPortsWithItsBindIndexAndTheSameBindIp) {
  NodeOptions options;
  options.ports.assign(GetParam().ports, PortDirection::Output);
  options.firstPort = GetParam().firstPort;
  ASSERT_EQ(sim::NodeOptionsFault(options), std::nullopt);
  Node node(options);
  const auto answer = Send(node, LongArtPoll());

  ASSERT_EQ(answer.size(), GetParam().replies.size());
  for (std::size_t i = 0; i < answer.size(); ++i) {
    const Bytes& reply = answer[i].bytes;
    SCOPED_TRACE("reply " + std::to_string(i + 1));
    EXPECT_EQ(reply.size(), 239u);
    EXPECT_EQ(answer[i].toIp, kConsole);
    EXPECT_EQ(HexOf(reply, R::BindIndex), ToHex(Bytes{static_cast<std::uint8_t>(i + 1)}));
    EXPECT_EQ(HexOf(reply, R::BindIp), "02 00 00 0A");
    EXPECT_EQ(HexOf(reply, R::NetSwitch) + " " + HexOf(reply, R::SubSwitch) + " | " +
                  HexOf(reply, R::NumPortsLo) + " | " + HexOf(reply, R::PortTypes) + " | " +
                  HexOf(reply, R::SwOut),
              GetParam().replies[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NodeReplyGroupTest,
    ::testing::Values(GroupCase{"OnePort", 1, {}, {"00 00 | 01 | 80 00 00 00 | 00 00 00 00"}},
                      GroupCase{"FourPorts", 4, {}, {"00 00 | 04 | 80 80 80 80 | 00 01 02 03"}},
                      GroupCase{"FivePorts",
                                5,
                                {},
                                {"00 00 | 04 | 80 80 80 80 | 00 01 02 03",
                                 "00 00 | 01 | 80 00 00 00 | 04 00 00 00"}},
                      GroupCase{"NinePortsOnSubNet15",
                                9,
                                {3, 15, 0},
                                {"03 0F | 04 | 80 80 80 80 | 00 01 02 03",
                                 "03 0F | 04 | 80 80 80 80 | 04 05 06 07",
                                 "03 0F | 01 | 80 00 00 00 | 08 00 00 00"}},
                      GroupCase{"TheSecondGroupOnTheNextSubNet",
                                8,
                                {0, 0, 12},
                                {"00 00 | 04 | 80 80 80 80 | 0C 0D 0E 0F",
                                 "00 01 | 04 | 80 80 80 80 | 00 01 02 03"}},
                      GroupCase{"TheSecondGroupOnTheNextNet",
                                8,
                                {0, 15, 12},
                                {"00 0F | 04 | 80 80 80 80 | 0C 0D 0E 0F",
                                 "01 00 | 04 | 80 80 80 80 | 00 01 02 03"}}),
    [](const auto& param) { return std::string(param.param.name); });

struct DestinationCase {
  const char* name;
  bool artNet3;
  Ipv4 ip;
  Ipv4 mask;
  Ipv4 answeredTo;
};

class NodeReplyDestinationTest : public ::testing::TestWithParam<DestinationCase> {};

TEST_P(NodeReplyDestinationTest, PollAndArtAddressAreAnsweredAlikeAndArtIpProgToItsSender) {
  NodeOptions options;
  options.artNet3 = GetParam().artNet3;
  options.ip = GetParam().ip;
  options.mask = GetParam().mask;
  options.ports.assign(6, PortDirection::Output);
  Node node(options);
  for (const Bytes& asking : {ArtPoll(), ArtAddress()}) {
    const auto answer = Send(node, asking);
    ASSERT_FALSE(answer.empty());
    for (const sim::Outgoing& reply : answer)
      EXPECT_EQ(reply.toIp, GetParam().answeredTo);
  }
  const auto ipProg = Send(node, ArtIpProg("00"));
  ASSERT_EQ(ipProg.size(), 1u);
  EXPECT_EQ(ipProg[0].toIp, kConsole);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NodeReplyDestinationTest,
    ::testing::Values(
        DestinationCase{"ArtNet4ToThePoller", false, {2, 0, 0, 10}, {255, 0, 0, 0}, kConsole},
        DestinationCase{
            "ArtNet3ToItsNetworkOf8Bits", true, {2, 0, 0, 10}, {255, 0, 0, 0}, {2, 255, 255, 255}},
        DestinationCase{"ArtNet3ToItsNetworkOf24Bits",
                        true,
                        {192, 168, 1, 120},
                        {255, 255, 255, 0},
                        {192, 168, 1, 255}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(NodePollReplyTest, TheReportCountsTheRepliesSent) {
  NodeOptions options;
  options.ports.assign(5, PortDirection::Output);
  Node node(options);
  std::vector<std::string> reports;
  for (int poll = 0; poll < 2; ++poll) {
    for (const sim::Outgoing& reply : Send(node, ArtPoll()))
      reports.push_back(ReportOf(reply.bytes));
  }
  EXPECT_EQ(reports, (std::vector<std::string>{"#0001 [0000] Power On Tests successful",
                                               "#0001 [0001] Power On Tests successful",
                                               "#0001 [0002] Power On Tests successful",
                                               "#0001 [0003] Power On Tests successful"}));
}

TEST(NodePollReplyTest, BroadcastsItsRepliesUnaskedAtItsOwnRate) {
  NodeOptions options;
  options.ports.assign(6, PortDirection::Output);
  options.replyEvery = 1000ms;
  Node node(options);
  // Where each reply of a round went; each is the reply the node had at that time.
  const auto round = [&](TimePoint when) {
    const std::vector<Bytes> expected = node.pollReplies(when);
    std::vector<Ipv4> destinations;
    for (const sim::Outgoing& reply : node.advance(when)) {
      EXPECT_TRUE(SameBytes(reply.bytes, expected.at(destinations.size())));
      destinations.push_back(reply.toIp);
    }
    return destinations;
  };
  const std::vector<Ipv4> both{{2, 255, 255, 255}, {2, 255, 255, 255}};

  EXPECT_EQ(node.nextWake(), TimePoint::min());  // the first round at once
  EXPECT_EQ(round(kT0), both);
  EXPECT_EQ(node.nextWake(), kT0 + 1000ms);
  EXPECT_TRUE(round(kT0 + 999ms).empty());
  EXPECT_EQ(round(kT0 + 1000ms), both);
  // A caller that comes late gets one round, and the rate starts afresh from then.
  EXPECT_EQ(round(kT0 + 5500ms), both);
  EXPECT_EQ(node.nextWake(), kT0 + 6500ms);
}

TEST(NodePollReplyTest, WithoutARateItSpeaksOnlyWhenAsked) {
  Node node{NodeOptions{}};
  EXPECT_EQ(node.nextWake(), std::nullopt);
  EXPECT_TRUE(node.advance(kT0).empty());
}

}  // namespace
