// The built-in demo as a newcomer meets it: the program finds the simulated controller
// without any network, says in its title that it is a demo, and a command changes the
// controller, which comes back with the new setting after its restart. A screenshot is
// saved into the build folder for a look.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <set>

#include "ProgramDriving.h"
#include "app/DemoNetwork.h"
#include "app/Language.h"
#include "app/SetupProgram.h"
#include "support/DesktopPicture.h"
#include "support/Screenshot.h"
#include "ui/ControllerWindow.h"
#include "ui/NodeSettingsDialog.h"
#include "ui/WindowPlacement.h"
#include "watch/ControllerColumns.h"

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

// The demo's node of another maker answers twice (eight ports) and is renamed from the list
// with ArtAddress: it takes the name, and the check says so. The dialog is pictured.
TEST(Demo, AnotherMakersNodeIsRenamedFromTheList) {
  auto network = std::make_unique<app::DemoNetwork>();
  const app::DemoNetwork& demo = *network;
  app::SetupProgram program(std::move(network));
  program.start();
  OperatorAtWindow technician;
  technician.click("OpenControllers");
  auto* list = dynamic_cast<ui::ControllerWindow*>(Window("ControllerWindow"));
  ASSERT_NE(list, nullptr);
  auto* table = list->findChild<QTableView*>(QStringLiteral("Controllers"));
  const auto& rows = program.watch().controllers().rows();
  ASSERT_TRUE(technician.waitFor([&] { return rows.size() == 3; }, 4000)) << rows.size();
  int nodeRow = -1;
  for (int row = 0; row < table->model()->rowCount(); ++row)
    if (table->model()->index(row, static_cast<int>(watch::Column::BindIndex)).data() ==
            QStringLiteral("2") &&
        table->model()->index(row, static_cast<int>(watch::Column::Serial)).data() ==
            QStringLiteral("—"))
      nodeRow = row;
  ASSERT_GE(nodeRow, 0);
  table->selectRow(nodeRow);

  list->setDialogs({[](QWidget&) { return QString(); }, [](QWidget&) { return QString(); },
                    [](QWidget&, const QString&) { return false; },
                    [](QWidget&, const QString& text) { ADD_FAILURE() << text.toStdString(); },
                    [](QWidget&) { return QString(); },
                    [](QWidget& parent, const watch::ControllerRow& row) {
                      ui::NodeSettingsDialog dialog(parent, row);
                      dialog.findChild<QLineEdit*>(QStringLiteral("NodeShortName"))
                          ->setText(QStringLiteral("Dimmer rack"));
                      dialog.show();
                      SaveScreenshot(dialog, "node-settings-dialog.png");
                      return std::optional<watch::NodeSettings>(dialog.settings());
                    }});
  list->findChild<QPushButton*>(QStringLiteral("SetUpNode"))->click();
  EXPECT_TRUE(technician.waitFor(
      [&] { return technician.text("LatestRecordLine").endsWith(QStringLiteral("已生效")); }, 6000))
      << technician.text("LatestRecordLine").toStdString();
  EXPECT_EQ(demo.otherMakersNode().state().shortName, "Dimmer rack");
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

// The language the windows are pictured in: ARTNET_TEST_LANG ("zh" or "en"), Chinese when it
// is not set.
QString PicturedLanguage() {
  return qEnvironmentVariable("ARTNET_TEST_LANG", QStringLiteral("zh"));
}

// "x,y WxH", for a failure's message.
std::string Shown(const QRect& place) {
  return QStringLiteral("%1,%2 %3x%4")
      .arg(place.x())
      .arg(place.y())
      .arg(place.width())
      .arg(place.height())
      .toStdString();
}

// A window's object name, else its class, for a failure's message.
std::string NameOf(const QWidget& window) {
  return window.objectName().isEmpty() ? window.metaObject()->className()
                                       : window.objectName().toStdString();
}

// The program's windows in the order the technician opened them, the main window first and
// the last opened on top, each with the place it should open at: where the placement puts a
// window of its size beside the main window, covering none of it where the screen has room
// beside it, else as little of it as the screen allows, and as little of the windows opened
// before it.
class OpenedWindows {
 public:
  explicit OpenedWindows(QWidget& main)
      : main_(main), available_(main.screen()->availableGeometry()), stacked_{&main} {}

  // Opens the window `name` with `action`, as the technician does with a button.
  void open(const char* name, const std::function<void()>& action) {
    QWidget* window = Window(name);
    ASSERT_NE(window, nullptr);
    const QSize frame = main_.frameGeometry().size() - main_.size();
    QList<QRect> others;
    for (const QWidget* opened : stacked_)
      if (opened != &main_) others << opened->frameGeometry();
    places_[window] =
        ui::PlaceBeside(available_, main_.frameGeometry(), window->size() + frame, others);
    action();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << name;
    stacked_.push_back(window);
  }

  // Each window whole on the screen and where it should have opened; no other window open
  // (a message box left behind, a window missing from the picture).
  void expectInPlace() const {
    std::set<std::string> open;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible()) open.insert(NameOf(*window));
    std::set<std::string> pictured;
    for (QWidget* window : stacked_)
      pictured.insert(NameOf(*window));
    EXPECT_EQ(open, pictured);
    for (QWidget* window : stacked_) {
      const std::string name = NameOf(*window);
      EXPECT_TRUE(available_.contains(window->frameGeometry()))
          << name << " at " << Shown(window->frameGeometry()) << " on " << Shown(available_);
      if (const auto place = places_.find(window); place != places_.end()) {
        EXPECT_EQ(Shown(window->frameGeometry()), Shown(place->second)) << name;
      }
    }
  }

  // The whole screen with the windows on it, named by the screen's size and scale and the
  // language, in device pixels.
  void savePicture() const {
    const qreal scale = main_.devicePixelRatio();
    const QString file = QStringLiteral("desktop-%1x%2-scale-%3-%4.png")
                             .arg(qRound(available_.width() * scale))
                             .arg(qRound(available_.height() * scale))
                             .arg(scale)
                             .arg(PicturedLanguage());
    const QString path = ScreenshotPath(file.toLatin1().constData());
    EXPECT_TRUE(DesktopPicture(available_, scale, stacked_).save(path)) << path.toStdString();
  }

 private:
  QWidget& main_;
  QRect available_;
  std::vector<QWidget*> stacked_;
  std::map<QWidget*, QRect> places_;
};

