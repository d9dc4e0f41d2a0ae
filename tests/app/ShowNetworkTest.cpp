// The program on a network like a real rig, end to end in the lab: several of the maker's
// controllers, another maker's node that broadcasts its reply every second, DMX streaming,
// a manual target typed as a broadcast address. What the window, the list, the checks and
// the doctor say must stay right, and no command may reach several controllers unasked.
#include <QCheckBox>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <optional>

#include "EndToEnd.h"
#include "artnet/DmxPacket.h"
#include "netlab/ExtraNodeAddress.h"
#include "netlab/Lab.h"
#include "netlab/Node.h"
#include "netlab/UdpSocket.h"
#include "support/Screenshot.h"
#include "ui/ControllerWindow.h"
#include "watch/ControllerColumns.h"
#include "watch/ControllerIdentity.h"
#include "watch/NodeSettings.h"

namespace {

using namespace testing_support;
using namespace std::chrono_literals;

class ShowNetwork : public EndToEnd {
 protected:
  // Addresses the node side needs beyond its own 192.168.1.100.
  void Addresses(std::initializer_list<const char*> addresses) {
    for (const char* address : addresses)
      extra.emplace_back(std::make_unique<netlab::ExtraNodeAddress>(address));
  }

  ui::ControllerWindow& OpenList() {
    technician->click("OpenControllers");
    auto* list = dynamic_cast<ui::ControllerWindow*>(Window("ControllerWindow"));
    EXPECT_NE(list, nullptr);
    return *list;
  }

  // Chooses the listed controller with `serial` and makes it the target, as a technician
  // does in the list.
  void Target(ui::ControllerWindow& list, const char* serial) {
    auto* table = list.findChild<QTableView*>(QStringLiteral("Controllers"));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(technician->waitFor([&] { return ListRowOf(*table, serial) >= 0; }, 4000))
        << serial;
    table->selectRow(ListRowOf(*table, serial));
    list.findChild<QPushButton*>(QStringLiteral("Target"))->click();
  }

  // The rows of the list the technician sees greyed, as gone quiet.
  std::size_t QuietRows() const {
    const auto& list = program->watch().controllers();
    const watch::Instant now = std::chrono::steady_clock::now();
    return static_cast<std::size_t>(
        std::count_if(list.rows().begin(), list.rows().end(),
                      [&](const watch::ControllerRow& row) { return list.quiet(row, now); }));
  }

