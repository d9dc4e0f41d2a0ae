#include <cstdio>

#include "WatchFixture.h"
#include "artnet/ArtNetHeader.h"
#include "artnet/ArtPollReplyPacket.h"
#include "text/Gbk.h"
#include "watch/ControllerColumns.h"
#include "watch/ControllerIdentity.h"
#include "watch/ControllerTargeting.h"

namespace {

using namespace testing_support;
using namespace std::chrono_literals;

ControllerReply Box(const std::string& serial, const std::string& name, Bytes ip) {
  ControllerReply reply;
  reply.serialDigits = serial;
  reply.shortName = name;
  reply.ip = std::move(ip);
  return reply;
}

// Three controllers of a rig, as the lab's simulator puts them up.
class ControllerListTest : public WatchTest {
 protected:
  ControllerListTest() {
    session.FormCreate();
    PickAdapter(0);
    port.sent.clear();
  }

  void PickAdapter(int index) {
    session.panel.Sel_IP.setIndex(index);
    session.Sel_IPClick();
    session.Sel_IPChange();
  }

  void RigAnswers() {
    Receive(Box("00000001", "Left", {192, 168, 1, 101}).bytes(), "192.168.1.101");
    Receive(Box("00000002", "Centre", {192, 168, 1, 102}).bytes(), "192.168.1.102");
    Receive(Box("00000003", "Right", {192, 168, 1, 103}).bytes(), "192.168.1.103");
  }

  std::vector<std::string> Column(watch::Column column) {
    std::vector<std::string> texts;
    const auto& list = watch.controllers();
    for (const watch::ControllerRow& row : list.rows())
      texts.push_back(watch::CellText(list, row, column, monotonic.time).chinese());
    return texts;
  }

  const watch::ControllerRow& Row(std::size_t index) { return watch.controllers().rows()[index]; }
};

TEST_F(ControllerListTest, OneRowPerControllerBySerialKeptUpToDate) {
  RigAnswers();
  EXPECT_EQ(Column(watch::Column::Serial), (std::vector<std::string>{"SN:1", "SN:2", "SN:3"}));
  EXPECT_EQ(Column(watch::Column::ShortName),
            (std::vector<std::string>{"Left", "Centre", "Right"}));

  // Restarted with a new name and programmed to a new address: still the same row.
  Wait(3s);
  Receive(Box("00000002", "Centre 2", {2, 0, 0, 102}).bytes(), "2.0.0.102");
  EXPECT_EQ(Column(watch::Column::ShortName),
            (std::vector<std::string>{"Left", "Centre 2", "Right"}));
  EXPECT_EQ(Column(watch::Column::Address),
            (std::vector<std::string>{"192.168.1.101", "2.0.0.102", "192.168.1.103"}));

  // The program answers other pollers with the last controller's reply; heard back from
  // the PC's own address, that is not the controller moving there.
  Receive(Box("00000002", "Centre 2", {2, 0, 0, 102}).bytes(), "192.168.1.88");
  EXPECT_EQ(Column(watch::Column::Address)[1], "2.0.0.102");

  // A box of another maker has no serial: it is known by its address.
  ControllerReply other = Box("00000004", "Other", {192, 168, 1, 104});
  other.tag = "[OTHER]ARTNET";
  Receive(other.bytes(), "192.168.1.104");
  EXPECT_EQ(Column(watch::Column::Serial).back(), "—");
}

// The list, the record, the strip and the findings show a serial as the main window's
// identity line does.
TEST(SerialShown, AsTheMainWindowShowsIt) {
  struct Case {
    const char* digits;
    const char* shown;
  };
  for (const Case& c : {Case{"00012345", "SN:12345"}, Case{"12345678", "SN:12345678"},
                        Case{"00000000", "SN:0"}, Case{"00000010", "SN:10"}}) {
    EXPECT_EQ(watch::SerialShown(c.digits), c.shown) << c.digits;
  }
  EXPECT_EQ((watch::ControllerIdentity{"00012345", "192.168.1.100", "Q-340"}.shown()),
            "SN:12345 “Q-340”");
}

TEST_F(ControllerListTest, EveryColumnShowsWhatTheReplyCarries) {
  ControllerReply reply = Box("00012345", *text::Utf8ToGbk("舞台"), {192, 168, 1, 100});
  reply.longName = "Stage left";
  reply.style = 1;
  reply.spiIc = 5;
  reply.refreshRate = 40;
  reply.netSwitch = 3;
  reply.subSwitch = 2;
  reply.swIn = {4, 5, 6, 7};
  reply.swOut = {8, 9, 10, 11};
  reply.numPortsLo = 2;
  Receive(reply.bytes());
  const std::vector<std::string> expected{
      "SN:12345", "192.168.1.100", "", "舞台", "Stage left", "2_Server服务器模式", "5 / 40Hz",
      "3 / 2", "4,5", "8,9", "4.36", "2022-07", "2", "14:30:45",
      // The standard's fields, as far as the maker's reply fills them.
      "—", "1", "", "0x0000 / 0x0000", "", ""};
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(watch::kColumnCount));
  for (int column = 0; column < watch::kColumnCount; ++column) {
    EXPECT_EQ(watch::CellText(watch.controllers(), Row(0), static_cast<watch::Column>(column),
                              monotonic.time),
              expected[static_cast<std::size_t>(column)])
        << column;
  }
}

