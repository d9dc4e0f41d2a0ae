/*
 * Tests how a node's settings are read from its reply and turned into commands. SettingsOf fills
 * NodeSettings from a ControllerRow built out of a NodeReply. Each test then changes some of those
 * settings and passes them, along with the row, to NodeCommandsFor. That call returns either a
 * list of session::Command to send or a text::Phrase saying why nothing can be sent. The tests
 * check the first outcome field by field and the second by its Chinese text, each table case
 * running under SCOPED_TRACE so that a failure names the case.
 */
#include <gtest/gtest.h>

#include <functional>

#include "artnet/ArtAddressPacket.h"
#include "support/ControllerReply.h"
#include "support/HeardRow.h"
#include "support/NodeReply.h"
#include "watch/NodeSettings.h"

namespace {

using testing_support::Bytes;
using testing_support::ControllerReply;
using testing_support::NodeReply;
using watch::NodeSettings;

// The value an ArtAddress field carries when its setting is left as it is; every expected command
// starts with it in the Net, Sub-Net and port slots.
constexpr int kNoChange = artnet::ArtAddressPacket::kNoChange;

// Only status1 is changed from the NodeReply defaults, so every value checked below comes from
// those defaults except locate, which reads true from the locate indicator state.
TEST(NodeSettings, AreReadFromTheNodesReply) {
  NodeReply reply;
  reply.status1 = artnet::status1::kIndicatorsLocate;
  const NodeSettings settings =
      watch::SettingsOf(testing_support::HeardRow(reply.bytes(), "192.168.1.50"));
  EXPECT_EQ(settings.shortName, "LX Node");
  EXPECT_EQ(settings.longName, "LX four-port node");
  EXPECT_EQ(settings.net, 1);
  EXPECT_EQ(settings.subNet, 2);
  // Ports 1 and 2 report output universes and ports 3 and 4 input universes, with 0 in the other
  // direction.
  EXPECT_EQ(settings.outUniverse, (std::array<int, 4>{5, 6, 0, 0}));
  EXPECT_EQ(settings.inUniverse, (std::array<int, 4>{0, 0, 7, 8}));
  EXPECT_TRUE(settings.locate);
  EXPECT_FALSE(settings.programIp);
  EXPECT_EQ(settings.ip, "192.168.1.50");
  EXPECT_EQ(settings.mask, "255.255.255.0");
}

// What is asked of the node and the ArtAddress that asks it: only what changes goes out
// programmed, everything else as "no change", for the reply's bind index, to the node.
TEST(NodeSettings, AnArtAddressProgramsOnlyWhatChanges) {
  const struct {
    const char* name;
    std::function<void(NodeSettings&)> change;
    std::function<void(session::Command&)> expect;
  } kCases[] = {
      {"short name", [](NodeSettings& s) { s.shortName = "Truss 2"; },
       [](session::Command& c) { c.shortName = "Truss 2"; }},
      {"long name", [](NodeSettings& s) { s.longName = "Upstage truss"; },
       [](session::Command& c) { c.longName = "Upstage truss"; }},
      {"Net and Sub-Net",
       [](NodeSettings& s) {
         // Net 3 goes out as 0x80 | 3 = 0x83, since a programmed value carries bit 7. Sub-Net 0
         // differs from the reply's 2, so it is sent too, as 0x80.
         s.net = 3;
         s.subNet = 0;
       },
       [](session::Command& c) {
         c.net = 0x83;
         c.subNet = 0x80;
       }},
      {"an output and an input",
       [](NodeSettings& s) {
         // The same bit 7 rule turns 15 into 0x8F and 1 into 0x81; the ports not touched stay at
         // kNoChange.
         s.outUniverse[1] = 15;
         s.inUniverse[3] = 1;
       },
       [](session::Command& c) {
         c.outPorts[1] = 0x8F;
         c.inPorts[3] = 0x81;
       }},
      // A port's other direction, which it does not have, is never sent.
      {"a direction the port lacks",
       [](NodeSettings& s) {
         // Port 0 reports only an output universe, so the input change is dropped and only the
         // output goes into the command, as 0x80 | 9 = 0x89.
         s.inUniverse[0] = 4;
         s.outUniverse[0] = 9;
       },
       [](session::Command& c) { c.outPorts[0] = 0x89; }},
      {"locate", [](NodeSettings& s) { s.locate = true; },
       [](session::Command& c) { c.addressCommand = artnet::address_command::kLedLocate; }},
  };
  NodeReply reply;
  // The command must copy this bind index from the reply rather than use a fixed one.
  reply.bindIndex = 2;
  const watch::ControllerRow row = testing_support::HeardRow(reply.bytes(), "192.168.1.50");
  for (const auto& testCase : kCases) {
    SCOPED_TRACE(testCase.name);
    NodeSettings wanted = watch::SettingsOf(row);
    testCase.change(wanted);
    const auto commands = watch::NodeCommandsFor(row, wanted);
    ASSERT_TRUE(std::holds_alternative<std::vector<session::Command>>(commands))
        << std::get<text::Phrase>(commands).chinese();
    const auto& sent = std::get<std::vector<session::Command>>(commands);
    ASSERT_EQ(sent.size(), 1u);
    session::Command expected;
    expected.kind = session::CommandKind::NodeAddress;
    expected.destination = "192.168.1.50";
    expected.bindIndex = 2;
    // Start from a command that changes nothing and let each case set only what it expects to
    // change; names left empty here must also come back empty for the cases that do not touch
    // them.
    expected.net = expected.subNet = kNoChange;
    expected.inPorts = expected.outPorts = {kNoChange, kNoChange, kNoChange, kNoChange};
    testCase.expect(expected);
    // Fields are compared one at a time, so a failure names both the case and the field that
    // differs.
    EXPECT_EQ(sent[0].shortName, expected.shortName);
    EXPECT_EQ(sent[0].longName, expected.longName);
    EXPECT_EQ(sent[0].net, expected.net);
    EXPECT_EQ(sent[0].subNet, expected.subNet);
    EXPECT_EQ(sent[0].inPorts, expected.inPorts);
    EXPECT_EQ(sent[0].outPorts, expected.outPorts);
    EXPECT_EQ(sent[0].addressCommand, expected.addressCommand);
    EXPECT_EQ(sent[0].destination, expected.destination);
    EXPECT_EQ(sent[0].bindIndex, expected.bindIndex);
    EXPECT_EQ(sent[0].kind, expected.kind);
  }
}

// Asking for both an ArtAddress change and a new IP yields two commands, ArtAddress first. The
// ArtIpProg is still addressed to the node's current address, with the text settings parsed into
// Ipv4 values.
TEST(NodeSettings, ANewAddressGoesAfterTheArtAddress) {
  const watch::ControllerRow row = testing_support::HeardRow(NodeReply().bytes(), "192.168.1.50");
  NodeSettings wanted = watch::SettingsOf(row);
  wanted.locate = true;
  wanted.programIp = true;
  wanted.ip = "10.0.0.9";
  wanted.mask = "255.0.0.0";
  const auto commands = watch::NodeCommandsFor(row, wanted);
  ASSERT_TRUE(std::holds_alternative<std::vector<session::Command>>(commands));
  const auto& sent = std::get<std::vector<session::Command>>(commands);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].kind, session::CommandKind::NodeAddress);
  EXPECT_EQ(sent[1].kind, session::CommandKind::NodeIpProgram);
  EXPECT_EQ(sent[1].destination, "192.168.1.50");
  EXPECT_EQ(sent[1].ip, artnet::Ipv4(10, 0, 0, 9));
  EXPECT_EQ(sent[1].mask, artnet::Ipv4(255, 0, 0, 0));
}

