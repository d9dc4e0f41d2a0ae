// Setting up a rig from a sheet without a network: the session and its watch on a fake
// endpoint, whose datagrams reach simulated controllers and a node of another maker by
// address, as a switch would deliver them.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "artnet/ArtNetHeader.h"
#include "fleet/PatchSheet.h"
#include "fleet/SheetPlan.h"
#include "fleet/SheetSetup.h"
#include "session/MainSession.h"
#include "sim/Controller.h"
#include "sim/Node.h"
#include "support/FakeAdapters.h"
#include "support/FakePort.h"
#include "support/FakeWatchPorts.h"
#include "support/FixedClock.h"
#include "support/RecordingOperator.h"
#include "watch/ControllerTargeting.h"
#include "watch/SessionWatch.h"

namespace {

using namespace std::chrono_literals;
using fleet::SheetSetup;
using Result = fleet::SheetSetup::Result;

const artnet::Ipv4 kPc{192, 168, 1, 88};

sim::ControllerOptions Controller(const char* serial, artnet::Ipv4 ip) {
  sim::ControllerOptions options;
  options.serial = serial;
  options.ip = ip;
  return options;
}

sim::NodeOptions OtherMakersNode() {
  sim::NodeOptions options;
  options.ip = {192, 168, 1, 70};
  options.mask = {255, 255, 255, 0};
  return options;
}

// A datagram a box took in, and where it was sent.
struct Received {
  std::string box;
  std::string destination;
  std::uint16_t opCode = 0;
};

class SheetSetupTest : public testing::Test {
 protected:
  testing_support::FakePort port;
  testing_support::FakeAdapters adapters;
  testing_support::RecordingOperator person;
  testing_support::FixedClock clock;
  testing_support::FakeMonotonic monotonic;
  // Nothing the set-up sends may reach several boxes at once: asked, the answer is no.
  testing_support::FakeQuestion question;
  session::MainSession session{port, adapters, person, clock, watch};
  watch::SessionWatch watch{session,   adapters, clock,
                            monotonic, question, [] { return std::string("eth"); }};
  sim::TimePoint now = sim::TimePoint{} + 1h;
  std::vector<sim::Controller> controllers;
  sim::Node node{OtherMakersNode()};
  // Boxes that no longer answer, by address.
  std::vector<std::string> unplugged;
  std::vector<Received> received;
  std::deque<watch::CheckEnded> ended;
  std::vector<std::string> report;

  SheetSetupTest() {
    adapters.adapters = {testing_support::FakeAdapters::Up("192.168.1.88")};
    session.FormCreate();
    watch.onCheckEnded = [this](const watch::CheckEnded& check) { ended.push_back(check); };
  }

  void AddControllers(std::vector<sim::ControllerOptions> options) {
    for (sim::ControllerOptions& one : options)
      controllers.emplace_back(std::move(one));
  }

  bool Reaches(const std::string& destination, artnet::Ipv4 ip, artnet::Ipv4 mask) const {
    const auto address = artnet::Ipv4::Parse(destination);
    return address && (*address == ip || *address == artnet::DirectedBroadcast(ip, mask) ||
                       *address == artnet::Ipv4{255, 255, 255, 255});
  }

  // Hands what the session sent to every box it reaches, and their answers back, until
  // nobody has anything more to say.
  void Deliver() {
    while (!port.sent.empty()) {
      const std::vector<testing_support::SentDatagram> sent = std::move(port.sent);
      port.sent.clear();
      for (const testing_support::SentDatagram& datagram : sent) {
        const std::uint16_t opCode = artnet::ReadOpCode(datagram.bytes).value_or(0);
        const auto take = [&](const std::string& box, std::vector<sim::Outgoing> answers) {
          received.push_back({box, datagram.host, opCode});
          if (std::find(unplugged.begin(), unplugged.end(), box) != unplugged.end()) return;
          for (const sim::Outgoing& answer : answers)
            session.DispatchDatagram(static_cast<int>(answer.bytes.size()), box, 6454,
                                     answer.bytes);
        };
        for (sim::Controller& controller : controllers) {
          const std::string box = controller.state().ip.text();
          if (Reaches(datagram.host, controller.state().ip, controller.state().mask) &&
              std::find(unplugged.begin(), unplugged.end(), box) == unplugged.end())
            take(box, controller.receive(datagram.bytes, kPc, now));
        }
        // The node takes up a new address as it answers: it took the datagram at the old one.
        const std::string nodeAddress = node.state().ip.text();
        if (Reaches(datagram.host, node.state().ip, node.state().mask))
          take(nodeAddress, node.receive(datagram.bytes, kPc, now));
      }
    }
  }

