// The program against an Art-Net stack that none of us wrote: OLA's daemon olad (Debian's
// ola package) on the lab's node side at 192.168.1.100, the program in the pc namespace with
// its windows driven as a technician drives them. The program lists olad as olad describes
// itself, shows every level olad sends, and olad takes the RGB test and the console.
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "NodeSimProcess.h"
#include "OlaDaemon.h"
#include "ProgramDriving.h"
#include "app/SetupProgram.h"
#include "artnet/PortAddress.h"
#include "netlab/ExtraNodeAddress.h"
#include "netlab/Lab.h"
#include "netlab/Node.h"
#include "support/Screenshot.h"
#include "watch/ControllerColumns.h"

namespace {

using namespace testing_support;
using Levels = std::vector<std::uint8_t>;
using nodesim_testing::NodeSimProcess;

// The MAC address of the node's 192.168.1.x adapter, which the kernel picks at random for
// each lab: "00:1a:2b:3c:4d:5e".
std::string NodeMac() {
  return netlab::InNode([] {
    ifreq request{};
    std::strncpy(request.ifr_name, "node-192", IFNAMSIZ - 1);
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const bool known = fd >= 0 && ioctl(fd, SIOCGIFHWADDR, &request) == 0;
    if (fd >= 0) close(fd);
    if (!known) return std::string("(unknown)");
    const auto* bytes = reinterpret_cast<const unsigned char*>(request.ifr_hwaddr.sa_data);
    char text[18];
    std::snprintf(text, sizeof text, "%02x:%02x:%02x:%02x:%02x:%02x", bytes[0], bytes[1], bytes[2],
                  bytes[3], bytes[4], bytes[5]);
    return std::string(text);
  });
}

class ThirdPartyStack : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::optional<std::string> why = WhyOladCannotRun()) GTEST_SKIP() << *why;
  }

  void StartOlad(const OlaArtNet& artNet) { olad = std::make_unique<OlaDaemon>(artNet); }

  // Starts the program and picks its 192.168.1.88 adapter.
  void StartProgram() {
    program = std::make_unique<app::SetupProgram>();
    program->start();
    technician = std::make_unique<OperatorAtWindow>();
    technician->pick("Sel_IP", QString::fromLatin1(netlab::kPc192));
  }

  // Waits until olad is listed, alone.
  void FindOlad() {
    const watch::ControllerList& list = program->watch().controllers();
    ASSERT_TRUE(technician->waitFor(
        [&] {
          return list.rows().size() == 1 &&
                 list.rows().front().identity.address == netlab::kNode192;
        },
        4000))
        << list.rows().size() << " rows; olad's log:\n"
        << olad->log();
  }

  const watch::ControllerRow& OladRow() const {
    return program->watch().controllers().rows().front();
  }

  // The universe view's row of `address` as olad sends it, once it holds `levels`.
  const watch::UniverseStream* ShownOnceItHolds(artnet::PortAddress address, const Levels& levels) {
    const watch::UniverseStream* shown = nullptr;
    technician->waitFor(
        [&] {
          for (const watch::UniverseStream& stream : program->watch().universes().streams()) {
            if (stream.address == address && stream.sender.text() == netlab::kNode192)
              shown = &stream;
          }
          return shown != nullptr && Levels(shown->levels.begin(), shown->levels.end()) == levels;
        },
        3000);
    return shown;
  }

  std::unique_ptr<OlaDaemon> olad;
  std::unique_ptr<app::SetupProgram> program;
  std::unique_ptr<OperatorAtWindow> technician;
  // Keeps olad's log flowing while the test waits on the event loop.
  Repeatedly drain{[this] {
    if (olad) olad->drain();
  }};
};

