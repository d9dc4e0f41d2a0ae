#include "NodeFixture.h"
#include "SimFixture.h"

namespace {

using namespace sim_testing;

struct DescribeCase {
  const char* name;
  Bytes datagram;
  std::string line;
};

class DescribeTest : public ::testing::TestWithParam<DescribeCase> {};

TEST_P(DescribeTest, SaysWhatTheDatagramIs) {
  EXPECT_EQ(sim::Describe(GetParam().datagram), GetParam().line);
}

// "舞台" in GBK.
const std::string kStage = "\xCE\xE8\xCC\xA8";

Bytes NamedReply() {
  ControllerOptions options;
  options.shortName = Padded(kStage + " Left", 9);
  options.ports = 2;
  options.workMode = 1;
  return Controller(options).pollReply();
}

Bytes Cut(const Bytes& image, std::size_t size) {
  return Bytes(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(size));
}

// Another maker's node: port 1 out, port 2 in, port 3 both ways, from 1:2:3.
Bytes OtherMakersReply() {
  sim::NodeOptions options;
  options.shortName = "Truss Left";
  options.ports = {sim::PortDirection::Output, sim::PortDirection::Input, sim::PortDirection::Both};
  options.firstPort = {1, 2, 3};
  return sim::Node(options).pollReplies(kT0).at(0);
}

Bytes SecondReplyOfSixPorts() {
  sim::NodeOptions options;
  options.ports.assign(6, sim::PortDirection::Output);
  sim::Node node(options);
  node.receive(
      node_testing::With(node_testing::ArtAddress(), artnet::ArtAddressPacket::Command, Hex("04")),
      kConsole, kT0);
  return node.pollReplies(kT0).at(1);
}

Bytes MakersReplyWithAnotherTag() {
  ControllerOptions options;
  options.tag = sim::Tag::Unknown;
  return Controller(options).pollReply();
}

Bytes ArtAddressChanging() {
  using A = artnet::ArtAddressPacket;
  Bytes image = node_testing::ArtAddress();
  Put(image, A::BindIndex, Hex("02"));
  Put(image, A::ShortName, Padded(kStage + "\n", 18));
  Put(image, A::NetSwitch, Hex("85"));
  Put(image, A::SubSwitch, Hex("00"));
  Put(image, A::SwOut, Hex("81 7F 00 8F"));
  Put(image, A::Command, Hex("04"));
  return image;
}

INSTANTIATE_TEST_SUITE_P(
    Datagrams, DescribeTest,
    ::testing::Values(
        DescribeCase{"ArtPoll", ArtPoll(), "ArtPoll flags=02 priority=0"},
        DescribeCase{"ShortArtPoll", Cut(ArtPoll(), 12),
                     "ArtPoll flags=00 priority=0 (12 bytes, not 14)"},
        DescribeCase{"ArtPollReply", NamedReply(),
                     "ArtPollReply 192.168.1.100 \"舞台 Left\" tag=[KORVA]ARTNET SN:00012345 "
                     "fw=4.36 style=1 ports=2 net=0 sub=0 in=0,1,2,3 out=0,1,2,3"},
        DescribeCase{"ArtDmx", ArtDmx(7, 0x23, 0x81, 512, Ramp(512)),
                     "ArtDmx net=1 sub=2 uni=3 seq=7 length=512 levels=01 02 03 04 05 06 07 08"},
        DescribeCase{"ArtDmxShorterThanItsLength", ArtDmx(1, 0, 0, 512, Hex("09")),
                     "ArtDmx net=0 sub=0 uni=0 seq=1 length=512 levels=09 (19 bytes, not 530)"},
        DescribeCase{"NodeConfig", NodeConfig("85 03 8A 0B 8C 0D 84 05 86 07", kStage, "Long name"),
                     "OpNodeConfig net=5 sub=- in=10,-,12,- out=4,-,6,- short=\"舞台\" "
                     "long=\"Long name\" date=2026-12-12 14:30:45"},
        DescribeCase{"NodeConfigWithControlCharactersInAName",
                     NodeConfig("80 80 80 80 80 80 80 80 80 80", "A\nB\"", ""),
                     "OpNodeConfig net=0 sub=0 in=0,0,0,0 out=0,0,0,0 short=\"A\\x0AB\\\"\" "
                     "long=\"\" date=2026-12-12 14:30:45"},
        DescribeCase{"NodeConfigWithWrongCommandByte",
                     With(NodeConfig("80 80 80 80 80 80 80 80 80 80", "", ""),
                          ConfigPacket::Command, Hex("12")),
                     "OpNodeConfig net=0 sub=0 in=0,0,0,0 out=0,0,0,0 short=\"\" long=\"\" "
                     "date=2026-12-12 14:30:45 (command byte 12, not 10)"},
        DescribeCase{"WorkMode", WorkMode("65 23 01"), "OpWorkMode mode=1 chip=101 refresh=35Hz"},
        DescribeCase{"WorkModeWithoutSignature",
                     With(WorkMode("65 23 01"), ConfigPacket::VendorSig, Hex("05 00 00 00")),
                     "OpWorkMode mode=1 chip=101 refresh=35Hz (no AA 55 at 110)"},
        DescribeCase{"SpiOrder", SpiOrder("02 06"), "OpSpiOrder dat1=2 clk1=6"},
        DescribeCase{"DmxTimingOf175Bytes", Concat({DmxTiming("78 14 0F"), Hex("00")}),
                     "OpDmxTiming break=120 delay=20 refresh=15Hz (175 bytes, not 174)"},
        DescribeCase{"DhcpSet", DhcpSet("01 00"), "OpDhcpSet dhcp=on web=off"},
        DescribeCase{"DhcpQuery", DhcpQuery(), "OpDhcpQuery"},
        DescribeCase{"DhcpStatusReply",
                     Hex("41 72 74 2D 4E 65 74 00 33 99 00 0E 00 01 02"
                         " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"),
                     "DHCP status reply (0x9933) dhcp=on web=on"},
        DescribeCase{"DhcpStatusReplyAsF800", Hex("41 72 74 2D 4E 65 74 00 00 F8 00 0E 00 00 01"),
                     "DHCP status reply (0xF800) dhcp=off web=on (15 bytes, not 30)"},
        DescribeCase{"IpProgram", IpProg("87", "C0 A8 01 64", "FF FF FF 00"),
                     "OpVendorIpProg program 192.168.1.100 mask 255.255.255.0 port 1936"},
        DescribeCase{"FactoryReset", IpProg("88"), "OpVendorIpProg factory reset"},
        DescribeCase{"IpProgOtherCommand", IpProg("12"),
                     "OpVendorIpProg command=12 (not understood)"},
        DescribeCase{"AnotherMakersReply", OtherMakersReply(),
                     "ArtPollReply 2.0.0.10 bind=1 \"Truss Left\" "
                     "long=\"LX Node Art-Net to DMX512 gateway\" oem=0x00FF esta=0x7FF0 fw=1.4 "
                     "ports=[out 1:2:3 (291), in 1:2:4 (292), in 1:2:5 (293) out 1:2:5 (293)] "
                     "leds=normal report=\"#0001 [0000] Power On Tests successful\""},
        DescribeCase{"TheSecondReplyOfALocatingNode", SecondReplyOfSixPorts(),
                     "ArtPollReply 2.0.0.10 bind=2 \"LX Node\" "
                     "long=\"LX Node Art-Net to DMX512 gateway\" oem=0x00FF esta=0x7FF0 fw=1.4 "
                     "ports=[out 0:0:4 (4), out 0:0:5 (5)] "
                     "leds=locate report=\"#0001 [0002] Power On Tests successful\""},
        DescribeCase{"AStandardReplyOfTheShortestLength", Cut(OtherMakersReply(), 207),
                     "ArtPollReply 2.0.0.10 bind=0 \"Truss Left\" "
                     "long=\"LX Node Art-Net to DMX512 gateway\" oem=0x00FF esta=0x7FF0 fw=1.4 "
                     "ports=[out 1:2:3 (291), in 1:2:4 (292), in 1:2:5 (293) out 1:2:5 (293)] "
                     "leds=normal report=\"#0001 [0000] Power On Tests successful\" "
                     "(207 bytes, not 239)"},
        DescribeCase{"TheMakersReplyWithAnotherTag", MakersReplyWithAnotherTag(),
                     "ArtPollReply 192.168.1.100 \"ArtNet Node 4P\" tag=[OTHER]ARTNET "
                     "SN:00012345 fw=4.36 style=0 ports=4 net=0 sub=0 in=0,1,2,3 out=0,1,2,3"},
        DescribeCase{"ArtAddress", ArtAddressChanging(),
                     "ArtAddress bind=2 short=\"舞台\\x0A\" long=- net=5 sub=reset in=-,-,-,- "
                     "out=1,-,reset,15 command=AcLedLocate"},
        DescribeCase{"ArtAddressThatChangesNothing", node_testing::ArtAddress(),
                     "ArtAddress bind=1 short=- long=- net=- sub=- in=-,-,-,- out=-,-,-,- "
                     "command=AcNone"},
        DescribeCase{"ArtAddressWithACommandWithoutName",
                     node_testing::With(node_testing::ArtAddress(),
                                        artnet::ArtAddressPacket::Command, Hex("12")),
                     "ArtAddress bind=1 short=- long=- net=- sub=- in=-,-,-,- out=-,-,-,- "
                     "command=0x12"},
        DescribeCase{"ArtIpProgQuery", node_testing::ArtIpProg("00"), "ArtIpProg command=00 query"},
        DescribeCase{"ArtIpProgDhcp", node_testing::ArtIpProg("C4", "0A 00 00 07"),
                     "ArtIpProg command=C4 dhcp on"},
        DescribeCase{"ArtIpProgramming",
                     node_testing::ArtIpProg("9F", "0A 00 00 07", "FF 00 00 00", "0A 00 00 01"),
                     "ArtIpProg command=9F defaults ip=10.0.0.7 mask=255.0.0.0 gateway=10.0.0.1 "
                     "port=6454"},
        DescribeCase{"ArtIpProgOf35Bytes",
                     Concat({node_testing::ArtIpProg("84", "0A 00 00 07"), Hex("00")}),
                     "ArtIpProg command=84 ip=10.0.0.7 (35 bytes, not 34)"},
        DescribeCase{"ArtIpProgReply",
                     sim::Node(sim::NodeOptions{})
                         .receive(node_testing::ArtIpProg("C0"), kConsole, kT0)
                         .at(0)
                         .bytes,
                     "ArtIpProgReply ip=2.0.0.10 mask=255.0.0.0 gateway=0.0.0.0 port=6454 dhcp=on"},
        DescribeCase{"UnknownOpCode", ArtNet(0x1234, Repeat(0, 4)),
                     "Art-Net unknown OpCode 0x1234, 14 bytes"},
        DescribeCase{"Empty", {}, "not Art-Net, 0 bytes"},
        DescribeCase{"IdWithoutOpCode", Hex("41 72 74 2D 4E 65 74 00 00"), "not Art-Net, 9 bytes"},
        DescribeCase{"NotArtNet", Repeat(0xFF, 20), "not Art-Net, 20 bytes"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
