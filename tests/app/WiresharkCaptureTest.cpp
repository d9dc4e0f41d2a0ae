// What really goes on the wire, read by Wireshark's Art-Net decoder rather than by this
// project's own parsers: tshark captures the lab's 192.168.1.0/24 link on the pc's side
// while a console polls the program, the program polls and a simulated controller
// answers, and the operator runs the RGB test. Our tests of the packet images compare
// bytes with what we believe they should be; this one asks an independent decoder whether
// the datagrams that left the real socket read as we meant them.
#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "NodeSimProcess.h"
#include "ProgramDriving.h"
#include "app/SetupProgram.h"
#include "artnet/ArtNetHeader.h"
#include "netlab/Lab.h"
#include "netlab/Node.h"
#include "netlab/UdpSocket.h"
#include "support/ChildProcess.h"
#include "support/ControllerReply.h"
#include "support/Tshark.h"

namespace {

using namespace std::chrono_literals;
using namespace testing_support;
using Clock = std::chrono::steady_clock;

// A new directory in the system's temporary one, removed with its contents at the end.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wireshark-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// tshark capturing the UDP datagrams of one interface into a file. It runs as a child of
// the test, so in the test's own network namespace: the lab's pc side. Besides writing the
// file it prints the UDP source port of each packet as it takes it, which is how the test
// knows that the capture has really begun (tshark's "Capturing on" line comes before its
// capture process has the interface open) and that a packet sent last has been written.
class TsharkCapture {
 public:
  TsharkCapture(const char* interface, const std::filesystem::path& file) {
    // -a duration: a capture that the test failed to stop still ends on its own.
    try {
      tshark_.emplace(std::vector<std::string>{"tshark", "-i", interface, "-n", "-f", "udp", "-w",
                                               file, "-a", "duration:60", "-P", "-l", "-T",
                                               "fields", "-e", "udp.srcport"});
    } catch (const std::runtime_error& error) {
      startError_ = error.what();
    }
  }

  // True once tshark has closed its output: it ended, or never started.
  bool ended() const { return !tshark_ || tshark_->outputClosed(); }

  // Whether tshark has shown a packet from UDP port `port`, waiting up to `timeout`.
  bool showedPacketFrom(int port, std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    const std::string wanted = std::to_string(port);
    while (!tshark_ || std::find(tshark_->lines().begin(), tshark_->lines().end(), wanted) ==
                           tshark_->lines().end()) {
      if (Clock::now() >= end || ended()) return false;
      tshark_->read(TimeLeft(end));
    }
    return true;
  }

  // Stops the capture as Ctrl-C does and waits for tshark to finish the file and end: its
  // exit status, or nothing when it did not end within `timeout`.
  std::optional<int> stop(std::chrono::milliseconds timeout) {
    if (!tshark_) return std::nullopt;
    tshark_->signal(SIGINT);
    return tshark_->waitForExit(timeout);
  }

  // What tshark wrote to its standard error so far.
  const std::string& errors() {
    if (!tshark_) return startError_;
    tshark_->read(0ms);
    return tshark_->errors();
  }

