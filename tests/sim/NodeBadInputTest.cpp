// What the standard node must ignore without harm: datagrams that are not Art-Net, cut
// short, of an unknown protocol version, replies of other boxes, and the maker's own
// commands, which only the maker's controllers take.
#include "NodeFixture.h"
#include "SimFixture.h"

namespace {

using namespace node_testing;

NodeOptions EightPorts() {
  NodeOptions options;
  options.ports.assign(8, PortDirection::Output);
  return options;
}

// No answer, no change, no DMX taken, and the replies of a node that never saw it.
void ExpectIgnored(const Bytes& datagram) {
  Node node(EightPorts());
  std::vector<sim::Outgoing> answer;
  EXPECT_NO_THROW(answer = Send(node, datagram));
  EXPECT_TRUE(answer.empty());
  const Node untouched(EightPorts());
  EXPECT_EQ(node.state(), untouched.state());
  for (const sim::NodeOutput& output : node.outputs())
    EXPECT_EQ(output.frames, 0u);
  EXPECT_EQ(node.pollReplies(kT0), untouched.pollReplies(kT0));
}

struct BadCase {
  const char* name;
  Bytes datagram;
};

class NodeBadInputTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(NodeBadInputTest, IsIgnored) {
  ExpectIgnored(GetParam().datagram);
}

Bytes WithByte(Bytes image, std::size_t offset, std::uint8_t value) {
  image.at(offset) = value;
  return image;
}

Bytes Cut(const Bytes& image, std::size_t size) {
  return Bytes(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(size));
}

// Commands that would change the node if it took them, to be spoiled.
Bytes Renaming() {
  return With(With(ArtAddress(), A::ShortName, Padded("Renamed", 18)), A::Command, Hex("04"));
}

Bytes Moving() {
  return ArtIpProg("86", "0A 00 00 07", "FF 00 00 00");
}

// The maker's configuration command carries ArtAddress's layout in its first 107 bytes.
Bytes NodeConfigRenaming() {
  return sim_testing::NodeConfig("85 85 85 85 85 85 85 85 85 85", "Renamed", "Renamed");
}

INSTANTIATE_TEST_SUITE_P(
    Datagrams, NodeBadInputTest,
    ::testing::Values(
        BadCase{"Empty", {}}, BadCase{"IdAlone", ToBytes(artnet::kArtNetId)},
        BadCase{"IdAndHalfAnOpCode", Hex("41 72 74 2D 4E 65 74 00 00")},
        BadCase{"LowerCaseId", WithByte(ArtPoll(), 0, 'a')},
        BadCase{"IdWithoutItsZero", WithByte(ArtPoll(), 7, ' ')},
        BadCase{"ProtocolVersion13", WithByte(ArtPoll(), 11, 13)},
        BadCase{"ArtAddressOfVersion13", WithByte(Renaming(), 11, 13)},
        BadCase{"ArtPollOf13Bytes", Cut(ArtPoll(), 13)},
        BadCase{"ArtAddressOf106Bytes", Cut(Renaming(), 106)},
        BadCase{"ArtIpProgOf33Bytes", Cut(Moving(), 33)},
        BadCase{"ArtDmxOf17Bytes", Cut(ArtDmx(0, 0), 17)},
        BadCase{"TheMakersDhcpReplyUnderTheArtIpProgCode",
                Hex("41 72 74 2D 4E 65 74 00 00 F8 00 0E 00 01 01"
                    " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")},
        BadCase{"AnArtIpProgReply", With(With(Moving(), artnet::header::OpCode, Hex("00 F9")),
                                         artnet::Field{16, 4}, Hex("0A 00 00 07"))},
        BadCase{"AnotherNodesReply", ReplyOf(Node(NodeOptions{}))},
        BadCase{"AControllersReply", ControllerReply{}.bytes()},
        BadCase{"UnknownOpCode", ArtNet(0x1234, Repeat(0, 200))},
        BadCase{"TheMakersNodeConfig", NodeConfigRenaming()},
        BadCase{"TheMakersNodeConfigUnderTheArtAddressCodesNeighbour",
                With(NodeConfigRenaming(), artnet::header::OpCode, Hex("00 61"))},
        BadCase{"TheMakersWorkMode", sim_testing::WorkMode("04 2C 01")},
        BadCase{"TheMakersDhcpSet", sim_testing::DhcpSet("01 01")},
        BadCase{"TheMakersDhcpQuery", sim_testing::DhcpQuery()},
        BadCase{"TheMakersIpProgramming", sim_testing::IpProg("87", "0A 00 00 07", "FF 00 00 00")},
        BadCase{"TheMakersFactoryReset", sim_testing::IpProg("88")},
        BadCase{"NotArtNet", Repeat(0xFF, 2048)}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(NodeBadInputTest, EveryCutShortPacketIsIgnored) {
  const struct {
    Bytes packet;
    std::size_t shortest;  // the node takes it from this length on
  } packets[] = {{LongArtPoll(), 14}, {Renaming(), 107}, {Moving(), 34}, {ArtDmx(0, 0, 512), 18}};
  for (const auto& [packet, shortest] : packets) {
    for (std::size_t size = 0; size < shortest; ++size) {
      SCOPED_TRACE(sim::Describe(packet) + " cut to " + std::to_string(size));
      ExpectIgnored(Cut(packet, size));
    }
  }
}

}  // namespace
