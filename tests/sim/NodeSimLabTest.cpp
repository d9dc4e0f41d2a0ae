// artnet-node-sim in the lab's node namespace, a console scripted from the pc namespace:
// each controller answers from its own address on its own network, commands reach only
// the controller they are sent to, a controller follows its new address after IP
// programming, and the program says clearly why it cannot start.
#include <gtest/gtest.h>
#include <net/if.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "NodeSimLabFixture.h"
#include "NodeSimProcess.h"
#include "artnet/ArtNetHeader.h"
#include "artnet/PollReplyBuffer.h"
#include "netlab/ExtraNodeAddress.h"
#include "netlab/Lab.h"
#include "netlab/Node.h"
#include "netlab/UdpSocket.h"
#include "sim/Controller.h"
#include "sim/nodesim/Options.h"
#include "support/Bytes.h"
#include "support/ControllerReply.h"

namespace {

using namespace std::chrono_literals;
using namespace testing_support;
using namespace nodesim_testing;
using R = artnet::PollReplyBuffer;

// The maker's IP programming command, Command 0x87, with port 1936.
Bytes IpProgram(const Bytes& address, const Bytes& mask) {
  return Concat({ArtNet(artnet::OpVendorIpProg, Hex("00 0E 00 00 87 00")), address, mask,
                 Hex("07 90"), Repeat(0, 8)});
}

// Command 0x88: back to the factory address.
Bytes FactoryReset() {
  return Concat({ArtNet(artnet::OpVendorIpProg, Hex("00 0E 00 00 88 00")), Repeat(0, 18)});
}

Bytes ArtDmx() {
  return Concat({ArtNet(artnet::OpDmx, Hex("00 0E 01 00 00 00 02 00")), Repeat(0x7F, 512)});
}

// --- One controller ---

class NodeSimReplyTest : public NodeSimLabTest,
                         public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(NodeSimReplyTest, ABroadcastArtPollIsAnsweredWithTheWholeReplyFromTheControllersAddress) {
  const auto program = Start(GetParam());
  const std::vector<netlab::Datagram> replies = Poll(netlab::kBroadcast192);

  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].bytes.size(), 240u);
  EXPECT_EQ(replies[0].fromIp, netlab::kNode192);
  EXPECT_EQ(replies[0].fromPort, kPort);
  // Every option given reaches the controller: its reply is that of a controller made
  // from the same options in this process.
  const sim::Controller expected(nodesim::ParseOptions(GetParam()).controllers.at(0));
  EXPECT_TRUE(SameBytes(replies[0].bytes, expected.pollReply()));
  EXPECT_EQ(
      program->linesWith("192.168.1.100 <- 192.168.1.88:6454 " + sim::Describe(kArtPoll)).size(),
      1u);
}

INSTANTIATE_TEST_SUITE_P(Table, NodeSimReplyTest,
                         testing::Values(std::vector<std::string>{"--at", "192.168.1.100"},
                                         std::vector<std::string>{
                                             "--serial", "00000042", "--firmware", "5.1", "--date",
                                             "2023-11", "--ports", "2", "--tag", "100001", "--at",
                                             "192.168.1.100", "--mode", "3"}));

TEST_F(NodeSimLabTest, InServerModeTheTestPatternLeavesFromTheControllersAddressToItsNetwork) {
  const auto program = Start({"--at", "192.168.1.100", "--mode", "server", "--ports", "2"});
  const std::vector<netlab::Datagram> frames = Only(artnet::OpDmx, Collect(console, kAnswerWindow));

  ASSERT_GE(frames.size(), 4u);  // two ports at 25 frames a second
  for (const netlab::Datagram& frame : frames) {
    EXPECT_EQ(frame.fromIp, netlab::kNode192);
    EXPECT_EQ(frame.fromPort, kPort);
  }
  // The kernel hands the program its own broadcasts; the controller must not take them in.
  EXPECT_TRUE(program->linesWith(" <- 192.168.1.100:").empty());
}

// --- Several controllers ---

struct Answer {
  std::string ip;
  std::string serial;
};

