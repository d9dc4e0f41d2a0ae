// The program as a screen reader meets it: every control the operator types into, picks
// from, slides or reads text in has a name of its own in the operator's language, which the
// accessibility interface reports.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>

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
  EXPECT_EQ(windows,
            QStringList({"ControllerWindow", "RecordWindow", "TForm1", "TForm2", "TForm3"}));
}

INSTANTIATE_TEST_SUITE_P(Languages, Accessibility,
                         ::testing::Values(app::Language::Chinese, app::Language::English),
                         [](const ::testing::TestParamInfo<app::Language>& language) {
                           return std::string(language.param == app::Language::Chinese ? "Chinese"
                                                                                       : "English");
                         });

}  // namespace
