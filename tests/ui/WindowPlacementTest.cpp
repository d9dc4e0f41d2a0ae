// Where the windows go on screens of every size: the main window's size where its controls
// do not fit, and the other windows beside it.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <QWidget>

#include "ui/OpenBeside.h"
#include "ui/WindowPlacement.h"

namespace {

constexpr int kBar = 16;

TEST(FittedSize, TheWholeWhereItFitsElseTheRoomWithScrollBars) {
  const struct {
    QSize contents, room, fitted;
  } kCases[] = {
      {{1094, 726}, {1920, 1044}, {1094, 726}},  // a large screen: as it is
      {{1094, 726}, {1094, 726}, {1094, 726}},   // exactly
      {{1094, 726}, {1280, 684}, {1110, 684}},   // too low: a bar down the side, which fits
      {{1094, 726}, {1100, 684}, {1100, 684}},   // ... which does not: a bar along the foot too
      {{1094, 726}, {1085, 1000}, {1085, 742}},  // too narrow: a bar along the foot
      {{1094, 726}, {1085, 730}, {1085, 730}},   // ... which makes it too low as well
      {{1094, 726}, {903, 500}, {903, 500}},     // too small both ways
  };
  for (const auto& row : kCases)
    EXPECT_EQ(ui::FittedSize(row.contents, row.room, kBar), row.fitted)
        << row.room.width() << "x" << row.room.height();
}

TEST(PlaceBeside, BesideTheMainWindowWholeOnTheScreenCoveringTheLeast) {
  const QRect screen(0, 0, 1920, 1080);
  const struct {
    const char* what;
    QRect available, main;
    QSize size;
    QRect place;
  } kCases[] = {
      {"room on the right", screen, {100, 100, 900, 760}, {890, 620}, {1000, 100, 890, 620}},
      {"room on the left only", screen, {900, 100, 1000, 760}, {890, 620}, {10, 100, 890, 620}},
      {"kept on the screen's height",
       screen,
       {0, 600, 1000, 480},
       {890, 620},
       {1000, 460, 890, 620}},
      {"room below only",
       QRect(0, 0, 1200, 1080),
       {50, 0, 1100, 760},
       {890, 300},
       {50, 760, 890, 300}},
      {"a panel takes the screen's top",
       QRect(0, 40, 1920, 1040),
       {700, 40, 1100, 760},
       {890, 620},
       {0, 40, 890, 620}},
      // No room anywhere: the least of the main window covered, at the screen's edge.
      {"a small screen",
       QRect(0, 0, 1366, 768),
       {136, 0, 1094, 760},
       {890, 620},
       {476, 0, 890, 620}},
      {"larger than the screen",
       QRect(0, 0, 1366, 768),
       {0, 0, 1094, 760},
       {1500, 900},
       {0, 0, 1366, 768}},
      {"on a second screen",
       QRect(1920, 0, 1920, 1080),
       {2000, 100, 900, 760},
       {881, 430},
       {2900, 100, 881, 430}},
  };
  for (const auto& row : kCases)
    EXPECT_EQ(ui::PlaceBeside(row.available, row.main, row.size), row.place) << row.what;
}

// A full-HD screen has no room beside the main window for the monitor, the record and the
// console: each covers the main window as little as the others, and of those places it
// takes one that the windows already open do not hold.
TEST(PlaceBeside, WindowsOpenedOneAfterTheOtherDoNotPileUp) {
  const QRect screen(0, 0, 1920, 1080);
  const QRect main(411, 160, 1098, 760);
  const QSize size(890, 560);
  QList<QRect> open;
  for (const QRect expected :
       {QRect(1030, 160, 890, 560), QRect(0, 160, 890, 560), QRect(1030, 360, 890, 560)}) {
    const QRect place = ui::PlaceBeside(screen, main, size, open);
    EXPECT_EQ(place, expected);
    EXPECT_EQ(place.intersected(main).size(), QSize(479, 560)) << "no more of the main window";
    open << place;
  }
}

// A window opens beside the main window the first time, and where the operator left it
// after that.
TEST(OpenBeside, FirstBesideTheMainWindowThenWhereTheOperatorLeftIt) {
  QWidget main;
  main.resize(600, 400);
  main.move(100, 100);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  QWidget monitor;
  monitor.resize(890, 586);
  ui::OpenBeside(monitor, main);
  monitor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&monitor));
  EXPECT_FALSE(monitor.frameGeometry().intersects(main.frameGeometry()));
  EXPECT_TRUE(main.screen()->availableGeometry().contains(monitor.frameGeometry()));
  EXPECT_EQ(monitor.frameGeometry().left(), main.frameGeometry().right() + 1);

  monitor.hide();
  monitor.move(20, 30);
  monitor.show();
  EXPECT_EQ(monitor.pos(), QPoint(20, 30));
}

// A window placed before it first shows (where it stood in the last run) opens there, not
// beside the main window.
TEST(OpenBeside, AWindowPlacedBeforeItShowsStaysWhereItWasPut) {
  QWidget main;
  main.resize(600, 400);
  main.move(100, 100);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  QWidget record;
  record.resize(500, 300);
  ui::OpenBeside(record, main);
  record.move(150, 160);
  record.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&record));
  EXPECT_EQ(record.pos(), QPoint(150, 160));
}

// A remembered place is used only while its title bar is on a screen that can hold it.
TEST(CanOpenAt, OnlyWhereTheTitleBarIsOnAScreenLargeEnough) {
  const QList<QRect> oneScreen{{0, 0, 1920, 1040}};
  const QList<QRect> twoScreens{{0, 0, 1920, 1040}, {1920, 0, 1280, 984}};
  const struct {
    const char* what;
    QRect frame;
    QList<QRect> screens;
    bool usable;
  } kCases[] = {
      {"on the screen", {100, 100, 800, 600}, oneScreen, true},
      {"partly off the right edge, title on it", {1800, 100, 800, 600}, oneScreen, true},
      {"on the second screen", {2000, 50, 800, 600}, twoScreens, true},
      {"the second screen gone", {2000, 50, 800, 600}, oneScreen, false},
      {"title above the screen", {100, -40, 800, 600}, oneScreen, false},
      {"larger than the screen it is on", {1950, 0, 1300, 700}, twoScreens, false},
      {"no screen at all", {100, 100, 800, 600}, {}, false},
  };
  for (const auto& row : kCases)
    EXPECT_EQ(ui::CanOpenAt(row.frame, row.screens), row.usable) << row.what;
}

}  // namespace
