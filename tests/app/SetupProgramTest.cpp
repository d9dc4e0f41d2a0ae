// The program as the operator starts it: three windows of which only the main one shows,
// the port-in-use notice once the window is up, and the end of the program with the main
// window, whatever else is open.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <iostream>
#include <thread>

#include "ProgramDriving.h"
#include "ShownTexts.h"
#include "app/Language.h"
#include "app/SetupProgram.h"
#include "artnet/ArtNetHeader.h"
#include "artnet/DmxPacket.h"
#include "netlab/Lab.h"
#include "netlab/Node.h"
#include "netlab/UdpSocket.h"
#include "session/Texts.h"
#include "support/ControllerReply.h"
#include "ui/MonitorGridView.h"

namespace {

using namespace testing_support;

// Holds UDP port 6454 as another Art-Net program would.
class PortHolder {
 public:
  PortHolder() : fd_(socket(AF_INET, SOCK_DGRAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(6454);
    bound_ = bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~PortHolder() { close(fd_); }
  PortHolder(const PortHolder&) = delete;
  PortHolder& operator=(const PortHolder&) = delete;
  bool bound() const { return bound_; }

 private:
  int fd_;
  bool bound_ = false;
};

// The controller's side of a DMX test: every ArtDmx that reaches the node, with the
// moment it arrived, taken on a thread of its own so that the program's event loop does
// not colour the timing.
class DmxCapture {
 public:
  struct Frame {
    std::chrono::steady_clock::time_point arrived;
    std::uint8_t sequence;
    std::uint8_t universe;
  };

  DmxCapture() : socket_(netlab::InNode([] { return netlab::UdpSocket(6454); })) {
    thread_ = std::thread([this] {
      while (!stop_) {
        const auto datagram = socket_.Receive(std::chrono::milliseconds(20));
        if (!datagram || artnet::ReadOpCode(datagram->bytes) != artnet::OpDmx) continue;
        if (datagram->bytes.size() != artnet::DmxPacket::kSize) continue;
        frames_.push_back({std::chrono::steady_clock::now(),
                           datagram->bytes[artnet::DmxPacket::Sequence.offset],
                           datagram->bytes[artnet::DmxPacket::SubUni.offset]});
      }
    });
  }
  ~DmxCapture() { Stop(); }
  DmxCapture(const DmxCapture&) = delete;
  DmxCapture& operator=(const DmxCapture&) = delete;

  // Ends the capture; the frames may be read from then on.
  const std::vector<Frame>& Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return frames_;
  }

 private:
  netlab::UdpSocket socket_;
  std::atomic<bool> stop_{false};
  std::vector<Frame> frames_;
  std::thread thread_;
};

// Starts the program, presses the main window's `button`, and presses it again `pressedMs`
// later; returns what reached the controller's side meanwhile.
std::vector<DmxCapture::Frame> FramesWhilePressed(const char* button, int pressedMs) {
  DmxCapture node;
  app::SetupProgram program;
  program.start();
  auto* toggle = Window("TForm1")->findChild<QPushButton*>(QString::fromLatin1(button));
  Later(300, [toggle] { toggle->click(); });
  Later(300 + pressedMs, [toggle] {
    toggle->click();
    QApplication::quit();
  });
  QApplication::exec();
  return node.Stop();
}

double Seconds(std::chrono::steady_clock::duration span) {
  return std::chrono::duration<double>(span).count();
}

TEST(SetupProgram, ShowsOnlyTheMainWindowAndEndsWithItEvenWithTheMonitorOpen) {
  app::SetupProgram program;
  program.start();
  QWidget* main = Window("TForm1");
  QWidget* monitor = Window("TForm2");
  QWidget* console = Window("TForm3");
  ASSERT_TRUE(main && monitor && console);
  EXPECT_TRUE(main->isVisible());
  EXPECT_FALSE(monitor->isVisible());
  EXPECT_FALSE(console->isVisible());

  bool consoleKept = false;
  Later(100, [&] {
    console->show();
    console->close();
    consoleKept = !console->isVisible() && Window("TForm3") == console;
    monitor->show();
    main->close();
  });
  // A program that did not end would keep the test waiting here until its time-out.
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(consoleKept);
}

// In English the notice, the doctor's finding in the strip and the record say it in
// English, the other program named as it calls itself.
TEST(SetupProgram, InEnglishTheHeldPortIsToldAndFoundInEnglish) {
  PortHolder other;
  ASSERT_TRUE(other.bound());
  const app::LanguageInUse english(app::Language::English);
  ASSERT_TRUE(english.loaded());
  app::SetupProgram program;
  program.start();
  OperatorAtWindow technician;
  ASSERT_TRUE(technician.waitFor(
      [&] { return technician.text("DoctorFinding").contains(QStringLiteral("6454")); }, 4000));
  EXPECT_TRUE(
      technician.text("DoctorFinding").startsWith(QStringLiteral("Finding  UDP port 6454 is held")))
      << technician.text("DoctorFinding").toStdString();
  ASSERT_EQ(technician.messages.size(), 1u);
  EXPECT_TRUE(technician.messages[0].startsWith(QStringLiteral(" UDP port 6454 is held")))
      << technician.messages[0].toStdString();
  for (const QString& shown :
       {technician.messages[0], technician.text("DoctorFinding"),
        technician.text("LatestRecordLine"), Window("TForm1")->windowTitle()})
    EXPECT_FALSE(HasChinese(shown)) << shown.toStdString();
}

TEST(SetupProgram, TellsOnceAfterTheWindowAppearsThatAnotherProgramHoldsThePort) {
  PortHolder other;
  ASSERT_TRUE(other.bound());
  app::SetupProgram program;
  program.start();

  std::vector<QString> notices;
  bool windowShownFirst = false;
  const Repeatedly answer([&] {
    if (QApplication::activeModalWidget()) windowShownFirst = Window("TForm1")->isVisible();
    AnswerMessage(notices);
  });
  Later(1000, [] { QApplication::quit(); });
  QApplication::exec();

  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(notices[0].startsWith(
      QString::fromUtf8(session::texts::kPortInUse.text.data(),
                        static_cast<qsizetype>(session::texts::kPortInUse.text.size()))));
  EXPECT_TRUE(windowShownFirst);
}

// A controller in the lab's node namespace answers the program's poll: the window shows who
// it is, and the operator's click on the write button puts the command on the wire.
TEST(SetupProgram, ShowsTheControllerThatAnswersAndSendsTheOperatorsCommand) {
  using namespace std::chrono_literals;
  netlab::UdpSocket controller = netlab::InNode([] { return netlab::UdpSocket(6454); });
  app::SetupProgram program;
  program.start();
  QWidget* main = Window("TForm1");
  ASSERT_NE(main, nullptr);

  std::vector<netlab::Datagram> received;
  std::vector<QString> messages;
  bool answered = false;
  const Repeatedly controllerSide([&] {
    while (auto datagram = controller.Receive(0ms)) {
      if (!answered && artnet::ReadOpCode(datagram->bytes) == artnet::OpPoll) {
        answered =
            controller.SendTo(netlab::kPc192, 6454, testing_support::ControllerReply{}.bytes());
      }
      received.push_back(std::move(*datagram));
    }
    AnswerMessage(messages);
  });
  QString identity;
  Later(1500, [&] {
    identity = main->findChild<QLabel*>(QStringLiteral("Label1"))->text();
    main->findChild<QPushButton*>(QStringLiteral("btnWriteBytes"))->click();
  });
  Later(2000, [] { QApplication::quit(); });
  QApplication::exec();

  ASSERT_TRUE(answered);
  EXPECT_EQ(identity, QStringLiteral("Q-340 Stage Left  <当前为Node节点模式> ART-NET To DMX"));
  EXPECT_EQ(main->findChild<QLineEdit*>(QStringLiteral("edit_Show_SN"))->text(), QString());
  EXPECT_EQ(main->findChild<QLabel*>(QStringLiteral("ShowSN"))->text(), QStringLiteral("SN:12345"));
  int commands = 0;
  for (const auto& datagram : received) {
    if (artnet::ReadOpCode(datagram.bytes) != artnet::OpNodeConfig) continue;
    ++commands;
    EXPECT_EQ(datagram.bytes.size(), 174u);
    EXPECT_EQ(datagram.fromIp, netlab::kPc192);
  }
  EXPECT_EQ(commands, 1);
  EXPECT_EQ(messages, std::vector<QString>{QStringLiteral(" 命令已发送！ ")});
}

// Once the controller is known, the levels it sends as ArtDmx show in the input monitor
// that the operator opened from the main window.
TEST(SetupProgram, ShowsTheLevelsTheControllerSendsInTheOpenMonitor) {
  using namespace std::chrono_literals;
  netlab::UdpSocket controller = netlab::InNode([] { return netlab::UdpSocket(6454); });
  app::SetupProgram program;
  program.start();
  QWidget* main = Window("TForm1");
  QWidget* monitor = Window("TForm2");
  ASSERT_TRUE(main && monitor);

  bool answered = false;
  const Repeatedly controllerSide([&] {
    while (auto datagram = controller.Receive(0ms)) {
      if (!answered && artnet::ReadOpCode(datagram->bytes) == artnet::OpPoll) {
        answered =
            controller.SendTo(netlab::kPc192, 6454, testing_support::ControllerReply{}.bytes());
      }
    }
  });
  // Universe 0, Net 0, 512 levels: channel 1 at 77, channel 512 at 200.
  testing_support::Bytes body = {0, 14, 1, 0, 0, 0, 0x02, 0x00};
  body.resize(body.size() + 512, 0);
  body[8] = 77;
  body.back() = 200;
  bool sent = false;
  Later(1500, [&] {
    main->findChild<QPushButton*>(QStringLiteral("DispIN"))->click();
    sent = controller.SendTo(netlab::kPc192, 6454, testing_support::ArtNet(artnet::OpDmx, body));
  });
  // Quitting closes every window, so whether the monitor stood open is read before.
  bool monitorOpen = false;
  Later(2000, [&] {
    monitorOpen = monitor->isVisible();
    QApplication::quit();
  });
  QApplication::exec();

  ASSERT_TRUE(answered);
  ASSERT_TRUE(sent);
  EXPECT_TRUE(monitorOpen);
  const auto* grid = monitor->findChild<ui::MonitorGridView*>(QStringLiteral("StringGrid2"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->cellText(1, 2), QStringLiteral("77"));
  EXPECT_EQ(grid->cellText(2, 2), QStringLiteral("0"));
  EXPECT_EQ(grid->cellText(32, 32), QStringLiteral("200"));
}

// The RGB test seen from the controller: each tick is 16 packets, universes 0 to 15 in
// order with one Sequence value, and the ticks come at the slider's period (100 ms).
TEST(SetupProgram, SendsTheChaseAsSixteenUniversesPerTickAtTheSetPeriod) {
  const auto frames = FramesWhilePressed("SpeedButton_RGB", 3000);

  std::vector<std::vector<DmxCapture::Frame>> ticks;
  for (const auto& frame : frames) {
    if (ticks.empty() || ticks.back().front().sequence != frame.sequence) ticks.emplace_back();
    ticks.back().push_back(frame);
  }
  // About 30 ticks in three seconds; the last may have been cut by the stop.
  ASSERT_GE(ticks.size(), 25u);
  for (std::size_t t = 0; t + 1 < ticks.size(); ++t) {
    SCOPED_TRACE(t);
    ASSERT_EQ(ticks[t].size(), 16u);
    for (std::size_t u = 0; u < 16; ++u)
      EXPECT_EQ(ticks[t][u].universe, u);
    // A tick's 16 packets leave together, well inside the period (no pause between them;
    // a loaded machine may still hold the sender back for a while).
    EXPECT_LT(Seconds(ticks[t].back().arrived - ticks[t].front().arrived), 0.05);
  }
  const double period =
      Seconds(ticks[ticks.size() - 2].front().arrived - ticks.front().front().arrived) /
      static_cast<double>(ticks.size() - 2);
  std::cout << "chase: " << ticks.size() << " ticks, mean period " << period * 1000 << " ms\n";
  EXPECT_NEAR(period, 0.100, 0.002);
}

// The fader console seen from the controller: 40 frames a second, held over ten seconds,
// while the main window goes on reacting.
TEST(SetupProgram, SendsTheConsoleAtFortyFramesASecondWhileTheWindowReacts) {
  using Clock = std::chrono::steady_clock;
  // The longest the event loop went without running this: the window's reaction time.
  Clock::duration longestGap{};
  Clock::time_point last = Clock::now();
  const Repeatedly watch([&] {
    const Clock::time_point now = Clock::now();
    longestGap = std::max(longestGap, now - last);
    last = now;
  });
  const auto frames = FramesWhilePressed("SpeedBut_Scr", 10500);

  ASSERT_GE(frames.size(), 2u);
  const Clock::time_point first = frames.front().arrived;
  std::size_t inTenSeconds = 0;
  for (const auto& frame : frames) {
    if (frame.arrived - first < std::chrono::seconds(10)) ++inTenSeconds;
  }
  std::cout << "console: " << inTenSeconds << " frames in 10 s; event loop's longest gap "
            << Seconds(longestGap) * 1000 << " ms\n";
  EXPECT_NEAR(static_cast<double>(inTenSeconds), 400.0, 5.0);
  for (std::size_t i = 1; i < frames.size(); ++i) {
    const int expected = frames[i - 1].sequence == 255 ? 1 : frames[i - 1].sequence + 1;
    ASSERT_EQ(frames[i].sequence, expected) << i;
    ASSERT_EQ(frames[i].universe, 0);
  }
  EXPECT_LT(longestGap, std::chrono::milliseconds(250));
}

}  // namespace

namespace {

// The DMX tests' starts and stops are in the record, whichever button or window did them:
// the console closed by its window stops it as its button does.
TEST(SetupProgram, RecordsTheDmxTestsStartingAndStopping) {
  app::SetupProgram program;
  program.start();
  auto* main = Window("TForm1");
  auto* console = Window("TForm3");
  ASSERT_TRUE(main && console);
  auto* rgb = main->findChild<QPushButton*>(QStringLiteral("SpeedButton_RGB"));
  auto* faders = main->findChild<QPushButton*>(QStringLiteral("SpeedBut_Scr"));
  std::vector<QString> messages;
  const Repeatedly answer([&] { AnswerMessage(messages); });
  Later(100, [&] {
    rgb->click();
    rgb->click();
    faders->click();
    console->close();
    QApplication::quit();
  });
  QApplication::exec();

  std::vector<std::string> operations;
  for (const watch::RecordLine& line : program.watch().record().lines())
    if (line.kind == "操作") operations.push_back(line.text.chinese());
  EXPECT_EQ(operations, (std::vector<std::string>{"RGB变换测试 开始", "RGB变换测试 停止",
                                                  "推杆介面 开始", "推杆介面 停止"}));
  for (const QString& message : messages)
    ADD_FAILURE() << message.toStdString();
}

}  // namespace
