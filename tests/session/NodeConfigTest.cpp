#include "SessionFixture.h"
#include "session/Texts.h"
#include "text/Gbk.h"

namespace {

using namespace testing_support;
using artnet::ConfigPacket;
using session::texts::kHint;

class NodeConfigTest : public SessionTest {
 protected:
  NodeConfigTest() {
    Start();
    TakeSent();
  }

  void SetNames(const std::string& longName, const std::string& shortName) {
    session.panel.Edit_LongName.setText(longName);
    session.panel.Edit_ShortName.setText(shortName);
  }

  // The image of a write with the start-up selections and names.
  static Bytes DefaultWriteImage() {
    return Concat({
        Hex("41 72 74 2D 4E 65 74 00 18 99 00 0E"),           // header, OpNodeConfig
        Hex("80"),                                            // NetSwitch: Net 0
        Hex("00"),                                            // BindIndex
        Padded("ArtNet Pro", 18),                             // ShortName
        Padded("ArtNet DMX512 + SPI. Pro (2010-2028) ", 64),  // LongName
        Hex("80 81 82 83"),                                   // SwIn: ports 1-4 at 0-3
        Hex("80 81 82 83"),                                   // SwOut
        Hex("80"),                                            // SubSwitch
        Hex("00"),                                            // SwVideo
        Hex("10"),                                            // Command
        Hex("00 00"),                                         // ExtTag
        Hex("6F AA 55 03"),                                   // VendorSig
        Repeat(0, 2 + 3 + 11),                                // reserved, chip, Hz, mode
        Hex("00 1A 0C 0C 0E 1E 2D"),                          // DateStamp of the clock
        Repeat(0, 38),
    });
  }
};

TEST_F(NodeConfigTest, WriteSendsTheWholeImageAndConfirms) {
  session.panel.edit_Show_SN.setText("SN:12345");
  session.btnWriteBytesClick();
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].host, "192.168.1.100");
  EXPECT_EQ(sent[0].port, 6454);
  EXPECT_TRUE(SameBytes(sent[0].bytes, DefaultWriteImage()));
  EXPECT_EQ(session.state.linkState, session::LinkState::CommandSent);
  EXPECT_EQ(session.panel.edit_Show_SN.text, "");
  EXPECT_EQ(TakeMessages(), (std::vector<Message>{{" 命令已发送！ ", "提示"}}));
}

TEST_F(NodeConfigTest, NetAndSubNetGoOutWithTheProgramBit) {
  session.panel.ComboBox_NetAddress.setIndex(5);
  session.panel.ComboBox_SubNetAddress.setIndex(1);
  session.panel.ComboBox_Out_Port4.setIndex(15);
  session.btnWriteBytesClick();
  Bytes expected = DefaultWriteImage();
  Put(expected, ConfigPacket::NetSwitch, Hex("85"));
  Put(expected, ConfigPacket::SubSwitch, Hex("81"));
  Put(expected, ConfigPacket::SwOut, Hex("80 81 82 8F"));
  EXPECT_TRUE(SameBytes(TakeSent().at(0).bytes, expected));
}

struct NameCase {
  const char* name;
  std::string longName;
  std::string shortName;
  bool sent;
  const char* message;
  const char* longCount;
  const char* shortCount;
};

