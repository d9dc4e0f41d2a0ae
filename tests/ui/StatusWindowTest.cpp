#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "support/FakeAdapters.h"
#include "support/FakePort.h"
#include "support/FixedClock.h"
#include "support/RecordingOperator.h"
#include "ui/StatusWindow.h"

namespace {

using namespace testing_support;

class StatusWindowTest : public ::testing::Test {
 protected:
  StatusWindowTest() {
    adapters.adapters = {FakeAdapters::Up("192.168.1.88"), FakeAdapters::Up("2.0.0.88")};
    reactions.setRender([this] { window.render(); });
    reactions.run([this] { session.FormCreate(); });
  }

  template <typename Widget>
  Widget* Find(const char* name) {
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  FakePort port;
  FakeAdapters adapters;
  RecordingOperator person;
  FixedClock clock;
  session::MainSession session{port, adapters, person, clock};
  ui::Reactions reactions{person, "KORVA ART-NET SETUP"};
  ui::StatusWindow window{session, reactions};
};

TEST_F(StatusWindowTest, ShowsTheIdentifiedControllerAndSavesAScreenshot) {
  Bytes reply(240, 0);
  const std::string header("Art-Net\0\0\x21", 10);
  std::copy(header.begin(), header.end(), reply.begin());
  const std::string name = "Q-340 舞台";  // UTF-8 here; the controller sends GBK below
  const Bytes gbkName{'Q', '-', '3', '4', '0', ' ', 0xCE, 0xE8, 0xCC, 0xA8};
  std::copy(gbkName.begin(), gbkName.end(), reply.begin() + 26);
  const std::string report = "OK \x04\x24[KORVA]ARTNET \x16\x07";
  std::copy(report.begin(), report.end(), reply.begin() + 108);
  const std::string serial = "SN:00012345";
  std::copy(serial.begin(), serial.end(), reply.begin() + 160);
  reply[173] = 4;
  reactions.run([&] { session.DispatchDatagram(240, "192.168.1.100", 6454, reply); });

  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.windowTitle().toStdString(), session.panel.caption);
  EXPECT_EQ(Find<QLabel>("Label1")->text(),
            QString::fromStdString(name + "  <当前为Node节点模式> ART-NET To DMX"));
  EXPECT_EQ(Find<QLabel>("ShowSN")->text(), QStringLiteral("SN:12345"));
  EXPECT_EQ(Find<QLineEdit>("edit_Show_SN")->text(),
            QStringLiteral("SN:12345  出厂时间:2022年7月  固件:V4.36"));
  EXPECT_EQ(Find<QLineEdit>("IP_InPut")->text(), QStringLiteral("192.168.1.100"));
  EXPECT_FALSE(Find<QLineEdit>("IP_InPut")->isEnabled());
  EXPECT_EQ(Find<QComboBox>("Sel_IP")->currentText(), QStringLiteral("192.168.1.88"));

  const QString path = QDir::current().absoluteFilePath("status-window.png");
  EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
}

TEST_F(StatusWindowTest, PickingAnAdapterRunsTheSessionsReactions) {
  port.sent.clear();
  auto* list = Find<QComboBox>("Sel_IP");
  list->setCurrentIndex(1);
  emit list->activated(1);
  EXPECT_EQ(session.state.adapterSelector, 2);
  ASSERT_EQ(port.sent.size(), 2u);
  EXPECT_EQ(port.sent[0].host, "2.255.255.255");
  EXPECT_EQ(Find<QLabel>("Label1")->text(), QStringLiteral(" .......断线!......"));
}

}  // namespace