struct Reach {
  std::string what;
  std::vector<std::string> arguments;
  std::optional<std::string> extraNodeAddress;
  std::string to;
  std::string device;           // the pc's interface to send on; empty: as routed
  std::vector<Answer> answers;  // by address
};

void PrintTo(const Reach& reach, std::ostream* out) {
  *out << reach.what;
}

class NodeSimReachTest : public NodeSimLabTest, public testing::WithParamInterface<Reach> {};

TEST_P(NodeSimReachTest, AnArtPollIsAnsweredByEveryControllerItReachesAndOnlyByThose) {
  const Reach& reach = GetParam();
  std::optional<netlab::ExtraNodeAddress> extra;
  if (reach.extraNodeAddress) extra.emplace(*reach.extraNodeAddress);
  const auto program = Start(reach.arguments);

  if (reach.device.empty()) {
    ASSERT_TRUE(console.SendTo(reach.to, kPort, kArtPoll));
  } else {
    // The pc has no route for 255.255.255.255; it goes out where it is told to.
    const netlab::UdpSocket onWire(0);
    ASSERT_EQ(setsockopt(onWire.fd(), SOL_SOCKET, SO_BINDTODEVICE, reach.device.c_str(),
                         static_cast<socklen_t>(reach.device.size() + 1)),
              0);
    ASSERT_TRUE(onWire.SendTo(reach.to, kPort, kArtPoll));
  }
  std::vector<netlab::Datagram> replies =
      Only(artnet::OpPollReply, Collect(console, kAnswerWindow));
  std::sort(replies.begin(), replies.end(),
            [](const auto& a, const auto& b) { return a.fromIp < b.fromIp; });

  ASSERT_EQ(replies.size(), reach.answers.size());
  for (std::size_t i = 0; i < replies.size(); ++i) {
    // Each answers from its own address, whatever other addresses the host has there.
    EXPECT_EQ(replies[i].fromIp, reach.answers[i].ip);
    EXPECT_EQ(replies[i].fromPort, kPort);
    EXPECT_EQ(Dotted(replies[i], R::IP), reach.answers[i].ip);
    EXPECT_EQ(Field(replies[i], R::SerialDigits), reach.answers[i].serial);
  }
  // The controllers it does not reach do not take it in at all.
  const std::vector<std::string> received = program->linesWith(" <- ");
  ASSERT_EQ(received.size(), reach.answers.size());
  for (const Answer& answer : reach.answers) {
    EXPECT_EQ(program->linesWith(" " + answer.ip + " <- ").size(), 1u) << answer.ip;
  }
}

// Serials count up from --serial in the order of the --at options.
const std::vector<std::string> kTwoNetworks{"--at",        "192.168.1.100", "--at",
                                            "2.0.0.100/8", "--serial",      "00000100"};
const std::vector<std::string> kOneNetwork{"--at",          "192.168.1.100", "--at",
                                           "192.168.1.101", "--serial",      "00000200"};