class NameLimitTest : public NodeConfigTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameLimitTest, NamesAreCheckedInGbkBytes) {
  const NameCase& c = GetParam();
  SetNames(c.longName, c.shortName);
  EXPECT_EQ(session.panel.LongName_cnt.text, c.longCount);
  EXPECT_EQ(session.panel.ShortName_cnt.text, c.shortCount);
  session.btnWriteBytesClick();
  const auto sent = TakeSent();
  EXPECT_EQ(sent.size(), c.sent ? 1u : 0u);
  EXPECT_EQ(TakeMessages(), (std::vector<Message>{{c.message, "提示"}}));
  if (c.sent) {
    EXPECT_TRUE(
        SameBytes(std::span(sent[0].bytes)
                      .subspan(ConfigPacket::ShortName.offset, ConfigPacket::ShortName.width),
                  Padded(*text::Utf8ToGbk(c.shortName), 18)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameLimitTest,
    ::testing::Values(
        NameCase{"LongNameOf64Bytes", std::string(64, 'L'), "A", true, " 命令已发送！ ", "64", "1"},
        NameCase{"LongNameOf65Bytes", std::string(65, 'L'), "A", false, " 长名称 超出64个字符！ ",
                 "65", "1"},
        NameCase{"SixChineseCharactersAre12Bytes", "L", "舞台灯光控制", true, " 命令已发送！ ", "1",
                 "12"},
        NameCase{"TenChineseCharactersAre20Bytes", "L", "舞台灯光控制器舞台灯", false,
                 " 短名称 超出18个字符！ ", "1", "20"},
        NameCase{"ShortNameOf18Bytes", "L", "ABCDEFGHIJKLMNOPQR", true, " 命令已发送！ ", "1",
                 "18"},
        NameCase{"CharacterGbkCannotHoldInTheShortName", "L", "Stage \xF0\x9F\x98\x80", false,
                 " 名称含有GBK无法表示的字符！ ", "1", "7"},
        NameCase{"CharacterGbkCannotHoldInTheLongName", "Stage \xF0\x9F\x98\x80", "A", false,
                 " 名称含有GBK无法表示的字符！ ", "7", "1"},
        // A zero would cut the name short on the wire, a line feed break every line it is
        // shown on.
        NameCase{"ZeroInTheShortName", "L", std::string("Stage\0 7", 7), false,
                 " 名称含有控制字符（如换行）！ ", "1", "7"},
        NameCase{"LineFeedInTheLongName", "Stage\n7", "A", false, " 名称含有控制字符（如换行）！ ",
                 "7", "1"},
        // A controller so named would answer with what looks like this program's own reply.
        NameCase{"ShortNameBeginningAsTheProgramsOwn", "L", "ART-NET模拟器", false,
                 " 短名称不能以“ART-NET模”开头：这是本软件自己的名称，控制器将无法识别！ ", "1",
                 "13"},
        NameCase{"LongNameMayBeginAsTheProgramsShortName", "ART-NET模拟器", "A", true,
                 " 命令已发送！ ", "13", "1"}),
    [](const ::testing::TestParamInfo<NameCase>& param) { return param.param.name; });

TEST_F(NodeConfigTest, RefusedShortNameLeavesTheEarlierFieldsForTheNextCommand) {
  session.panel.ComboBox_NetAddress.setIndex(5);
  SetNames("New long name", "舞台灯光控制器舞台灯");
  session.btnWriteBytesClick();
  ASSERT_TRUE(TakeSent().empty());

  session.Mode_keyClick();
  const auto next = TakeSent().at(0).bytes;
  EXPECT_TRUE(SameBytes(std::span(next).subspan(ConfigPacket::LongName.offset, 64),
                        Padded("New long name", 64)));
  EXPECT_EQ(next[ConfigPacket::NetSwitch.offset], 0x85);
  // The short name and the date stamp were never written.
  EXPECT_TRUE(
      SameBytes(std::span(next).subspan(ConfigPacket::ShortName.offset, 18), Repeat(0, 18)));
  EXPECT_TRUE(SameBytes(std::span(next).subspan(ConfigPacket::DateStamp.offset, 7), Repeat(0, 7)));
}

TEST_F(NodeConfigTest, WriteAfterWorkModeCarriesItsChipRateAndMode) {
  session.panel.SEL_SPI_IC.setIndex(12);
  session.panel.ComboBox_Refresh.setIndex(5);  // "35"
  session.panel.ComboBox_WorkStyle.setIndex(1);
  session.Mode_keyClick();
  session.btnWriteBytesClick();
  Bytes expected = DefaultWriteImage();
  Put(expected, ConfigPacket::PixelIc, Hex("65"));
  Put(expected, ConfigPacket::RefreshHz, Hex("23"));
  Put(expected, ConfigPacket::WorkMode, Hex("01"));
  EXPECT_TRUE(SameBytes(TakeSent().back().bytes, expected));
}

class ReadTest : public NodeConfigTest {
 protected:
  void ReadFrom(const ControllerReply& reply) {
    Receive(reply.bytes());
    TakeMessages();
    session.ReadClick();
  }
};

TEST_F(ReadTest, RefusedUnlessTrafficCameSinceTheLastCommand) {
  Receive(ControllerReply{}.bytes());
  session.panel.Edit_ShortName.setText("Typed");
  session.btnWriteBytesClick();  // to a single address: nothing comes back
  TakeMessages();
  session.ReadClick();
  EXPECT_EQ(TakeMessages(),
            (std::vector<Message>{{" 没有找到控制器！  不能读取目标参数！ 所有显示框为打开默认的值"
                                   "并非控制器的参数!  ",
                                   "提示"}}));
  EXPECT_EQ(session.panel.Edit_ShortName.text, "Typed");
}

TEST_F(ReadTest, FillsTheControlsFromTheLastReply) {
  ControllerReply reply;
  reply.shortName = "\xCE\xE8\xCC\xA8 A";  // "舞台 A" in GBK
  reply.longName = "Long name of the box";
  reply.netSwitch = 0x85;
  reply.subSwitch = 0x21;
  reply.swIn = {0x10, 0x21, 0x32, 0x4F};
  reply.swOut = {0x05, 0x06, 0x07, 0xF8};
  reply.style = 1;
  reply.spiIc = 0x65;
  reply.refreshRate = 35;
  ReadFrom(reply);
  const auto& panel = session.panel;
  EXPECT_TRUE(person.messages.empty());
  EXPECT_EQ(panel.Edit_ShortName.text, "舞台 A");
  EXPECT_EQ(panel.ShortName_cnt.text, "6");
  EXPECT_EQ(panel.Edit_LongName.text, "Long name of the box");
  EXPECT_EQ(panel.LongName_cnt.text, "20");
  EXPECT_EQ(panel.ComboBox_NetAddress.text(), "5[05]");
  EXPECT_EQ(panel.ComboBox_SubNetAddress.text(), "1(01)");
  EXPECT_EQ(panel.ComboBox_In_Port1.index, 0);
  EXPECT_EQ(panel.ComboBox_In_Port4.index, 15);
  EXPECT_EQ(panel.ComboBox_Out_Port1.index, 5);
  EXPECT_EQ(panel.ComboBox_Out_Port4.index, 8);
  EXPECT_EQ(panel.ComboBox_WorkStyle.index, 1);
  EXPECT_EQ(panel.SEL_SPI_IC.index, 12);
  EXPECT_EQ(panel.Edit_Refresh_Rate.text, "35");
}

// Names that are not valid GBK: written by other software, or cut inside a double-byte
// character at the end of the field. They show with U+FFFD, which no encoding turns back
// into the controller's bytes.
class NameReadBackTest : public ReadTest {
 protected:
  NameReadBackTest() {
    reply.shortName = "ABCDEFGHIJKLMNOPQ\xC4";  // 18 bytes, the last half a character
    // 64 bytes, no zero: bytes that are not GBK, then half a character at the end.
    reply.longName = "Named by other software \xFF\x81 ";
    reply.longName.resize(63, '.');
    reply.longName += "\xC4";
    ReadFrom(reply);
  }

  // The operator types a new text, as the window hands it over.
  void Type(session::EditModel& edit, const std::string& typed) {
    edit.text = typed;
    if (edit.onChange) edit.onChange();
  }

  std::span<const std::uint8_t> Field(const Bytes& image, artnet::Field field) {
    return std::span(image).subspan(field.offset, field.width);
  }

  ControllerReply reply;
};

TEST_F(NameReadBackTest, UntouchedNamesGoBackAsTheBytesThatWereRead) {
  ASSERT_EQ(session.panel.Edit_ShortName.text, "ABCDEFGHIJKLMNOPQ\uFFFD");
  ASSERT_EQ(session.panel.ShortName_cnt.text, "18");
  session.btnWriteBytesClick();
  EXPECT_EQ(TakeMessages(), (std::vector<Message>{{" 命令已发送！ ", "提示"}}));
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(
      SameBytes(Field(sent[0].bytes, ConfigPacket::ShortName), Padded(reply.shortName, 18)));
  EXPECT_TRUE(SameBytes(Field(sent[0].bytes, ConfigPacket::LongName), Padded(reply.longName, 64)));
}

TEST_F(NameReadBackTest, EditedNameIsCheckedAsTyped) {
  struct Case {
    const char* name;
    session::EditModel session::MainPanel::*edit;
    std::string typed;
    const char* message;
    Bytes shortName;  // as sent, when sent
    Bytes longName;
  };
  const Case cases[] = {
      {"short name edited, still holding U+FFFD",
       &session::MainPanel::Edit_ShortName,
       "ABCDEFGHIJKLMNOP\uFFFD",
       " 名称含有GBK无法表示的字符！ ",
       {},
       {}},
      {"long name edited, still holding U+FFFD",
       &session::MainPanel::Edit_LongName,
       "Named \uFFFD",
       " 名称含有GBK无法表示的字符！ ",
       {},
       {}},
      {"short name edited to a valid name", &session::MainPanel::Edit_ShortName, "舞台 A",
       " 命令已发送！ ", Padded("\xCE\xE8\xCC\xA8 A", 18), Padded(reply.longName, 64)},
      {"long name edited to a valid name", &session::MainPanel::Edit_LongName, "Stage left",
       " 命令已发送！ ", Padded(reply.shortName, 18), Padded("Stage left", 64)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReadFrom(reply);
    Type(session.panel.*c.edit, c.typed);
    session.btnWriteBytesClick();
    EXPECT_EQ(TakeMessages(), (std::vector<Message>{{c.message, "提示"}}));
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), c.shortName.empty() ? 0u : 1u);
    if (!sent.empty()) {
      EXPECT_TRUE(SameBytes(Field(sent[0].bytes, ConfigPacket::ShortName), c.shortName));
      EXPECT_TRUE(SameBytes(Field(sent[0].bytes, ConfigPacket::LongName), c.longName));
    }
  }
}

TEST_F(ReadTest, ValuesOutsideTheListsLeaveNoSelectionAndGoOutAsFF) {
  ControllerReply reply;
  reply.style = 9;
  reply.spiIc = 13;
  ReadFrom(reply);
  EXPECT_EQ(session.panel.ComboBox_WorkStyle.index, -1);
  EXPECT_EQ(session.panel.SEL_SPI_IC.index, -1);
  session.Mode_keyClick();
  const auto sent = TakeSent().at(0).bytes;
  EXPECT_EQ(sent[ConfigPacket::PixelIc.offset], 0xFF);
  EXPECT_EQ(sent[ConfigPacket::WorkMode.offset], 0xFF);
}

TEST_F(ReadTest, RefreshRateOutsideFiveToFortyFiveShowsForty) {
  for (const auto& [reported, shown] : std::vector<std::pair<int, std::string>>{
           {50, "40"}, {3, "40"}, {5, "5"}, {45, "45"}, {46, "40"}}) {
    ControllerReply reply;
    reply.refreshRate = static_cast<std::uint8_t>(reported);
    ReadFrom(reply);
    EXPECT_EQ(session.panel.Edit_Refresh_Rate.text, shown) << reported;
    EXPECT_TRUE(person.messages.empty());
  }
}

TEST_F(ReadTest, ReadDoesNotTouchRefreshSpiOrderOrTiming) {
  session.panel.ComboBox_Refresh.setIndex(3);
  session.panel.ComboBox_DAT1.setIndex(7);
  session.panel.BreakTimeComboBox.setIndex(2);
  ReadFrom(ControllerReply{});
  EXPECT_EQ(session.panel.ComboBox_Refresh.index, 3);
  EXPECT_EQ(session.panel.ComboBox_DAT1.index, 7);
  EXPECT_EQ(session.panel.BreakTimeComboBox.index, 2);
}

}  // namespace