  std::vector<std::unique_ptr<netlab::ExtraNodeAddress>> extra;
};

// After "更改目标IP" the controller restarts at its new address. The program finds it there,
// the check says it took effect there, and the strip offers (only offers) to make the new
// address the target, where the manual target still names the old one.
TEST_F(ShowNetwork, AnIpChangeIsFollowedToTheNewAddress) {
  Addresses({"192.168.1.120"});
  Start({"--at", "192.168.1.100"});
  ChooseAdapterAndFind("192.168.1.88");
  ui::ControllerWindow& list = OpenList();
  Target(list, "00012345");
  list.hide();
  EXPECT_TRUE(Shows("IP_InPut", QStringLiteral("192.168.1.100")));

  technician->type("IP_3", QStringLiteral("120"));
  SendAndConfirm("SetIP_Key", "OpVendorIpProg");
  ASSERT_TRUE(Recorded("核对", "已生效：控制器已在 192.168.1.120 回复", 1, 15000)) << Record();
  ASSERT_TRUE(Shows("TargetMoved", QStringLiteral("以 192.168.1.120 为目标")));
  EXPECT_EQ(technician->text("Hip_3"), QStringLiteral("100"));
  SaveScreenshot(*Window("TForm1"), "main-window-followed-ip.png");

  technician->click("TargetMoved");
  EXPECT_EQ(technician->text("Hip_3"), QStringLiteral("120"));
  EXPECT_TRUE(Shows("IP_InPut", QStringLiteral("192.168.1.120")));
}

// One controller streams DMX all the time, so the link never goes quiet and the session
// never polls; the program's own search still hears every controller, the list keeps them
// all live, the doctor does not call the network silent, a write the controller ignores is
// checked, and "刷新" reaches every controller.
TEST_F(ShowNetwork, WhileDmxFlowsEveryControllerIsStillHeardAndChecked) {
  Addresses({"192.168.1.101", "192.168.1.102", "192.168.1.103"});
  Start({"--at", "192.168.1.101", "--at", "192.168.1.102", "--at", "192.168.1.103", "--mode",
         "server", "--ignore", "short-name"});
  technician->pick("Sel_IP", QStringLiteral("192.168.1.88"));
  ASSERT_TRUE(
      technician->waitFor([&] { return program->watch().controllers().rows().size() == 3; }, 4000));
  technician->waitFor([] { return false; }, 12000);
  EXPECT_EQ(QuietRows(), 0u);
  for (const watch::Finding& finding : program->watch().findings())
    EXPECT_EQ(finding.cause.chinese().find("没有控制器回复"), std::string::npos) << finding.text();

  ui::ControllerWindow& list = OpenList();
  Target(list, "00012346");
  technician->type("Edit_ShortName", QStringLiteral("Stage B"));
  SendAndConfirm("btnWriteBytes", "OpNodeConfig");
  EXPECT_TRUE(Recorded("核对", "未生效，短名称 应为“Stage B”", 1, 15000)) << Record();

  const std::size_t polled = node->linesWith("ArtPoll").size();
  list.findChild<QPushButton*>(QStringLiteral("Refresh"))->click();
  EXPECT_TRUE(NodeLogged("ArtPoll", polled + 3));
}

// The technician types the network's broadcast address as the manual target: a command to
// it reaches both controllers, so it is asked first, and the default answer sends nothing.
TEST_F(ShowNetwork, AManualBroadcastTargetIsAskedFirst) {
  Addresses({"192.168.1.101", "192.168.1.102"});
  Start({"--at", "192.168.1.101", "--at", "192.168.1.102"});
  technician->pick("Sel_IP", QStringLiteral("192.168.1.88"));
  ASSERT_TRUE(
      technician->waitFor([&] { return program->watch().controllers().rows().size() == 2; }, 4000));
  technician->find<QCheckBox>("handIP_CheckBox")->click();
  technician->type("Hip_3", QStringLiteral("255"));
  technician->click("btn_HandIP");
  technician->messages.clear();
  technician->click("btnWriteBytes");
  ASSERT_FALSE(technician->messages.empty());
  EXPECT_TRUE(technician->messages.front().contains(
      QStringLiteral("将发往广播地址 192.168.1.255，最近一分钟有 2 台控制器在回复")))
      << technician->messages.front().toStdString();
  technician->waitFor([] { return false; }, 500);
  EXPECT_TRUE(node->linesWith("OpNodeConfig").empty());
  EXPECT_TRUE(Recorded("命令", "未发送：操作员没有同意发给 2 台控制器", 1, 0)) << Record();
}

// Another maker's node broadcasts its reply every second, as Art-Net 3 nodes do when a
// console polls. The maker's controller the window works on stays identified all along, its
// DMX is taken in, and the session does not fall back to polling.
TEST_F(ShowNetwork, AnotherNodesBroadcastRepliesLeaveTheControllerIdentified) {
  Addresses({"192.168.1.60"});
  Start({"--at", "192.168.1.100", "--mode", "server", "--other", "192.168.1.60", "--artnet3",
         "--reply-every", "1000"});
  ChooseAdapterAndFind("192.168.1.88");
  // The link is taken as lost after ten silent ticks of Timer1 (2 s): half a minute holds
  // many such spans.
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kWatchedMs = 15000;
#else
  constexpr int kWatchedMs = 30000;
#endif
  bool lost = false;
  const Repeatedly watchIdentity([&] {
    if (technician->text("ShowSN") != kSerial) lost = true;
  });
  technician->waitFor([&] { return lost; }, kWatchedMs);
  EXPECT_FALSE(lost);
  EXPECT_EQ(technician->text("IP_InPut"), QStringLiteral("192.168.1.100"));
  EXPECT_TRUE(technician->text("Label1").startsWith(QStringLiteral("ArtNet Node 4P")));
  // The node is listed all the same, under its own name.
  const auto& rows = program->watch().controllers().rows();
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const watch::ControllerRow& row) {
    return row.identity.address == "192.168.1.60" && row.identity.name == "LX Node";
  }));
}

