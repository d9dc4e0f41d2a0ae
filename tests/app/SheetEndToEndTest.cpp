// A rig set up from a patch sheet, end to end in the lab: three of the maker's controllers,
// another maker's node and a controller that keeps its long name whatever it is told. The
// technician reads the sheet from the controller list, sees what it would change, starts it,
// and each box is renamed and moved to its new address, one at a time, each command checked.
// While it runs, a clone and the node dialog wait for it; a sheet waits for a clone.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <map>

#include "EndToEnd.h"
#include "NodeSimLog.h"
#include "fleet/SheetSetup.h"
#include "netlab/ExtraNodeAddress.h"
#include "support/Screenshot.h"
#include "ui/ControllerWindow.h"
#include "ui/SheetPreviewDialog.h"
#include "watch/ControllerColumns.h"
#include "watch/NodeSettings.h"

namespace {

using namespace testing_support;
using namespace std::chrono_literals;
using Result = fleet::SheetSetup::Result;

const char* const kNodeMac = "00:1a:2b:3c:4d:5e";

// The sheet: each box a new short name and an address in the same network; the stubborn
// controller 20000 a new long name too, which it keeps to itself; and a row for a controller
// that is not there.
const char* const kSheet =
    "serial,mac,short_name,long_name,ip,mask\n"
    "12345,,Stage L,,192.168.1.121,255.255.255.0\n"
    "12346,,Stage C,,192.168.1.122,255.255.255.0\n"
    "12347,,Stage R,,192.168.1.123,255.255.255.0\n"
    ",00:1a:2b:3c:4d:5e,Truss 2,,192.168.1.61,255.255.255.0\n"
    "20000,,Rear,Rear wash controller,192.168.1.124,255.255.255.0\n"
    "12399,,Spare,,,\n";

class SheetEndToEnd : public EndToEnd {
 protected:
  // The row the list has for the box with `serial` (or, without one, `mac`).
  const watch::ControllerRow* Listed(const std::string& serial, const std::string& mac = {}) {
    const auto& rows = program->watch().controllers().rows();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const watch::ControllerRow& row) {
      return serial.empty() ? row.identity.mac == mac : row.identity.serial == serial;
    });
    return found == rows.end() ? nullptr : &*found;
  }

  std::vector<std::unique_ptr<netlab::ExtraNodeAddress>> extra;
};