INSTANTIATE_TEST_SUITE_P(Table, NodeSimReachTest,
                         testing::Values(Reach{"broadcast on 192.168.1.0",
                                               kTwoNetworks,
                                               {},
                                               netlab::kBroadcast192,
                                               "",
                                               {{netlab::kNode192, "00000100"}}},
                                         Reach{"broadcast on 2.0.0.0",
                                               kTwoNetworks,
                                               {},
                                               netlab::kBroadcast2,
                                               "",
                                               {{netlab::kNode2, "00000101"}}},
                                         Reach{"255.255.255.255 on the 192.168.1.0 wire",
                                               kTwoNetworks,
                                               {},
                                               "255.255.255.255",
                                               "pc-192",
                                               {{netlab::kNode192, "00000100"}}},
                                         Reach{"255.255.255.255 on the 2.0.0.0 wire",
                                               kTwoNetworks,
                                               {},
                                               "255.255.255.255",
                                               "pc-2",
                                               {{netlab::kNode2, "00000101"}}},
                                         Reach{"unicast to 192.168.1.100",
                                               kTwoNetworks,
                                               {},
                                               netlab::kNode192,
                                               "",
                                               {{netlab::kNode192, "00000100"}}},
                                         Reach{"unicast to 2.0.0.100",
                                               kTwoNetworks,
                                               {},
                                               netlab::kNode2,
                                               "",
                                               {{netlab::kNode2, "00000101"}}},
                                         Reach{"broadcast on a network without controller",
                                               kTwoNetworks,
                                               {},
                                               netlab::kBroadcast10,
                                               "",
                                               {}},
                                         Reach{"unicast to a host address without controller",
                                               kTwoNetworks,
                                               {},
                                               netlab::kNode10,
                                               "",
                                               {}},
                                         Reach{"broadcast to two on one network",
                                               kOneNetwork,
                                               "192.168.1.101",
                                               netlab::kBroadcast192,
                                               "",
                                               {{netlab::kNode192, "00000200"},
                                                {"192.168.1.101", "00000201"}}},
                                         Reach{"unicast to the first of two on one network",
                                               kOneNetwork,
                                               "192.168.1.101",
                                               netlab::kNode192,
                                               "",
                                               {{netlab::kNode192, "00000200"}}},
                                         Reach{"unicast to the second of two on one network",
                                               kOneNetwork,
                                               "192.168.1.101",
                                               "192.168.1.101",
                                               "",
                                               {{"192.168.1.101", "00000201"}}}));

TEST_F(NodeSimLabTest, AControllerWhoseMaskDiffersFromTheHostsIgnoresTheHostsBroadcastAndSaysSo) {
  const auto program = Start({"--at", "2.0.0.100"});
  EXPECT_EQ(program->linesWith("note: this host has the address with mask 255.0.0.0").size(), 1u);
  EXPECT_TRUE(Poll(netlab::kBroadcast2).empty());
  const std::vector<netlab::Datagram> replies = Poll(netlab::kNode2);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].fromIp, netlab::kNode2);
}

// --- Address changes ---

TEST_F(NodeSimLabTest, AfterIpProgrammingTheControllerAnswersFromItsNewAddressOnly) {
  const auto program = Start({"--at", "192.168.1.100", "--restart-ms", "200", "--quiet"});
  ASSERT_TRUE(
      console.SendTo(netlab::kNode192, kPort, IpProgram(Hex("02 00 00 64"), Hex("FF 00 00 00"))));
  ASSERT_TRUE(program->waitForLine("192.168.1.100 moved to 2.0.0.100/255.0.0.0", 2s));
  ASSERT_TRUE(program->waitForLine("restart over", 2s));

  struct Row {
    std::string poll;
    bool answered;
  };
  for (const Row& row : {Row{netlab::kBroadcast2, true}, Row{netlab::kNode2, true},
                         Row{netlab::kBroadcast192, false}, Row{netlab::kNode192, false}}) {
    const std::vector<netlab::Datagram> replies = Poll(row.poll);
    if (!row.answered) {
      EXPECT_TRUE(replies.empty()) << row.poll;
      continue;
    }
    ASSERT_EQ(replies.size(), 1u) << row.poll;
    EXPECT_EQ(replies[0].fromIp, netlab::kNode2) << row.poll;
    EXPECT_EQ(replies[0].fromPort, kPort) << row.poll;
    EXPECT_EQ(Dotted(replies[0], R::IP), netlab::kNode2) << row.poll;
  }
  // --quiet leaves out the datagrams, not the events.
  EXPECT_TRUE(program->linesWith(" <- ").empty());
  EXPECT_EQ(program->linesWith("restarting: silent for 200 ms").size(), 1u);
}

