#pragma once

// Driving the whole program from a test as an operator would: finding its windows and
// controls, clicking, typing and picking, confirming the message boxes it opens, and
// waiting on the event loop for what should follow.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "support/TypeInto.h"
#include "watch/ControllerColumns.h"
#include "watch/ControllerIdentity.h"

namespace testing_support {

inline QWidget* Window(const char* name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String(name)) return widget;
  }
  ADD_FAILURE() << name;
  return nullptr;
}

// Runs `step` from the event loop after `ms`, while the test waits in exec().
// The row of the controller list's table that shows `serial` ("12345" shows as SN:12345), in
// the table's order; -1 when none does.
inline int ListRowOf(const QTableView& table, const char* serial) {
  const auto* model = table.model();
  for (int row = 0; row < model->rowCount(); ++row) {
    const auto cell = model->index(row, static_cast<int>(watch::Column::Serial));
    if (model->data(cell).toString().toStdString() == watch::SerialShown(serial)) return row;
  }
  return -1;
}

inline void Later(int ms, std::function<void()> step) {
  QTimer::singleShot(ms, qApp, std::move(step));
}

// Runs `step` every 10 ms while the test waits on the event loop, and no more once the
// test is over: the step refers to the test's own variables.
class Repeatedly {
 public:
  explicit Repeatedly(std::function<void()> step) {
    QObject::connect(&timer_, &QTimer::timeout, std::move(step));
    timer_.start(10);
  }

 private:
  QTimer timer_;
};

// Reads and confirms each message box the program opens; a question is given its default
// answer, which never sends anything. The box's caption and button texts go to `captions`
// when given.
inline void AnswerMessage(std::vector<QString>& texts, std::vector<QString>* captions = nullptr) {
  if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
    texts.push_back(box->text());
    if (captions != nullptr) {
      captions->push_back(box->windowTitle());
      for (const QAbstractButton* button : box->buttons())
        captions->push_back(button->text());
    }
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      ok->click();
    } else if (QPushButton* answer = box->defaultButton()) {
      answer->click();
    }
  }
}

// The operator at the main window, one step after the other. Every message box the
// program opens is read and confirmed, also while a click is still inside its handler.
class OperatorAtWindow {
 public:
  explicit OperatorAtWindow(const char* window = "TForm1")
      : window_(Window(window)), answer_([this] { AnswerMessage(messages, &captions); }) {}

  template <typename Widget = QWidget>
  Widget* find(const char* name) const {
    auto* widget = window_->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  void click(const char* button) { find<QAbstractButton>(button)->click(); }

  // Picks the entry with `text` in a list, as a pick with the mouse reports it.
  void pick(const char* list, const QString& text) {
    auto* combo = find<QComboBox>(list);
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << list << ": " << text.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }

  void type(const char* edit, const QString& text) { TypeInto(*find<QLineEdit>(edit), text); }

  // What a control shows: a label's or button's caption, an edit's text, a list's pick.
  QString text(const char* name) const {
    QWidget* widget = find(name);
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
    return {};
  }

  // Runs the event loop until `condition` holds or `ms` have passed.
  static bool waitFor(const std::function<bool()>& condition, int ms) {
    return QTest::qWaitFor(condition, ms);
  }

  std::vector<QString> messages;
  // The captions and button texts of those boxes.
  std::vector<QString> captions;

 private:
  QWidget* window_;
  Repeatedly answer_;
};

// The built-in demo's PC has an adapter on 2.x too, while its controller answers on
// 192.168.1.x: with the 2.x adapter chosen, what the doctor's line in the strip says once it
// names the controller's adapter (or after 3 s).
inline QString FindingWithTheOtherAdapter(OperatorAtWindow& technician) {
  technician.pick("Sel_IP", QStringLiteral("2.0.0.88"));
  technician.waitFor(
      [&] { return technician.text("DoctorFinding").contains(QStringLiteral("192.168.1.88")); },
      3000);
  return technician.text("DoctorFinding");
}

}  // namespace testing_support
