// The watch beside the session, end to end in the lab: what the network doctor tells a
// technician whose PC is on the wrong network, and whether the check after a write sees
// what the controller really took.
#include <algorithm>

#include "EndToEnd.h"
#include "support/Screenshot.h"

namespace {

using namespace testing_support;

class WatchEndToEnd : public EndToEnd {
 protected:
  std::string Checks() const {
    std::string checks;
    for (const watch::RecordLine& line : program->watch().record().lines())
      if (line.kind == "核对") checks += line.text.chinese() + "\n";
    return checks;
  }

  void WriteShortName(const QString& name) {
    technician->type("Edit_ShortName", name);
    SendAndConfirm("btnWriteBytes", "OpNodeConfig");
  }
};

// A Q-330 at its factory address, cabled to a PC on 192.168.1.x that also has an adapter
// on 2.x. With the 192 adapter chosen nothing answers, and the technician is told in one
// line which adapter to pick; having found the controller there, going back to the 192
// adapter is called out at once.
TEST_F(WatchEndToEnd, TheDoctorNamesTheAdapterOnTheControllersNetwork) {
  Start({"--at", "2.0.0.100/8"});
  technician->pick("Sel_IP", QStringLiteral("192.168.1.88"));
  const QString silent = QStringLiteral(
      "诊断  所选网卡 192.168.1.88 上没有控制器回复：出厂IP为 2.0.0.100 的控制器请在网卡列表中选择 "
      "2.0.0.88");
  EXPECT_TRUE(Shows("DoctorFinding", silent, 9000))
      << technician->text("DoctorFinding").toStdString();
  SaveScreenshot(*Window("TForm1"), "main-window-finding.png");

  ChooseAdapterAndFind("2.0.0.88");
  EXPECT_TRUE(Shows("DoctorFinding", QStringLiteral("未发现网络设置问题"), 3000))
      << technician->text("DoctorFinding").toStdString();

  technician->pick("Sel_IP", QStringLiteral("192.168.1.88"));
  EXPECT_TRUE(Shows("DoctorFinding",
                    QStringLiteral("诊断  控制器 2.0.0.100 不在所选网卡 192.168.1.88 的网段："
                                   "请在网卡列表中选择 2.0.0.88"),
                    3000))
      << technician->text("DoctorFinding").toStdString();
  EXPECT_TRUE(Recorded("诊断", "所选网卡 192.168.1.88 上没有控制器回复"));
  EXPECT_TRUE(Recorded("诊断", "控制器 2.0.0.100 不在所选网卡 192.168.1.88 的网段"));
}

// The short name is written, the controller restarts and answers with it: "已生效". The
// record window shows it all, and can be saved.
TEST_F(WatchEndToEnd, AShortNameWriteIsVerified) {
  Start({"--at", "192.168.1.100"});
  ChooseAdapterAndFind("192.168.1.88");
  WriteShortName(QStringLiteral("舞台 Left"));
  ASSERT_TRUE(Recorded("核对", "已生效")) << Checks();
  EXPECT_EQ(Checks(), "更改.端口/名称 (SN:12345 “ArtNet Node 4P”)：已生效\n");
  EXPECT_TRUE(technician->text("LatestRecordLine").endsWith(QStringLiteral("已生效")));

  technician->click("OpenRecord");
  QWidget* record = Window("RecordWindow");
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->isVisible());
  SaveScreenshot(*record, "record-window.png");
}

// A controller that restarts but keeps its old short name: the check names the field, what
// was sent and what the controller shows.
TEST_F(WatchEndToEnd, ASettingTheControllerIgnoredIsReported) {
  Start({"--at", "192.168.1.100", "--ignore", "short-name"});
  ChooseAdapterAndFind("192.168.1.88");
  WriteShortName(QStringLiteral("Stage 9"));
  ASSERT_TRUE(Recorded("核对", "未生效")) << Checks();
  EXPECT_EQ(Checks(),
            "更改.端口/名称 (SN:12345 “ArtNet Node 4P”)：未生效，短名称 应为“Stage 9”，实为“ArtNet "
            "Node 4P”\n");
}

}  // namespace