// The list's profile dialogs answered as the technician answers them: `file` to save to and
// load from, yes to the clone; what the list tells goes to `told`.
void AnswerProfileDialogs(ui::ControllerWindow& list, const QString& file,
                          std::vector<QString>& told) {
  list.setDialogs({[file](QWidget&) { return file; }, [file](QWidget&) { return file; },
                   [](QWidget&, const QString&) { return true; },
                   [&told](QWidget&, const QString& text) { told.push_back(text); }});
}

// Every window of the demo on the screen the tests are given, in the language asked for,
// opened with the buttons of the main window and the list; the clone's window by saving the
// controller's settings and loading them onto it again, which sends the settings no reply
// shows. The largest window is opened first, so that each shows in the picture.
TEST(Demo, EveryWindowOnTheScreenItIsGiven) {
  const std::optional<app::Language> language =
      app::LanguageNamed(PicturedLanguage().toStdString());
  ASSERT_TRUE(language.has_value()) << PicturedLanguage().toStdString();
  const app::LanguageInUse inUse(*language);
  ASSERT_TRUE(inUse.loaded());
  app::SetupProgram program(std::make_unique<app::DemoNetwork>());
  program.start();
  OperatorAtWindow technician;
  ASSERT_TRUE(technician.waitFor(
      [&] { return technician.text("ShowSN") == QStringLiteral("SN:12345"); }, 3000));
  OpenedWindows windows(*Window("TForm1"));
  windows.open("ControllerWindow", [&] { technician.click("OpenControllers"); });
  windows.open("TForm2", [&] { technician.click("DispIN"); });
  windows.open("RecordWindow", [&] { technician.click("OpenRecord"); });
  windows.open("TForm3", [&] { technician.click("SpeedBut_Scr"); });
  windows.open("UniverseWindow", [&] { technician.click("OpenUniverses"); });

  auto* list = dynamic_cast<ui::ControllerWindow*>(Window("ControllerWindow"));
  ASSERT_NE(list, nullptr);
  QTemporaryDir folder;
  std::vector<QString> told;
  AnswerProfileDialogs(*list, folder.filePath(QStringLiteral("demo.json")), told);
  auto* table = list->findChild<QTableView*>(QStringLiteral("Controllers"));
  table->selectRow(ListRowOf(*table, "00012345"));
  list->findChild<QPushButton*>(QStringLiteral("SaveProfile"))->click();
  ASSERT_EQ(told.size(), 1u);
  windows.open("CloneWindow",
               [&] { list->findChild<QPushButton*>(QStringLiteral("LoadProfile"))->click(); });
  EXPECT_EQ(told.size(), 1u) << told.back().toStdString();

  windows.expectInPlace();
  // A few of the monitor's 30 ms refreshes, so that its grid shows the levels.
  technician.waitFor([] { return false; }, 100);
  windows.savePicture();
}

}  // namespace
