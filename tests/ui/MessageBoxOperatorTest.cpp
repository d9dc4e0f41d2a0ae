#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/RecordingOperator.h"
#include "ui/MessageBoxOperator.h"
#include "ui/Reactions.h"
#include "watch/ObservedPort.h"

namespace {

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
  ui::MessageBoxOperator().tell(" 无效数值！数值范围:0--255 ", "提示");
  EXPECT_TRUE(inspected);
  clickCommand();
  EXPECT_EQ(clicks, 1);
}

TEST(Reactions, ErrorAbandonsTheReactionShowsItsTextAndRendersAnyway) {
  testing_support::RecordingOperator person;
  ui::Reactions reactions(person, "KORVA ART-NET SETUP");
  int renders = 0;
  reactions.setRender([&] { ++renders; });

  bool after = false;
  reactions.run([&] {
    throw std::runtime_error("Host Lookup Canceled");
    after = true;
  });
  reactions.run([] { throw 42; });
  // A command the operator has just declined to send: nothing more to say.
  reactions.run([] { throw watch::CommandWithheld(); });
  reactions.run([] {});
  EXPECT_FALSE(after);
  EXPECT_EQ(person.messages,
            (std::vector<testing_support::Message>{{"Host Lookup Canceled", "KORVA ART-NET SETUP"},
                                                   {"", "KORVA ART-NET SETUP"}}));
  EXPECT_EQ(renders, 4);
}

// A burst of reactions that render later, as received datagrams do, renders once when the
// event loop comes round; an error among them is still shown at once. A reaction that
// renders at once leaves nothing for later.
TEST(Reactions, BurstRenderingSoonRendersOnceWhenTheEventLoopComesRound) {
  testing_support::RecordingOperator person;
  ui::Reactions reactions(person, "KORVA ART-NET SETUP");
  int renders = 0;
  reactions.setRender([&] { ++renders; });

  int reacted = 0;
  for (int i = 0; i < 100; ++i)
    reactions.runRenderingSoon([&] { ++reacted; });
  reactions.runRenderingSoon([] { throw std::runtime_error("Null Remote Address"); });
  EXPECT_EQ(reacted, 100);
  EXPECT_EQ(renders, 0);
  EXPECT_EQ(
      person.messages,
      (std::vector<testing_support::Message>{{"Null Remote Address", "KORVA ART-NET SETUP"}}));
  QTest::qWait(20);
  EXPECT_EQ(renders, 1);

  reactions.runRenderingSoon([] {});
  reactions.run([] {});
  EXPECT_EQ(renders, 2);
  QTest::qWait(20);
  EXPECT_EQ(renders, 2);
}

}  // namespace