  // Time passes as in the program: the boxes restart, the watch ends overdue checks, and
  // the network is polled.
  void Pass(std::chrono::milliseconds time) {
    now += time;
    monotonic.time += time;
    for (sim::Controller& controller : controllers)
      controller.advance(now);
    watch.tick(std::nullopt);
    session.PollNetwork("192.168.1.255");
    Deliver();
  }

  fleet::SheetPlan Plan(std::string_view sheet) {
    Pass(1s);
    const fleet::ReadSheetResult read = fleet::ReadPatchSheet(sheet);
    EXPECT_TRUE(read.errors.empty()) << fleet::SheetErrorText(read.errors.front()).chinese();
    return fleet::PlanSheet(read.rows, watch.controllers().rows());
  }

  // Starts or resumes `setup` and runs it as a window or the command line does.
  void Run(SheetSetup& setup, std::chrono::seconds limit = 120s) {
    setup.sendNext(session, watch);
    Deliver();
    Drive(setup, limit);
  }

  // Hands `setup` each check's end while it runs, for at most `limit` of time.
  void Drive(SheetSetup& setup, std::chrono::seconds limit) {
    const auto runs = [&] {
      return setup.state() == SheetSetup::State::Running ||
             setup.state() == SheetSetup::State::Stopping;
    };
    for (auto spent = 0ms; spent < limit && runs(); spent += 500ms) {
      Pass(500ms);
      while (!ended.empty()) {
        const watch::CheckEnded check = ended.front();
        ended.pop_front();
        if (setup.afterCheck(check)) {
          setup.sendNext(session, watch);
          Deliver();
        }
      }
    }
  }

  std::unique_ptr<SheetSetup> SetUp(std::string_view sheet) {
    return std::make_unique<SheetSetup>(
        Plan(sheet), [this](const text::Phrase& line) { report.push_back(line.chinese()); });
  }

  std::vector<Result> Results(const SheetSetup& setup) const {
    std::vector<Result> results;
    for (const SheetSetup::Box& box : setup.boxes())
      results.push_back(box.result);
    return results;
  }