// olad describes itself in its reply: its names, OEM and ESTA codes, the MAC of its
// adapter, bind index 0 (listed as 1), four ports each of both directions, the Net and
// Sub-Net of its configuration and on each port the OLA universe patched to it, modulo 16.
// An OLA input port, which takes DMX in, is an Art-Net output, said to be sending once
// patched; an OLA output port is an Art-Net input.
TEST_F(ThirdPartyStack, OladIsListedWithItsNamesPortsAndPortAddresses) {
  StartOlad(
      {.shortName = "OLA Lab", .longName = "Open Lighting in the lab", .net = 1, .subNet = 2});
  olad->patch(0, OlaPort::Output, 5);
  olad->patch(1, OlaPort::Input, 7);
  olad->patch(3, OlaPort::Input, 30);
  StartProgram();
  FindOlad();
  if (HasFatalFailure()) return;

  const watch::ControllerList& list = program->watch().controllers();
  struct Cell {
    watch::Column column;
    std::string text;
  };
  const std::vector<Cell> cells{
      {watch::Column::Serial, "—"},
      {watch::Column::Address, "192.168.1.100"},
      {watch::Column::ShortName, "OLA Lab"},
      {watch::Column::LongName, "Open Lighting in the lab"},
      {watch::Column::Mac, NodeMac()},
      {watch::Column::BindIndex, "1"},
      {watch::Column::Style, "节点"},
      {watch::Column::OemAndEsta, "0x0431 / 0x7A70"},
      {watch::Column::Firmware, "0.0"},
      {watch::Column::NetAndSubNet, "1 / 2"},
      {watch::Column::Ports, "4"},
      {watch::Column::PortAddresses,
       "输出1 1:2:0 (288)  输入1 1:2:5 (293)  输出2 1:2:7 (295)  输入2 1:2:0 (288)  "
       "输出3 1:2:0 (288)  输入3 1:2:0 (288)  输出4 1:2:14 (302)  输入4 1:2:0 (288)"},
      {watch::Column::PortStatus, "端口2：输出数据  端口4：输出数据"}};
  for (const Cell& cell : cells) {
    EXPECT_EQ(watch::CellText(list, OladRow(), cell.column, watch::Instant::max()).chinese(),
              cell.text)
        << "column " << static_cast<int>(cell.column);
  }
  EXPECT_EQ(OladRow().identity.name, "OLA Lab");
}

// What olad sends, the universe view shows level for level. olad broadcasts a universe when
// told to; left as it comes, it sends a universe only to the nodes whose reply lists it as
// an output, and polls for them when a port of it is patched to send and every 10 s after.
// The program, already running when the port is patched, answers with its own reply, which
// lists 0:0:0 to 0:0:3.
struct Sending {
  const char* name;
  bool alwaysBroadcast;
  int net;
  int subNet;
  int olaUniverse;
  artnet::PortAddress address;
};

void PrintTo(const Sending& sending, std::ostream* out) {
  *out << sending.name;
}

class ThirdPartyStackSending : public ThirdPartyStack,
                               public ::testing::WithParamInterface<Sending> {};

TEST_P(ThirdPartyStackSending, EveryLevelOladSendsIsShown) {
  const Sending& sending = GetParam();
  StartProgram();
  StartOlad({.shortName = "OLA Lab",
             .longName = "Open Lighting in the lab",
             .net = sending.net,
             .subNet = sending.subNet,
             .alwaysBroadcast = sending.alwaysBroadcast});
  olad->patch(0, OlaPort::Output, sending.olaUniverse);
  FindOlad();
  if (HasFatalFailure()) return;

  // Every level from 0 to 255 twice, in an order where no channel has its neighbour's.
  Levels levels(512);
  for (std::size_t channel = 0; channel < levels.size(); ++channel)
    levels[channel] = static_cast<std::uint8_t>(channel * 77 + 11);
  olad->setDmx(sending.olaUniverse, levels);

  const watch::UniverseStream* shown = ShownOnceItHolds(sending.address, levels);
  ASSERT_NE(shown, nullptr) << "no row of " << sending.address.text() << " from olad";
  EXPECT_EQ(Levels(shown->levels.begin(), shown->levels.end()), levels);
  EXPECT_EQ(shown->channels, 512u);
}

INSTANTIATE_TEST_SUITE_P(
    ThirdPartyStack, ThirdPartyStackSending,
    ::testing::Values(Sending{"ByBroadcast", true, 1, 2, 5, {1, 2, 5}},
                      Sending{"ToTheProgramAsItsReplyAsks", false, 0, 0, 2, {0, 0, 2}}),
    [](const ::testing::TestParamInfo<Sending>& row) { return std::string(row.param.name); });

