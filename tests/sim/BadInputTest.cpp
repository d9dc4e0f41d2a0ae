#include "SimFixture.h"

namespace {

using namespace sim_testing;

// The controller as it stands after a datagram it must ignore: no answer, no change, no
// restart, nothing recorded.
void ExpectIgnored(Controller& controller, const Bytes& datagram) {
  const ControllerState before = controller.state();
  std::vector<sim::Outgoing> answer;
  EXPECT_NO_THROW(answer = Send(controller, datagram, kT0));
  EXPECT_TRUE(answer.empty());
  EXPECT_EQ(controller.state(), before);
  EXPECT_FALSE(controller.restarting(kT0));
  EXPECT_TRUE(controller.receivedDmx().empty());
}

struct BadCase {
  const char* name;
  Bytes datagram;
};

class BadInputTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadInputTest, IsIgnored) {
  Controller controller{ControllerOptions{}};
  ExpectIgnored(controller, GetParam().datagram);
}

Bytes WithByte(Bytes image, std::size_t offset, std::uint8_t value) {
  image.at(offset) = value;
  return image;
}

Bytes Cut(const Bytes& image, std::size_t size) {
  return Bytes(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(size));
}

// Good commands, to be spoiled one way or another.
Bytes GoodNodeConfig() {
  return NodeConfig("85 85 85 85 85 85 85 85 85 85");
}

Bytes GoodIpProgram() {
  return IpProg("87", "0A 00 00 07", "FF 00 00 00");
}

INSTANTIATE_TEST_SUITE_P(
    Datagrams, BadInputTest,
    ::testing::Values(
        BadCase{"Empty", Bytes{}},  // a zero-length datagram
        BadCase{"IdWithoutItsZero", Padded("Art-Net", 7)},
        BadCase{"IdAndHalfAnOpCode", Hex("41 72 74 2D 4E 65 74 00 00")},
        BadCase{"LowerCaseId", WithByte(ArtPoll(), 0, 'a')},
        BadCase{"IdWithoutTerminatingZero", WithByte(ArtPoll(), 7, ' ')},
        BadCase{"ArtPollOf13Bytes", Cut(ArtPoll(), 13)},
        BadCase{"ArtPollReplyOfAnotherNode", ControllerReply{}.bytes()},
        BadCase{"ArtDmxOf17Bytes", Cut(ArtDmx(1, 0, 0, 2, Hex("01 02")), 17)},
        BadCase{"UnknownOpCode", ArtNet(0x1234, Repeat(0, 164))},
        BadCase{"UnknownVendorOpCodeWithAConfigShape", Config(0x9935, "10")},
        BadCase{"StandardArtIpProg", WithByte(GoodIpProgram(), 9, 0xF8)},
        BadCase{"StandardArtAddress", WithByte(GoodNodeConfig(), 9, 0x60)},
        BadCase{"DhcpStatusReply", Hex("41 72 74 2D 4E 65 74 00 33 99 00 0E 00 01 01"
                                       " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")},
        BadCase{"NodeConfigOf173Bytes", Cut(GoodNodeConfig(), 173)},
        BadCase{"NodeConfigOf175Bytes", Concat({GoodNodeConfig(), Hex("00")})},
        BadCase{"NodeConfigWithWorkModeCommandByte",
                With(GoodNodeConfig(), ConfigPacket::Command, Hex("12"))},
        BadCase{"NodeConfigWithoutSignature",
                With(GoodNodeConfig(), ConfigPacket::VendorSig, Hex("6F 00 00 03"))},
        BadCase{"NodeConfigWithSignatureTurned",
                With(GoodNodeConfig(), ConfigPacket::VendorSig, Hex("6F 55 AA 03"))},
        BadCase{"WorkModeWithConfigCommandByte",
                With(WorkMode("04 2C 01"), ConfigPacket::Command, Hex("10"))},
        BadCase{"SpiOrderWithDmxTimingCommandByte",
                With(SpiOrder("02 06"), ConfigPacket::Command, Hex("15"))},
        BadCase{"DmxTimingWithConfigCommandByte",
                With(DmxTiming("78 14 0F"), ConfigPacket::Command, Hex("10"))},
        BadCase{"DhcpSetWithQueryCommandByte",
                With(DhcpSet("01 01"), ConfigPacket::Command, Hex("1D"))},
        BadCase{"DhcpQueryWithSetCommandByte", With(DhcpQuery(), ConfigPacket::Command, Hex("10"))},
        BadCase{"IpProgOf33Bytes", Cut(GoodIpProgram(), 33)},
        BadCase{"IpProgOf35Bytes", Concat({GoodIpProgram(), Hex("00")})},
        BadCase{"IpProgWithoutEnableBit", IpProg("07", "0A 00 00 07", "FF 00 00 00")},
        BadCase{"IpProgWithDhcpBit", IpProg("C7", "0A 00 00 07", "FF 00 00 00")},
        BadCase{"IpProgNothingToDo", IpProg("80", "0A 00 00 07", "FF 00 00 00")},
        BadCase{"NotArtNet", Repeat(0xFF, 2048)},
        BadCase{"TextPacket", Padded("hello controller", 16)}),
    [](const auto& param) { return std::string(param.param.name); });

// Every command the box takes, each as the program would send it.
std::vector<Bytes> GoodCommands() {
  return {NodeConfig("85 81 80 81 82 83 80 81 82 83"),
          WorkMode("04 2C 01"),
          SpiOrder("02 06"),
          DmxTiming("78 14 0F"),
          DhcpSet("01 01"),
          DhcpQuery(),
          GoodIpProgram(),
          IpProg("88")};
}

TEST(BadInputTest, EveryCutShortCommandIsIgnored) {
  for (const Bytes& command : GoodCommands()) {
    for (std::size_t size = 0; size < command.size(); ++size) {
      SCOPED_TRACE(sim::Describe(command) + " cut to " + std::to_string(size));
      Controller controller{ControllerOptions{}};
      ExpectIgnored(controller, Cut(command, size));
    }
  }
}

TEST(BadInputTest, ACommandWithAnyCheckedByteWrongIsIgnored) {
  // ID and OpCode, then the Command byte and the AA 55 of the signature of a configuration
  // command, or the Command byte of IP programming.
  const std::vector<std::size_t> header{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (const Bytes& command : GoodCommands()) {
    std::vector<std::size_t> checked = header;
    if (command.size() == ConfigPacket::kSize) {
      checked.insert(checked.end(), {106, 110, 111});
    } else {
      checked.push_back(artnet::IpProgPacket::Command.offset);
    }
    for (const std::size_t offset : checked) {
      SCOPED_TRACE(sim::Describe(command) + " with byte " + std::to_string(offset) + " changed");
      Controller controller{ControllerOptions{}};
      ExpectIgnored(controller,
                    WithByte(command, offset, static_cast<std::uint8_t>(command[offset] ^ 0x01)));
    }
  }
}

}  // namespace
