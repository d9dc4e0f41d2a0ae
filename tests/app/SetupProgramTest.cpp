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
#include <chrono>
#include <functional>

#include "app/SetupProgram.h"
#include "artnet/ArtNetHeader.h"
#include "netlab/Lab.h"
#include "netlab/Node.h"
#include "netlab/UdpSocket.h"
#include "session/Texts.h"
#include "support/ControllerReply.h"
#include "ui/MonitorGridView.h"

namespace {

QWidget* Window(const char* name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String(name)) return widget;
  }
  ADD_FAILURE() << name;
  return nullptr;
}

// Runs `step` from the event loop after `ms`, while the test waits in exec().
void Later(int ms, std::function<void()> step) {
  QTimer::singleShot(ms, qApp, std::move(step));
}

// Runs `step` every 10 ms while the test waits in exec(), and no more once the test is
// over: the step refers to the test's own variables.
class Repeatedly {
 public:
  explicit Repeatedly(std::function<void()> step) {
    QObject::connect(&timer_, &QTimer::timeout, std::move(step));
    timer_.start(10);
  }

 private:
  QTimer timer_;
};

// Reads and confirms each message box the program opens.
void AnswerMessage(std::vector<QString>& texts) {
  if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
    texts.push_back(box->text());
    box->button(QMessageBox::Ok)->click();
  }
}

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
      QString::fromUtf8(session::texts::kPortInUse.data(), session::texts::kPortInUse.size())));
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

}  // namespace
