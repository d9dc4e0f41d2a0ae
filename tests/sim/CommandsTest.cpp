#include <functional>
#include <ostream>

#include "SimFixture.h"
#include "artnet/PollReplyBuffer.h"

namespace {

using namespace sim_testing;
using R = artnet::PollReplyBuffer;

struct CommandCase {
  const char* name;
  Bytes command;
  std::function<void(ControllerState&)> change;
};

class CommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandTest, AppliesItsSettingsAndRestarts) {
  Controller controller{ControllerOptions{}};
  ControllerState expected = controller.state();
  GetParam().change(expected);
  EXPECT_TRUE(Send(controller, GetParam().command, kT0).empty());
  EXPECT_EQ(controller.state(), expected);
  EXPECT_TRUE(controller.restarting(kT0));
}

Bytes Text(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

const std::array<std::uint8_t, 7> kStamp{0x00, 0x1A, 0x0C, 0x0C, 0x0E, 0x1E, 0x2D};

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandTest,
    ::testing::Values(
        CommandCase{"NodeConfigProgramsEveryAddressWithBit7",
                    NodeConfig("85 83 8A 8B 8C 8D 84 85 86 87"),
                    [](ControllerState& s) {
                      s.net = 5;
                      s.subNet = 3;
                      s.swIn = {10, 11, 12, 13};
                      s.swOut = {4, 5, 6, 7};
                      s.shortName = Text("New Short");
                      s.longName = Text("New Long");
                      s.dateStamp = kStamp;
                    }},
        CommandCase{"NodeConfigWithoutBit7KeepsTheAddresses",
                    NodeConfig("05 03 0A 0B 0C 0D 04 05 06 07"),
                    [](ControllerState& s) {
                      s.shortName = Text("New Short");
                      s.longName = Text("New Long");
                      s.dateStamp = kStamp;
                    }},
        CommandCase{"NodeConfigProgramsOnlyTheMarkedAddresses",
                    NodeConfig("85 03 8A 0B 8C 0D 84 05 86 07"),
                    [](ControllerState& s) {
                      s.net = 5;
                      s.swIn = {10, 1, 12, 3};
                      s.swOut = {4, 1, 6, 3};
                      s.shortName = Text("New Short");
                      s.longName = Text("New Long");
                      s.dateStamp = kStamp;
                    }},
        // A list without a selection goes out as FF: the box takes the low bits.
        CommandCase{"NodeConfigTakesTheLowBitsOfFF", NodeConfig("FF FF FF FF FF FF FF FF FF FF"),
                    [](ControllerState& s) {
                      s.net = 127;
                      s.subNet = 15;
                      s.swIn = {15, 15, 15, 15};
                      s.swOut = {15, 15, 15, 15};
                      s.shortName = Text("New Short");
                      s.longName = Text("New Long");
                      s.dateStamp = kStamp;
                    }},
        CommandCase{"NodeConfigNamesFillingTheirFieldsAndGbk",
                    NodeConfig("80 80 80 81 82 83 80 81 82 83",
                               "\xCE\xE8\xCC\xA8"
                               "ABCDEFGHIJKLMN",
                               std::string(64, 'L')),
                    [](ControllerState& s) {
                      s.shortName = Text(
                          "\xCE\xE8\xCC\xA8"
                          "ABCDEFGHIJKLMN");
                      s.longName = Text(std::string(64, 'L'));
                      s.dateStamp = kStamp;
                    }},
        CommandCase{"NodeConfigEmptyNames", NodeConfig("80 80 80 81 82 83 80 81 82 83", "", ""),
                    [](ControllerState& s) {
                      s.shortName.clear();
                      s.longName.clear();
                      s.dateStamp = kStamp;
                    }},
        CommandCase{"WorkModeSetsChipRefreshAndMode", WorkMode("65 23 01"),
                    [](ControllerState& s) {
                      s.pixelIc = 0x65;
                      s.refreshHz = 35;
                      s.workMode = 1;
                    }},
        // After an OpSpiOrder the program's image still holds AA 5A and 03 around the
        // signature that OpWorkMode writes; the box looks only at AA 55.
        CommandCase{"WorkModeWithBytesLeftByEarlierCommands",
                    With(With(WorkMode("07 28 02"), ConfigPacket::ExtTag, Hex("AA 5A")),
                         ConfigPacket::VendorSig, Hex("05 AA 55 03")),
                    [](ControllerState& s) {
                      s.pixelIc = 7;
                      s.refreshHz = 40;
                      s.workMode = 2;
                    }},
        CommandCase{"SpiOrderSetsDataAndClock", SpiOrder("02 06"),
                    [](ControllerState& s) {
                      s.spiDat1 = 2;
                      s.spiClk1 = 6;
                    }},
        CommandCase{"DmxTimingSetsBreakDelayAndRefresh", DmxTiming("78 14 0F"),
                    [](ControllerState& s) {
                      s.breakTime = 120;
                      s.breakDelay = 20;
                      s.dmxRefreshHz = 15;
                    }},
        CommandCase{"DhcpSetOnWebOff", DhcpSet("01 00"),
                    [](ControllerState& s) {
                      s.dhcp = true;
                      s.web = false;
                    }},
        CommandCase{"DhcpSetTakesAnyNonZeroFlagAsOn", DhcpSet("02 80"),
                    [](ControllerState& s) { s.dhcp = true; }},
        CommandCase{"IpProgramTakesAddressAndMask", IpProg("87", "02 00 00 64", "FF 00 00 00"),
                    [](ControllerState& s) {
                      s.ip = {2, 0, 0, 100};
                      s.mask = {255, 0, 0, 0};
                    }}),
    [](const auto& param) { return std::string(param.param.name); });