  // Every datagram but the polls that a box took in was sent to its own address.
  void ExpectEveryCommandUnicast() const {
    EXPECT_TRUE(question.asked.empty()) << question.asked.front();
    for (const Received& datagram : received) {
      if (datagram.opCode != artnet::OpPoll) {
        EXPECT_EQ(datagram.destination, datagram.box) << std::hex << datagram.opCode;
      }
    }
  }
};

constexpr std::string_view kRig =
    "serial,mac,short_name,long_name,ip,mask,out1,dhcp,spi_data,spi_clock,break_time,"
    "break_delay,dmx_refresh\n"
    "1,,Left,Stage left,192.168.1.121,255.255.255.0,7,no,2,6,40,5,44\n"
    "2,,Right,,192.168.1.122,255.255.255.0,,,,,,,\n"
    ",02:00:c0:a8:01:46,Truss,,192.168.1.123,255.255.255.0,5,,,,,,\n";

TEST_F(SheetSetupTest, EveryBoxIsSetUpAtItsOwnAddressEachCheckedBeforeTheNext) {
  AddControllers(
      {Controller("00000001", {192, 168, 1, 100}), Controller("00000002", {192, 168, 1, 101})});
  auto setup = SetUp(kRig);
  ASSERT_EQ(setup->plan().boxes.size(), 3u);
  Run(*setup);

  EXPECT_EQ(setup->state(), SheetSetup::State::Done);
  EXPECT_EQ(Results(*setup),
            (std::vector<Result>{Result::TookEffect, Result::TookEffect, Result::TookEffect}));
  EXPECT_TRUE(setup->failed().empty());
  const sim::ControllerState& left = controllers[0].state();
  EXPECT_EQ(left.ip, (artnet::Ipv4{192, 168, 1, 121}));
  EXPECT_EQ(std::string(left.shortName.begin(), left.shortName.end()), "Left");
  EXPECT_EQ(left.swOut[0], 7);
  EXPECT_EQ(left.spiDat1, 2);
  EXPECT_EQ(left.spiClk1, 6);
  // The DHCP command carries the web page switch too: asked first, it stays as it was.
  EXPECT_TRUE(left.web);
  EXPECT_EQ(controllers[1].state().ip, (artnet::Ipv4{192, 168, 1, 122}));
  EXPECT_EQ(node.state().shortName, "Truss");
  EXPECT_EQ(node.state().ip, (artnet::Ipv4{192, 168, 1, 123}));
  EXPECT_EQ(node.state().ports[0].out, 5);
  ExpectEveryCommandUnicast();
  EXPECT_EQ(report.back(), "设置结束：3 台设备，3 台全部生效，0 台没有");
}

// A box that takes a command but keeps a setting, and one that goes silent half-way, are
// named in the report; the boxes after them are set up all the same.
TEST_F(SheetSetupTest, ABoxThatKeepsASettingOrGoesSilentIsNamedAndTheRestGoOn) {
  sim::ControllerOptions keepsItsName = Controller("00000002", {192, 168, 1, 101});
  keepsItsName.ignored = {sim::Setting::ShortName};
  AddControllers({Controller("00000001", {192, 168, 1, 100}), keepsItsName});
  auto setup = SetUp(
      "serial,short_name,mode,ip,mask\n"
      "1,Left,1,192.168.1.121,255.255.255.0\n"
      "2,Right,,192.168.1.122,255.255.255.0\n");
  // The first box answers its first command, then no more.
  setup->sendNext(session, watch);
  Deliver();
  unplugged.push_back("192.168.1.100");
  Drive(*setup, 180s);

  EXPECT_EQ(setup->state(), SheetSetup::State::Done);
  EXPECT_EQ(Results(*setup), (std::vector<Result>{Result::Silent, Result::DidNotTake}));
  ASSERT_EQ(setup->failed().size(), 2u);
  ASSERT_EQ(setup->boxes()[1].faults.size(), 1u);
  EXPECT_NE(setup->boxes()[1].faults[0].chinese().find("短名称"), std::string::npos)
      << setup->boxes()[1].faults[0].chinese();
  // The rest of the second box's commands still went: its address changed.
  EXPECT_EQ(controllers[1].state().ip, (artnet::Ipv4{192, 168, 1, 122}));
  EXPECT_EQ(controllers[0].state().ip, (artnet::Ipv4{192, 168, 1, 100}));
  ExpectEveryCommandUnicast();
}

TEST_F(SheetSetupTest, StoppedItSendsNothingMoreUntilResumed) {
  AddControllers(
      {Controller("00000001", {192, 168, 1, 100}), Controller("00000002", {192, 168, 1, 101})});
  auto setup = SetUp("serial,short_name\n1,Left\n2,Right\n");
  setup->sendNext(session, watch);
  Deliver();
  setup->stop();
  Drive(*setup, 30s);
  EXPECT_EQ(setup->state(), SheetSetup::State::Stopped);
  EXPECT_EQ(Results(*setup), (std::vector<Result>{Result::TookEffect, Result::Waiting}));
  for (int i = 0; i < 20; ++i)
    Pass(1s);
  const sim::Bytes& right = controllers[1].state().shortName;
  EXPECT_NE(std::string(right.begin(), right.end()), "Right");

  Run(*setup);
  EXPECT_EQ(setup->state(), SheetSetup::State::Done);
  EXPECT_EQ(Results(*setup), (std::vector<Result>{Result::TookEffect, Result::TookEffect}));
}

// The operator works on another controller in the main window while the set-up waits for a
// check: that controller's check is not the box's, and the box's next command still goes to
// the box.
TEST_F(SheetSetupTest, AnotherTargetChosenMeanwhileDoesNotMisleadIt) {
  AddControllers(
      {Controller("00000001", {192, 168, 1, 100}), Controller("00000002", {192, 168, 1, 101})});
  auto setup = SetUp("serial,short_name,mode\n1,Left,1\n");
  setup->sendNext(session, watch);
  Deliver();
  const auto& rows = watch.controllers().rows();
  const auto other = std::find_if(rows.begin(), rows.end(), [](const watch::ControllerRow& row) {
    return row.identity.serial == "00000002";
  });
  ASSERT_NE(other, rows.end());
  watch::TargetController(session, *other);
  session.panel.Edit_ShortName.setText("Other");
  session.btnWriteBytesClick();
  Deliver();
  Drive(*setup, 60s);

  EXPECT_EQ(setup->state(), SheetSetup::State::Done);
  EXPECT_EQ(Results(*setup), std::vector<Result>{Result::TookEffect});
  EXPECT_EQ(controllers[0].state().workMode, 1);
  EXPECT_EQ(controllers[1].state().workMode, 0);
}

// What needs nothing, or cannot be sent, is passed over and said; only the refusal counts
// as a failure.
TEST_F(SheetSetupTest, BoxesThatNeedNothingOrCannotTakeTheirRowArePassedOver) {
  AddControllers({Controller("00000001", {192, 168, 1, 100})});
  auto setup = SetUp(
      "serial,mac,in1\n"
      "1,,0\n"
      ",02:00:c0:a8:01:46,4\n");
  Run(*setup);
  EXPECT_EQ(setup->state(), SheetSetup::State::Done);
  EXPECT_EQ(Results(*setup), (std::vector<Result>{Result::Unchanged, Result::Refused}));
  ASSERT_EQ(setup->failed().size(), 1u);
  EXPECT_EQ(setup->failed()[0]->plan->sheetRow, 3);
  EXPECT_TRUE(std::all_of(received.begin(), received.end(), [](const Received& datagram) {
    return datagram.opCode == artnet::OpPoll;
  }));
}

}  // namespace
