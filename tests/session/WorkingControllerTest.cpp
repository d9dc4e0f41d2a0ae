// The main window works on one controller at a time: the first the session identifies, then
// the one the operator makes the target. Other boxes' replies and other senders' datagrams
// leave the window, the reply image "读取" reads and the identification alone; a controller
// the window starts working on has its settings read into the form, so that a write never
// sends the form's placeholders over them.
#include "SessionFixture.h"
#include "session/Texts.h"

namespace {

using namespace testing_support;

ControllerReply Box(const std::string& serial, const std::string& name,
                    std::array<std::uint8_t, 4> ip) {
  ControllerReply reply;
  reply.serialDigits = serial;
  reply.shortName = name;
  reply.longName = name + " long";
  reply.ip = {ip[0], ip[1], ip[2], ip[3]};
  return reply;
}

class WorkingControllerTest : public SessionTest {
 protected:
  WorkingControllerTest() { Start(); }

  void LoseTheLink() { Tick(11); }

  const ControllerReply kLeft = Box("00000001", "Left", {192, 168, 1, 101});
  const ControllerReply kRight = Box("00000002", "Right", {192, 168, 1, 102});
};

TEST_F(WorkingControllerTest, TheFirstControllerIdentifiedIsReadIntoTheForm) {
  Receive(kLeft.bytes(), "192.168.1.101");
  EXPECT_EQ(session.panel.Edit_ShortName.text, "Left");
  EXPECT_EQ(session.panel.Edit_LongName.text, "Left long");
  EXPECT_EQ(session.panel.IP_InPut.text, "192.168.1.101");
  ASSERT_TRUE(session.workingController());
  EXPECT_EQ(session.workingController()->serial, "00000001");
}

// While the window works on Left, whatever else answers or sends changes none of it.
TEST_F(WorkingControllerTest, OthersRepliesAndDatagramsLeaveTheWindowAlone) {
  Receive(kLeft.bytes(), "192.168.1.101");
  const Bytes image = ToBytes(session.pollReplyBuffer.bytes());
  ControllerReply otherMaker = Box("00000009", "Console", {192, 168, 1, 60});
  otherMaker.tag = "[OTHER]ARTNET";
  Receive(kRight.bytes(), "192.168.1.102");
  Receive(otherMaker.bytes(), "192.168.1.60");
  Receive(ArtNet(artnet::OpDmx, Hex("00 0E 01 00 00 00 00 02")), "192.168.1.70");
  EXPECT_TRUE(session.state.controllerIdentified);
  EXPECT_TRUE(SameBytes(session.pollReplyBuffer.bytes(), image));
  EXPECT_TRUE(session.panel.Label1.text.chinese().starts_with("Left"));
  EXPECT_EQ(session.panel.ShowSN.text, "SN:1");
  EXPECT_EQ(session.panel.IP_InPut.text, "192.168.1.101");
  EXPECT_EQ(session.panel.Edit_ShortName.text, "Left");
}

TEST_F(WorkingControllerTest, TheSameControllerBackKeepsWhatTheOperatorTyped) {
  Receive(kLeft.bytes(), "192.168.1.101");
  session.panel.Edit_ShortName.setText("Typed");
  LoseTheLink();
  ASSERT_FALSE(session.state.controllerIdentified);
  Receive(kLeft.bytes(), "192.168.1.101");
  EXPECT_TRUE(session.state.controllerIdentified);
  EXPECT_EQ(session.panel.Edit_ShortName.text, "Typed");
}

// After the one it worked on went quiet, the window works on whichever controller answers:
// a new one is read into the form; one that comes back at a new address is followed there.
TEST_F(WorkingControllerTest, AfterASilenceANewControllerIsReadAndAMovedOneFollowed) {
  Receive(kLeft.bytes(), "192.168.1.101");
  LoseTheLink();
  Receive(kRight.bytes(), "192.168.1.102");
  EXPECT_EQ(session.panel.Edit_ShortName.text, "Right");
  EXPECT_EQ(session.panel.IP_InPut.text, "192.168.1.102");

  session.panel.Edit_ShortName.setText("Typed");
  ControllerReply moved = kRight;
  moved.ip = {192, 168, 1, 120};
  Receive(moved.bytes(), "192.168.1.120");
  EXPECT_EQ(session.panel.IP_InPut.text, "192.168.1.120");
  EXPECT_EQ(session.workingController()->address, (artnet::Ipv4{192, 168, 1, 120}));
  EXPECT_EQ(session.panel.Edit_ShortName.text, "Typed");
}

TEST_F(WorkingControllerTest, WorkOnMakesTheChosenControllerTheOneTheWindowWorksOn) {
  Receive(kLeft.bytes(), "192.168.1.101");
  session.WorkOn(kRight.bytes(), {192, 168, 1, 102});
  EXPECT_TRUE(session.panel.Label1.text.chinese().starts_with("Right"));
  EXPECT_EQ(session.panel.Edit_ShortName.text, "Right");
  EXPECT_EQ(session.panel.IP_InPut.text, "192.168.1.102");
  Receive(kLeft.bytes(), "192.168.1.101");
  EXPECT_TRUE(session.panel.Label1.text.chinese().starts_with("Right"));
}

}  // namespace
