// Other makers' nodes put on the lab by artnet-node-sim beside the maker's controllers: a
// standard poll gets their standard replies, one per four ports, from their own address; an
// Art-Net 3 node answers by broadcast and one asked to speaks unasked; ArtAddress renames
// and locates a node; ArtIpProg moves it after its reply; and Wireshark's dissector reads
// what the nodes send without a "malformed" mark.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "NodeSimLabFixture.h"
#include "artnet/ArtAddressPacket.h"
#include "artnet/ArtIpProgPackets.h"
#include "artnet/ArtPollReplyPacket.h"
#include "netlab/ExtraNodeAddress.h"
#include "netlab/Lab.h"
#include "sim/Node.h"
#include "sim/nodesim/Options.h"
#include "support/Pcap.h"
#include "support/Tshark.h"

namespace {

using namespace testing_support;
using namespace nodesim_testing;
using R = artnet::ArtPollReplyPacket;
using A = artnet::ArtAddressPacket;
using P = artnet::ArtIpProgPacket;

// Six ports from 1:2:0: replies of four and of two ports.
const std::vector<std::string> kSixPortNode{
    "--at", "192.168.1.100", "--other",    "2.0.0.100/8",       "--other-ports",
    "6",    "--other-name",  "Truss Left", "--other-universes", "1:2:0"};

Bytes ArtAddress(const std::string& shortName, std::uint8_t command) {
  Bytes image = Concat({ArtNet(artnet::OpAddress, Hex("00 0E")), Repeat(0, A::kSize - 12)});
  Put(image, A::NetSwitch, Hex("7F"));
  Put(image, A::BindIndex, Hex("01"));
  Put(image, A::ShortName, Padded(shortName, 18));
  Put(image, A::SwIn, Hex("7F 7F 7F 7F"));
  Put(image, A::SwOut, Hex("7F 7F 7F 7F"));
  Put(image, A::SubSwitch, Hex("7F"));
  Put(image, A::Command, {command});
  return image;
}

// Command 0x86: program address and mask.
Bytes ArtIpProgram(const Bytes& address, const Bytes& mask) {
  Bytes image = Concat({ArtNet(artnet::OpIpProg, Hex("00 0E")), Repeat(0, P::kSize - 12)});
  Put(image, P::Command, Hex("86"));
  Put(image, P::ProgIp, address);
  Put(image, P::ProgSm, mask);
  return image;
}

std::string HexField(const netlab::Datagram& datagram, artnet::Field field) {
  const std::string bytes = Field(datagram, field);
  return ToHex(Bytes(bytes.begin(), bytes.end()));
}

class NodeSimOtherNodeTest : public NodeSimLabTest {};

TEST_F(NodeSimOtherNodeTest, AStandardPollGetsOneReplyPerFourPortsFromTheNodesAddress) {
  const auto program = Start(kSixPortNode);
  EXPECT_EQ(program
                ->linesWith("2.0.0.100 listening on 2.0.0.100:6454 (2.0.0.100/255.0.0.0, "
                            "another maker's node \"Truss Left\", OEM 0x00FF, 6 ports from "
                            "1:2:0 (288) in 2 replies)")
                .size(),
            1u);
  const std::vector<netlab::Datagram> replies = Poll(netlab::kBroadcast2);

  ASSERT_EQ(replies.size(), 2u);
  // Every option reaches the node: its replies are those of a node made from the same
  // options in this process.
  const sim::Node expected(nodesim::ParseOptions(kSixPortNode).nodes.at(0));
  const std::vector<sim::Bytes> pages = expected.pollReplies(sim::TimePoint{});
  for (std::size_t i = 0; i < replies.size(); ++i) {
    EXPECT_EQ(replies[i].fromIp, netlab::kNode2);
    EXPECT_EQ(replies[i].fromPort, kPort);
    EXPECT_EQ(replies[i].bytes.size(), 239u);
    EXPECT_TRUE(SameBytes(replies[i].bytes, pages.at(i))) << "reply " << i + 1;
  }
  EXPECT_EQ(program->linesWith("2.0.0.100 <- 2.0.0.88:6454 ArtPoll").size(), 1u);

  // The maker's controller beside it answers its own network's poll as before.
  const std::vector<netlab::Datagram> controllers = Poll(netlab::kBroadcast192);
  ASSERT_EQ(controllers.size(), 1u);
  EXPECT_EQ(controllers[0].bytes.size(), 240u);
  EXPECT_EQ(controllers[0].fromIp, netlab::kNode192);
}

struct ReplyWay {
  const char* what;
  std::vector<std::string> options;
  bool heardByTheNeighbour;
};

void PrintTo(const ReplyWay& way, std::ostream* out) {
  *out << way.what;
}

class NodeSimReplyWayTest : public NodeSimLabTest, public testing::WithParamInterface<ReplyWay> {};

TEST_P(NodeSimReplyWayTest, AnArtNet3NodeAnswersByBroadcastThatItsNeighbourHears) {
  const netlab::ExtraNodeAddress neighbour("192.168.1.101");
  std::vector<std::string> arguments{"--other", netlab::kNode192, "--at", "192.168.1.101"};
  arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
  const auto program = Start(arguments);

  const std::vector<netlab::Datagram> replies = Poll(netlab::kNode192);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].fromIp, netlab::kNode192);
  const std::string heard = "192.168.1.101 <- 192.168.1.100:6454 ArtPollReply 192.168.1.100 bind=1";
  if (GetParam().heardByTheNeighbour) {
    EXPECT_TRUE(program->waitForLine(heard, 1s));
  } else {
    EXPECT_TRUE(program->linesWith(heard).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Table, NodeSimReplyWayTest,
                         testing::Values(ReplyWay{"Art-Net 4: to the poller", {}, false},
                                         ReplyWay{"Art-Net 3: by broadcast", {"--artnet3"}, true}));

TEST_F(NodeSimOtherNodeTest, ANodeAskedToSpeaksUnaskedAtItsRate) {
  const auto program = Start({"--other", netlab::kNode192, "--reply-every", "100"});
  const std::vector<netlab::Datagram> replies = Only(artnet::OpPollReply, Collect(console, 450ms));
  EXPECT_GE(replies.size(), 3u);
  EXPECT_LE(replies.size(), 6u);
  for (const netlab::Datagram& reply : replies)
    EXPECT_EQ(reply.fromIp, netlab::kNode192);
}

TEST_F(NodeSimOtherNodeTest, ArtAddressRenamesAndLocatesTheNodeWhichAnswersWithItsNewReply) {
  const auto program = Start({"--other", netlab::kNode192});
  const Bytes command = ArtAddress("Stage", artnet::address_command::kLedLocate);
  ASSERT_TRUE(console.SendTo(netlab::kNode192, kPort, command));
  const std::vector<netlab::Datagram> replies =
      Only(artnet::OpPollReply, Collect(console, kAnswerWindow));

  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(Field(replies[0], artnet::Field{R::ShortName.offset, 6}), std::string("Stage\0", 6));
  EXPECT_EQ(HexField(replies[0], R::Status1), "50");  // locating, addresses as switched on
  EXPECT_EQ(
      program->linesWith("192.168.1.100 <- 192.168.1.88:6454 " + sim::Describe(command)).size(),
      1u);
}

struct Move {
  const char* what;
  std::vector<std::string> options;
  bool moves;
};

void PrintTo(const Move& move, std::ostream* out) {
  *out << move.what;
}

class NodeSimIpProgTest : public NodeSimLabTest, public testing::WithParamInterface<Move> {};

TEST_P(NodeSimIpProgTest, ArtIpProgMovesANodeThatCanBeMovedAfterItsReply) {
  std::vector<std::string> arguments{"--other", netlab::kNode192};
  arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
  const auto program = Start(arguments);
  ASSERT_TRUE(console.SendTo(netlab::kNode192, kPort,
                             ArtIpProgram(Hex("02 00 00 64"), Hex("FF 00 00 00"))));
  const std::vector<netlab::Datagram> answers =
      Only(artnet::OpIpProgReply, Collect(console, kAnswerWindow));

  if (!GetParam().moves) {
    EXPECT_TRUE(answers.empty());
    ASSERT_EQ(Poll(netlab::kBroadcast192).size(), 1u);
    EXPECT_TRUE(Poll(netlab::kBroadcast2).empty());
    return;
  }
  // The answer leaves the old address and tells the new one.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].fromIp, netlab::kNode192);
  EXPECT_EQ(HexField(answers[0], artnet::ArtIpProgReplyPacket::ProgIp), "02 00 00 64");
  ASSERT_TRUE(program->waitForLine("192.168.1.100 moved to 2.0.0.100/255.0.0.0", 2s));
  const std::vector<netlab::Datagram> replies = Poll(netlab::kBroadcast2);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].fromIp, netlab::kNode2);
  EXPECT_EQ(Dotted(replies[0], R::IP), netlab::kNode2);
  EXPECT_TRUE(Poll(netlab::kBroadcast192).empty());
}

