#include <functional>

#include "WatchFixture.h"
#include "watch/SentCommand.h"

namespace {

using namespace testing_support;
using namespace std::chrono_literals;
using session::MainSession;

constexpr const char* kShown = " (SN:12345 “Q-340 Stage Left”)：";

// One command that makes the controller restart: how the operator sends it, the reply
// that shows it took, and (where the reply can show it) a reply with one setting left
// as it was.
struct WriteCase {
  const char* name;
  std::function<void(MainSession&)> operate;
  std::function<void(ControllerReply&)> took;
  const char* from;
  std::string tookLine;
  std::function<void(ControllerReply&)> oneLeft;
  std::string oneLeftLine;
};

void SetIp(MainSession& session, const std::array<const char*, 8>& octets) {
  auto address = session.panel.addressOctets();
  auto mask = session.panel.maskOctets();
  for (std::size_t i = 0; i < 4; ++i) {
    address[i]->setText(octets[i]);
    mask[i]->setText(octets[i + 4]);
  }
}

const WriteCase kWrites[] = {
    {"NamesAndPorts",
     [](MainSession& s) {
       s.panel.Edit_ShortName.setText("Stage 7");
       s.panel.ComboBox_NetAddress.setIndex(5);
       s.panel.ComboBox_Out_Port1.setIndex(9);
       s.btnWriteBytesClick();
     },
     // The long name goes back as the controller had it: the form was filled from its
     // reply when it was identified.
     [](ControllerReply& r) {
       r.shortName = "Stage 7";
       r.netSwitch = 5;
       r.swOut = {9, 1, 2, 3};
     },
     "192.168.1.100", std::string("更改.端口/名称") + kShown + "已生效",
     [](ControllerReply& r) { r.shortName = "Q-340 Stage Left"; },
     std::string("更改.端口/名称") + kShown +
         "未生效，短名称 应为“Stage 7”，实为“Q-340 Stage Left”"},
    {"WorkMode",
     [](MainSession& s) {
       s.panel.SEL_SPI_IC.setIndex(5);
       s.panel.ComboBox_Refresh.setIndex(4);
       s.panel.ComboBox_WorkStyle.setIndex(1);
       s.Mode_keyClick();
     },
     [](ControllerReply& r) {
       r.spiIc = 5;
       r.refreshRate = 40;
       r.style = 1;
     },
     "192.168.1.100", std::string("更改控制模式") + kShown + "已生效",
     [](ControllerReply& r) { r.refreshRate = 44; },
     std::string("更改控制模式") + kShown + "未生效，刷新率 应为40，实为44"},
    {"SpiOrder", [](MainSession& s) { s.btnSet_SPI_PortClick(); }, [](ControllerReply&) {},
     "192.168.1.100",
     std::string("更改SPI端口排序") + kShown +
         "控制器已重新回复；已发送，回复中不含此项，无法核对：DAT1/CLK1排序",
     nullptr, ""},
    {"DmxTiming", [](MainSession& s) { s.Button1Click(); }, [](ControllerReply&) {},
     "192.168.1.100",
     std::string("更改高级参数(DMX时序)") + kShown +
         "控制器已重新回复；已发送，回复中不含此项，无法核对：Break/MAB时间与DMX刷新率",
     nullptr, ""},
    {"DhcpSet", [](MainSession& s) { s.Btn_set_DHCPClick(); }, [](ControllerReply&) {},
     "192.168.1.100",
     std::string("更改DHCP/WEB设置") + kShown +
         "控制器已重新回复；已发送，回复中不含此项，无法核对：DHCP/WEB开关",
     nullptr, ""},
    {"IpProgramming",
     [](MainSession& s) {
       SetIp(s, {"2", "0", "0", "100", "255", "0", "0", "0"});
       s.SetIP_KeyClick();
     },
     [](ControllerReply& r) {
       r.ip = {2, 0, 0, 100};
     },
     "2.0.0.100",
     std::string("更改目标IP") + kShown +
         "已生效：控制器已在 2.0.0.100 回复；已发送，回复中不含此项，无法核对：子网掩码",
     [](ControllerReply& r) {
       r.ip = {192, 168, 1, 100};
     },
     std::string("更改目标IP") + kShown +
         "未生效，IP地址 "
         "应为2.0.0.100，实为192.168.1.100；已发送，回复中不含此项，无法核对：子网掩码"},
    {"FactoryReset", [](MainSession& s) { s.ResetSETClick(); }, [](ControllerReply&) {},
     "192.168.1.100",
     std::string("恢复出厂设置") + kShown +
         "控制器已重新回复；已发送，回复中不含此项，无法核对：出厂地址",
     nullptr, ""},
};

class VerifiedWriteTest : public WatchTest, public testing::WithParamInterface<WriteCase> {
 protected:
  VerifiedWriteTest() {
    session.FormCreate();
    Receive(ControllerReply{}.bytes());
    GetParam().operate(session);
    port.sent.clear();
  }