// The RGB test's frame at `phase`: one channel of every triple, counted from `phase`, full.
Levels PatternFrame(int phase) {
  Levels frame(512);
  for (std::size_t channel = static_cast<std::size_t>(phase); channel < frame.size(); channel += 3)
    frame[channel] = 255;
  return frame;
}

// The phases the frames show, one for each run of equal frames: 0 to 2, -1 for a dark
// frame, -2 for one that is no frame of the RGB test.
std::vector<int> Phases(const std::vector<Levels>& frames) {
  std::vector<int> phases;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (i > 0 && frames[i] == frames[i - 1]) continue;
    int phase = frames[i] == Levels(512) ? -1 : -2;
    for (int p = 0; p < 3; ++p) {
      if (frames[i] == PatternFrame(p)) phase = p;
    }
    phases.push_back(phase);
  }
  return phases;
}

// The phases of a test that starts dark and makes `steps` steps: the first step lights the
// second channel of each triple.
std::vector<int> PhasesOfSteps(std::size_t steps) {
  std::vector<int> phases{-1};
  for (std::size_t step = 1; step <= steps; ++step)
    phases.push_back(static_cast<int>(step % 3));
  return phases;
}

// olad, its four input ports on the RGB test's universes 3, 8, 12 and 15, takes the test's
// frames as the program sends them: dark at first, then the lit channel of every triple
// moving on every fourth tick. Then the console on universe 8, two groups of faders up:
// olad ends holding exactly the levels the faders set.
TEST_F(ThirdPartyStack, OladTakesTheRgbTestAndTheConsole) {
  StartOlad({.shortName = "OLA Lab", .longName = "Open Lighting in the lab"});
  const std::vector<int> universes{3, 8, 12, 15};
  for (int port = 0; port < 4; ++port)
    olad->patch(port, OlaPort::Input, universes[static_cast<std::size_t>(port)]);
  StartProgram();
  FindOlad();
  if (HasFatalFailure()) return;
  OlaRecording recording(universes);

  // 100 ms a tick, a step every four: four steps in 1.7 s, of which three are asked for, so
  // that a busy machine has room.
  technician->click("SpeedButton_RGB");
  technician->waitFor([] { return false; }, 1700);
  technician->click("SpeedButton_RGB");

  technician->click("SpeedBut_Scr");
  OperatorAtWindow console("TForm3");
  console.pick("ComboBox_TxDispUni", QStringLiteral("8(08)"));
  console.click("SelButton1");
  console.click("SelButton32");
  Levels faders(512);
  for (int n = 1; n <= 16; ++n) {
    const std::string fader = "ScrollBar" + std::to_string(n);
    console.find<QScrollBar>(fader.c_str())->setValue(255 - n * 15);
    faders[static_cast<std::size_t>(n - 1)] = static_cast<std::uint8_t>(n * 15);
    faders[static_cast<std::size_t>(496 + n - 1)] = static_cast<std::uint8_t>(n * 15);
  }
  technician->waitFor([] { return false; }, 300);
  technician->click("SpeedBut_Scr");
  technician->waitFor([] { return false; }, 100);
  const std::map<int, std::vector<Levels>> held = recording.stop();

  for (const int universe : {3, 12, 15}) {
    SCOPED_TRACE(universe);
    ASSERT_TRUE(held.contains(universe));
    const std::vector<int> phases = Phases(held.at(universe));
    ASSERT_GE(phases.size(), 4u);
    EXPECT_EQ(phases, PhasesOfSteps(phases.size() - 1));
    EXPECT_EQ(held.at(universe).back(), held.at(3).back());
  }
  ASSERT_TRUE(held.contains(8));
  EXPECT_EQ(held.at(8).back(), faders);
  const auto store = program->universeStore().universe(8);
  EXPECT_EQ(Levels(store.begin(), store.end()), faders);
}

