// The built-in demo as a newcomer meets it: the program finds the simulated controller
// without any network, says in its title that it is a demo, and a command changes the
// controller, which comes back with the new setting after its restart. A screenshot is
// saved into the build folder for a look.
#include <gtest/gtest.h>

#include <QScreen>
#include <filesystem>

#include "ProgramDriving.h"
#include "app/DemoNetwork.h"
#include "app/SetupProgram.h"
#include "support/Screenshot.h"

namespace {

using namespace testing_support;

// The sockets this process holds.
int OpenSockets() {
  int sockets = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const auto target = std::filesystem::read_symlink(entry.path(), error);
    if (!error && target.string().rfind("socket:", 0) == 0) ++sockets;
  }
  return sockets;
}

TEST(Demo, FindsTheSimulatedControllerAndTakesACommandWithoutAnyNetwork) {
  const int socketsBefore = OpenSockets();
  auto network = std::make_unique<app::DemoNetwork>();
  const app::DemoNetwork& demo = *network;
  app::SetupProgram program(std::move(network));
  program.start();
  EXPECT_EQ(OpenSockets(), socketsBefore);

  OperatorAtWindow technician;
  ASSERT_TRUE(technician.waitFor(
      [&] { return technician.text("ShowSN") == QStringLiteral("SN:12345"); }, 3000));
  EXPECT_TRUE(Window("TForm1")->windowTitle().contains(QStringLiteral("演示模式")));
  EXPECT_TRUE(technician.text("Label1").contains(QStringLiteral("Node节点模式")));

  technician.click("Read");
  ASSERT_FALSE(technician.text("Edit_ShortName").isEmpty());
  technician.type("Edit_ShortName", QStringLiteral("Demo 舞台"));
  technician.click("btnWriteBytes");
  ASSERT_TRUE(technician.waitFor([&] { return !technician.messages.empty(); }, 1000));
  EXPECT_EQ(technician.messages.front(), QStringLiteral(" 命令已发送！ "));
  EXPECT_TRUE(demo.controller().restarting(sim::Clock::now()));

  // Back after its restart, the controller answers the polls with its new name.
  EXPECT_TRUE(technician.waitFor(
      [&] { return technician.text("Label1").startsWith(QStringLiteral("Demo 舞台")); }, 8000));
  // The check beside the session saw the new name in the reply.
  EXPECT_TRUE(technician.waitFor(
      [&] { return technician.text("LatestRecordLine").endsWith(QStringLiteral("已生效")); }, 2000))
      << technician.text("LatestRecordLine").toStdString();
  EXPECT_EQ(OpenSockets(), socketsBefore);

  SaveScreenshot(*Window("TForm1"), "demo-window.png");
}

// The demo's PC has an adapter on 2.x too. The controller at 192.168.1.100 answered the
// first poll; with the 2.x adapter chosen, the doctor says which adapter to pick instead.
// The demo has no socket, so no receive buffer to find fault with.
TEST(Demo, TheDoctorPointsToTheAdapterOfTheControllersNetwork) {
  app::SetupProgram program(std::make_unique<app::DemoNetwork>());
  program.start();
  OperatorAtWindow technician;
  EXPECT_EQ(FindingWithTheOtherAdapter(technician),
            QStringLiteral("诊断  控制器 192.168.1.100 不在所选网卡 2.0.0.88 的网段："
                           "请在网卡列表中选择 192.168.1.88"));
}

// The demo on the screen the tests are given (ARTNET_TEST_SCREEN, QT_SCALE_FACTOR), pictured
// as the operator sees it there: whole on the screen, scrolling where it is too small.
TEST(Demo, OnTheScreenItIsGiven) {
  app::SetupProgram program(std::make_unique<app::DemoNetwork>());
  program.start();
  OperatorAtWindow technician;
  ASSERT_TRUE(technician.waitFor(
      [&] { return technician.text("ShowSN") == QStringLiteral("SN:12345"); }, 3000));
  QWidget* window = Window("TForm1");
  const QRect available = window->screen()->availableGeometry();
  EXPECT_TRUE(available.contains(window->frameGeometry()));
  const qreal scale = window->devicePixelRatio();
  SaveScreenshot(*window, QStringLiteral("main-window-%1x%2-scale-%3.png")
                              .arg(qRound(available.width() * scale))
                              .arg(qRound(available.height() * scale))
                              .arg(scale)
                              .toLatin1()
                              .constData());
}

}  // namespace
