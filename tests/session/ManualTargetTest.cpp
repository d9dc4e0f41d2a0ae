#include "SessionFixture.h"

namespace {

using namespace testing_support;

class ManualTargetTest : public SessionTest {
 protected:
  ManualTargetTest() {
    Start();
    TakeSent();
  }

  void SetBox(bool checked) {
    session.panel.handIP_CheckBox.checked = checked;
    session.handIP_CheckBoxClick();
  }
};

TEST_F(ManualTargetTest, TickingShowsTheEditsAndTakesTheirAddress) {
  PickAdapter(0);
  ASSERT_EQ(session.state.subnetTargetText, "192.168.1.255");
  SetBox(true);
  EXPECT_EQ(session.state.subnetTargetText, "192.168.1.100");
  const auto& p = session.panel;
  for (const bool visible : {p.Label_sdisip.visible, p.Hip_0.visible, p.Hip_1.visible,
                             p.Hip_2.visible, p.Hip_3.visible, p.btn_HandIP.visible}) {
    EXPECT_TRUE(visible);
  }
  SetBox(false);
  EXPECT_FALSE(p.Hip_2.visible);
  EXPECT_FALSE(p.btn_HandIP.visible);
}

TEST_F(ManualTargetTest, TypingAloneChangesNoDestinationTheButtonDoes) {
  SetBox(true);
  session.panel.Hip_3.setText("7");
  EXPECT_EQ(session.state.subnetTargetText, "192.168.1.100");
  session.btn_HandIPClick();
  EXPECT_EQ(session.state.subnetTargetText, "192.168.1.7");
  session.panel.Hip_2.setText("001");
  session.btn_HandIPClick();
  EXPECT_EQ(session.state.subnetTargetText, "192.168.001.7");  // joined as typed
}

TEST_F(ManualTargetTest, UntickingKeepsTheManualAddressUntilTheNextPick) {
  PickAdapter(0);
  TakeSent();
  SetBox(true);
  session.panel.Hip_3.setText("7");
  session.btn_HandIPClick();
  SetBox(false);
  session.Mode_keyClick();
  EXPECT_EQ(TakeSent().at(0).host, "192.168.1.7");
  PickAdapter(0);
  TakeSent();
  session.Mode_keyClick();
  EXPECT_EQ(TakeSent().at(0).host, "192.168.1.255");
}

}  // namespace
