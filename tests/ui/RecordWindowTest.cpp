#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTranslator>
#include <stdexcept>

#include "ui/Colours.h"
#include "ui/Devovuza.h"
#include "ui/RecordStrip.h"
#include "ui/RecordWindow.h"
#include "watch/ControllerTargeting.h"
#include "watch/Texts.h"
#include "watch/WatchFixture.h"

namespace {

using namespace testing_support;
using namespace std::chrono_literals;

class RecordWindowTest : public WatchTest {
 protected:
  RecordWindowTest() {
    session.FormCreate();
    Receive(ControllerReply{}.bytes());
    session.Mode_keyClick();
    session.btnSet_SPI_PortClick();
  }

  template <typename Widget>
  static Widget* Find(QWidget& window, const char* name) {
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  static QString ReadFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
  }

  // Saves through the window's button, the operator answering `path`.
  QString SaveAs(ui::RecordWindow& window, const QString& path) {
    window.setAskFile([path](QWidget&) { return path; });
    Find<QPushButton>(window, "SaveRecord")->click();
    return Find<QLabel>(window, "SaveResult")->text();
  }

  QTemporaryDir folder;
};

TEST_F(RecordWindowTest, ShowsEveryLineInOrderAndAddsOnlyNewOnes) {
  ui::RecordWindow window(watch);
  window.render();
  auto* lines = Find<QPlainTextEdit>(window, "RecordLines");
  EXPECT_EQ(lines->toPlainText(),
            QString::fromUtf8("2026-12-12 14:30:45  网络  出现：SN:12345 “Q-340 Stage Left” "
                              "(192.168.1.100)\n"
                              "2026-12-12 14:30:45  命令  更改控制模式 → 192.168.1.100 (控制器 "
                              "SN:12345 “Q-340 Stage Left”)：工作模式 “1_Node 节点模式”、像素芯片 "
                              "“4_WS2812/13/15/18_1360高速”、刷新率 44 Hz\n"
                              "2026-12-12 14:30:45  命令  更改SPI端口排序 → 192.168.1.100 (控制器 "
                              "SN:12345 “Q-340 Stage Left”)：DAT1 0、CLK/DAT2 4"));
  Wait(2s);
  session.SendArtPoll();
  Wait(13s);
  window.render();
  window.render();
  // The adapter, the controller gone quiet, the check.
  EXPECT_EQ(lines->blockCount(), 6);
  EXPECT_TRUE(lines->toPlainText().contains(QString::fromUtf8("控制器未回复（等待 15 秒）")));
  EXPECT_EQ(Find<QPlainTextEdit>(window, "CurrentFindings")->toPlainText(),
            QString::fromUtf8("未发现网络设置问题"));
}

// Gives English words for two of the record's texts: enough to tell which language a line
// was put into words in.
class SomeEnglish final : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QByteArray(context) != "watch") return {};
    if (QString::fromUtf8(source) == QString::fromUtf8(watch::texts::kKindCommand.text.data()))
      return QStringLiteral("command");
    if (QString::fromUtf8(source) == QString::fromUtf8(watch::texts::kSaveRecord.text.data()))
      return QStringLiteral("Save record");
    return {};
  }
};

// The record holds what happened, not words: lines recorded in Chinese read in English once
// English is in use, in the window and in the file saved.
TEST_F(RecordWindowTest, RedrawsAndSavesInTheLanguageInUse) {
  ASSERT_TRUE(folder.isValid());
  ui::RecordWindow window(watch);
  window.render();
  auto* lines = Find<QPlainTextEdit>(window, "RecordLines");
  ASSERT_TRUE(lines->toPlainText().contains(QString::fromUtf8("  命令  ")));

  SomeEnglish english;
  QCoreApplication::installTranslator(&english);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(Find<QPushButton>(window, "SaveRecord")->text(), QStringLiteral("Save record"));
  EXPECT_FALSE(lines->toPlainText().contains(QString::fromUtf8("  命令  ")));
  EXPECT_EQ(lines->toPlainText().count(QStringLiteral("  command  ")), 2);
  const QString file = folder.filePath(QStringLiteral("record.txt"));
  SaveAs(window, file);
  EXPECT_EQ(ReadFile(file).count(QStringLiteral("  command  ")), 2);

  QCoreApplication::removeTranslator(&english);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(lines->toPlainText().count(QString::fromUtf8("  命令  ")), 2);
}

