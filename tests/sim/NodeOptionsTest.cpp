// Which options make a node: the ports of one reply share a Net and Sub-Net, Port-Addresses
// stay within their bits, names fit their fields.
#include <functional>

#include "NodeFixture.h"

namespace {

using namespace node_testing;

struct OptionsCase {
  const char* name;
  std::function<void(NodeOptions&)> change;
  const char* fault;  // a part of the reason; empty: a node can be made
};

class NodeOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(NodeOptionsTest, SaysWhyNoNodeCanBeMade) {
  NodeOptions options;
  GetParam().change(options);
  const auto fault = sim::NodeOptionsFault(options);
  if (std::string(GetParam().fault).empty()) {
    EXPECT_EQ(fault, std::nullopt);
    return;
  }
  ASSERT_TRUE(fault.has_value());
  EXPECT_NE(fault->find(GetParam().fault), std::string::npos) << *fault;
  EXPECT_EQ(fault->find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NodeOptionsTest,
    ::testing::Values(
        OptionsCase{"TheDefaults", [](NodeOptions&) {}, ""},
        OptionsCase{"NoPort", [](NodeOptions& o) { o.ports.clear(); }, "1 to 1020 ports"},
        OptionsCase{"MoreThan255Replies",
                    [](NodeOptions& o) { o.ports.assign(1021, PortDirection::Output); },
                    "1 to 1020 ports"},
        OptionsCase{"The255thReply",
                    [](NodeOptions& o) { o.ports.assign(1020, PortDirection::Output); }, ""},
        OptionsCase{"AShortNameOf17Bytes", [](NodeOptions& o) { o.shortName.assign(17, 'S'); }, ""},
        OptionsCase{"AShortNameOf18Bytes", [](NodeOptions& o) { o.shortName.assign(18, 'S'); },
                    "short name"},
        OptionsCase{"ALongNameOf64Bytes", [](NodeOptions& o) { o.longName.assign(64, 'L'); },
                    "long name"},
        OptionsCase{"FourPortsFromUniverse12",
                    [](NodeOptions& o) {
                      o.firstPort = {0, 0, 12};
                    },
                    ""},
        OptionsCase{"FourPortsFromUniverse13",
                    [](NodeOptions& o) {
                      o.firstPort = {0, 0, 13};
                    },
                    "ports 1 to 4 (0:0:13 to 0:1:0)"},
        OptionsCase{"TheSecondReplyAcrossASubNet",
                    [](NodeOptions& o) {
                      o.ports.assign(8, PortDirection::Output);
                      o.firstPort = {0, 0, 10};
                    },
                    "ports 5 to 8 (0:0:14 to 0:1:1)"},
        OptionsCase{"TheLastPortAddress",
                    [](NodeOptions& o) {
                      o.ports.assign(2, PortDirection::Output);
                      o.firstPort = {127, 15, 14};
                    },
                    ""},
        OptionsCase{"BeyondTheLastPortAddress",
                    [](NodeOptions& o) {
                      o.ports.assign(3, PortDirection::Output);
                      o.firstPort = {127, 15, 14};
                    },
                    "Port-Address 32768, beyond 32767"},
        OptionsCase{"WithoutFifteenBitsAboveUniverse255",
                    [](NodeOptions& o) {
                      o.portAddress15Bit = false;
                      o.firstPort = {1, 0, 0};
                    },
                    "beyond 255"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