// Every node that answers has its row: the maker's controller by its serial, another maker's
// eight-port node once per reply (BindIndex 1 and 2), each with its MAC, its ports' direction
// and Port-Addresses, as the list shows them and as it exports them.
TEST_F(ShowNetwork, EveryNodeIsListedWithItsPortAddresses) {
  Addresses({"192.168.1.60"});
  Start({"--at", "192.168.1.100", "--other", "192.168.1.60", "--other-ports", "8",
         "--other-direction", "out,in", "--other-universes", "1:2:5", "--other-mac",
         "00:1a:2b:3c:4d:5e"});
  ChooseAdapterAndFind("192.168.1.88");
  const auto& list = program->watch().controllers();
  ASSERT_TRUE(technician->waitFor([&] { return list.rows().size() == 3; }, 6000))
      << list.rows().size();
  std::vector<std::string> rows;
  for (const watch::ControllerRow& row : list.rows()) {
    std::string cells;
    for (const watch::Column column : {watch::Column::Serial, watch::Column::Mac,
                                       watch::Column::BindIndex, watch::Column::PortAddresses})
      cells += watch::CellText(list, row, column, watch::Instant::max()).chinese() + " | ";
    rows.push_back(cells);
  }
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(
      rows,
      (std::vector<std::string>{
          // The simulated controller's reply carries no MAC, and gives each port both directions.
          "SN:12345 | — | 1 | 输出1 0:0:0 (0)  输入1 0:0:0 (0)  输出2 0:0:1 (1)  "
          "输入2 0:0:1 (1)  输出3 0:0:2 (2)  输入3 0:0:2 (2)  输出4 0:0:3 (3)  "
          "输入4 0:0:3 (3) | ",
          "— | 00:1a:2b:3c:4d:5e | 1 | 输出1 1:2:5 (293)  输入2 1:2:6 (294)  "
          "输入3 1:2:7 (295)  输入4 1:2:8 (296) | ",
          "— | 00:1a:2b:3c:4d:5e | 2 | 输入5 1:2:9 (297)  输入6 1:2:10 (298)  "
          "输入7 1:2:11 (299)  输入8 1:2:12 (300) | "}));
}

// Another maker's node is renamed, re-addressed and told to flash from its row in the list,
// with ArtAddress to its address; then given a new address with ArtIpProg. Each change is
// checked in its next reply (and the ArtIpProgReply), and the list shows the node as it now is.
TEST_F(ShowNetwork, AnotherMakersNodeIsNamedAndAddressedFromTheList) {
  Addresses({"192.168.1.60", "192.168.1.61"});
  Start({"--at", "192.168.1.100", "--other", "192.168.1.60", "--other-direction", "out,out,in",
         "--other-universes", "1:2:5", "--other-mac", "00:1a:2b:3c:4d:5e"});
  ChooseAdapterAndFind("192.168.1.88");
  ui::ControllerWindow& list = OpenList();
  auto* table = list.findChild<QTableView*>(QStringLiteral("Controllers"));
  const auto nodeRow = [&] {
    const auto* model = table->model();
    for (int row = 0; row < model->rowCount(); ++row)
      if (model->index(row, static_cast<int>(watch::Column::Mac)).data().toString() ==
          QStringLiteral("00:1a:2b:3c:4d:5e"))
        return row;
    return -1;
  };
  ASSERT_TRUE(technician->waitFor([&] { return nodeRow() >= 0; }, 6000));

  std::function<void(watch::NodeSettings&)> change;
  list.setDialogs({[](QWidget&) { return QString(); }, [](QWidget&) { return QString(); },
                   [](QWidget&, const QString&) { return false; },
                   [](QWidget&, const QString& message) { ADD_FAILURE() << message.toStdString(); },
                   [](QWidget&) { return QString(); },
                   [&](QWidget&, const watch::ControllerRow& row) {
                     watch::NodeSettings wanted = watch::SettingsOf(row);
                     change(wanted);
                     return std::optional<watch::NodeSettings>(wanted);
                   }});
  const auto setUp = [&](std::function<void(watch::NodeSettings&)> how) {
    change = std::move(how);
    table->selectRow(nodeRow());
    list.findChild<QPushButton*>(QStringLiteral("SetUpNode"))->click();
  };

  setUp([](watch::NodeSettings& s) {
    s.shortName = "Truss 2";
    s.longName = "Upstage truss";
    s.net = 3;
    s.subNet = 4;
    s.outUniverse[1] = 9;
    s.inUniverse[2] = 11;
    s.locate = true;
  });
  ASSERT_TRUE(NodeLogged("ArtAddress bind=1 short=\"Truss 2\" long=\"Upstage truss\" net=3 sub=4"))
      << Record();
  ASSERT_TRUE(Recorded("核对", "设置节点(ArtAddress) (192.168.1.60 “LX Node”)：已生效"))
      << Record();
  const auto listed = [&]() -> const watch::ControllerRow& {
    const auto& rows = program->watch().controllers().rows();
    return *std::find_if(rows.begin(), rows.end(), [](const watch::ControllerRow& row) {
      return row.identity.mac == "00:1a:2b:3c:4d:5e";
    });
  };
  EXPECT_EQ(watch::CellText(program->watch().controllers(), listed(), watch::Column::PortAddresses,
                            watch::Instant::max())
                .chinese(),
            "输出1 3:4:5 (837)  输出2 3:4:9 (841)  输入3 3:4:11 (843)  输入4 3:4:8 (840)");
  EXPECT_EQ(listed().identity.name, "Truss 2");
  list.render();
  SaveScreenshot(list, "controller-list-node-renamed.png");

  setUp([](watch::NodeSettings& s) {
    s.locate = false;
    s.programIp = true;
    s.ip = "192.168.1.61";
    s.mask = "255.255.255.0";
  });
  ASSERT_TRUE(Recorded("核对", "节点的ArtIpProgReply确认已生效")) << Record();
  ASSERT_TRUE(Recorded("核对", "已生效：控制器已在 192.168.1.61 回复", 1, 15000)) << Record();
  EXPECT_EQ(listed().identity.address, "192.168.1.61");
  // Nothing went to the maker's controller or by broadcast: each line names the node.
  for (const watch::RecordLine& line : program->watch().record().lines()) {
    if (line.kind == "命令") {
      EXPECT_NE(line.text.chinese().find("→ 192.168.1.60 (节点"), std::string::npos) << Record();
    }
  }
}