// The record goes to the file the operator names, as text or, for .csv, as CSV; nothing is
// written unless asked, and a file that cannot be written says so.
TEST_F(RecordWindowTest, SavesWhereTheOperatorSaysAndOnlyThen) {
  ASSERT_TRUE(folder.isValid());
  ui::RecordWindow window(watch);
  const QString text = folder.filePath(QStringLiteral("记录.txt"));
  const QString csv = folder.filePath(QStringLiteral("record.CSV"));

  EXPECT_EQ(SaveAs(window, QString()), QString());
  EXPECT_TRUE(QDir(folder.path()).isEmpty());

  EXPECT_EQ(SaveAs(window, text), QString::fromUtf8("已保存：") + text);
  EXPECT_EQ(ReadFile(text).toStdString(),
            watch::RecordAsText(watch.record().lines(), text::Untranslated()));
  EXPECT_EQ(SaveAs(window, csv), QString::fromUtf8("已保存：") + csv);
  QFile saved(csv);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll().toStdString(),
            watch::RecordAsCsv(watch.record().lines(), text::Untranslated()));

  const QString nowhere = folder.filePath(QStringLiteral("no such folder/record.txt"));
  EXPECT_TRUE(SaveAs(window, nowhere).startsWith(QString::fromUtf8("无法保存 ") + nowhere));
}