TEST_F(NodeSimLabTest, AControllerMovedOffThisHostIsSilentUntilAFactoryResetBringsItBack) {
  const auto program = Start({"--at", "192.168.1.100", "--restart-ms", "200"});
  ASSERT_TRUE(
      console.SendTo(netlab::kNode192, kPort, IpProgram(Hex("0A 01 02 03"), Hex("FF 00 00 00"))));
  ASSERT_TRUE(program->waitForLine(
      "moved to 10.1.2.3/255.0.0.0, which is not an address of this host", 2s));
  ASSERT_TRUE(program->waitForLine("restart over", 2s));

  for (const char* ip : {netlab::kBroadcast192, netlab::kNode192, netlab::kBroadcast10}) {
    EXPECT_TRUE(Poll(ip).empty()) << ip;
  }

  // It is still on the 192.168.1.0 wire, where a limited broadcast reaches it.
  netlab::UdpSocket onWire(0);
  ASSERT_EQ(setsockopt(onWire.fd(), SOL_SOCKET, SO_BINDTODEVICE, "pc-192", sizeof "pc-192"), 0);
  ASSERT_TRUE(onWire.SendTo("255.255.255.255", kPort, FactoryReset()));
  ASSERT_TRUE(program->waitForLine(
      "moved to 192.168.1.100/255.255.255.0; answering from 192.168.1.100:6454", 2s));
  ASSERT_TRUE(program->waitForLines("restart over", 2, 2s));

  const std::vector<netlab::Datagram> replies = Poll(netlab::kBroadcast192);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].fromIp, netlab::kNode192);
}

TEST_F(NodeSimLabTest, AControllerMovedToAnAddressTheHostGetsLaterAnswersFromIt) {
  const auto program = Start({"--at", "192.168.1.100", "--restart-ms", "200"});
  ASSERT_TRUE(
      console.SendTo(netlab::kNode192, kPort, IpProgram(Hex("C0 A8 01 66"), Hex("FF FF FF 00"))));
  ASSERT_TRUE(program->waitForLine("which is not an address of this host", 2s));
  ASSERT_TRUE(program->waitForLine("restart over", 2s));
  EXPECT_TRUE(Poll(netlab::kBroadcast192).empty());

  const netlab::ExtraNodeAddress added("192.168.1.102");
  ASSERT_TRUE(program->waitForLine("192.168.1.102 can be bound again", 3s));
  const std::vector<netlab::Datagram> replies = Poll(netlab::kBroadcast192);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].fromIp, "192.168.1.102");
}

// --- Logs ---

TEST_F(NodeSimLabTest, TheJsonLogHasOneParseableLinePerReceivedDatagram) {
  const std::string path = testing::TempDir() + "node-sim-" + std::to_string(getpid()) + ".jsonl";
  const auto program = Start({"--at", "192.168.1.100", "--log-json", path});
  const netlab::UdpSocket other(0);
  const std::string otherFrom = "192.168.1.88:" + std::to_string(other.port());

  struct Sent {
    const netlab::UdpSocket* from;
    std::string to;
    Bytes bytes;
    std::string fromText;
    QJsonValue opCode;
  };
  const std::vector<Sent> sent{
      {&console, netlab::kBroadcast192, kArtPoll, "192.168.1.88:6454", "0x2000"},
      {&other, netlab::kNode192, kArtPoll, otherFrom, "0x2000"},
      {&other, netlab::kNode192, Bytes{'h', 'e', 'l', 'l', 'o'}, otherFrom, QJsonValue::Null},
      {&console, netlab::kNode192, ArtDmx(), "192.168.1.88:6454", "0x5000"}};
  for (std::size_t i = 0; i < sent.size(); ++i) {
    ASSERT_TRUE(sent[i].from->SendTo(sent[i].to, kPort, sent[i].bytes));
    // One at a time, so that the log's order is the sending order.
    ASSERT_TRUE(program->waitForLines(" <- ", i + 1, 2s));
  }
  program->signal(SIGTERM);
  ASSERT_EQ(program->waitForExit(2s), 0);

  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);)
    lines.push_back(line);
  std::remove(path.c_str());
  ASSERT_EQ(lines.size(), sent.size());
  for (std::size_t i = 0; i < sent.size(); ++i) {
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(lines[i]), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << lines[i];
    const QJsonObject entry = document.object();
    EXPECT_TRUE(QDateTime::fromString(entry.value("time").toString(), Qt::ISODateWithMs).isValid())
        << lines[i];
    EXPECT_EQ(entry.value("controller").toString(), "192.168.1.100") << lines[i];
    EXPECT_EQ(entry.value("from").toString().toStdString(), sent[i].fromText) << lines[i];
    EXPECT_EQ(entry.value("length").toInt(), static_cast<int>(sent[i].bytes.size())) << lines[i];
    EXPECT_EQ(entry.value("opcode"), sent[i].opCode) << lines[i];
    EXPECT_EQ(entry.value("text").toString().toStdString(), sim::Describe(sent[i].bytes))
        << lines[i];
    EXPECT_TRUE(SameBytes(Hex(entry.value("hex").toString().toStdString()), sent[i].bytes))
        << lines[i];
  }
}

