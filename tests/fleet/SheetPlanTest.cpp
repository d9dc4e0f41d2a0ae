#include <gtest/gtest.h>

#include "fleet/SheetPlan.h"
#include "support/ControllerReply.h"
#include "support/HeardRow.h"
#include "support/NodeReply.h"

namespace {

using testing_support::Bytes;

std::vector<std::string> Changes(const fleet::BoxPlan& box) {
  std::vector<std::string> lines;
  for (const fleet::Change& change : box.changes)
    lines.push_back((change.label + "：" + change.now + " → " + change.wanted).chinese());
  return lines;
}

// On the network: the maker's controller 12345, another maker's eight-port node (two
// replies), a node of 8-bit Port-Addresses at 192.168.1.70, and controller 99 nobody listed.
class SheetPlanTest : public ::testing::Test {
 protected:
  SheetPlanTest() {
    testing_support::ControllerReply controller;
    controller.ip = {192, 168, 1, 100};
    heard.push_back(testing_support::HeardRow(controller.bytes(), "192.168.1.100"));
    testing_support::NodeReply node;
    heard.push_back(testing_support::HeardRow(node.bytes(), "192.168.1.50"));
    node.bindIndex = 2;
    heard.push_back(testing_support::HeardRow(node.bytes(), "192.168.1.50"));
    testing_support::NodeReply eightBit;
    eightBit.status2 = 0;
    eightBit.net = 0;
    eightBit.mac = {0, 0, 0, 0, 0, 0};
    heard.push_back(testing_support::HeardRow(eightBit.bytes(), "192.168.1.70"));
    controller.serialDigits = "00000099";
    heard.push_back(testing_support::HeardRow(controller.bytes(), "192.168.1.99"));
  }

  fleet::SheetPlan Plan(std::string_view sheet) {
    const fleet::ReadSheetResult read = fleet::ReadPatchSheet(sheet);
    EXPECT_TRUE(read.errors.empty()) << fleet::SheetErrorText(read.errors.front()).chinese();
    return fleet::PlanSheet(read.rows, heard);
  }

  std::vector<watch::ControllerRow> heard;
};

TEST_F(SheetPlanTest, EachRowFindsItsBoxAndListsWhatWouldChange) {
  const fleet::SheetPlan plan = Plan(
      "serial,mac,address,short_name,net,out2,ip,mask,dhcp,spi_data,spi_clock,break_time,"
      "break_delay,dmx_refresh\n"
      "12345,,,Left,2,9,192.168.1.120,255.255.255.0,no,3,4,40,5,44\n"
      ",00:1a:2b:3c:4d:5e,,Truss,,1:2:9,,,,,,,,\n"
      ",,192.168.1.70,Rack,,,,,,,,,,\n"
      "777,,,,,,,,,,,,,\n");
  ASSERT_EQ(plan.boxes.size(), 3u);
  EXPECT_EQ(plan.boxes[0].sheetRow, 2);
  EXPECT_EQ(plan.boxes[0].box.identity.serial, "00012345");
  EXPECT_EQ(Changes(plan.boxes[0]),
            (std::vector<std::string>{
                "短名称：“Q-340 Stage Left” → “Left”", "Net：0 → 2", "输出端口2：1 → 9",
                "DAT1/CLK1排序：未知（控制器不报告） → 3 / 4",
                "Break/MAB时间与DMX刷新率：未知（控制器不报告） → 40 / 5 / 44Hz",
                "DHCP开关：未知（控制器不报告） → 关", "IP地址：192.168.1.100 → 192.168.1.120"}));
  EXPECT_FALSE(plan.boxes[0].refusal);

  EXPECT_EQ(plan.boxes[1].box.identity.bindIndex, 1);
  EXPECT_EQ(Changes(plan.boxes[1]),
            (std::vector<std::string>{"短名称：“LX Node” → “Truss”", "输出端口2：6 → 9"}));
  EXPECT_FALSE(plan.boxes[1].refusal);

  EXPECT_EQ(Changes(plan.boxes[2]), (std::vector<std::string>{"短名称：“LX Node” → “Rack”"}));
  EXPECT_EQ(plan.unmatchedRows, std::vector<int>{5});
  ASSERT_EQ(plan.unlisted.size(), 1u);
  EXPECT_EQ(plan.unlisted[0].serial, "00000099");
}

// What a node cannot take is said before anything is sent: a universe for a direction its
// port does not have, a Net of its own where it keeps none.
TEST_F(SheetPlanTest, WhatANodeCannotTakeIsSaidBeforehand) {
  const fleet::SheetPlan plan = Plan(
      "mac,address,in1,net\n"
      "00:1a:2b:3c:4d:5e,,4,\n"
      ",192.168.1.70,,3\n");
  ASSERT_EQ(plan.boxes.size(), 2u);
  ASSERT_TRUE(plan.boxes[0].refusal);
  EXPECT_EQ(plan.boxes[0].refusal->chinese(), "这台设备的端口1没有输入方向，无法设置它的Universe");
  ASSERT_TRUE(plan.boxes[1].refusal);
  EXPECT_EQ(plan.boxes[1].refusal->chinese(), "此节点不支持15位端口地址，它的Net只能为0");
}

}  // namespace