 private:
  std::optional<ChildProcess> tshark_;
  std::string startError_;
};

// Sends a small datagram across the captured link every 20 ms, from a port of its own,
// until tshark shows one of them. The capture keeps the order of the link, so from then on
// everything sent across it is captured, and everything sent before has been written.
bool CaptureShowsProbe(TsharkCapture& capture, const netlab::UdpSocket& sink,
                       std::chrono::milliseconds timeout) {
  const netlab::UdpSocket probe;
  const std::array<std::uint8_t, 5> payload{'p', 'r', 'o', 'b', 'e'};
  const auto end = Clock::now() + timeout;
  while (Clock::now() < end && !capture.ended()) {
    probe.SendTo(netlab::kNode192, sink.port(), payload);
    if (capture.showedPacketFrom(probe.port(), 20ms)) return true;
  }
  return false;
}

// The fields of tshark's reading that the checks use.
const std::vector<std::string> kFields = {
    "ip.src",
    "ip.dst",
    "artnet.header.opcode",
    "artnet.header.protver",
    "artnet.poll.talktome",
    "artnet.poll.diag_priority",
    "artnet.poll_reply.ip_address",
    "artnet.poll_reply.port_nr",
    "artnet.poll_reply.versinfo",
    "artnet.poll_reply.short_name",
    "artnet.poll_reply.long_name",
    "artnet.poll_reply.num_ports",
    "artnet.poll_reply.swin_1",
    "artnet.poll_reply.swin_4",
    "artnet.poll_reply.swout_1",
    "artnet.poll_reply.swout_4",
    "artnet.poll_reply.bind_ip_address",
    "artnet.output.sequence",
    "artnet.output.universe",
    "artnet.output.length",
};

// A packet as tshark reads it: each field of kFields and what tshark shows for it.
using Decoded = std::map<std::string, std::string>;

// The Art-Net packets of the capture, in the order they crossed the link.
std::vector<Decoded> DecodeArtNet(const std::filesystem::path& capture) {
  std::vector<Decoded> packets;
  for (const std::string& line : TsharkFields(capture, kFields)) {
    Decoded packet;
    std::size_t start = 0;
    for (const std::string& field : kFields) {
      const std::size_t end = std::min(line.find('|', start), line.size());
      packet[field] = line.substr(start, end - start);
      start = std::min(end + 1, line.size());
    }
    if (!packet["artnet.header.opcode"].empty()) packets.push_back(std::move(packet));
  }
  return packets;
}

// The lines of tshark's full reading that call a packet malformed or carry an expert mark
// of warning or error, each after the frame it belongs to.
std::vector<std::string> Complaints(const std::vector<std::string>& details) {
  std::vector<std::string> complaints;
  std::string frame;
  for (const std::string& line : details) {
    if (line.starts_with("Frame ")) frame = line.substr(0, line.find(':'));
    if (line.find("Malformed") != std::string::npos ||
        line.find("Expert Info (Error") != std::string::npos ||
        line.find("Expert Info (Warning") != std::string::npos) {
      complaints.push_back(frame + ": " + line);
    }
  }
  return complaints;
}

// tshark reads a short name as ASCII: each GBK byte of "模拟回路" in the program's own
// name shows as one U+FFFD, so the 18 bytes read as 7 letters, 8 of those and 3 blanks.
const std::string kOwnShortNameAsRead =
    "ART-NET\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD   ";

// A kind of packet that must have crossed the link, and how tshark must read every packet
// of that kind. Where the program sends its polls and levels is the session's business;
// an answer, though, must go back to whoever polled.
struct OnTheWire {
  const char* what;
  const char* from;    // IPv4 source
  const char* opCode;  // as tshark shows it
  std::vector<std::pair<std::string, std::string>> fields;
};

const std::vector<OnTheWire>& Expected() {
  static const std::vector<OnTheWire> expected = {
      {"the program's ArtPoll",
       netlab::kPc192,
       "0x2000",
       {{"artnet.header.protver", "14"},
        {"artnet.poll.talktome", "0x03"},
        {"artnet.poll.diag_priority", "0"}}},
      // At the PC's address on the network the poll came by.
      {"the program's own ArtPollReply, to the console that polled it",
       netlab::kPc192,
       "0x2100",
       {{"ip.dst", netlab::kNode192},
        {"artnet.poll_reply.ip_address", netlab::kPc192},
        {"artnet.poll_reply.port_nr", "6454"},
        {"artnet.poll_reply.versinfo", "0x0e00"},
        {"artnet.poll_reply.short_name", kOwnShortNameAsRead},
        {"artnet.poll_reply.long_name",
         "ArtNet 2048CH PC For 3D . By JOR(2015), www.korva-light.cn      "},
        {"artnet.poll_reply.num_ports", "4"},
        {"artnet.poll_reply.swin_1", "0x00"},
        {"artnet.poll_reply.swin_4", "0x03"},
        {"artnet.poll_reply.swout_1", "0x00"},
        {"artnet.poll_reply.swout_4", "0x03"},
        {"artnet.poll_reply.bind_ip_address", netlab::kPc192}}},
      {"the controller's ArtPollReply, to the program",
       netlab::kNode192,
       "0x2100",
       {{"ip.dst", netlab::kPc192},
        {"artnet.poll_reply.ip_address", netlab::kNode192},
        {"artnet.poll_reply.port_nr", "6454"},
        {"artnet.poll_reply.versinfo", "0x0424"},
        {"artnet.poll_reply.short_name", "ArtNet Node 4P"},
        {"artnet.poll_reply.long_name", "ArtNet DMX512 + SPI pixel controller, 4 ports"},
        {"artnet.poll_reply.num_ports", "4"},
        {"artnet.poll_reply.swin_1", "0x00"},
        {"artnet.poll_reply.swin_4", "0x03"},
        {"artnet.poll_reply.swout_1", "0x00"},
        {"artnet.poll_reply.swout_4", "0x03"},
        {"artnet.poll_reply.bind_ip_address", netlab::kNode192}}},
  };
  return expected;
}

TEST(WiresharkCapture, ReadsWhatTheProgramAndTheControllerPutOnTheWire) {
  TempDir directory;
  const std::filesystem::path file = directory.path() / "pc-192.pcapng";
  const netlab::UdpSocket sink = netlab::InNode([] { return netlab::UdpSocket(0); });
  TsharkCapture capture("pc-192", file);
  ASSERT_TRUE(CaptureShowsProbe(capture, sink, 10s))
      << "tshark did not start capturing on pc-192; it must be installed (scripts/deps.sh "
         "test) and allowed to capture (root, or CAP_NET_RAW in the lab). It said:\n"
      << capture.errors();

  app::SetupProgram program;
  program.start();
  OperatorAtWindow technician;

  // A console polls first: the program answers a poll with the last ArtPollReply it
  // holds, which is its own only until a controller has answered it.
  {
    const netlab::UdpSocket console = netlab::InNode([] { return netlab::UdpSocket(6454); });
    ASSERT_TRUE(console.SendTo(netlab::kPc192, 6454, ArtNet(artnet::OpPoll, {0, 14, 0x02, 0})));
    bool answered = false;
    EXPECT_TRUE(technician.waitFor(
        [&] {
          while (const auto datagram = console.Receive(0ms)) {
            answered = answered || artnet::ReadOpCode(datagram->bytes) == artnet::OpPollReply;
          }
          return answered;
        },
        2000))
        << "the program did not answer the console's ArtPoll";
  }

  // Then the controller takes the console's place and answers the program's next poll.
  nodesim_testing::NodeSimProcess node({"--at", netlab::kNode192, "--quiet"});
  ASSERT_TRUE(node.waitForLine("ready:", 5s)) << node.errors();
  EXPECT_TRUE(technician.waitFor(
      [&] { return technician.text("ShowSN") == QStringLiteral("SN:12345"); }, 3000))
      << "the program did not show the controller: " << technician.text("Label1").toStdString();

  technician.click("SpeedButton_RGB");
  QTest::qWait(350);
  technician.click("SpeedButton_RGB");

  ASSERT_TRUE(CaptureShowsProbe(capture, sink, 5s)) << capture.errors();
  const auto status = capture.stop(5s);
  ASSERT_EQ(status, std::optional<int>(0)) << capture.errors();

  const std::vector<std::string> details = TsharkDetails(file);
  ASSERT_FALSE(details.empty()) << "tshark could not read " << file;
  EXPECT_EQ(Complaints(details), std::vector<std::string>{});

  const std::vector<Decoded> packets = DecodeArtNet(file);
  for (const OnTheWire& kind : Expected()) {
    SCOPED_TRACE(kind.what);
    int seen = 0;
    for (const Decoded& packet : packets) {
      if (packet.at("ip.src") != kind.from || packet.at("artnet.header.opcode") != kind.opCode) {
        continue;
      }
      ++seen;
      for (const auto& [field, value] : kind.fields)
        EXPECT_EQ(packet.at(field), value) << field;
    }
    EXPECT_GE(seen, 1);
  }

  // The RGB test: each tick is the 16 universes in order, 512 levels each, under one
  // Sequence value that is never 0 and steps by one from tick to tick.
  std::vector<std::vector<Decoded>> ticks;
  for (const Decoded& packet : packets) {
    if (packet.at("artnet.header.opcode") != "0x5000") continue;
    EXPECT_EQ(packet.at("ip.src"), netlab::kPc192);
    if (ticks.empty() ||
        ticks.back().front().at("artnet.output.sequence") != packet.at("artnet.output.sequence")) {
      ticks.emplace_back();
    }
    ticks.back().push_back(packet);
  }
  ASSERT_GE(ticks.size(), 2u);
  for (std::size_t t = 0; t < ticks.size(); ++t) {
    SCOPED_TRACE("tick " + std::to_string(t));
    const std::string sequence = ticks[t].front().at("artnet.output.sequence");
    EXPECT_NE(sequence, "0");
    if (t > 0) {
      const int previous = std::atoi(ticks[t - 1].front().at("artnet.output.sequence").c_str());
      EXPECT_EQ(sequence, std::to_string(previous == 255 ? 1 : previous + 1));
    }
    ASSERT_EQ(ticks[t].size(), 16u);
    for (std::size_t u = 0; u < 16; ++u) {
      EXPECT_EQ(ticks[t][u].at("artnet.output.universe"), std::to_string(u));
      EXPECT_EQ(ticks[t][u].at("artnet.output.length"), "512");
      EXPECT_EQ(ticks[t][u].at("artnet.header.protver"), "14");
    }
  }
}

}  // namespace
