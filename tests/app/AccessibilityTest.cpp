// The program as a screen reader meets it: every control the operator types into, picks
// from, slides or reads text in has a name of its own in the operator's language, which the
// accessibility interface reports.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <set>

#include "ProgramDriving.h"
#include "ShownTexts.h"
#include "app/DemoNetwork.h"
#include "app/Language.h"
#include "app/SetupProgram.h"

namespace {

using namespace testing_support;

bool TakesInput(const QWidget& control) {
  // The scroll bars of a scrolled area belong to the area, which has the name.
  if (qobject_cast<const QScrollBar*>(&control))
    return !control.parentWidget()->objectName().startsWith(QLatin1String("qt_scrollarea"));
  return qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QComboBox*>(&control) ||
         qobject_cast<const QAbstractSpinBox*>(&control) ||
         qobject_cast<const QPlainTextEdit*>(&control) || qobject_cast<const QTextEdit*>(&control);
}

class Accessibility : public ::testing::TestWithParam<app::Language> {};

TEST_P(Accessibility, EveryEditOfEveryWindowHasAName) {
  const app::LanguageInUse language(GetParam());
  app::SetupProgram program(std::make_unique<app::DemoNetwork>());
  program.start();
  QStringList windows;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->windowType() != Qt::Window) continue;
    windows << window->objectName();
    for (QWidget* control : window->findChildren<QWidget*>()) {
      if (!TakesInput(*control)) continue;
      SCOPED_TRACE(window->objectName().toStdString() + " " + ControlName(*control).toStdString());
      const QString name = control->accessibleName();
      EXPECT_FALSE(name.isEmpty());
      if (GetParam() == app::Language::English) {
        EXPECT_FALSE(HasChinese(name)) << name.toStdString();
      }
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
      ASSERT_NE(accessible, nullptr);
      // A list reports its entry as its name on Linux; the name is its label relation there.
      if (!qobject_cast<QComboBox*>(control)) {
        EXPECT_EQ(accessible->text(QAccessible::Name), name);
      }
    }
  }
  windows.sort();
  EXPECT_EQ(windows, QStringList({"CloneWindow", "ControllerWindow", "RecordWindow", "TForm1",
                                  "TForm2", "TForm3", "UniverseWindow"}));
}

INSTANTIATE_TEST_SUITE_P(Languages, Accessibility,
                         ::testing::Values(app::Language::Chinese, app::Language::English),
                         [](const ::testing::TestParamInfo<app::Language>& language) {
                           return std::string(language.param == app::Language::Chinese ? "Chinese"
                                                                                       : "English");
                         });

// What the keyboard can reach: every button, box, edit, list, slider and table, besides
// the edits and sliders that have names.
bool Operable(const QWidget& control) {
  // A table's headers and corner are the table's own, reached with it.
  for (const QWidget* above = control.parentWidget(); above; above = above->parentWidget())
    if (qobject_cast<const QAbstractItemView*>(above)) return false;
  if (TakesInput(control)) return true;
  return qobject_cast<const QAbstractButton*>(&control) ||
         qobject_cast<const QAbstractItemView*>(&control);
}

// Tab goes round every control of every window that the operator can see and use, and
// never stays in one (a text box that keeps the Tab for itself, a slider that takes no
// focus).
TEST(Keyboard, TabReachesEveryControlOfEveryWindow) {
  app::SetupProgram program(std::make_unique<app::DemoNetwork>());
  program.start();
  OperatorAtWindow technician;
  technician.click("SpeedBut_Scr");
  technician.click("DispIN");
  technician.click("OpenRecord");
  technician.click("OpenControllers");
  technician.click("OpenUniverses");
  for (const char* name :
       {"TForm1", "TForm2", "TForm3", "RecordWindow", "ControllerWindow", "UniverseWindow"}) {
    SCOPED_TRACE(name);
    QWidget* window = Window(name);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    std::set<QWidget*> operable;
    for (QWidget* control : window->findChildren<QWidget*>())
      if (control->isVisible() && control->isEnabled() && Operable(*control))
        operable.insert(control);
    ASSERT_FALSE(operable.empty());
    (*operable.begin())->setFocus(Qt::TabFocusReason);
    std::set<QWidget*> reached;
    for (std::size_t step = 0; step < 2 * operable.size() + 2; ++step) {
      reached.insert(QApplication::focusWidget());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* control : operable)
      EXPECT_TRUE(reached.count(control)) << ControlName(*control).toStdString();
  }
}

// The main actions have keys of their own, named in their tool tips; a key clicks its
// button once.
TEST(Keyboard, TheMainActionsHaveKeysShownInTheirToolTips) {
  app::SetupProgram program(std::make_unique<app::DemoNetwork>());
  program.start();
  OperatorAtWindow technician;
  // The DMX timing's button is there once the advanced settings are open.
  technician.click("SetBreakFromButton");
  QWidget* window = Window("TForm1");
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  std::set<QString> keys;
  for (const char* action :
       {"Read", "btnWriteBytes", "Mode_key", "SetIP_Key", "btnSet_SPI_Port", "Btn_set_DHCP",
        "Button1", "SpeedButton_RGB", "SpeedBut_Scr", "DispIN", "OpenControllers", "OpenRecord"}) {
    SCOPED_TRACE(action);
    auto* button = technician.find<QAbstractButton>(action);
    const QKeySequence key = button->shortcut();
    ASSERT_FALSE(key.isEmpty());
    EXPECT_TRUE(keys.insert(key.toString()).second)
        << "used twice: " << key.toString().toStdString();
    EXPECT_TRUE(button->toolTip().endsWith(
        QStringLiteral("(%1)").arg(key.toString(QKeySequence::NativeText))))
        << button->toolTip().toStdString();
    // The windows a key opens take the focus: back to the main window for the next.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::keySequence(window, key);
    EXPECT_TRUE(clicked.count() == 1 || clicked.wait(1000));
    QTest::qWait(50);
    EXPECT_EQ(clicked.count(), 1);
  }
}

}  // namespace
