// Several controllers on one network, end to end in the lab: the technician sees all three
// by serial, targets one, saves its settings and clones them onto another, and the tool
// confirms the clone setting by setting. A command for the broadcast address is asked first.
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>

#include "EndToEnd.h"
#include "netlab/ExtraNodeAddress.h"
#include "support/Screenshot.h"
#include "ui/ControllerWindow.h"
#include "watch/ControllerColumns.h"
#include "watch/ControllerIdentity.h"

namespace {

using namespace testing_support;

const char* const kA = "00012345";
const char* const kB = "00012346";

class FleetEndToEnd : public EndToEnd {
 protected:
  void StartRig() {
    extra.emplace_back(std::make_unique<netlab::ExtraNodeAddress>("192.168.1.101"));
    extra.emplace_back(std::make_unique<netlab::ExtraNodeAddress>("192.168.1.102"));
    extra.emplace_back(std::make_unique<netlab::ExtraNodeAddress>("192.168.1.103"));
    Start({"--at", "192.168.1.101", "--at", "192.168.1.102", "--at", "192.168.1.103"});
    technician->pick("Sel_IP", QStringLiteral("192.168.1.88"));
    technician->click("OpenControllers");
    list = dynamic_cast<ui::ControllerWindow*>(Window("ControllerWindow"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(technician->waitFor([&] { return Rows() == 3; }, 4000)) << Rows();
    table = list->findChild<QTableView*>(QStringLiteral("Controllers"));
    ASSERT_NE(table, nullptr);
  }

  std::size_t Rows() const { return program->watch().controllers().rows().size(); }

  // The text the list shows for the controller with `serial`.
  std::string Shown(const char* serial, watch::Column column) {
    const auto& controllers = program->watch().controllers();
    for (const watch::ControllerRow& row : controllers.rows())
      if (row.identity.serial == serial)
        return watch::CellText(controllers, row, column, watch::Instant::max()).chinese();
    return "(no such row)";
  }

  // Selects the row of `serial` as the technician clicks it.
  void Choose(const char* serial) {
    const auto* model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
      const auto serialCell = model->index(row, static_cast<int>(watch::Column::Serial));
      if (model->data(serialCell).toString().toStdString() == watch::SerialShown(serial)) {
        table->selectRow(row);
        return;
      }
    }
    ADD_FAILURE() << "no row for " << serial;
  }

  std::vector<std::unique_ptr<netlab::ExtraNodeAddress>> extra;
  ui::ControllerWindow* list = nullptr;
  QTableView* table = nullptr;
};

TEST_F(FleetEndToEnd, ThreeControllersBySerialOneTargetedSavedAndClonedOntoAnother) {
  StartRig();
  EXPECT_EQ(Shown("00012347", watch::Column::Address), "192.168.1.103");
  technician->waitFor([] { return false; }, 300);
  list->render();
  SaveScreenshot(*list, "controller-list.png");

  // Controller A gets settings of its own, written to it and to no other. The long name is
  // the main window's, since nobody read A's: that makes five changes for B.
  Choose(kA);
  list->findChild<QPushButton*>(QStringLiteral("Target"))->click();
  EXPECT_TRUE(Shows("ShowSN", QStringLiteral("SN:12345")));
  technician->type("Edit_ShortName", QStringLiteral("Stage A"));
  technician->pick("ComboBox_Out_Port2", QStringLiteral("9(09)"));
  technician->pick("ComboBox_NetAddress", QStringLiteral("5[05]"));
  SendAndConfirm("btnWriteBytes", "OpNodeConfig");
  EXPECT_EQ(node->linesWith("<- 192.168.1.88:6454 OpNodeConfig").size(), 1u);
  EXPECT_EQ(node->linesWith("192.168.1.101 <- 192.168.1.88:6454 OpNodeConfig").size(), 1u);
  ASSERT_TRUE(Recorded("核对", "(SN:12345 “ArtNet Node 4P”)：已生效", 1, 8000)) << Record();
  technician->pick("ComboBox_Refresh", QStringLiteral("35"));
  technician->pick("SEL_SPI_IC", QStringLiteral("4_WS2812/13/15/18_1360高速"));
  SendAndConfirm("Mode_key", "OpWorkMode");
  ASSERT_TRUE(Recorded("核对", "(SN:12345 “Stage A”)：已生效", 1, 8000)) << Record();

  // Saved from A, loaded onto B: the changes are shown, then sent, then checked.
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("stage-a.json"));
  QString question;
  std::vector<QString> told;
  list->setDialogs({[&](QWidget&) { return file; }, [&](QWidget&) { return file; },
                    [&](QWidget&, const QString& text) {
                      question = text;
                      return true;
                    },
                    [&](QWidget&, const QString& text) { told.push_back(text); }});
  ASSERT_TRUE(
      technician->waitFor([&] { return Shown(kA, watch::Column::ShortName) == "Stage A"; }, 4000));
  Choose(kA);
  list->findChild<QPushButton*>(QStringLiteral("SaveProfile"))->click();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], QStringLiteral("已保存：") + file);

  Choose(kB);
  list->findChild<QPushButton*>(QStringLiteral("LoadProfile"))->click();
  EXPECT_TRUE(question.contains(QStringLiteral("短名称：“ArtNet Node 4P” → “Stage A”")))
      << question.toStdString();
  EXPECT_TRUE(question.contains(QStringLiteral("Net：0 → 5"))) << question.toStdString();
  EXPECT_TRUE(question.contains(QStringLiteral("输出端口2：1 → 9"))) << question.toStdString();
  EXPECT_TRUE(question.contains(QStringLiteral("刷新率：44 → 35"))) << question.toStdString();
  // The settings no reply shows go as the main window holds them, and B becomes the target.
  EXPECT_TRUE(question.contains(QStringLiteral("DHCP开关：未知（控制器不报告） → 关")))
      << question.toStdString();
  EXPECT_TRUE(question.contains(QStringLiteral("将设为手动目标"))) << question.toStdString();
  // Five commands, each once the one before has been seen to take or answered; no box
  // waits for OK on the way.
  const std::size_t boxesBefore = technician->messages.size();
  ASSERT_TRUE(Recorded("核对", "(SN:12346 “Stage A”)：已生效", 1, 16000)) << Record();
  EXPECT_TRUE(Recorded("核对", "(SN:12346 “ArtNet Node 4P”)：已生效", 1, 0)) << Record();
  // Seven: the long name of A, read into the form when A was targeted, went back as it was;
  // the three settings no reply shows are always sent.
  EXPECT_TRUE(
      Recorded("克隆", "设置载入控制器 SN:12346 “ArtNet Node 4P”，7 项更改，5 条命令", 1, 0))
      << Record();
  EXPECT_TRUE(Recorded("克隆", "已设为手动目标", 1, 0)) << Record();
  ASSERT_TRUE(Recorded("克隆", "设置已全部载入控制器 SN:12346", 1, 30000)) << Record();
  EXPECT_TRUE(Recorded("克隆", "第 5/5 条命令“更改DHCP/WEB设置”：DHCP命令已发送！", 1, 0))
      << Record();
  EXPECT_EQ(technician->messages.size(), boxesBefore);
  auto* progress = Window("CloneWindow");
  ASSERT_NE(progress, nullptr);
  SaveScreenshot(*progress, "clone-window.png");
  for (const char* command : {"OpSpiOrder dat1=0 clk1=4", "OpDmxTiming break=40", "OpDhcpQuery",
                              "OpDhcpSet dhcp=off web=on"}) {
    EXPECT_EQ(node->linesWith(std::string("192.168.1.102 <- 192.168.1.88:6454 ") + command).size(),
              1u)
        << command;
  }
  EXPECT_EQ(node->linesWith("192.168.1.102 <- 192.168.1.88:6454 OpNodeConfig").size(), 1u);
  EXPECT_EQ(node->linesWith("192.168.1.103 <- 192.168.1.88:6454 OpNodeConfig").size(), 0u);
  EXPECT_TRUE(
      technician->waitFor([&] { return Shown(kB, watch::Column::ShortName) == "Stage A"; }, 4000));
  EXPECT_EQ(Shown(kB, watch::Column::NetAndSubNet), "5 / 0");
  EXPECT_EQ(Shown(kB, watch::Column::OutPorts), "0,9,2,3");
  EXPECT_EQ(Shown(kB, watch::Column::ChipAndRefresh), "4 / 35Hz");
}

// Without a target, a write goes to the broadcast address all three hear: the technician is
// asked first, and the default answer sends nothing.
TEST_F(FleetEndToEnd, AWriteForTheWholeRigIsAskedFirst) {
  StartRig();
  const std::size_t before = node->linesWith("OpNodeConfig").size();
  technician->messages.clear();
  technician->click("btnWriteBytes");
  ASSERT_TRUE(technician->waitFor([&] { return !technician->messages.empty(); }, 2000));
  EXPECT_TRUE(
      technician->messages.front().contains(QStringLiteral("最近一分钟有 3 台控制器在回复")))
      << technician->messages.front().toStdString();
  technician->waitFor([] { return false; }, 500);
  EXPECT_EQ(node->linesWith("OpNodeConfig").size(), before);
  EXPECT_EQ(technician->messages.size(), 1u) << "no \"command sent\" after a no";
}

}  // namespace
