#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/RecordingOperator.h"
#include "ui/MessageBoxOperator.h"
#include "ui/Reactions.h"

namespace {

text::Phrase Plain(std::string text) {
  return text::Phrase::Verbatim(std::move(text));
}

// While the box is open the timers go on, but a click on the window behind it is refused:
// the operator cannot start a command while an edit still holds the text the box is about.
TEST(MessageBoxOperator, BoxIsModalToTheProgramWhileTimersRun) {
  QWidget window;
  auto* command = new QPushButton(QStringLiteral("更改目标IP"), &window);
  int clicks = 0;
  QObject::connect(command, &QPushButton::clicked, [&] { ++clicks; });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(10);

  // A click as the window system delivers it, through the window the button is in.
  const auto clickCommand = [&] {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      command->mapTo(&window, command->rect().center()));
    QCoreApplication::processEvents();
  };

  bool inspected = false;
  QTimer::singleShot(300, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("提示"));
    EXPECT_EQ(box->text(), QStringLiteral(" 无效数值！数值范围:0--255 "));
    EXPECT_GT(ticks, 5);
    clickCommand();
    EXPECT_EQ(clicks, 0);
    inspected = true;
    box->button(QMessageBox::Ok)->click();
  });
  ui::MessageBoxOperator().tell(Plain(" 无效数值！数值范围:0--255 "), Plain("提示"));
  EXPECT_TRUE(inspected);
  clickCommand();
  EXPECT_EQ(clicks, 1);
}

TEST(Reactions, ErrorAbandonsTheReactionShowsItsTextAndRendersAnyway) {
  testing_support::RecordingOperator person;
  ui::Reactions reactions(person, Plain("KORVA ART-NET SETUP"));
  int renders = 0;
  reactions.setRender([&] { ++renders; });

  bool after = false;
  reactions.run([&] {
    throw std::runtime_error("Host Lookup Canceled");
    after = true;
  });
  reactions.run([] { throw 42; });
  reactions.run([] {});
  EXPECT_FALSE(after);
  EXPECT_EQ(person.messages,
            (std::vector<testing_support::Message>{{"Host Lookup Canceled", "KORVA ART-NET SETUP"},
                                                   {"", "KORVA ART-NET SETUP"}}));
  EXPECT_EQ(renders, 3);
}

// A burst of received reactions renders once when the event loop comes round. An error
// among them opens no box, it is counted: what a stranger sends never puts a box in front
// of the operator. A reaction that renders at once leaves nothing for later.
TEST(Reactions, ReceivedBurstRendersOnceAndItsErrorsOpenNoBox) {
  testing_support::RecordingOperator person;
  ui::Reactions reactions(person, Plain("KORVA ART-NET SETUP"));
  int renders = 0;
  reactions.setRender([&] { ++renders; });

  int reacted = 0;
  for (int i = 0; i < 100; ++i)
    reactions.runReceived([&] { ++reacted; });
  for (int i = 0; i < 3; ++i)
    reactions.runReceived([] { throw std::runtime_error("Null Remote Address"); });
  EXPECT_EQ(reacted, 100);
  EXPECT_EQ(renders, 0);
  EXPECT_TRUE(person.messages.empty());
  EXPECT_EQ(reactions.receivedErrors(), 3u);
  QTest::qWait(20);
  EXPECT_EQ(renders, 1);

  reactions.runReceived([] {});
  reactions.run([] {});
  EXPECT_EQ(renders, 2);
  QTest::qWait(20);
  EXPECT_EQ(renders, 2);
}

// The boxes that are open while `during` runs, one entry a box, outermost first, as the
// operator sees them: each is read, then closed with OK.
std::vector<QString> BoxesSeen(ui::MessageBoxOperator& boxes, const std::function<void()>& during) {
  std::vector<QString> seen;
  int depth = 0;
  int deepest = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || box->property("seen").toBool()) return;
    box->setProperty("seen", true);
    seen.push_back(box->text());
    ++depth;
    deepest = std::max(deepest, depth);
    if (seen.size() == 1) during();
    --depth;
    box->button(QMessageBox::Ok)->click();
  });
  closer.start(5);
  boxes.tell(Plain("first"), Plain("提示"));
  EXPECT_EQ(deepest, 1) << "a box was opened inside another";
  return seen;
}

// Messages that come while a box is open (from timers, datagrams, a clone's next step)
// are shown after it, one at a time, each once; the open box's loop is never given a
// second box to run inside it, so a burst cannot pile boxes onto the stack.
TEST(MessageBoxOperator, MessagesWhileABoxIsOpenFollowItOnceEachNeverInsideIt) {
  ui::MessageBoxOperator boxes;
  bool askedWhileOpen = true;
  const std::vector<QString> seen = BoxesSeen(boxes, [&] {
    for (int i = 0; i < 500; ++i)
      boxes.tell(Plain("Null Remote Address"), Plain("KORVA ART-NET SETUP"));
    boxes.tell(Plain(" 命令已发送！ "), Plain("提示"));
    // A question asked meanwhile is not put on top of the open box: it is answered no.
    askedWhileOpen = boxes.showAlone([] { ADD_FAILURE() << "a question opened over a box"; });
  });
  EXPECT_FALSE(askedWhileOpen);
  EXPECT_EQ(seen,
            (std::vector<QString>{QStringLiteral("first"), QStringLiteral("Null Remote Address"),
                                  QStringLiteral(" 命令已发送！ ")}));
}

// However many different messages come while one box is open, only so many wait.
TEST(MessageBoxOperator, AtMostSoManyMessagesWait) {
  ui::MessageBoxOperator boxes;
  const std::vector<QString> seen = BoxesSeen(boxes, [&] {
    for (int i = 0; i < 100; ++i)
      boxes.tell(Plain("message " + std::to_string(i)), Plain("提示"));
  });
  EXPECT_EQ(seen.size(), 1 + ui::MessageBoxOperator::kMostWaiting);
}

}  // namespace