// What cannot be sent, or what the node says it does not take, is refused with the reason.
TEST(NodeSettings, WhatTheNodeCannotTakeIsRefused) {
  // Each case may change the node's reply as well as the wanted settings. The limits shown are:
  // names of at most 17 and 63 characters (18 and 64 are refused), Net 0 to 127, Sub-Net and
  // universes 0 to 15, ASCII only, and no empty short name. A request that changes nothing is
  // refused as well.
  const struct {
    const char* name;
    std::function<void(NodeReply&)> node;
    std::function<void(NodeSettings&)> change;
    const char* refusal;
  } kCases[] = {
      {"nothing changes", [](NodeReply&) {}, [](NodeSettings&) {}, "没有要更改的设置"},
      {"no name", [](NodeReply&) {}, [](NodeSettings& s) { s.shortName.clear(); },
       "节点名称不能为空"},
      {"not ASCII", [](NodeReply&) {}, [](NodeSettings& s) { s.longName = "舞台"; },
       "其他厂家节点的名称只能用英文字母、数字和符号(ASCII)"},
      {"a control character", [](NodeReply&) {}, [](NodeSettings& s) { s.shortName = "A\nB"; },
       "其他厂家节点的名称只能用英文字母、数字和符号(ASCII)"},
      {"short name of 18", [](NodeReply&) {},
       [](NodeSettings& s) { s.shortName = std::string(18, 'x'); }, "短名称最多17个字符"},
      {"long name of 64", [](NodeReply&) {},
       [](NodeSettings& s) { s.longName = std::string(64, 'x'); }, "长名称最多63个字符"},
      {"Net 128", [](NodeReply&) {}, [](NodeSettings& s) { s.net = 128; }, "Net应为0到127"},
      {"Net of an 8-bit node", [](NodeReply& r) { r.status2 = artnet::status2::kDhcpCapable; },
       [](NodeSettings& s) { s.net = 2; }, "此节点不支持15位端口地址，它的Net只能为0"},
      {"Sub-Net 16", [](NodeReply&) {}, [](NodeSettings& s) { s.subNet = 16; }, "Sub-Net应为0到15"},
      {"universe -1", [](NodeReply&) {}, [](NodeSettings& s) { s.outUniverse[0] = -1; },
       "端口的Universe应为0到15"},
      {"an address where it takes none",
       [](NodeReply& r) { r.status2 = artnet::status2::kPortAddress15Bit; },
       [](NodeSettings& s) {
         // status2 is replaced by the 15-bit flag alone, which drops whatever bit let the default
         // node accept ArtIpProg in the other cases.
         s.programIp = true;
         s.ip = "192.168.1.51";
       },
       "此节点没有表明可以从网络设置IP地址(ArtIpProg)"},
      {"a network's broadcast", [](NodeReply&) {},
       [](NodeSettings& s) {
         s.programIp = true;
         s.ip = "192.168.1.255";
       },
       "IP地址或子网掩码无效，或该地址不能用于主机"},
      {"no mask", [](NodeReply&) {},
       [](NodeSettings& s) {
         s.programIp = true;
         s.mask = "255.0.255.0";
       },
       "IP地址或子网掩码无效，或该地址不能用于主机"},
  };
  for (const auto& testCase : kCases) {
    SCOPED_TRACE(testCase.name);
    NodeReply reply;
    testCase.node(reply);
    const watch::ControllerRow row = testing_support::HeardRow(reply.bytes(), "192.168.1.50");
    NodeSettings wanted = watch::SettingsOf(row);
    testCase.change(wanted);
    const auto commands = watch::NodeCommandsFor(row, wanted);
    ASSERT_TRUE(std::holds_alternative<text::Phrase>(commands));
    EXPECT_EQ(std::get<text::Phrase>(commands).chinese(), testCase.refusal);
  }
}

// The maker's controllers take the maker's commands, from the main window.
TEST(NodeSettings, TheMakersControllerIsNotAddressedThisWay) {
  // A reply from the maker's own controller is refused even for a valid name change, because these
  // commands are for other makers' nodes.
  const watch::ControllerRow row =
      testing_support::HeardRow(ControllerReply().bytes(), "192.168.1.100");
  NodeSettings wanted = watch::SettingsOf(row);
  wanted.shortName = "Other";
  const auto commands = watch::NodeCommandsFor(row, wanted);
  ASSERT_TRUE(std::holds_alternative<text::Phrase>(commands));
  EXPECT_EQ(std::get<text::Phrase>(commands).chinese(), "这是本厂的控制器，请在主窗口中设置");
}

}  // namespace
