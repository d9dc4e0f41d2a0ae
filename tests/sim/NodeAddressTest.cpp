// ArtAddress to the standard node: names, Net, Sub-Net and universes with the program bit,
// the "no change" values and the return to the node's switches, BindIndex, the indicator
// commands, and the reply it answers with.
#include <functional>

#include "NodeFixture.h"

namespace {

using namespace node_testing;

// Eight output ports from 1:2:4, so that both replies share Net 1 and Sub-Net 2.
NodeOptions EightPorts() {
  NodeOptions options;
  options.ports.assign(8, PortDirection::Output);
  options.firstPort = {1, 2, 4};
  return options;
}

struct AddressCase {
  const char* name;
  std::function<void(NodeOptions&)> options;
  Bytes artAddress;
  std::function<void(NodeState&)> change;  // to the switched-on state
  int answeredBindIndex;                   // 0: no answer
};

class NodeAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(NodeAddressTest, ChangesWhatItSaysAndAnswersWithTheReplyOfItsPorts) {
  NodeOptions options = EightPorts();
  if (GetParam().options) GetParam().options(options);
  Node node(options);
  NodeState expected = node.state();
  GetParam().change(expected);

  const auto answer = Send(node, GetParam().artAddress);
  EXPECT_EQ(node.state(), expected);
  if (GetParam().answeredBindIndex == 0) {
    EXPECT_TRUE(answer.empty());
    return;
  }
  ASSERT_EQ(answer.size(), 1u);
  const std::size_t page = static_cast<std::size_t>(GetParam().answeredBindIndex - 1);
  // The reply of the node as it stands after the change; only the report's count of the
  // replies sent has moved on since.
  Bytes now = node.pollReplies(kT0).at(page);
  Bytes answered = answer[0].bytes;
  Put(now, R::NodeReport, Repeat(0, R::NodeReport.width));
  Put(answered, R::NodeReport, Repeat(0, R::NodeReport.width));
  EXPECT_TRUE(SameBytes(answered, now));
  EXPECT_EQ(HexOf(answer[0].bytes, R::BindIndex),
            ToHex(Bytes{static_cast<std::uint8_t>(GetParam().answeredBindIndex)}));
}

Bytes Address(std::initializer_list<std::pair<artnet::Field, Bytes>> fields) {
  Bytes image = ArtAddress();
  for (const auto& [field, value] : fields)
    Put(image, field, value);
  return image;
}

const auto kNoChange = [](NodeState&) {};

INSTANTIATE_TEST_SUITE_P(
    Table, NodeAddressTest,
    ::testing::Values(
        AddressCase{"NamesAreProgrammed", nullptr,
                    Address({{A::ShortName, Padded("Stage", 18)},
                             {A::LongName, Padded("Stage DMX gateway", 64)}}),
                    [](NodeState& s) {
                      s.shortName = "Stage";
                      s.longName = "Stage DMX gateway";
                    },
                    1},
        AddressCase{"NamesWithoutTheirZeroAreCut", nullptr,
                    Address({{A::ShortName, Repeat('S', 18)}, {A::LongName, Repeat('L', 64)}}),
                    [](NodeState& s) {
                      s.shortName = std::string(17, 'S');
                      s.longName = std::string(63, 'L');
                    },
                    1},
        AddressCase{"NothingToChange", nullptr, ArtAddress(), kNoChange, 1},
        AddressCase{"ProgramBitsSetNetSubNetAndUniverses", nullptr,
                    Address({{A::NetSwitch, Hex("85")},
                             {A::SubSwitch, Hex("8B")},
                             {A::SwIn, Hex("81 7F 8F 7F")},
                             {A::SwOut, Hex("7F 82 7F 9E")}}),
                    [](NodeState& s) {
                      s.pages[0] = {5, 11};
                      s.ports[0].in = 1;
                      s.ports[2].in = 15;
                      s.ports[1].out = 2;
                      s.ports[3].out = 14;
                    },
                    1},
        AddressCase{"Net127", nullptr, Address({{A::NetSwitch, Hex("FF")}}),
                    [](NodeState& s) { s.pages[0].net = 127; }, 1},
        AddressCase{"ValuesWithoutTheProgramBitChangeNothing", nullptr,
                    Address({{A::NetSwitch, Hex("05")},
                             {A::SubSwitch, Hex("0B")},
                             {A::SwIn, Hex("01 40 7E 7F")},
                             {A::SwOut, Hex("0F 10 70 7F")}}),
                    kNoChange, 1},
        AddressCase{"WithoutFifteenBitAddressesTheNetStays",
                    [](NodeOptions& o) {
                      o.portAddress15Bit = false;
                      o.firstPort = {0, 2, 4};
                    },
                    Address({{A::NetSwitch, Hex("85")}, {A::SubSwitch, Hex("83")}}),
                    [](NodeState& s) { s.pages[0].subNet = 3; }, 1},
        AddressCase{"BindIndexTwoIsTheSecondGroupOfPorts", nullptr,
                    Address({{A::BindIndex, Hex("02")},
                             {A::SubSwitch, Hex("87")},
                             {A::SwOut, Hex("80 81 82 83")}}),
                    [](NodeState& s) {
                      s.pages[1].subNet = 7;
                      for (std::size_t i = 0; i < 4; ++i)
                        s.ports[4 + i].out = static_cast<std::uint8_t>(i);
                    },
                    2},
        AddressCase{"BindIndexZeroIsTheFirstGroup", nullptr,
                    Address({{A::BindIndex, Hex("00")}, {A::SubSwitch, Hex("87")}}),
                    [](NodeState& s) { s.pages[0].subNet = 7; }, 1},
        AddressCase{"PortsTheGroupLacksAreLeftAlone", [](NodeOptions& o) { o.ports.resize(5); },
                    Address({{A::BindIndex, Hex("02")}, {A::SwOut, Hex("89 8A 8B 8C")}}),
                    [](NodeState& s) { s.ports[4].out = 9; }, 2},
        AddressCase{"AnUnknownBindIndexIsIgnored", nullptr,
                    Address({{A::BindIndex, Hex("03")},
                             {A::ShortName, Padded("Stage", 18)},
                             {A::Command, Hex("04")}}),
                    kNoChange, 0},
        AddressCase{"Locate", nullptr, Address({{A::Command, Hex("04")}}),
                    [](NodeState& s) { s.indicators = sim::Indicators::Locate; }, 1},
        AddressCase{"Mute", nullptr, Address({{A::Command, Hex("03")}}),
                    [](NodeState& s) { s.indicators = sim::Indicators::Mute; }, 1},
        AddressCase{"CommandsItDoesNotKnowChangeNothing", nullptr,
                    Address({{A::Command, Hex("10")}}), kNoChange, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(NodeAddressTest, ZeroReturnsEachSettingToTheNodesSwitches) {
  Node node(EightPorts());
  const NodeState switchedOn = node.state();
  Send(node, Address({{A::NetSwitch, Hex("85")},
                      {A::SubSwitch, Hex("8B")},
                      {A::SwIn, Hex("89 89 89 89")},
                      {A::SwOut, Hex("89 89 89 89")}}));
  ASSERT_NE(node.state(), switchedOn);
  Send(node, Address({{A::NetSwitch, Hex("00")},
                      {A::SubSwitch, Hex("00")},
                      {A::SwIn, Hex("00 00 00 00")},
                      {A::SwOut, Hex("00 00 00 00")}}));
  EXPECT_EQ(node.state(), switchedOn);
}

TEST(NodeAddressTest, StatusOneShowsTheIndicatorsAndWhoSetTheAddresses) {
  Node node(EightPorts());
  struct Step {
    Bytes artAddress;
    const char* status1;
    bool locating;
  };
  for (const Step& step : {
           Step{Address({{A::Command, Hex("04")}}), "50", true},          // locate, front panel
           Step{Address({{A::SwOut, Hex("8F 7F 7F 7F")}}), "60", true},   // network
           Step{Address({{A::Command, Hex("03")}}), "A0", false},         // mute
           Step{Address({{A::SwOut, Hex("00 7F 7F 7F")}}), "90", false},  // switches again
           Step{Address({{A::Command, Hex("02")}}), "D0", false},         // normal
       }) {
    const auto answer = Send(node, step.artAddress);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(HexOf(answer[0].bytes, R::Status1), step.status1);
    EXPECT_EQ(node.locating(), step.locating);
  }
}

TEST(NodeAddressTest, TheReportSaysWhichNameWasProgrammed) {
  Node node{NodeOptions{}};
  Send(node, Address({{A::ShortName, Padded("Stage", 18)}}));
  EXPECT_EQ(node.reportLine().code, 0x0006);
  Send(node, Address({{A::LongName, Padded("Stage gateway", 64)}}));
  EXPECT_EQ(node.reportLine().code, 0x0007);
  EXPECT_EQ(ReportOf(ReplyOf(node)), "#0007 [0002] Long name programmed");
}

}  // namespace
