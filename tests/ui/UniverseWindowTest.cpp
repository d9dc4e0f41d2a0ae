// Every universe on the wire in a window of its own: a row per universe and sender, and the
// levels of the rows chosen side by side, in the format chosen, the changes highlighted.
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <algorithm>

#include "artnet/DmxPacket.h"
#include "support/Screenshot.h"
#include "ui/UniverseWindow.h"
#include "watch/WatchFixture.h"

namespace {

using namespace testing_support;

// An ArtDmx of a console for `net`:`subUni`.
Bytes ConsoleDmx(std::uint8_t net, std::uint8_t subUni, std::uint8_t sequence,
                 const Bytes& levels) {
  artnet::DmxPacket packet;
  packet.fillHeader();
  Bytes datagram(artnet::DmxPacket::Data.offset + levels.size());
  std::copy_n(packet.bytes().begin(), artnet::DmxPacket::Data.offset, datagram.begin());
  datagram[artnet::DmxPacket::Sequence.offset] = sequence;
  datagram[artnet::DmxPacket::SubUni.offset] = subUni;
  datagram[artnet::DmxPacket::Net.offset] = net;
  datagram[artnet::DmxPacket::LengthHi.offset] = static_cast<std::uint8_t>(levels.size() >> 8);
  datagram[artnet::DmxPacket::Length.offset] = static_cast<std::uint8_t>(levels.size() & 0xFF);
  std::copy(levels.begin(), levels.end(),
            datagram.begin() + static_cast<std::ptrdiff_t>(artnet::DmxPacket::Data.offset));
  return datagram;
}

class UniverseWindowTest : public WatchTest {
 protected:
  QString Cell(QTableView& view, int row, int column) {
    return view.model()->index(row, column).data().toString();
  }
};

TEST_F(UniverseWindowTest, ListsEveryUniverseAndShowsTheChosenOnesLevels) {
  session.FormCreate();
  Bytes levels(512, 0);
  levels[0] = 255;
  Receive(ConsoleDmx(1, 0x25, 1, levels), "10.0.0.5");
  levels[1] = 128;
  Receive(ConsoleDmx(1, 0x25, 3, levels), "10.0.0.5");
  Receive(ConsoleDmx(1, 0x25, 0, Bytes(24, 7)), "10.0.0.6");
  ui::UniverseWindow window(watch);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* universes = window.findChild<QTableView*>(QStringLiteral("Universes"));
  auto* shown = window.findChild<QTableView*>(QStringLiteral("Levels"));
  auto* format = window.findChild<QComboBox*>(QStringLiteral("LevelFormat"));
  ASSERT_NE(universes, nullptr);
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(format, nullptr);
  ASSERT_EQ(universes->model()->rowCount(), 2);
  EXPECT_EQ(Cell(*universes, 0, 0), QStringLiteral("1:2:5 (293)"));
  EXPECT_EQ(Cell(*universes, 0, 1), QStringLiteral("10.0.0.5"));
  EXPECT_EQ(Cell(*universes, 0, 3), QStringLiteral("1")) << "sequence 2 is missing";
  EXPECT_EQ(Cell(*universes, 0, 4), QStringLiteral("512"));
  EXPECT_EQ(Cell(*universes, 0, 6), QString::fromUtf8("2 个发送者合并"));
  EXPECT_EQ(Cell(*universes, 1, 4), QStringLiteral("24"));

  EXPECT_EQ(shown->model()->columnCount(), 0);
  universes->selectAll();
  ASSERT_EQ(shown->model()->columnCount(), 32);
  EXPECT_EQ(shown->model()->rowCount(), 32);
  EXPECT_EQ(shown->model()->headerData(0, Qt::Horizontal).toString(),
            QStringLiteral("1:2:5 (293) 10.0.0.5"));
  EXPECT_EQ(shown->model()->headerData(16, Qt::Horizontal).toString(),
            QStringLiteral("1:2:5 (293) 10.0.0.6"));
  EXPECT_EQ(Cell(*shown, 0, 0), QStringLiteral("255"));
  EXPECT_EQ(Cell(*shown, 0, 1), QStringLiteral("128"));
  EXPECT_EQ(Cell(*shown, 0, 16), QStringLiteral("7"));
  // Channel 25 of the second sender's 24 is not in its frame.
  EXPECT_EQ(Cell(*shown, 1, 16 + 8), QString());
  // Channel 2 changed in the last frame; channel 1 has not changed since the first.
  EXPECT_TRUE(shown->model()->index(0, 1).data(Qt::BackgroundRole).isValid());
  EXPECT_FALSE(shown->model()->index(0, 0).data(Qt::BackgroundRole).isValid());

  format->setCurrentIndex(2);
  EXPECT_EQ(Cell(*shown, 0, 0), QStringLiteral("FF"));
  format->setCurrentIndex(1);
  EXPECT_EQ(Cell(*shown, 0, 1), QStringLiteral("50%"));
  SaveScreenshot(window, "universe-window.png");
}

// The level columns are sized when the rows or the format are chosen, not at each refresh:
// a level that comes later, the widest the format writes, is still shown whole, in a font
// too large for the columns' least width.
TEST_F(UniverseWindowTest, ShowsEveryLevelWholeWhateverComesAfterTheRowsAndFormatAreChosen) {
  session.FormCreate();
  Receive(ConsoleDmx(0, 1, 0, Bytes(512, 0)), "10.0.0.5");
  Receive(ConsoleDmx(0, 2, 0, Bytes(512, 0)), "10.0.0.5");
  ui::UniverseWindow window(watch);
  auto* universes = window.findChild<QTableView*>(QStringLiteral("Universes"));
  auto* shown = window.findChild<QTableView*>(QStringLiteral("Levels"));
  auto* format = window.findChild<QComboBox*>(QStringLiteral("LevelFormat"));
  ASSERT_NE(universes, nullptr);
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(format, nullptr);
  QFont large = shown->font();
  large.setPixelSize(30);
  shown->setFont(large);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  universes->selectAll();
  ASSERT_EQ(shown->model()->columnCount(), 32);
  // What the view's cells ask for (public only in the base class).
  const QAbstractItemView& cells = *shown;

  for (const int chosen : {2, 1, 0}) {
    SCOPED_TRACE(chosen);
    Receive(ConsoleDmx(0, 1, 0, Bytes(512, 0)), "10.0.0.5");
    Receive(ConsoleDmx(0, 2, 0, Bytes(512, 0)), "10.0.0.5");
    window.render();
    format->setCurrentIndex(chosen);
    Receive(ConsoleDmx(0, 1, 0, Bytes(512, 255)), "10.0.0.5");
    Receive(ConsoleDmx(0, 2, 0, Bytes(512, 255)), "10.0.0.5");
    window.render();
    for (int column = 0; column < shown->model()->columnCount(); ++column) {
      EXPECT_GE(shown->columnWidth(column), cells.sizeHintForColumn(column)) << column;
      EXPECT_GE(shown->columnWidth(column), shown->horizontalHeader()->sectionSizeHint(column))
          << column;
    }
    EXPECT_GE(shown->rowHeight(0), cells.sizeHintForRow(0));
  }
}

}  // namespace
