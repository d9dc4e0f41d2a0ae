// What one run keeps for the next: the windows where the operator left them (while that is
// still on a screen), the adapter chosen, the language asked for.
#include <gtest/gtest.h>

#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "app/DemoNetwork.h"
#include "app/Remembered.h"
#include "app/SetupProgram.h"

namespace {

class RememberedTest : public testing::Test {
 protected:
  // A program on the demo network, its windows placed where the settings say, started, its
  // record window shown: where did that open?
  QRect RecordWindowOpensAt() {
    app::SetupProgram program(std::make_unique<app::DemoNetwork>());
    remembered.placeWindows(program);
    program.start();
    const auto windows = program.windows();
    QWidget* record = *std::find_if(windows.begin(), windows.end(), [](const QWidget* window) {
      return window->objectName() == QLatin1String("RecordWindow");
    });
    record->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(record));
    const QRect place(record->pos(), record->size());
    // The operator moves it before the program ends.
    record->move(300, 200);
    record->resize(700, 400);
    remembered.rememberWindows(program);
    EXPECT_TRUE(record->screen()->availableGeometry().contains(place));
    return place;
  }

  QTemporaryDir folder;
  QSettings settings{folder.filePath(QStringLiteral("settings.conf")), QSettings::IniFormat};
  app::Remembered remembered{settings};
};

TEST_F(RememberedTest, WindowsOpenWhereTheOperatorLeftThemWhileThatIsOnAScreen) {
  const QRect first = RecordWindowOpensAt();
  EXPECT_NE(first, QRect(300, 200, 700, 400));
  EXPECT_EQ(RecordWindowOpensAt(), QRect(300, 200, 700, 400));
  // Never shown, so never remembered: the monitor opens beside the main window.
  EXPECT_FALSE(settings.contains(QStringLiteral("windows/TForm2")));
  // A place on a screen that has gone since is not used: it opens as the first time.
  settings.setValue(QStringLiteral("windows/RecordWindow"), QRect(5000, 3000, 700, 400));
  EXPECT_EQ(RecordWindowOpensAt(), first);
}

TEST_F(RememberedTest, TheAdapterChosenLastTimeIsChosenAgainWhenPresent) {
  {
    app::SetupProgram program(std::make_unique<app::DemoNetwork>());
    program.start();
    ASSERT_TRUE(program.chooseAdapter("2.0.0.88"));
    remembered.rememberAdapter(program);
  }
  {
    app::SetupProgram program(std::make_unique<app::DemoNetwork>());
    program.start();
    remembered.chooseAdapter(program);
    EXPECT_EQ(program.chosenAdapter(), "2.0.0.88");
  }
  // Gone: the program's own choice stands.
  settings.setValue(QStringLiteral("adapter"), QStringLiteral("10.9.9.9"));
  app::SetupProgram program(std::make_unique<app::DemoNetwork>());
  program.start();
  const std::string own = program.chosenAdapter();
  remembered.chooseAdapter(program);
  EXPECT_EQ(program.chosenAdapter(), own);
}

TEST_F(RememberedTest, TheLanguageAskedForIsKept) {
  EXPECT_EQ(remembered.language(), std::nullopt);
  remembered.rememberLanguage(app::Language::English);
  EXPECT_EQ(app::Remembered(settings).language(), app::Language::English);
  remembered.rememberLanguage(app::Language::Chinese);
  EXPECT_EQ(remembered.language(), app::Language::Chinese);
}

}  // namespace
