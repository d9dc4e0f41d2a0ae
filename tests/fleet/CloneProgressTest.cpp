// A clone tells its progress in its own window and the record, not in a message box per
// command: the operator that keeps a clone's messages, and the lines of its progress.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fleet/CloneOperator.h"
#include "fleet/CloneProgress.h"
#include "session/Texts.h"
#include "support/InChinese.h"
#include "support/RecordingOperator.h"
#include "watch/Texts.h"

namespace {

using testing_support::InChinese;
using testing_support::Message;

text::Phrase Plain(const char* text) {
  return text::Phrase::Verbatim(text);
}

TEST(CloneOperator, KeepsTheMessagesOfAClonesCommandAndPassesOnAllOthers) {
  testing_support::RecordingOperator person;
  fleet::CloneOperator relay(person);
  relay.tell(Plain("before"), Plain("提示"));
  const auto kept = relay.keeping([&] {
    relay.tell(session::texts::kCommandSent, session::texts::kHint);
    // A command inside another's keeps its own messages; the outer one's stay its own.
    EXPECT_EQ(InChinese(relay.keeping([&] { relay.tell(Plain("inner"), Plain("提示")); })),
              std::vector<std::string>{"inner"});
    relay.tell(Plain("second"), Plain("提示"));
  });
  EXPECT_EQ(InChinese(kept),
            (std::vector<std::string>{std::string(session::texts::kCommandSent), "second"}));
  EXPECT_THROW(relay.keeping([&] { throw std::runtime_error("refused"); }), std::runtime_error);
  relay.tell(Plain("after"), Plain("提示"));
  EXPECT_EQ(person.messages, (std::vector<Message>{{"before", "提示"}, {"after", "提示"}}));
}

TEST(CloneProgress, ALineForTheTargetEachCommandAndTheEnd) {
  fleet::CloneProgress progress;
  EXPECT_EQ(progress.state(), fleet::CloneProgress::State::Idle);
  progress.begin("SN:12346 “B”", 4, 2);
  EXPECT_EQ(progress.state(), fleet::CloneProgress::State::Running);
  progress.sent(0, watch::texts::kNodeConfig, {session::texts::kCommandSent});
  EXPECT_EQ(progress.sentCommands(), 1u);
  // The new address's message is two lines, kept on one.
  progress.sent(1, watch::texts::kIpProgram, {Plain("IP已更改\n请更改网卡地址 ")});
  progress.done();
  EXPECT_EQ(progress.state(), fleet::CloneProgress::State::Done);
  EXPECT_EQ(
      InChinese(progress.lines()),
      (std::vector<std::string>{
          "控制器 SN:12346 “B” 已设为手动目标（已勾选“手动指定IP操作”），主窗口的命令现在只发往它",
          "设置载入控制器 SN:12346 “B”，4 项更改，2 条命令",
          "第 1/2 条命令“更改.端口/名称”：命令已发送！",
          "第 2/2 条命令“更改目标IP”：IP已更改；请更改网卡地址",
          "设置已全部载入控制器 SN:12346 “B”"}));
  const std::size_t changes = progress.changes();
  progress.stopped(Plain("stopped"));
  EXPECT_EQ(progress.state(), fleet::CloneProgress::State::Stopped);
  EXPECT_GT(progress.changes(), changes);
  EXPECT_EQ(progress.lines().back(), "stopped");
}

}  // namespace