// Something that fails while saving is shown where the result goes, and goes no further
// than the window.
// The record opens at its first column, its long lines wrapped, its newest line in view, and
// stays there as lines arrive.
TEST_F(RecordWindowTest, OpensWithTheTimesAndTheNewestLineInView) {
  for (int i = 0; i < 60; ++i)
    watch.note(watch::texts::kKindCommand,
               text::Phrase::Verbatim(std::string(300, 'x') + std::to_string(i)));
  ui::RecordWindow window(watch);
  window.render();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* lines = Find<QPlainTextEdit>(window, "RecordLines");
  // The lines are scrolled by whole lines: at the end of its range the last one shows.
  const auto newestInView = [&] {
    const QScrollBar* down = lines->verticalScrollBar();
    return down->maximum() > 0 && down->value() == down->maximum();
  };
  EXPECT_EQ(lines->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(lines->horizontalScrollBar()->maximum(), 0);
  EXPECT_TRUE(newestInView());
  watch.note(watch::texts::kKindCommand, text::Phrase::Verbatim("newest"));
  window.render();
  EXPECT_TRUE(newestInView());
  EXPECT_TRUE(lines->document()->lastBlock().text().endsWith(QStringLiteral("newest")));
}

TEST_F(RecordWindowTest, AnErrorWhileSavingIsShownNotThrown) {
  ui::RecordWindow window(watch);
  window.setAskFile([](QWidget&) -> QString { throw std::runtime_error("no memory left"); });
  EXPECT_NO_THROW(Find<QPushButton>(window, "SaveRecord")->click());
  const QString shown = Find<QLabel>(window, "SaveResult")->text();
  EXPECT_TRUE(shown.startsWith(QString::fromUtf8("无法保存 ")) &&
              shown.endsWith(QStringLiteral("no memory left")))
      << shown.toStdString();
}

TEST_F(RecordWindowTest, TheStripShowsTheLatestLineAndTheFirstFinding) {
  int opened = 0;
  int listed = 0;
  int viewed = 0;
  ui::RecordStrip strip(
      watch, [&] { ++opened; }, [&] { ++listed; }, [&] { ++viewed; }, [] {});
  strip.render();
  EXPECT_EQ(Find<QLabel>(strip, "LatestRecordLine")->text(),
            QString::fromUtf8("14:30:45  命令  更改SPI端口排序 → 192.168.1.100 (控制器 SN:12345 "
                              "“Q-340 Stage Left”)：DAT1 0、CLK/DAT2 4"));
  // A line longer than the strip is shown whole on hover.
  EXPECT_EQ(Find<QLabel>(strip, "LatestRecordLine")->toolTip(),
            Find<QLabel>(strip, "LatestRecordLine")->text());
  auto* finding = Find<QLabel>(strip, "DoctorFinding");
  EXPECT_EQ(finding->text(), QString::fromUtf8("未发现网络设置问题"));
  EXPECT_FALSE(finding->isEnabled());
  // Nothing to act on is not written in the findings' red.
  EXPECT_NE(finding->palette().color(QPalette::Disabled, QPalette::WindowText), ui::kFindingColour);

  watch.tick(16 * 1024);
  ControllerReply other;
  other.serialDigits = "00000002";
  Receive(other.bytes(), "2.0.0.100");
  watch.tick(16 * 1024);
  strip.render();
  EXPECT_EQ(finding->text(),
            QString::fromUtf8(
                "诊断  控制器 2.0.0.100 不在所选网卡 192.168.1.88 的网段：请在网卡列表中选择 "
                "2.0.0.88（另有 2 项，见操作记录）"));
  EXPECT_EQ(finding->toolTip(), finding->text());
  EXPECT_TRUE(finding->isEnabled());
  EXPECT_EQ(finding->palette().color(QPalette::Active, QPalette::WindowText), ui::kFindingColour);

  Find<QPushButton>(strip, "OpenRecord")->click();
  EXPECT_EQ(opened, 1);
  Find<QPushButton>(strip, "OpenControllers")->click();
  EXPECT_EQ(listed, 1);
  Find<QPushButton>(strip, "OpenUniverses")->click();
  EXPECT_EQ(viewed, 1);
}

// Once the controller the window works on answers at the new address the operator gave it,
// the strip offers to make that address the target; nothing happens until it is pressed.
TEST_F(RecordWindowTest, TheStripOffersTheNewAddressOfAMovedControllerAsTheTarget) {
  int offersTaken = 0;
  ui::RecordStrip strip(
      watch, [] {}, [] {}, [] {}, [&] { ++offersTaken; });
  strip.render();
  auto* offer = Find<QPushButton>(strip, "TargetMoved");
  EXPECT_TRUE(offer->isHidden());

  Wait(20s);  // the earlier checks end
  watch::TargetController(session, watch.controllers().rows().front());
  session.panel.IP_3.setText("120");
  session.state.linkState = session::LinkState::TrafficSeen;
  session.SetIP_KeyClick();
  Wait(3s);
  ControllerReply moved;
  moved.ip = {192, 168, 1, 120};
  Receive(moved.bytes(), "192.168.1.120");
  strip.render();
  EXPECT_FALSE(offer->isHidden());
  EXPECT_EQ(offer->text(), QString::fromUtf8("以 192.168.1.120 为目标"));
  EXPECT_EQ(Lines("核对").back(),
            "更改目标IP (SN:12345 “Q-340 Stage Left”)：已生效：控制器已在 192.168.1.120 回复；"
            "已发送，回复中不含此项，无法核对：子网掩码");
  // Nothing changes the target unasked: the commands still go to the old address.
  EXPECT_EQ(session.state.subnetTargetText, "192.168.1.100");
  offer->click();
  EXPECT_EQ(offersTaken, 1);
}

// The strip goes under the main window's controls: the window grows by its height and
// nothing above it moves.
TEST_F(RecordWindowTest, TheMainWindowGrowsByTheStripAndNothingMoves) {
  dmx::DmxTools tools{{session.dmxPacket, session.universeStore, session.state, port, person}};
  ui::Reactions reactions{person, text::Phrase::Verbatim("KORVA ART-NET SETUP")};
  ui::TForm1 mainWindow(session, tools, reactions);
  const QSize before = mainWindow.size();
  std::vector<QRect> places;
  const auto children = mainWindow.findChildren<QWidget*>();
  for (const QWidget* child : children)
    places.push_back(child->geometry());

  ui::RecordStrip strip(
      watch, [] {}, [] {}, [] {}, [] {});
  mainWindow.addBelow(strip);
  EXPECT_EQ(mainWindow.size(), QSize(before.width(), before.height() + ui::RecordStrip::kHeight));
  EXPECT_EQ(strip.geometry(), QRect(0, before.height(), before.width(), ui::RecordStrip::kHeight));
  for (std::size_t i = 0; i < places.size(); ++i) {
    const QWidget* child = children[static_cast<qsizetype>(i)];
    // What holds the strip grows with it, where it stands.
    if (child->isAncestorOf(&strip)) {
      EXPECT_EQ(child->pos(), places[i].topLeft()) << child->objectName().toStdString();
      continue;
    }
    EXPECT_EQ(child->geometry(), places[i]) << child->objectName().toStdString();
  }
}

}  // namespace
