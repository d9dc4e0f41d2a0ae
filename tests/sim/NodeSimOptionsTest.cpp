// The command line of artnet-node-sim, read into the options of the controllers and the
// other makers' nodes it makes.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "sim/nodesim/Options.h"

namespace {

using namespace std::chrono_literals;
using artnet::Ipv4;
using nodesim::OptionError;
using nodesim::ParseOptions;
using sim::ControllerOptions;

void ExpectSameOptions(const ControllerOptions& actual, const ControllerOptions& expected) {
  EXPECT_EQ(actual.ip, expected.ip);
  EXPECT_EQ(actual.mask, expected.mask);
  EXPECT_EQ(actual.factoryIp, expected.factoryIp);
  EXPECT_EQ(actual.factoryMask, expected.factoryMask);
  EXPECT_EQ(actual.tag, expected.tag);
  EXPECT_EQ(actual.serial, expected.serial);
  EXPECT_EQ(actual.firmwareMajor, expected.firmwareMajor);
  EXPECT_EQ(actual.firmwareMinor, expected.firmwareMinor);
  EXPECT_EQ(actual.yearSince2000, expected.yearSince2000);
  EXPECT_EQ(actual.month, expected.month);
  EXPECT_EQ(actual.ports, expected.ports);
  EXPECT_EQ(actual.workMode, expected.workMode);
  EXPECT_EQ(actual.shortName, expected.shortName);
  EXPECT_EQ(actual.longName, expected.longName);
  EXPECT_EQ(actual.restartTime, expected.restartTime);
  EXPECT_EQ(actual.dhcpReplyAsF800, expected.dhcpReplyAsF800);
  EXPECT_EQ(actual.serverFramePeriod, expected.serverFramePeriod);
  EXPECT_EQ(actual.ignored, expected.ignored);
}

TEST(NodeSimOptionsTest, WithoutArgumentsOneControllerInTheFactoryStateOfTheModel) {
  const nodesim::Options options = ParseOptions({});
  ASSERT_EQ(options.controllers.size(), 1u);
  ExpectSameOptions(options.controllers[0], ControllerOptions{});
  EXPECT_FALSE(options.quiet);
  EXPECT_FALSE(options.help);
  EXPECT_EQ(options.jsonLogPath, "");
}

struct Accepted {
  std::vector<std::string> arguments;
  std::function<void(ControllerOptions&)> change;  // applied to the defaults
};

void PrintTo(const Accepted& row, std::ostream* out) {
  for (const std::string& argument : row.arguments)
    *out << argument << ' ';
}

class NodeSimAcceptedOptionTest : public testing::TestWithParam<Accepted> {};

TEST_P(NodeSimAcceptedOptionTest, SetsItsField) {
  ControllerOptions expected;
  GetParam().change(expected);
  const nodesim::Options options = ParseOptions(GetParam().arguments);
  ASSERT_EQ(options.controllers.size(), 1u);
  ExpectSameOptions(options.controllers[0], expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NodeSimAcceptedOptionTest,
    testing::Values(Accepted{{"--at", "2.0.0.100"},
                             [](auto& o) {
                               o.ip = {2, 0, 0, 100};
                             }},
                    Accepted{{"--at", "2.0.0.100/8"},
                             [](auto& o) {
                               o.ip = {2, 0, 0, 100};
                               o.mask = {255, 0, 0, 0};
                             }},
                    // A controller's own /BITS wins over --mask, wherever --mask stands.
                    Accepted{{"--at", "2.0.0.100/8", "--mask", "255.255.0.0"},
                             [](auto& o) {
                               o.ip = {2, 0, 0, 100};
                               o.mask = {255, 0, 0, 0};
                             }},
                    Accepted{{"--at=10.0.0.100"},
                             [](auto& o) {
                               o.ip = {10, 0, 0, 100};
                             }},
                    Accepted{{"--mask", "255.0.0.0"},
                             [](auto& o) {
                               o.mask = {255, 0, 0, 0};
                             }},
                    Accepted{{"--mask", "255.255.255.248"},
                             [](auto& o) {
                               o.mask = {255, 255, 255, 248};
                             }},
                    Accepted{{"--tag", "100001"}, [](auto& o) { o.tag = sim::Tag::Legacy100001; }},
                    Accepted{{"--tag", "unknown"}, [](auto& o) { o.tag = sim::Tag::Unknown; }},
                    Accepted{{"--tag", "korva"}, [](auto& o) { o.tag = sim::Tag::Korva; }},
                    Accepted{{"--serial", "00000042"}, [](auto& o) { o.serial = "00000042"; }},
                    Accepted{{"--firmware", "5.1"},
                             [](auto& o) {
                               o.firmwareMajor = 5;
                               o.firmwareMinor = 1;
                             }},
                    Accepted{{"--firmware", "255.0"},
                             [](auto& o) {
                               o.firmwareMajor = 255;
                               o.firmwareMinor = 0;
                             }},
                    Accepted{{"--date", "2023-11"},
                             [](auto& o) {
                               o.yearSince2000 = 23;
                               o.month = 11;
                             }},
                    Accepted{{"--date", "2000-01"},
                             [](auto& o) {
                               o.yearSince2000 = 0;
                               o.month = 1;
                             }},
                    Accepted{{"--ports", "2"}, [](auto& o) { o.ports = 2; }},
                    Accepted{{"--ports", "4"}, [](auto& o) { o.ports = 4; }},
                    Accepted{{"--mode", "server"}, [](auto& o) { o.workMode = 1; }},
                    Accepted{{"--mode", "node"}, [](auto& o) { o.workMode = 0; }},
                    Accepted{{"--mode", "5"}, [](auto& o) { o.workMode = 5; }},
                    Accepted{{"--restart-ms", "200"}, [](auto& o) { o.restartTime = 200ms; }},
                    Accepted{{"--restart-ms=0"}, [](auto& o) { o.restartTime = 0ms; }},
                    Accepted{{"--dhcp-reply", "f800"}, [](auto& o) { o.dhcpReplyAsF800 = true; }},
                    Accepted{{"--dhcp-reply", "0xF800"}, [](auto& o) { o.dhcpReplyAsF800 = true; }},
                    Accepted{{"--dhcp-reply", "9933"}, [](auto& o) { o.dhcpReplyAsF800 = false; }},
                    Accepted{{"--factory", "10.0.0.1/8"},
                             [](auto& o) {
                               o.factoryIp = artnet::Ipv4{10, 0, 0, 1};
                               o.factoryMask = artnet::Ipv4{255, 0, 0, 0};
                             }},
                    Accepted{{"--factory", "192.168.1.100/23"},
                             [](auto& o) {
                               o.factoryIp = artnet::Ipv4{192, 168, 1, 100};
                               o.factoryMask = artnet::Ipv4{255, 255, 254, 0};
                             }},
                    Accepted{{"--factory", "192.168.1.100/32"},
                             [](auto& o) {
                               o.factoryIp = artnet::Ipv4{192, 168, 1, 100};
                               o.factoryMask = artnet::Ipv4{255, 255, 255, 255};
                             }},
                    Accepted{{"--ignore", "sub-net"},
                             [](auto& o) { o.ignored = {sim::Setting::SubNet}; }},
                    Accepted{{"--ignore", "ip", "--ignore=chip", "--ignore", "ip"}, [](auto& o) {
                               o.ignored = {sim::Setting::Ip, sim::Setting::PixelIc};
                             }}));

TEST(NodeSimOptionsTest, EachAtIsAControllerOfItsOwnWithTheNextSerialAndTheSharedSettings) {
  const nodesim::Options options =
      ParseOptions({"--serial", "00000100", "--at", "192.168.1.100", "--ports", "2", "--at",
                    "2.0.0.100", "--mask", "255.0.0.0", "--at", "10.0.0.100", "--ignore", "mode"});
  const std::vector<std::pair<artnet::Ipv4, std::string>> expected{{{192, 168, 1, 100}, "00000100"},
                                                                   {{2, 0, 0, 100}, "00000101"},
                                                                   {{10, 0, 0, 100}, "00000102"}};
  ASSERT_EQ(options.controllers.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ControllerOptions controller;
    controller.ip = expected[i].first;
    controller.serial = expected[i].second;
    controller.ports = 2;
    controller.mask = {255, 0, 0, 0};
    controller.ignored = {sim::Setting::WorkMode};
    ExpectSameOptions(options.controllers[i], controller);
  }
}

TEST(NodeSimOptionsTest, ReadsTheLogChoicesAndHelp) {
  const nodesim::Options options = ParseOptions({"--quiet", "--log-json", "/tmp/received.jsonl"});
  EXPECT_TRUE(options.quiet);
  EXPECT_EQ(options.jsonLogPath, "/tmp/received.jsonl");
  EXPECT_TRUE(ParseOptions({"--ports", "2", "--help"}).help);
}

struct Refused {
  std::vector<std::string> arguments;
  std::string reason;  // a part of the one-line message
};

void PrintTo(const Refused& row, std::ostream* out) {
  for (const std::string& argument : row.arguments)
    *out << argument << ' ';
}

class NodeSimRefusedOptionTest : public testing::TestWithParam<Refused> {};

TEST_P(NodeSimRefusedOptionTest, IsRefusedWithOneLineThatSaysWhy) {
  try {
    ParseOptions(GetParam().arguments);
    ADD_FAILURE() << "accepted";
  } catch (const OptionError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NodeSimRefusedOptionTest,
    testing::Values(Refused{{"--bogus"}, "unknown option --bogus"},
                    Refused{{"192.168.1.100"}, "unknown option 192.168.1.100"},
                    Refused{{"--at"}, "--at needs a value"},
                    Refused{{"--quiet=yes"}, "--quiet takes no value"},
                    Refused{{"--at", "192.168.1"}, "--at 192.168.1 is not an IPv4 address"},
                    Refused{{"--at", "192.168.1.256"}, "not an IPv4 address"},
                    Refused{{"--at", "2.0.0.100/0"}, "--at 2.0.0.100/0 is not IP or IP/MASKBITS"},
                    Refused{{"--at", "2.0.0.100/"}, "--at 2.0.0.100/ is not IP or IP/MASKBITS"},
                    Refused{{"--at", "2.255.255.255/8"}, "broadcast address"},
                    Refused{{"--at", "0.0.0.0"}, "not a host address"},
                    Refused{{"--at", "224.0.0.1"}, "not a host address"},
                    Refused{{"--at", "192.168.1.255"}, "broadcast address"},
                    Refused{{"--at", "2.255.255.255", "--mask", "255.0.0.0"}, "broadcast address"},
                    Refused{{"--at", "192.168.1.0"}, "address of its network"},
                    Refused{{"--at", "192.168.1.100", "--at", "192.168.1.100"}, "given twice"},
                    Refused{{"--mask", "255.0.255.0"}, "not a network mask"},
                    Refused{{"--mask", "0.0.0.0"}, "not a network mask"},
                    Refused{{"--tag", "KORVA"}, "--tag KORVA"},
                    Refused{{"--serial", "1234567"}, "not eight digits"},
                    Refused{{"--serial", "1234567a"}, "not eight digits"},
                    Refused{{"--serial", "99999999", "--at", "192.168.1.100", "--at", "2.0.0.100"},
                            "no eight-digit serial for 2 controllers"},
                    Refused{{"--firmware", "4"}, "--firmware 4"},
                    Refused{{"--firmware", "4.256"}, "--firmware 4.256"},
                    Refused{{"--firmware", "4.-1"}, "--firmware 4.-1"},
                    Refused{{"--date", "2022-13"}, "--date 2022-13"},
                    Refused{{"--date", "1999-12"}, "--date 1999-12"},
                    Refused{{"--date", "2022-7"}, "--date 2022-7"},
                    Refused{{"--ports", "3"}, "--ports 3"}, Refused{{"--ports", "1"}, "--ports 1"},
                    Refused{{"--mode", "6"}, "--mode 6"}, Refused{{"--mode", "dmx"}, "--mode dmx"},
                    Refused{{"--restart-ms", "-1"}, "--restart-ms -1"},
                    Refused{{"--restart-ms", "3s"}, "--restart-ms 3s"},
                    Refused{{"--dhcp-reply", "9934"}, "--dhcp-reply 9934"},
                    Refused{{"--factory", "10.0.0.1"}, "--factory 10.0.0.1"},
                    Refused{{"--factory", "10.0.0.1/33"}, "--factory 10.0.0.1/33"},
                    Refused{{"--factory", "10.0.0/8"}, "--factory 10.0.0/8"},
                    Refused{{"--ignore", "name"},
                            "--ignore name is not one of short-name, long-name, net, sub-net, "
                            "in-ports, out-ports, chip, refresh, mode, ip"}));

}  // namespace

// --- Other makers' nodes ---

namespace {

void PrintNode(const sim::NodeOptions& o, std::ostream* out) {
  *out << "{ip " << o.ip << " mask " << o.mask << " \"" << o.shortName << "\" \"" << o.longName
       << "\" oem " << o.oem << " esta " << o.esta << " fw " << int{o.firmwareMajor} << "."
       << int{o.firmwareMinor} << " ports";
  for (const sim::PortDirection direction : o.ports)
    *out << " " << static_cast<int>(direction);
  *out << " from " << o.firstPort.text() << " mac " << (o.mac ? "given" : "derived") << " 15bit "
       << o.portAddress15Bit << " ipprog " << o.ipProgrammable << " artnet3 " << o.artNet3
       << " every " << o.replyEvery.count() << "}";
}

struct AcceptedNode {
  std::vector<std::string> arguments;
  std::function<void(sim::NodeOptions&)> change;  // to a node at 2.0.0.10 with --mask's mask
};

void PrintTo(const AcceptedNode& row, std::ostream* out) {
  for (const std::string& argument : row.arguments)
    *out << argument << ' ';
}

class NodeSimAcceptedNodeOptionTest : public testing::TestWithParam<AcceptedNode> {};

TEST_P(NodeSimAcceptedNodeOptionTest, SetsItsFieldOfTheNode) {
  sim::NodeOptions expected;
  expected.ip = {2, 0, 0, 10};
  expected.mask = {255, 255, 255, 0};
  GetParam().change(expected);
  std::vector<std::string> arguments{"--other", "2.0.0.10"};
  arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  const nodesim::Options options = ParseOptions(arguments);
  EXPECT_TRUE(options.controllers.empty());
  ASSERT_EQ(options.nodes.size(), 1u);
  EXPECT_TRUE(options.nodes[0] == expected) << [&] {
    std::ostringstream text;
    PrintNode(options.nodes[0], &text);
    text << "\nexpected ";
    PrintNode(expected, &text);
    return text.str();
  }();
}

using sim::PortDirection;

INSTANTIATE_TEST_SUITE_P(
    Table, NodeSimAcceptedNodeOptionTest,
    testing::Values(
        AcceptedNode{{}, [](auto&) {}},
        AcceptedNode{{"--mask", "255.0.0.0"},
                     [](auto& o) {
                       o.mask = {255, 0, 0, 0};
                     }},
        AcceptedNode{{"--other-name", "Truss Left", "--other-long-name=Truss left gateway"},
                     [](auto& o) {
                       o.shortName = "Truss Left";
                       o.longName = "Truss left gateway";
                     }},
        AcceptedNode{{"--other-name", std::string(17, 'S')},
                     [](auto& o) { o.shortName = std::string(17, 'S'); }},
        AcceptedNode{{"--other-ports", "6"},
                     [](auto& o) { o.ports.assign(6, PortDirection::Output); }},
        AcceptedNode{{"--other-ports", "1020"},
                     [](auto& o) { o.ports.assign(1020, PortDirection::Output); }},
        AcceptedNode{{"--other-direction", "in"},
                     [](auto& o) { o.ports.assign(4, PortDirection::Input); }},
        AcceptedNode{{"--other-direction", "out,in,both", "--other-ports", "5"},
                     [](auto& o) {
                       o.ports = {PortDirection::Output, PortDirection::Input, PortDirection::Both,
                                  PortDirection::Both, PortDirection::Both};
                     }},
        AcceptedNode{{"--other-universes", "1:2:4"},
                     [](auto& o) {
                       o.firstPort = {1, 2, 4};
                     }},
        AcceptedNode{{"--other-universes", "127:15:12"},
                     [](auto& o) {
                       o.firstPort = {127, 15, 12};
                     }},
        AcceptedNode{{"--other-oem", "0x2B10", "--other-esta", "4c41"},
                     [](auto& o) {
                       o.oem = 0x2B10;
                       o.esta = 0x4C41;
                     }},
        AcceptedNode{{"--other-firmware", "2.7"},
                     [](auto& o) {
                       o.firmwareMajor = 2;
                       o.firmwareMinor = 7;
                     }},
        AcceptedNode{{"--other-mac", "00:50:c2:12:34:5F"},
                     [](auto& o) {
                       o.mac = std::array<std::uint8_t, 6>{0x00, 0x50, 0xC2, 0x12, 0x34, 0x5F};
                     }},
        AcceptedNode{{"--artnet3", "--reply-every", "1000"},
                     [](auto& o) {
                       o.artNet3 = true;
                       o.replyEvery = 1000ms;
                     }},
        AcceptedNode{{"--no-ip-prog", "--no-15-bit"}, [](auto& o) {
                       o.ipProgrammable = false;
                       o.portAddress15Bit = false;
                     }}));

TEST(NodeSimOptionsTest, EachOtherIsANodeOfItsOwnBesideTheControllers) {
  const nodesim::Options options =
      ParseOptions({"--other", "2.0.0.10/8", "--at", "192.168.1.100", "--other", "10.0.0.7",
                    "--other-mac", "02:00:00:00:00:ff", "--other-ports", "2"});
  ASSERT_EQ(options.controllers.size(), 1u);
  EXPECT_EQ(options.controllers[0].ip, (Ipv4{192, 168, 1, 100}));
  ASSERT_EQ(options.nodes.size(), 2u);
  EXPECT_EQ(options.nodes[0].ip, (Ipv4{2, 0, 0, 10}));
  EXPECT_EQ(options.nodes[0].mask, (Ipv4{255, 0, 0, 0}));
  EXPECT_EQ(options.nodes[1].ip, (Ipv4{10, 0, 0, 7}));
  EXPECT_EQ(options.nodes[1].mask, (Ipv4{255, 255, 255, 0}));
  EXPECT_EQ(options.nodes[0].mac, (std::array<std::uint8_t, 6>{2, 0, 0, 0, 0, 0xFF}));
  EXPECT_EQ(options.nodes[1].mac, (std::array<std::uint8_t, 6>{2, 0, 0, 0, 1, 0}));
  for (const sim::NodeOptions& node : options.nodes)
    EXPECT_EQ(node.ports.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, NodeSimRefusedOptionTest,
    testing::Values(
        Refused{{"--other-name", "Truss"}, "--other-name needs --other"},
        Refused{{"--artnet3"}, "--artnet3 needs --other"},
        Refused{{"--at", "2.0.0.100", "--reply-every", "1000"}, "--reply-every needs --other"},
        Refused{{"--other"}, "--other needs a value"},
        Refused{{"--other", "2.0.0"}, "--other 2.0.0 is not an IPv4 address"},
        Refused{{"--other", "2.255.255.255/8"}, "--other 2.255.255.255 is the broadcast address"},
        Refused{{"--other", "2.0.0.10", "--other", "2.0.0.10"}, "--other 2.0.0.10 is given twice"},
        Refused{{"--other", "2.0.0.10", "--at", "2.0.0.10"}, "--at 2.0.0.10 is given twice"},
        Refused{{"--other", "2.0.0.10", "--artnet3=yes"}, "--artnet3 takes no value"},
        Refused{{"--other", "2.0.0.10", "--other-name", ""}, "is not 1 to 17 bytes"},
        Refused{{"--other", "2.0.0.10", "--other-name", std::string(18, 'S')},
                "is not 1 to 17 bytes"},
        Refused{{"--other", "2.0.0.10", "--other-long-name", std::string(64, 'L')},
                "is not 1 to 63 bytes"},
        Refused{{"--other", "2.0.0.10", "--other-ports", "0"}, "--other-ports 0 is not 1 to 1020"},
        Refused{{"--other", "2.0.0.10", "--other-ports", "1021"}, "--other-ports 1021"},
        Refused{{"--other", "2.0.0.10", "--other-direction", "out,up"},
                "--other-direction out,up is not a list of out, in and both"},
        Refused{{"--other", "2.0.0.10", "--other-direction", "out,"}, "--other-direction out,"},
        Refused{{"--other", "2.0.0.10", "--other-ports", "2", "--other-direction", "in,in,in"},
                "--other-direction in,in,in names more than 2 ports"},
        Refused{{"--other", "2.0.0.10", "--other-universes", "128:0:0"}, "is not NET:SUB:UNI"},
        Refused{{"--other", "2.0.0.10", "--other-universes", "0:16:0"}, "is not NET:SUB:UNI"},
        Refused{{"--other", "2.0.0.10", "--other-universes", "0:0"}, "is not NET:SUB:UNI"},
        Refused{{"--other", "2.0.0.10", "--other-universes", "0:0:0:0"}, "is not NET:SUB:UNI"},
        Refused{{"--other", "2.0.0.10", "--other-universes", "0:0:13"},
                "--other-universes 0:0:13 with 4 ports: ports 1 to 4 (0:0:13 to 0:1:0) share"},
        Refused{{"--other", "2.0.0.10", "--no-15-bit", "--other-universes", "1:0:0"}, "beyond 255"},
        Refused{{"--other", "2.0.0.10", "--other-oem", "12345"}, "not four hexadecimal digits"},
        Refused{{"--other", "2.0.0.10", "--other-oem", "0x12"}, "not four hexadecimal digits"},
        Refused{{"--other", "2.0.0.10", "--other-esta", "-123"}, "not four hexadecimal digits"},
        Refused{{"--other", "2.0.0.10", "--other-firmware", "1"}, "--other-firmware 1 is not"},
        Refused{{"--other", "2.0.0.10", "--other-mac", "02:00:00:00:00"}, "is not six pairs"},
        Refused{{"--other", "2.0.0.10", "--other-mac", "02-00-00-00-00-01"}, "is not six pairs"},
        Refused{{"--other", "2.0.0.10", "--other-mac", "02:00:00:00:00:0g"}, "is not six pairs"},
        Refused{{"--other", "2.0.0.10", "--reply-every", "9"}, "--reply-every 9 is not 10 to"},
        Refused{{"--other", "2.0.0.10", "--reply-every", "3600001"}, "--reply-every 3600001"}));

}  // namespace