// Another maker's node: the standard ArtPollReply of 239 bytes, one per four ports.
Bytes StandardReply(int bindIndex, std::uint8_t firstUniverse,
                    Bytes mac = {0, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e}) {
  using artnet::ArtPollReplyPacket;
  ArtPollReplyPacket reply;
  reply.put(ArtPollReplyPacket::ID, artnet::kArtNetId);
  reply.put(ArtPollReplyPacket::OpCode, std::array<std::uint8_t, 2>{0x00, 0x21});
  reply.put(ArtPollReplyPacket::IP, std::array<std::uint8_t, 4>{192, 168, 1, 50});
  reply.put(ArtPollReplyPacket::VersInfoH, 2);
  reply.put(ArtPollReplyPacket::VersInfoL, 7);
  reply.put(ArtPollReplyPacket::NetSwitch, 1);
  reply.put(ArtPollReplyPacket::SubSwitch, 2);
  reply.put(ArtPollReplyPacket::OemHi, 0x12);
  reply.put(ArtPollReplyPacket::Oem, 0x34);
  reply.put(ArtPollReplyPacket::EstaManLo, 0xF0);
  reply.put(ArtPollReplyPacket::EstaManHi, 0x7F);
  reply.putPadded(ArtPollReplyPacket::ShortName, Bytes{'R', 'a', 'c', 'k'});
  reply.put(ArtPollReplyPacket::NumPortsLo, 2);
  // An output, then an input.
  reply.put(ArtPollReplyPacket::PortTypes, std::array<std::uint8_t, 4>{0x80, 0x40, 0, 0});
  reply.put(ArtPollReplyPacket::GoodInput, std::array<std::uint8_t, 4>{0, 0x84, 0, 0});
  reply.put(ArtPollReplyPacket::GoodOutputA, std::array<std::uint8_t, 4>{0x88, 0, 0, 0});
  reply.put(ArtPollReplyPacket::SwOut, std::array<std::uint8_t, 4>{firstUniverse, 0, 0, 0});
  reply.put(ArtPollReplyPacket::SwIn,
            std::array<std::uint8_t, 4>{0, static_cast<std::uint8_t>(firstUniverse + 1), 0, 0});
  reply.put(ArtPollReplyPacket::Style, 2);
  reply.put(ArtPollReplyPacket::MAC, mac);
  reply.put(ArtPollReplyPacket::BindIp, std::array<std::uint8_t, 4>{192, 168, 1, 50});
  reply.put(ArtPollReplyPacket::BindIndex, static_cast<std::uint8_t>(bindIndex));
  return Bytes(reply.bytes().begin(), reply.bytes().end());
}