  // The controller restarts and answers a poll 3 s after the command.
  void AnswerAfterRestart(const std::function<void(ControllerReply&)>& change) {
    Wait(3s);
    ControllerReply reply;
    change(reply);
    Receive(reply.bytes(), GetParam().from);
  }

  // The heading of this case's record lines: the command and the controller.
  static std::string Heading() {
    const std::string& took = GetParam().tookLine;
    return took.substr(0, took.find("：") + std::string("：").size());
  }
};

TEST_P(VerifiedWriteTest, ReplyWithTheNewValuesTookEffect) {
  AnswerAfterRestart(GetParam().took);
  EXPECT_EQ(Lines("核对"), std::vector<std::string>{GetParam().tookLine});
  Wait(20s);
  EXPECT_EQ(Lines("核对").size(), 1u) << "a check ends once";
}

// The program asked (it polls once the link is lost after the restart) and nobody answered.
TEST_P(VerifiedWriteTest, SilenceIsReportedAfterTheSetTime) {
  Wait(2s);
  session.SendArtPoll();
  Wait(12900ms);
  EXPECT_TRUE(Lines("核对").empty());
  Wait(100ms);
  EXPECT_EQ(Lines("核对"), std::vector<std::string>{Heading() + "控制器未回复（等待 15 秒）"});
}

// While DMX keeps the link busy the program does not poll: a controller never asked is not
// reported silent. A poll that may have reached it before its restart does not count.
TEST_P(VerifiedWriteTest, NoPollAfterTheRestartIsNotReportedAsSilence) {
  Wait(500ms);
  session.SendArtPoll();
  Wait(14500ms);
  EXPECT_EQ(Lines("核对"),
            std::vector<std::string>{
                Heading() +
                "未核对：等待期间本软件没有轮询控制器（正在发送DMX时不轮询），无从得知它是否回复"});
}

// The commands whose settings the reply carries: one setting left as it was is named.
class VerifiedWriteDifference : public VerifiedWriteTest {};

TEST_P(VerifiedWriteDifference, ReplyWithOneSettingAsBeforeNamesIt) {
  AnswerAfterRestart([&](ControllerReply& reply) {
    GetParam().took(reply);
    GetParam().oneLeft(reply);
  });
  EXPECT_EQ(Lines("核对"), std::vector<std::string>{GetParam().oneLeftLine});
}

std::vector<WriteCase> Checkable() {
  std::vector<WriteCase> checkable;
  for (const WriteCase& write : kWrites)
    if (write.oneLeft) checkable.push_back(write);
  return checkable;
}

INSTANTIATE_TEST_SUITE_P(RestartingCommands, VerifiedWriteTest, testing::ValuesIn(kWrites),
                         [](const testing::TestParamInfo<WriteCase>& row) {
                           return std::string(row.param.name);
                         });
INSTANTIATE_TEST_SUITE_P(RestartingCommands, VerifiedWriteDifference,
                         testing::ValuesIn(Checkable()),
                         [](const testing::TestParamInfo<WriteCase>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace

namespace {

// Put into words by a translation, every setting a command's check names is translated:
// the chip left to the factory as much as the others.
TEST(CheckLabels, EveryLabelOfEveryCommandIsTranslated) {
  const text::Translator translate = [](const text::Source& source) {
    return "[en " + std::string(source.text) + "]";
  };
  for (const int chip : {0, 5}) {
    session::Command command;
    command.kind = session::CommandKind::WorkMode;
    command.pixelIc = chip;
    for (const watch::ReplyCheck& check : watch::ChecksOf(command).checks)
      EXPECT_TRUE(check.label.in(translate).starts_with("[en ")) << check.label;
  }
  session::Command names;
  names.kind = session::CommandKind::NodeConfig;
  for (const watch::ReplyCheck& check : watch::ChecksOf(names).checks)
    EXPECT_TRUE(check.label.in(translate).starts_with("[en ")) << check.label;
}

}  // namespace