TEST_F(SheetEndToEnd, FiveBoxesAreRenamedAndReaddressedFromASheet) {
  for (const char* address :
       {"192.168.1.101", "192.168.1.102", "192.168.1.103", "192.168.1.104", "192.168.1.60",
        "192.168.1.121", "192.168.1.122", "192.168.1.123", "192.168.1.124", "192.168.1.61"})
    extra.emplace_back(std::make_unique<netlab::ExtraNodeAddress>(address));
  const std::string rigLog = ::testing::TempDir() + "sheet-rig.jsonl";
  const std::string stubbornLog = ::testing::TempDir() + "sheet-stubborn.jsonl";
  Start({"--at", "192.168.1.101", "--at", "192.168.1.102", "--at", "192.168.1.103", "--other",
         "192.168.1.60", "--other-mac", kNodeMac, "--log-json", rigLog});
  NodeSimProcess stubborn({"--at", "192.168.1.104", "--serial", "00020000", "--ignore", "long-name",
                           "--restart-ms", "300", "--log-json", stubbornLog});
  ASSERT_TRUE(stubborn.waitForLine("ready:", 5s)) << stubborn.errors();
  const Repeatedly drainStubborn([&] { stubborn.drain(); });
  technician->pick("Sel_IP", QStringLiteral("192.168.1.88"));
  technician->click("OpenControllers");
  auto* list = dynamic_cast<ui::ControllerWindow*>(Window("ControllerWindow"));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(
      technician->waitFor([&] { return program->watch().controllers().rows().size() == 5; }, 6000))
      << program->watch().controllers().rows().size();

  QTemporaryDir folder;
  const QString sheet = folder.filePath(QStringLiteral("rig.csv"));
  {
    QFile file(sheet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kSheet);
  }
  const QString profile = folder.filePath(QStringLiteral("stage-l.json"));
  std::vector<std::string> told;
  QString preview;
  list->setDialogs({[&](QWidget&) { return profile; }, [&](QWidget&) { return profile; },
                    [](QWidget&, const QString&) { return true; },
                    [&](QWidget&, const QString& text) { told.push_back(text.toStdString()); },
                    [](QWidget&) { return QString(); },
                    [](QWidget&, const watch::ControllerRow& row) {
                      watch::NodeSettings wanted = watch::SettingsOf(row);
                      wanted.shortName = "Truss 3";
                      return std::optional<watch::NodeSettings>(wanted);
                    },
                    [&](QWidget&) { return sheet; },
                    [&](QWidget& parent, const fleet::SheetPlan& plan) {
                      ui::SheetPreviewDialog dialog(parent, plan);
                      dialog.show();
                      if (preview.isEmpty()) {
                        SaveScreenshot(dialog, "sheet-preview.png");
                        auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("SheetPlan"));
                        for (int box = 0; box < tree->topLevelItemCount(); ++box) {
                          preview += tree->topLevelItem(box)->text(0) + QLatin1Char('\n');
                          for (int line = 0; line < tree->topLevelItem(box)->childCount(); ++line)
                            preview += tree->topLevelItem(box)->child(line)->text(0) + '\n';
                        }
                      }
                      dialog.findChild<QPushButton*>(QStringLiteral("SheetStart"))->click();
                      return dialog.result() == QDialog::Accepted;
                    }});
  auto* table = list->findChild<QTableView*>(QStringLiteral("Controllers"));
  const auto click = [&](const char* button) {
    list->findChild<QPushButton*>(QString::fromLatin1(button))->click();
  };
  // A profile to load while the set-up runs.
  table->selectRow(ListRowOf(*table, "00012345"));
  click("SaveProfile");
  told.clear();

  click("SetUpFromSheet");
  EXPECT_TRUE(told.empty()) << told.front();
  for (const char* line : {"短名称：“LX Node” → “Truss 2”", "IP地址：192.168.1.103 → 192.168.1.123",
                           "设置表第 7 行：没有找到这台设备"})
    EXPECT_TRUE(preview.contains(QString::fromUtf8(line))) << preview.toStdString();

  // While it runs, neither a clone nor the node dialog may send a command of its own.
  ASSERT_TRUE(program->sheet());
  ASSERT_EQ(program->sheet()->state(), fleet::SheetSetup::State::Running);
  table->selectRow(ListRowOf(*table, "00012346"));
  click("LoadProfile");
  for (int row = 0; row < table->model()->rowCount(); ++row)
    if (table->model()->index(row, static_cast<int>(watch::Column::Mac)).data().toString() ==
        QString::fromLatin1(kNodeMac))
      table->selectRow(row);
  click("SetUpNode");
  EXPECT_EQ(told, std::vector<std::string>(2, "正在按表设置，请等它结束或停止后再操作"));
  told.clear();

  const auto done = [&] {
    return program->sheet() && program->sheet()->state() == fleet::SheetSetup::State::Done;
  };
  ASSERT_TRUE(technician->waitFor(done, 60000)) << Record();

  std::map<std::string, Result> results;
  for (const fleet::SheetSetup::Box& box : program->sheet()->boxes())
    results[box.plan->box.identity.serial.empty() ? box.plan->box.identity.mac
                                                  : box.plan->box.identity.serial] = box.result;
  EXPECT_EQ(results, (std::map<std::string, Result>{{"00012345", Result::TookEffect},
                                                    {"00012346", Result::TookEffect},
                                                    {"00012347", Result::TookEffect},
                                                    {kNodeMac, Result::TookEffect},
                                                    {"00020000", Result::DidNotTake}}))
      << Record();
  // Every command went to its box's own address, never to a broadcast.
  for (const std::string& log : {rigLog, stubbornLog}) {
    const nodesim_testing::CommandsTakenIn commands = nodesim_testing::CommandsIn(log);
    EXPECT_GT(commands.count, 0) << log;
    EXPECT_EQ(commands.notToTheBox, std::vector<std::string>{}) << log;
  }
  struct Expected {
    std::string serial;
    std::string mac;
    std::string name;
    std::string address;
  };
  for (const Expected& box : {Expected{"00012345", "", "Stage L", "192.168.1.121"},
                              Expected{"00012346", "", "Stage C", "192.168.1.122"},
                              Expected{"00012347", "", "Stage R", "192.168.1.123"},
                              Expected{"", kNodeMac, "Truss 2", "192.168.1.61"},
                              Expected{"00020000", "", "Rear", "192.168.1.124"}}) {
    SCOPED_TRACE(box.name);
    ASSERT_TRUE(technician->waitFor(
        [&] {
          const watch::ControllerRow* row = Listed(box.serial, box.mac);
          return row && row->identity.address == box.address && row->identity.name == box.name;
        },
        4000));
  }
  EXPECT_TRUE(Recorded("按表设置", "设置结束：5 台设备，4 台全部生效，1 台没有", 1, 0)) << Record();
  EXPECT_TRUE(
      Recorded("按表设置", "SN:20000 “ArtNet Node 4P”（设置表第 6 行）：有设置未生效", 1, 0))
      << Record();
  EXPECT_EQ(list->findChild<QLabel*>(QStringLiteral("SheetProgress"))->text(),
            QStringLiteral("设置结束：5 台设备，4 台全部生效，1 台没有"));
  table->clearSelection();
  list->render();
  SaveScreenshot(*list, "controller-list-sheet-done.png");

  // A clone runs now: the sheet waits for it.
  table->selectRow(ListRowOf(*table, "00012346"));
  click("LoadProfile");
  ASSERT_TRUE(told.empty()) << told.front();
  click("SetUpFromSheet");
  EXPECT_EQ(told, std::vector<std::string>{"正在把设置载入控制器，请等它结束后再按表设置"});
}

}  // namespace
