// ArtIpProg to the standard node: what each Command bit changes, addresses it does not take,
// the ArtIpProgReply, and a node that cannot be given an address.
#include "NodeFixture.h"

namespace {

using namespace node_testing;
using RP = artnet::ArtIpProgReplyPacket;

NodeOptions Programmable() {
  NodeOptions options;
  options.ip = {2, 0, 0, 10};
  options.mask = {255, 0, 0, 0};
  options.gateway = {2, 0, 0, 1};
  return options;
}

TEST(NodeIpProgTest, AnswersWithTheReplyOfItsNewSettings) {
  Node node(Programmable());
  const auto answer = Send(node, ArtIpProg("86", "C0 A8 01 32", "FF FF FF 00"));
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0].toIp, kConsole);
  EXPECT_TRUE(SameBytes(answer[0].bytes, Concat({
                                             Hex("41 72 74 2D 4E 65 74 00"),  // ID
                                             Hex("00 F9"),                    // OpCode 0xF900
                                             Hex("00 0E"),                    // ProtVer 14
                                             Hex("00 00 00 00"),              // Filler
                                             Hex("C0 A8 01 32"),              // ProgIp 192.168.1.50
                                             Hex("FF FF FF 00"),              // ProgSm
                                             Hex("19 36"),                    // ProgPort 6454
                                             Hex("00"),                       // Status: no DHCP
                                             Hex("00"),                       // Spare2
                                             Hex("02 00 00 01"),              // ProgDg
                                             Hex("00 00"),                    // Spare
                                         })));
}

struct IpProgCase {
  const char* name;
  std::vector<Bytes> before;  // taken first
  Bytes command;
  Ipv4 ip;
  Ipv4 mask;
  Ipv4 gateway;
  bool dhcp;
};

class NodeIpProgTest : public ::testing::TestWithParam<IpProgCase> {};

TEST_P(NodeIpProgTest, TakesWhatTheCommandBitsSay) {
  Node node(Programmable());
  for (const Bytes& command : GetParam().before)
    Send(node, command);
  const auto answer = Send(node, GetParam().command);

  EXPECT_EQ(node.state().ip, GetParam().ip);
  EXPECT_EQ(node.state().mask, GetParam().mask);
  EXPECT_EQ(node.state().gateway, GetParam().gateway);
  EXPECT_EQ(node.state().dhcp, GetParam().dhcp);
  ASSERT_EQ(answer.size(), 1u);
  const Bytes& reply = answer[0].bytes;
  EXPECT_EQ(FieldOf(reply, RP::ProgIp), ToBytes(GetParam().ip.octets()));
  EXPECT_EQ(FieldOf(reply, RP::ProgSm), ToBytes(GetParam().mask.octets()));
  EXPECT_EQ(FieldOf(reply, RP::ProgDg), ToBytes(GetParam().gateway.octets()));
  EXPECT_EQ(HexOf(reply, RP::Status), GetParam().dhcp ? "40" : "00");
  // The poll reply says the same.
  EXPECT_EQ(FieldOf(ReplyOf(node), R::IP), ToBytes(GetParam().ip.octets()));
  EXPECT_EQ(HexOf(ReplyOf(node), R::Status2), GetParam().dhcp ? "0E" : "0C");
}

const Ipv4 kIp{2, 0, 0, 10};
const Ipv4 k8Bits{255, 0, 0, 0};
const Ipv4 kGateway{2, 0, 0, 1};
const Bytes kMoved = ArtIpProg("96", "0A 00 00 07", "FF FF 00 00", "0A 00 00 01");