// Another maker's node with eight ports answers twice, once per four: a row each, told apart
// by MAC and bind index, one box at one address and no conflict. Its cells are read by the
// standard, the maker's own columns left empty.
TEST_F(ControllerListTest, AnotherMakersNodeHasARowPerBindIndexReadByTheStandard) {
  Receive(StandardReply(1, 5), "192.168.1.50");
  Receive(StandardReply(2, 9), "192.168.1.50");
  Receive(StandardReply(1, 5), "192.168.1.50");
  ASSERT_EQ(watch.controllers().rows().size(), 2u);
  EXPECT_EQ(Column(watch::Column::Mac),
            (std::vector<std::string>{"00:1a:2b:3c:4d:5e", "00:1a:2b:3c:4d:5e"}));
  EXPECT_EQ(Column(watch::Column::BindIndex), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Column(watch::Column::Status), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(Column(watch::Column::PortAddresses),
            (std::vector<std::string>{"输出1 1:2:5 (293)  输入2 1:2:6 (294)",
                                      "输出5 1:2:9 (297)  输入6 1:2:10 (298)"}));
  EXPECT_EQ(Column(watch::Column::PortStatus),
            (std::vector<std::string>{"端口1：输出数据、合并中  端口2：收到数据、接收错误",
                                      "端口5：输出数据、合并中  端口6：收到数据、接收错误"}));
  const struct {
    watch::Column column;
    const char* shown;
  } kCells[] = {{watch::Column::Serial, "—"},
                {watch::Column::Style, "媒体服务器"},
                {watch::Column::OemAndEsta, "0x1234 / 0x7FF0"},
                {watch::Column::Firmware, "2.7"},
                {watch::Column::WorkMode, ""},
                {watch::Column::ChipAndRefresh, ""},
                {watch::Column::Date, ""},
                {watch::Column::ShortName, "Rack"}};
  for (const auto& cell : kCells)
    EXPECT_EQ(Column(cell.column)[1], cell.shown) << static_cast<int>(cell.column);
  EXPECT_EQ(Row(1).identity.shown(), "192.168.1.50 #2 “Rack”");
  // The record names the second reply's row by its bind index.
  EXPECT_EQ(Lines("网络"), (std::vector<std::string>{"出现：192.168.1.50 “Rack”",
                                                     "出现：192.168.1.50 #2 “Rack”"}));
}

// An Art-Net 3 node sends 239 bytes without a bind index, and a node may carry no MAC:
// one row all the same, by its address; two boxes of one MAC-less kind at two addresses are
// two rows, and two different boxes at one address a conflict.
TEST_F(ControllerListTest, ArtNet3AndMacLessNodesAreToldApartByTheirAddress) {
  Bytes artNet3 = StandardReply(0, 1, {0, 0, 0, 0, 0, 0});
  artNet3.resize(artnet::ArtPollReplyPacket::BindIndex.offset);
  Receive(artNet3, "192.168.1.60");
  Receive(artNet3, "192.168.1.60");
  Receive(artNet3, "192.168.1.61");
  EXPECT_EQ(Column(watch::Column::BindIndex), (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(Column(watch::Column::Mac), (std::vector<std::string>{"—", "—"}));
  EXPECT_EQ(Column(watch::Column::Status), (std::vector<std::string>{"", ""}));
  Receive(StandardReply(1, 1), "192.168.1.60");
  EXPECT_EQ(Column(watch::Column::Status), (std::vector<std::string>{"IP冲突", "", "IP冲突"}));
}

// Quiet controllers are greyed, never dropped; two on one address are a conflict until one
// has been quiet for a minute.
TEST_F(ControllerListTest, QuietRowsStayAndAddressConflictsAreFlagged) {
  RigAnswers();
  Receive(Box("00000009", "Clone", {192, 168, 1, 101}).bytes(), "192.168.1.101");
  EXPECT_EQ(Column(watch::Column::Status), (std::vector<std::string>{"IP冲突", "", "", "IP冲突"}));

  Wait(11s);
  Receive(Box("00000009", "Clone", {192, 168, 1, 101}).bytes(), "192.168.1.101");
  EXPECT_EQ(Column(watch::Column::Status),
            (std::vector<std::string>{"IP冲突", "已无回复", "已无回复", "IP冲突"}));
  Wait(50s);
  Receive(Box("00000009", "Clone", {192, 168, 1, 101}).bytes(), "192.168.1.101");
  EXPECT_EQ(Column(watch::Column::Status),
            (std::vector<std::string>{"已无回复", "已无回复", "已无回复", ""}));
  EXPECT_EQ(watch.controllers().rows().size(), 4u);
}

// A flood of replies with made-up serials fills the list up to its bound and no further;
// the controllers listed still get their new replies.
TEST_F(ControllerListTest, AFloodOfMadeUpSerialsIsBounded) {
  RigAnswers();
  for (int serial = 100; serial < 100 + 2000; ++serial) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08d", serial);
    Receive(Box(digits, "Fake", {10, 0, 0, 1}).bytes(), "10.0.0.1");
  }
  EXPECT_EQ(watch.controllers().rows().size(), watch::ControllerList::kMostRows);
  Receive(Box("00000002", "Centre 2", {192, 168, 1, 102}).bytes(), "192.168.1.102");
  EXPECT_EQ(Column(watch::Column::ShortName)[1], "Centre 2");
}

// Chosen from the list, a controller is the manual target: the next command goes to its
// address and to no other, and the main window shows who it is.
TEST_F(ControllerListTest, AChosenRowIsTheOnlyDestinationOfTheNextCommand) {
  RigAnswers();
  watch::TargetController(session, Row(1));
  EXPECT_TRUE(session.panel.handIP_CheckBox.checked);
  EXPECT_EQ(session.panel.Hip_3.text, "102");
  EXPECT_TRUE(session.panel.Label1.text.chinese().starts_with("Centre"));
  EXPECT_EQ(session.panel.ShowSN.text, "SN:2");
  session.Mode_keyClick();
  ASSERT_EQ(port.sent.size(), 1u);
  EXPECT_EQ(port.sent[0].host, "192.168.1.102");
  EXPECT_TRUE(question.asked.empty());
}

// "刷新" asks every network the PC is on, so that a controller answers wherever it stands.
TEST_F(ControllerListTest, RefreshPollsEveryNetworkOfThePc) {
  watch::PollEveryNetwork(session, adapters);
  ASSERT_EQ(port.sent.size(), 2u);
  EXPECT_EQ(port.sent[0].host, "192.168.1.255");
  EXPECT_EQ(port.sent[1].host, "2.255.255.255");
  for (const SentDatagram& poll : port.sent) {
    EXPECT_EQ(artnet::ReadOpCode(poll.bytes), artnet::OpPoll);
    EXPECT_EQ(poll.traffic, session::Traffic::Stream);
  }
}

// A command for the broadcast address while several controllers answer there: asked first,
// "否" sends nothing, confirms nothing and says so in the record. With one controller, or a
// controller chosen as the target, nothing is asked.
TEST_F(ControllerListTest, ABroadcastCommandToSeveralControllersIsAskedFirst) {
  Receive(Box("00000001", "Left", {192, 168, 1, 101}).bytes(), "192.168.1.101");
  session.btnWriteBytesClick();
  EXPECT_TRUE(question.asked.empty());
  EXPECT_EQ(port.sent.size(), 1u);
  port.sent.clear();

  Receive(Box("00000002", "Centre", {192, 168, 1, 102}).bytes(), "192.168.1.102");
  person.messages.clear();
  for (auto command :
       {&session::MainSession::btnWriteBytesClick, &session::MainSession::SetIP_KeyClick}) {
    question.asked.clear();
    (session.*command)();
    EXPECT_TRUE(port.sent.empty());
    EXPECT_TRUE(person.messages.empty());
    ASSERT_EQ(question.asked.size(), 1u);
    EXPECT_TRUE(
        question.asked[0].find("将发往广播地址 192.168.1.255，最近一分钟有 2 台控制器在回复") !=
        std::string::npos)
        << question.asked[0];
  }
  EXPECT_EQ(Lines("命令").back(),
            "更改目标IP → 192.168.1.255 (控制器 SN:1 “Left”)：IP地址 192.168.1.100、"
            "子网掩码 255.255.255.0 未发送：操作员没有同意发给 2 台控制器");
  EXPECT_NE(session.state.linkState, session::LinkState::CommandSent);

  question.answer = true;
  session.btnWriteBytesClick();
  EXPECT_EQ(port.sent.size(), 1u);

  // Controllers on another network do not hear this broadcast.
  Receive(Box("00000003", "Far", {2, 0, 0, 103}).bytes(), "2.0.0.103");
  question.asked.clear();
  question.answer = false;
  PickAdapter(1);
  port.sent.clear();
  session.Mode_keyClick();
  EXPECT_TRUE(question.asked.empty());
  EXPECT_EQ(port.sent.size(), 1u);

  watch::TargetController(session, Row(0));
  port.sent.clear();
  session.btnWriteBytesClick();
  EXPECT_TRUE(question.asked.empty());
  EXPECT_EQ(port.sent.size(), 1u);
}

// Another maker's node, a console, anything that answers a poll is listed, but only the
// maker's controllers take the maker's commands: they alone count as controllers a broadcast
// reaches, and for the doctor's "several controllers answering".
TEST_F(ControllerListTest, OnlyTheMakersControllersCountAsControllersReached) {
  Receive(Box("00000001", "Left", {192, 168, 1, 101}).bytes(), "192.168.1.101");
  for (const char* node : {"192.168.1.60", "192.168.1.61"}) {
    ControllerReply other = Box("00000000", "Other", {192, 168, 1, 60});
    other.tag = "[OTHER]ARTNET";
    Receive(other.bytes(), node);
  }
  EXPECT_EQ(watch.controllers().rows().size(), 3u);
  session.btnWriteBytesClick();
  EXPECT_TRUE(question.asked.empty());
  EXPECT_EQ(port.sent.size(), 1u);
  Wait(1s);
  for (const watch::Finding& finding : watch.findings())
    EXPECT_EQ(finding.cause.chinese().find("台控制器在回复"), std::string::npos) << finding.text();
}

// However a broadcast destination was chosen, a manual target typed as one included, a
// command to it reaches every controller on that network: it is asked first all the same.
TEST_F(ControllerListTest, AManualTargetThatIsABroadcastAddressIsAskedFirstToo) {
  RigAnswers();
  struct Case {
    std::array<const char*, 4> octets;
    bool asked;
  };
  for (const Case& c :
       {Case{{"192", "168", "1", "255"}, true}, Case{{"192", "168", "1", "102"}, false}}) {
    session.panel.handIP_CheckBox.checked = true;
    session.handIP_CheckBoxClick();
    const auto edits = session.panel.manualOctets();
    for (std::size_t i = 0; i < 4; ++i)
      edits[i]->setText(c.octets[i]);
    session.btn_HandIPClick();
    question.asked.clear();
    port.sent.clear();
    session.Mode_keyClick();
    EXPECT_EQ(question.asked.size(), c.asked ? 1u : 0u) << c.octets[3];
    EXPECT_EQ(port.sent.size(), c.asked ? 0u : 1u) << c.octets[3];
  }
}

}  // namespace