struct RestartCase {
  const char* name;
  Bytes command;
};

class RestartTest : public ::testing::TestWithParam<RestartCase> {};

TEST_P(RestartTest, IsSilentAndDeafUntilTheRestartIsOver) {
  Controller controller{ControllerOptions{}};
  ASSERT_TRUE(Send(controller, GetParam().command, kT0).empty());
  const ControllerState restarted = controller.state();
  const TimePoint lastSilent = kT0 + 3000ms - 1ms;
  EXPECT_EQ(controller.nextWake(), kT0 + 3000ms);

  EXPECT_TRUE(controller.restarting(lastSilent));
  EXPECT_TRUE(Send(controller, ArtPoll(), lastSilent).empty());
  EXPECT_TRUE(Send(controller, DhcpQuery(), lastSilent).empty());
  EXPECT_TRUE(Send(controller, NodeConfig("85 85 85 85 85 85 85 85 85 85"), lastSilent).empty());
  EXPECT_TRUE(Send(controller, ArtDmx(1, 0, 0, 512, Ramp(512)), lastSilent).empty());
  EXPECT_TRUE(controller.advance(lastSilent).empty());
  EXPECT_EQ(controller.state(), restarted);
  EXPECT_TRUE(controller.receivedDmx().empty());

  // The command that came during the restart did not start another one.
  EXPECT_FALSE(controller.restarting(kT0 + 3000ms));
  const auto answer = Send(controller, ArtPoll(), kT0 + 3000ms);
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_TRUE(SameBytes(answer[0].bytes, controller.pollReply()));
  EXPECT_EQ(controller.nextWake(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, RestartTest,
    ::testing::Values(RestartCase{"NodeConfig", NodeConfig("81 81 81 81 81 81 81 81 81 81")},
                      RestartCase{"WorkMode", WorkMode("04 2C 00")},
                      RestartCase{"SpiOrder", SpiOrder("00 04")},
                      RestartCase{"DmxTiming", DmxTiming("28 05 2C")},
                      RestartCase{"DhcpSet", DhcpSet("00 01")},
                      RestartCase{"IpProgram", IpProg("87", "C0 A8 01 64", "FF FF FF 00")},
                      RestartCase{"FactoryReset", IpProg("88")}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RestartEndTest, AnswersWithTheNewSettings) {
  ControllerOptions options;
  options.restartTime = 500ms;
  Controller controller(options);
  Send(controller, NodeConfig("85 81 80 81 82 83 80 81 82 83", "Renamed"), kT0);
  Send(controller, WorkMode("65 23 01"), kT0 + 500ms);
  Send(controller, IpProg("87", "0A 00 00 07", "FF 00 00 00"), kT0 + 1000ms);
  EXPECT_TRUE(Send(controller, ArtPoll(), kT0 + 1499ms).empty());
  const auto answer = Send(controller, ArtPoll(), kT0 + 1500ms);
  ASSERT_EQ(answer.size(), 1u);
  const Bytes& reply = answer[0].bytes;
  EXPECT_EQ(FieldOf(reply, R::ShortName), Padded("Renamed", 18));
  EXPECT_EQ(ToHex(FieldOf(reply, artnet::Field{R::NetSwitch.offset, 2})), "05 01");
  EXPECT_EQ(ToHex(FieldOf(reply, artnet::Field{R::SpiIc.offset, 4})), "65 23 00 01");
  EXPECT_EQ(ToHex(FieldOf(reply, R::IP)), "0A 00 00 07");
  EXPECT_EQ(ToHex(FieldOf(reply, R::BindIp)), "0A 00 00 07");
}

struct IgnoredCase {
  const char* name;
  sim::Setting setting;
  Bytes command;                       // changes the setting and others beside it
  std::vector<artnet::Field> shownIn;  // where the ArtPollReply shows the setting
};

void PrintTo(const IgnoredCase& row, std::ostream* out) {
  *out << row.name;
}

class IgnoredSettingTest : public ::testing::TestWithParam<IgnoredCase> {};

// The answer to ArtPoll of a controller that took `command`, once its restart is over.
Bytes ReplyAfterRestart(const ControllerOptions& options, const Bytes& command) {
  Controller controller(options);
  EXPECT_TRUE(Send(controller, command, kT0).empty());
  EXPECT_TRUE(controller.restarting(kT0));
  const auto answer = Send(controller, ArtPoll(), kT0 + options.restartTime);
  EXPECT_EQ(answer.size(), 1u);
  return answer.empty() ? Bytes{} : answer[0].bytes;
}

// The box restarts as if it had stored the command, and answers with every setting of it
// but the ignored one, which still shows its value from before.
TEST_P(IgnoredSettingTest, KeepsTheOldValueAndTakesEverythingElse) {
  const IgnoredCase& row = GetParam();
  const Bytes before = Controller(ControllerOptions{}).pollReply();
  const Bytes obeyed = ReplyAfterRestart(ControllerOptions{}, row.command);
  ControllerOptions options;
  options.ignored = {row.setting};
  const Bytes ignoring = ReplyAfterRestart(options, row.command);

  Bytes expected = obeyed;
  for (const artnet::Field field : row.shownIn) {
    ASSERT_NE(FieldOf(before, field), FieldOf(obeyed, field))
        << "the command leaves the field at " << field.offset << " as it was";
    Put(expected, field, FieldOf(before, field));
  }
  EXPECT_TRUE(SameBytes(ignoring, expected));
}

const Bytes kEveryAddressAndName = NodeConfig("85 83 8A 8B 8C 8D 84 85 86 87");
const Bytes kChipRateAndMode = WorkMode("65 23 01");

INSTANTIATE_TEST_SUITE_P(
    Settings, IgnoredSettingTest,
    ::testing::Values(
        IgnoredCase{"ShortName", sim::Setting::ShortName, kEveryAddressAndName, {R::ShortName}},
        IgnoredCase{"LongName", sim::Setting::LongName, kEveryAddressAndName, {R::LongName}},
        IgnoredCase{"Net", sim::Setting::Net, kEveryAddressAndName, {R::NetSwitch}},
        IgnoredCase{"SubNet", sim::Setting::SubNet, kEveryAddressAndName, {R::SubSwitch}},
        IgnoredCase{"InPorts", sim::Setting::InPorts, kEveryAddressAndName, {R::SwIn}},
        IgnoredCase{"OutPorts", sim::Setting::OutPorts, kEveryAddressAndName, {R::SwOut}},
        IgnoredCase{"PixelIc", sim::Setting::PixelIc, kChipRateAndMode, {R::SpiIc}},
        IgnoredCase{"RefreshHz", sim::Setting::RefreshHz, kChipRateAndMode, {R::RefreshRate}},
        // The mode also decides which ports report data moving.
        IgnoredCase{"WorkMode",
                    sim::Setting::WorkMode,
                    kChipRateAndMode,
                    {R::Style, R::GoodInput, R::GoodOutput}},
        IgnoredCase{"Ip",
                    sim::Setting::Ip,
                    IpProg("87", "0A 00 00 07", "FF 00 00 00"),
                    {R::IP, R::BindIp}}),
    [](const auto& param) { return std::string(param.param.name); });

// The reply does not show the mask; the state does. A factory reset is no way round it.
TEST(IgnoredIpTest, ProgrammingAndFactoryResetKeepAddressAndMask) {
  ControllerOptions options;
  options.ip = {2, 0, 0, 100};
  options.mask = {255, 0, 0, 0};
  options.factoryIp = artnet::Ipv4{192, 168, 1, 100};
  options.factoryMask = artnet::Ipv4{255, 255, 255, 0};
  options.ignored = {sim::Setting::Ip};
  for (const Bytes& command : {IpProg("87", "0A 00 00 07", "FF FF 00 00"), IpProg("88")}) {
    SCOPED_TRACE("Command " + ToHex(FieldOf(command, artnet::IpProgPacket::Command)));
    Controller controller(options);
    EXPECT_TRUE(Send(controller, command, kT0).empty());
    EXPECT_TRUE(controller.restarting(kT0));
    EXPECT_EQ(controller.state().ip, options.ip);
    EXPECT_EQ(controller.state().mask, options.mask);
  }
}

struct DhcpReplyCase {
  const char* name;
  bool asF800;
  Bytes setFirst;  // an OpDhcpSet before the query, or nothing
  const char* reply;
};

class DhcpQueryTest : public ::testing::TestWithParam<DhcpReplyCase> {};

TEST_P(DhcpQueryTest, AnswersAtOnceWithTheFlagsAndDoesNotRestart) {
  ControllerOptions options;
  options.dhcpReplyAsF800 = GetParam().asF800;
  Controller controller(options);
  TimePoint now = kT0;
  if (!GetParam().setFirst.empty()) {
    Send(controller, GetParam().setFirst, now);
    now += options.restartTime;
  }
  const auto answer = controller.receive(DhcpQuery(), artnet::Ipv4{2, 0, 0, 88}, now);
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0].toIp, (artnet::Ipv4{2, 0, 0, 88}));
  EXPECT_TRUE(SameBytes(answer[0].bytes, Hex(GetParam().reply)));
  EXPECT_FALSE(controller.restarting(now));
  EXPECT_EQ(Send(controller, ArtPoll(), now).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Replies, DhcpQueryTest,
                         ::testing::Values(
                             // ID, OpCode, protocol version, 0, DHCP flag, web flag, 15 zero bytes.
                             DhcpReplyCase{"FactoryFlags",
                                           false,
                                           {},
                                           "41 72 74 2D 4E 65 74 00  33 99  00 0E  00  00 01"
                                           "  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
                             DhcpReplyCase{"AsF800",
                                           true,
                                           {},
                                           "41 72 74 2D 4E 65 74 00  00 F8  00 0E  00  00 01"
                                           "  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
                             DhcpReplyCase{"AfterDhcpOnWebOff", false, DhcpSet("01 00"),
                                           "41 72 74 2D 4E 65 74 00  33 99  00 0E  00  01 00"
                                           "  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"}),
                         [](const auto& param) { return std::string(param.param.name); });

struct FactoryCase {
  const char* name;
  std::optional<artnet::Ipv4> factoryIp;
  std::optional<artnet::Ipv4> factoryMask;
  artnet::Ipv4 ip;
  artnet::Ipv4 mask;
};

class FactoryResetTest : public ::testing::TestWithParam<FactoryCase> {};

TEST_P(FactoryResetTest, ReturnsToTheFactoryAddressWhateverThePacketCarries) {
  ControllerOptions options;
  options.factoryIp = GetParam().factoryIp;
  options.factoryMask = GetParam().factoryMask;
  Controller controller(options);
  Send(controller, IpProg("87", "0A 00 00 07", "FF 00 00 00"), kT0);
  // The program's reset packet still carries the last programmed address.
  Send(controller, IpProg("88", "0A 00 00 07", "FF 00 00 00"), kT0 + 3s);
  EXPECT_EQ(controller.state().ip, GetParam().ip);
  EXPECT_EQ(controller.state().mask, GetParam().mask);
  EXPECT_TRUE(controller.restarting(kT0 + 3s));
}

INSTANTIATE_TEST_SUITE_P(
    Factories, FactoryResetTest,
    ::testing::Values(FactoryCase{"TheAddressItWasSwitchedOnWith", std::nullopt, std::nullopt,
                                  artnet::Ipv4{192, 168, 1, 100}, artnet::Ipv4{255, 255, 255, 0}},
                      FactoryCase{"TheFactoryAddressGiven", artnet::Ipv4{2, 0, 0, 100},
                                  artnet::Ipv4{255, 0, 0, 0}, artnet::Ipv4{2, 0, 0, 100},
                                  artnet::Ipv4{255, 0, 0, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