INSTANTIATE_TEST_SUITE_P(
    Table, NodeIpProgTest,
    ::testing::Values(
        IpProgCase{"AQueryChangesNothing", {}, ArtIpProg("00"), kIp, k8Bits, kGateway, false},
        IpProgCase{"BitsWithoutEnableAreAQuery",
                   {},
                   ArtIpProg("16", "0A 00 00 07", "FF FF 00 00", "0A 00 00 01"),
                   kIp,
                   k8Bits,
                   kGateway,
                   false},
        IpProgCase{"EnableAloneChangesNothing",
                   {},
                   ArtIpProg("80", "0A 00 00 07"),
                   kIp,
                   k8Bits,
                   kGateway,
                   false},
        IpProgCase{"TheAddressAlone",
                   {},
                   ArtIpProg("84", "02 00 00 32", "FF FF FF 00"),
                   {2, 0, 0, 50},
                   k8Bits,
                   kGateway,
                   false},
        IpProgCase{"TheMaskAlone",
                   {},
                   ArtIpProg("82", "0A 00 00 07", "FF FF 00 00"),
                   kIp,
                   {255, 255, 0, 0},
                   kGateway,
                   false},
        IpProgCase{"AddressMaskAndGateway",
                   {},
                   kMoved,
                   {10, 0, 0, 7},
                   {255, 255, 0, 0},
                   {10, 0, 0, 1},
                   false},
        IpProgCase{"ThePortStays", {}, ArtIpProg("81"), kIp, k8Bits, kGateway, false},
        IpProgCase{"DhcpIgnoresTheLowerBits",
                   {},
                   ArtIpProg("C6", "0A 00 00 07", "FF FF 00 00"),
                   kIp,
                   k8Bits,
                   kGateway,
                   true},
        IpProgCase{"AnAddressEndsDhcp",
                   {ArtIpProg("C0")},
                   ArtIpProg("84", "02 00 00 33"),
                   {2, 0, 0, 51},
                   k8Bits,
                   kGateway,
                   false},
        IpProgCase{"DefaultsAfterAMove", {kMoved}, ArtIpProg("88"), kIp, k8Bits, kGateway, false},
        IpProgCase{
            "DefaultsEndDhcp", {ArtIpProg("C0")}, ArtIpProg("88"), kIp, k8Bits, kGateway, false},
        IpProgCase{"DefaultsThenTheAddressGiven",
                   {kMoved},
                   ArtIpProg("8C", "02 00 00 34"),
                   {2, 0, 0, 52},
                   k8Bits,
                   kGateway,
                   false},
        IpProgCase{
            "NotAddressZero", {}, ArtIpProg("84", "00 00 00 00"), kIp, k8Bits, kGateway, false},
        IpProgCase{"NotTheBroadcastOfItsNetwork",
                   {},
                   ArtIpProg("84", "02 FF FF FF"),
                   kIp,
                   k8Bits,
                   kGateway,
                   false},
        IpProgCase{"NotTheAddressOfItsNetwork",
                   {},
                   ArtIpProg("86", "02 00 00 10", "FF FF FF F0"),
                   kIp,
                   k8Bits,
                   kGateway,
                   false},
        IpProgCase{"NotAMaskWithAGap",
                   {},
                   ArtIpProg("82", "00 00 00 00", "FF 00 FF 00"),
                   kIp,
                   k8Bits,
                   kGateway,
                   false},
        IpProgCase{"NotAMulticastAddress",
                   {},
                   ArtIpProg("84", "E0 00 00 01"),
                   kIp,
                   k8Bits,
                   kGateway,
                   false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(NodeIpProgTest, ANodeThatCannotBeGivenAnAddressIgnoresArtIpProg) {
  NodeOptions options = Programmable();
  options.ipProgrammable = false;
  Node node(options);
  for (const Bytes& command : {ArtIpProg("00"), kMoved, ArtIpProg("C0")}) {
    EXPECT_TRUE(Send(node, command).empty()) << ToHex(command);
  }
  EXPECT_EQ(node.state(), Node(options).state());
}

TEST(NodeIpProgTest, ALongerArtIpProgIsTaken) {
  Node node(Programmable());
  const auto answer = Send(node, Concat({kMoved, Hex("00 00")}));
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(node.state().ip, (Ipv4{10, 0, 0, 7}));
}

}  // namespace
