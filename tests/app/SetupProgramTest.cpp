// The program as the operator starts it: three windows of which only the main one shows,
// the port-in-use notice once the window is up, and the end of the program with the main
// window, whatever else is open.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "app/SetupProgram.h"
#include "session/Texts.h"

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
  std::function<void()> answer = [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      notices.push_back(box->text());
      windowShownFirst = Window("TForm1")->isVisible();
      box->button(QMessageBox::Ok)->click();
    }
    Later(20, answer);
  };
  Later(0, answer);
  Later(1000, [] { QApplication::quit(); });
  QApplication::exec();

  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(notices[0].startsWith(
      QString::fromUtf8(session::texts::kPortInUse.data(), session::texts::kPortInUse.size())));
  EXPECT_TRUE(windowShownFirst);
}

}  // namespace