// --- Starting and stopping ---

struct Stop {
  int signal;
  std::string name;
};

void PrintTo(const Stop& stop, std::ostream* out) {
  *out << stop.name;
}

class NodeSimStopTest : public NodeSimLabTest, public testing::WithParamInterface<Stop> {};

TEST_P(NodeSimStopTest, StopsCleanly) {
  const auto program = Start({"--at", "192.168.1.100"});
  program->signal(GetParam().signal);
  EXPECT_EQ(program->waitForExit(2s), 0);
  EXPECT_EQ(program->linesWith("stopped by " + GetParam().name).size(), 1u);
  EXPECT_EQ(program->errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Table, NodeSimStopTest,
                         testing::Values(Stop{SIGINT, "SIGINT"}, Stop{SIGTERM, "SIGTERM"}));

struct Refusal {
  std::string what;
  std::vector<std::string> arguments;
  bool portHeldByAnotherProgram;
  int status;
  std::string message;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
  *out << refusal.what;
}

class NodeSimRefusalTest : public NodeSimLabTest, public testing::WithParamInterface<Refusal> {};

TEST_P(NodeSimRefusalTest, EndsWithOneLineThatSaysWhy) {
  const Refusal& refusal = GetParam();
  // An ordinary program on 0.0.0.0:6454, without address reuse.
  std::optional<netlab::UdpSocket> holder;
  if (refusal.portHeldByAnotherProgram) {
    holder.emplace(netlab::InNode([] { return netlab::UdpSocket(kPort); }));
  }
  NodeSimProcess program(refusal.arguments);
  EXPECT_EQ(program.waitForExit(kStartTimeout), refusal.status);
  EXPECT_EQ(program.errors(), "artnet-node-sim: " + refusal.message + "\n");
  EXPECT_TRUE(program.linesWith("ready:").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, NodeSimRefusalTest,
    testing::Values(
        Refusal{"an address of the pc",
                {"--at", netlab::kPc10},
                false,
                1,
                "cannot bind 10.0.0.5:6454: address not available on this host"},
        Refusal{"the second address not on the node",
                {"--at", "192.168.1.100", "--at", "192.168.9.9"},
                false,
                1,
                "cannot bind 192.168.9.9:6454: address not available on this host"},
        Refusal{"port taken",
                {"--at", "192.168.1.100"},
                true,
                1,
                "cannot bind 192.168.1.100:6454: UDP port 6454 is already taken by another "
                "program"},
        Refusal{"an unwritable JSON log",
                {"--log-json", "/nonexistent/received.jsonl"},
                false,
                1,
                "cannot write /nonexistent/received.jsonl: No such file or directory"},
        Refusal{
            "a bad option", {"--ports", "3"}, false, 2, "--ports 3 is not 4 or 2 (see --help)"}));

TEST_F(NodeSimLabTest, HelpDescribesEveryOptionAndEnds) {
  NodeSimProcess program({"--help"});
  EXPECT_EQ(program.waitForExit(kStartTimeout), 0);
  for (const char* option :
       {"--at", "--mask", "--tag", "--serial", "--firmware", "--date", "--ports", "--mode",
        "--restart-ms", "--dhcp-reply", "--factory", "--ignore", "--other", "--other-name",
        "--other-long-name", "--other-ports", "--other-direction", "--other-universes",
        "--other-oem", "--other-esta", "--other-firmware", "--other-mac", "--artnet3",
        "--reply-every", "--no-ip-prog", "--no-15-bit", "--log-json", "--quiet", "--help"}) {
    EXPECT_EQ(program.linesWith(std::string("  ") + option + " ").size(), 1u) << option;
  }
}

}  // namespace