// The rig the list is for: two of the maker's controllers, an eight-port node of another
// maker and olad, each with its Port-Addresses; olad's levels in the universe view. Both
// windows are pictured.
TEST_F(ThirdPartyStack, TheListShowsARigOfControllersAnotherNodeAndOlad) {
  const netlab::ExtraNodeAddress second("192.168.1.101");
  const netlab::ExtraNodeAddress third("192.168.1.102");
  const netlab::ExtraNodeAddress other("192.168.1.60");
  StartOlad({.shortName = "OLA Lab",
             .longName = "Open Lighting in the lab",
             .net = 1,
             .subNet = 2,
             .alwaysBroadcast = true});
  olad->patch(0, OlaPort::Output, 5);
  NodeSimProcess rig({"--at", "192.168.1.101", "--at", "192.168.1.102", "--other", "192.168.1.60",
                      "--other-ports", "8", "--other-direction", "out,out,out,out,in",
                      "--other-universes", "0:3:0", "--restart-ms", "300"});
  ASSERT_TRUE(rig.waitForLine("ready:", std::chrono::seconds(5))) << rig.errors();
  const Repeatedly drainRig([&] { rig.drain(); });
  StartProgram();

  const watch::ControllerList& list = program->watch().controllers();
  ASSERT_TRUE(technician->waitFor([&] { return list.rows().size() == 5; }, 6000))
      << list.rows().size() << " rows";
  std::vector<std::string> rows;
  for (const watch::ControllerRow& row : list.rows()) {
    rows.push_back(
        row.identity.address + " | " +
        watch::CellText(list, row, watch::Column::Serial, watch::Instant::max()).chinese() + " | " +
        watch::CellText(list, row, watch::Column::PortAddresses, watch::Instant::max()).chinese());
  }
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "192.168.1.100 | — | 输出1 1:2:0 (288)  输入1 1:2:5 (293)  "
                      "输出2 1:2:0 (288)  输入2 1:2:0 (288)  输出3 1:2:0 (288)  "
                      "输入3 1:2:0 (288)  输出4 1:2:0 (288)  输入4 1:2:0 (288)",
                      "192.168.1.101 | SN:12345 | 输出1 0:0:0 (0)  输入1 0:0:0 (0)  "
                      "输出2 0:0:1 (1)  输入2 0:0:1 (1)  输出3 0:0:2 (2)  输入3 0:0:2 (2)  "
                      "输出4 0:0:3 (3)  输入4 0:0:3 (3)",
                      "192.168.1.102 | SN:12346 | 输出1 0:0:0 (0)  输入1 0:0:0 (0)  "
                      "输出2 0:0:1 (1)  输入2 0:0:1 (1)  输出3 0:0:2 (2)  输入3 0:0:2 (2)  "
                      "输出4 0:0:3 (3)  输入4 0:0:3 (3)",
                      "192.168.1.60 | — | 输入5 0:3:4 (52)  输入6 0:3:5 (53)  输入7 0:3:6 (54)  "
                      "输入8 0:3:7 (55)",
                      "192.168.1.60 | — | 输出1 0:3:0 (48)  输出2 0:3:1 (49)  输出3 0:3:2 (50)  "
                      "输出4 0:3:3 (51)"}));

  Levels levels(512);
  for (std::size_t channel = 0; channel < levels.size(); ++channel)
    levels[channel] = static_cast<std::uint8_t>(channel % 2 == 0 ? channel / 2 : 255 - channel / 2);
  olad->setDmx(5, levels);
  ASSERT_NE(ShownOnceItHolds({1, 2, 5}, levels), nullptr);

  technician->click("OpenControllers");
  QWidget* listWindow = Window("ControllerWindow");
  ASSERT_NE(listWindow, nullptr);
  technician->waitFor([] { return false; }, 300);
  SaveScreenshot(*listWindow, "controller-list-rig.png");
  listWindow->hide();
  technician->click("OpenUniverses");
  QWidget* universes = Window("UniverseWindow");
  ASSERT_NE(universes, nullptr);
  auto* table = universes->findChild<QTableView*>(QStringLiteral("Universes"));
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(technician->waitFor([&] { return table->model()->rowCount() >= 1; }, 2000));
  table->selectRow(0);
  technician->waitFor([] { return false; }, 600);
  SaveScreenshot(*universes, "universe-window-olad.png");
}

}  // namespace