// With no controller of the maker answering, the adapter the technician picks stays picked,
// in the list and in the destinations alike.
TEST_F(ShowNetwork, TheAdapterChoiceDoesNotRevert) {
  Start({"--at", "10.0.0.100/8", "--tag", "unknown"});
  technician->pick("Sel_IP", QStringLiteral("2.0.0.88"));
  technician->waitFor([] { return false; }, 3000);
  EXPECT_EQ(technician->text("Sel_IP"), QStringLiteral("2.0.0.88"));
}

// Two controllers answer and a console sends DMX: the window works on the first identified,
// says so in the controller IP box and the serial, and is read afresh when the technician
// targets the other, so that the form never holds one controller's settings under the
// other's name.
TEST_F(ShowNetwork, TheMainWindowWorksOnOneControllerAtATime) {
  Addresses({"192.168.1.101", "192.168.1.102"});
  Start({"--at", "192.168.1.101"});
  NodeSimProcess server({"--at", "192.168.1.102", "--serial", "00020000", "--mode", "server",
                         "--ports", "2", "--restart-ms", "300"});
  ASSERT_TRUE(server.waitForLine("ready:", 5s)) << server.errors();
  const Repeatedly drainServer([&] { server.drain(); });
  ChooseAdapterAndFind("192.168.1.88");
  EXPECT_TRUE(Shows("IP_InPut", QStringLiteral("192.168.1.101")));

  const netlab::UdpSocket console = netlab::InNode([] { return netlab::UdpSocket(0); });
  artnet::DmxPacket dmx;
  dmx.fillHeader();
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(console.SendTo(netlab::kPc192, 6454, dmx.bytes()));
    technician->waitFor([] { return false; }, 50);
  }
  EXPECT_EQ(technician->text("IP_InPut"), QStringLiteral("192.168.1.101"));
  EXPECT_EQ(technician->text("ShowSN"), kSerial);

  ui::ControllerWindow& list = OpenList();
  Target(list, "00020000");
  list.hide();
  EXPECT_TRUE(Shows("ShowSN", QStringLiteral("SN:20000")));
  EXPECT_EQ(technician->text("IP_InPut"), QStringLiteral("192.168.1.102"));
  EXPECT_EQ(technician->text("ComboBox_WorkStyle"), QStringLiteral("2_Server服务器模式"));
  EXPECT_FALSE(technician->find<QWidget>("ComboBox_Out_Port3")->isEnabled());
  SaveScreenshot(*Window("TForm1"), "main-window-working-controller.png");
}

// One controller, a PC with three adapters, polls on every network: the doctor sees one
// controller, not one for every adapter it was asked on.
TEST_F(ShowNetwork, OneControllerAskedOnThreeAdaptersIsOne) {
  Start({"--at", "192.168.1.100"});
  ChooseAdapterAndFind("192.168.1.88");
  ui::ControllerWindow& list = OpenList();
  for (int i = 0; i < 3; ++i) {
    list.findChild<QPushButton*>(QStringLiteral("Refresh"))->click();
    technician->waitFor([] { return false; }, 1100);
  }
  EXPECT_EQ(program->watch().controllers().rows().size(), 1u);
  for (const watch::Finding& finding : program->watch().findings())
    EXPECT_EQ(finding.cause.chinese().find("台控制器在回复"), std::string::npos) << finding.text();
}

}  // namespace