INSTANTIATE_TEST_SUITE_P(Table, NodeSimIpProgTest,
                         testing::Values(Move{"a node that can be given an address", {}, true},
                                         Move{"a node that cannot", {"--no-ip-prog"}, false}));

TEST_F(NodeSimOtherNodeTest, WiresharkReadsWhatTheNodesSendWithoutComplaint) {
  ASSERT_EQ(std::system("command -v tshark >/dev/null 2>&1"), 0)
      << "tshark is not installed (scripts/deps.sh test installs it)";
  const auto program = Start(kSixPortNode);
  std::vector<Bytes> sent;
  for (const netlab::Datagram& reply : Poll(netlab::kBroadcast2))
    sent.push_back(reply.bytes);
  ASSERT_TRUE(
      console.SendTo(netlab::kNode2, kPort, ArtIpProgram(Hex("02 00 00 65"), Hex("FF 00 00 00"))));
  for (const netlab::Datagram& answer :
       Only(artnet::OpIpProgReply, Collect(console, kAnswerWindow))) {
    sent.push_back(answer.bytes);
  }
  ASSERT_EQ(sent.size(), 3u);

  const auto capture = std::filesystem::temp_directory_path() /
                       ("node-sim-decoding-" + std::to_string(getpid()) + ".pcap");
  WritePcap(capture, sent);
  const std::vector<std::string> lines = TsharkFields(
      capture, {"artnet.header.opcode", "artnet.poll_reply.ip_address", "artnet.poll_reply.port_nr",
                "artnet.poll_reply.short_name", "artnet.poll_reply.num_ports",
                "artnet.poll_reply.port_types_1", "artnet.poll_reply.swout_1_universe",
                "artnet.poll_reply.swout_2_universe", "artnet.poll_reply.bind_ip_address",
                "artnet.poll_reply.bind_index", "artnet.poll_reply.status2",
                "artnet.ip_prog_reply.ip", "artnet.ip_prog_reply.sm", "artnet.ip_prog_reply.port",
                "_ws.malformed", "_ws.expert.severity"});
  const std::vector<std::string> details = TsharkDetails(capture);
  std::filesystem::remove(capture);

  EXPECT_EQ(lines, (std::vector<std::string>{
                       "0x2100|2.0.0.100|6454|Truss Left|4|0x80|288|289|2.0.0.100|0x01|0x0c|||||",
                       "0x2100|2.0.0.100|6454|Truss Left|2|0x80|292|293|2.0.0.100|0x02|0x0c|||||",
                       "0xf900|||||||||||2.0.0.101|255.0.0.0|6454||",
                   }));
  for (const std::string& line : details) {
    EXPECT_EQ(line.find("Malformed"), std::string::npos) << line;
  }
}

}  // namespace
