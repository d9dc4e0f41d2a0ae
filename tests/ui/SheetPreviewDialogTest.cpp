// The preview of a patch sheet shows the plan it is given: each box with its sheet row and
// its changes or why it cannot be set up, the rows that found no box and the boxes no row
// names; it offers to start only when something would be sent.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

#include "fleet/PatchSheet.h"
#include "fleet/SheetPlan.h"
#include "support/ControllerReply.h"
#include "support/HeardRow.h"
#include "support/NodeReply.h"
#include "ui/SheetPreviewDialog.h"

namespace {

using testing_support::HeardRow;

// On the network: controller 12345 at .100, another maker's node at .50 (outputs 1 and 2,
// inputs 3 and 4), and controller 99 at .99.
class SheetPreviewDialogTest : public testing::Test {
 protected:
  SheetPreviewDialogTest() {
    testing_support::ControllerReply controller;
    heard.push_back(HeardRow(controller.bytes(), "192.168.1.100"));
    heard.push_back(HeardRow(testing_support::NodeReply().bytes(), "192.168.1.50"));
    controller.serialDigits = "00000099";
    controller.ip = {192, 168, 1, 99};
    heard.push_back(HeardRow(controller.bytes(), "192.168.1.99"));
  }

  fleet::SheetPlan Plan(std::string_view sheet) const {
    const fleet::ReadSheetResult read = fleet::ReadPatchSheet(sheet);
    EXPECT_TRUE(read.errors.empty()) << fleet::SheetErrorText(read.errors.front()).chinese();
    return fleet::PlanSheet(read.rows, heard);
  }

  // Every line of the preview's tree, a box's lines indented under it.
  static QStringList Lines(const ui::SheetPreviewDialog& dialog) {
    QStringList lines;
    const auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("SheetPlan"));
    EXPECT_NE(tree, nullptr);
    for (int top = 0; top < tree->topLevelItemCount(); ++top) {
      const QTreeWidgetItem* item = tree->topLevelItem(top);
      lines << item->text(0);
      for (int child = 0; child < item->childCount(); ++child)
        lines << QStringLiteral("  ") + item->child(child)->text(0);
    }
    return lines;
  }

  static bool StartOffered(const ui::SheetPreviewDialog& dialog) {
    const auto* start = dialog.findChild<QPushButton*>(QStringLiteral("SheetStart"));
    EXPECT_NE(start, nullptr);
    return start->isEnabled();
  }

  QWidget parent;
  std::vector<watch::ControllerRow> heard;
};

TEST_F(SheetPreviewDialogTest, ShowsEachBoxsChangesTheRowsNotFoundAndTheBoxesNotListed) {
  const ui::SheetPreviewDialog dialog(parent, Plan("serial,mac,short_name,out2,in1\n"
                                                   "12345,,Left,9,\n"
                                                   ",00:1a:2b:3c:4d:5e,,,4\n"
                                                   "777,,Spare,,\n"));
  EXPECT_EQ(Lines(dialog),
            (QStringList{
                QStringLiteral("SN:12345 “Q-340 Stage Left”（设置表第 2 行）"),
                QStringLiteral("  短名称：“Q-340 Stage Left” → “Left”"),
                QStringLiteral("  输出端口2：1 → 9"),
                QStringLiteral("192.168.1.50 “LX Node”（设置表第 3 行）"),
                QStringLiteral("  无法设置：这台设备的端口1没有输入方向，无法设置它的Universe"),
                QStringLiteral("设置表第 4 行：没有找到这台设备"),
                QStringLiteral("SN:99 “Q-340 Stage Left”：不在设置表中"),
            }));
  EXPECT_TRUE(StartOffered(dialog));
}

// Nothing to send: every box already as the sheet has it, or unable to take its row.
TEST_F(SheetPreviewDialogTest, OffersNoStartWhenNothingWouldChange) {
  struct Case {
    const char* name;
    const char* sheet;
    QString shown;
  };
  for (const Case& c :
       {Case{"as it is", "serial,short_name\n12345,Q-340 Stage Left\n",
             QStringLiteral("  已是这些设置，无需更改")},
        Case{"refused", "mac,in1\n00:1a:2b:3c:4d:5e,4\n",
             QStringLiteral("  无法设置：这台设备的端口1没有输入方向，无法设置它的Universe")},
        Case{"no box found", "serial,short_name\n777,Spare\n",
             QStringLiteral("设置表第 2 行：没有找到这台设备")}}) {
    SCOPED_TRACE(c.name);
    const ui::SheetPreviewDialog dialog(parent, Plan(c.sheet));
    EXPECT_TRUE(Lines(dialog).contains(c.shown)) << Lines(dialog).join('\n').toStdString();
    EXPECT_FALSE(StartOffered(dialog));
  }
}

}  // namespace
