#include "session/DestinationRules.h"
#include "session/ListContents.h"
#include "session/MainSession.h"
#include "session/SettingRules.h"
#include "session/Texts.h"
#include "text/Gbk.h"

namespace session {
namespace {

using artnet::PollReplyBuffer;

// A refresh rate outside this range is not believed; the box then shows the usual 40.
constexpr int kLowestRefreshShown = 5;
constexpr int kHighestRefreshShown = 45;
constexpr const char* kUsualRefresh = "40";

std::span<const std::uint8_t> AsBytes(const std::string& text) {
  return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// Fills a name edit from a name field of the reply: the bytes up to the first zero.
void ShowName(EditModel& edit, std::span<const std::uint8_t> field) {
  const auto name = artnet::ZeroTerminated(field);
  edit.setDecodedText(std::string(name.begin(), name.end()), text::GbkToUtf8(name));
}

}  // namespace

void MainSession::Edit_ShortNameChange() {
  panel.ShortName_cnt.setPlain(std::to_string(text::GbkByteCount(panel.Edit_ShortName.text)));
}

void MainSession::Edit_LongNameChange() {
  panel.LongName_cnt.setPlain(std::to_string(text::GbkByteCount(panel.Edit_LongName.text)));
}

bool MainSession::NameFits(const EditModel& name, std::size_t limit, text::Source tooLong,
                           std::string& gbk) {
  // A name read from the controller and left as it was goes back as the bytes it came as,
  // even when they are not valid GBK and its text could not be encoded: it is no change.
  if (const std::string* untouched = name.untouchedBytes()) {
    if (untouched->size() > limit) {
      operator_.tell(tooLong, texts::kHint);
      return false;
    }
    gbk = *untouched;
    return true;
  }
  NameCheck check =
      limit == kShortNameLimit ? CheckShortName(name.text) : CheckName(name.text, limit);
  switch (check.fault) {
    case NameFault::None:
      gbk = std::move(check.gbk);
      return true;
    case NameFault::ControlCharacter:
      operator_.tell(texts::kNameHasControl, texts::kHint);
      return false;
    case NameFault::NotGbk:
      operator_.tell(texts::kNameNotGbk, texts::kHint);
      return false;
    case NameFault::TooLong:
      operator_.tell(tooLong, texts::kHint);
      return false;
    case NameFault::ProgramsOwn:
      operator_.tell(texts::kShortNameProgramsOwn, texts::kHint);
      return false;
  }
  return false;
}

void MainSession::btnWriteBytesClick() {
  panel.edit_Show_SN.setText("");
  std::array<int, 4> inputs{};
  std::array<int, 4> outputs{};
  for (std::size_t port = 0; port < 4; ++port) {
    inputs[port] = panel.inPorts()[port]->index;
    outputs[port] = panel.outPorts()[port]->index;
  }
  configPacket.writeNodeConfigAddresses(panel.ComboBox_NetAddress.index, inputs, outputs,
                                        panel.ComboBox_SubNetAddress.index);

  // A refused name stops the command, but what was written before it stays in the image
  // and goes out with the next command that does not overwrite it.
  std::string longName;
  if (!NameFits(panel.Edit_LongName, kLongNameLimit, texts::kLongNameTooLong, longName)) {
    return;
  }
  configPacket.writeLongName(AsBytes(longName));
  std::string shortName;
  if (!NameFits(panel.Edit_ShortName, kShortNameLimit, texts::kShortNameTooLong, shortName)) {
    return;
  }
  configPacket.writeShortName(AsBytes(shortName));
  configPacket.writeNodeConfigStamp(clock_.now());

  Command command;
  command.kind = CommandKind::NodeConfig;
  command.shortName = shortName;
  command.longName = longName;
  command.net = panel.ComboBox_NetAddress.index;
  command.subNet = panel.ComboBox_SubNetAddress.index;
  command.inPorts = inputs;
  command.outPorts = outputs;
  if (!SendCommand(command, CommandDestination(state, ManualTarget()), configPacket.bytes()))
    return;
  operator_.tell(texts::kCommandSent, texts::kHint);
}

void MainSession::ReadClick() {
  if (state.linkState != LinkState::TrafficSeen) {
    listener_.readIntoForm(false);
    operator_.tell(texts::kReadRefused, texts::kHint);
    return;
  }
  ReadReplyIntoForm();
  listener_.readIntoForm(true);
}

void MainSession::ReadReplyIntoForm() {
  const PollReplyBuffer& reply = pollReplyBuffer;
  ShowName(panel.Edit_LongName, reply.view(PollReplyBuffer::LongName));
  ShowName(panel.Edit_ShortName, reply.view(PollReplyBuffer::ShortName));
  for (std::size_t port = 0; port < 4; ++port) {
    panel.inPorts()[port]->setIndex(reply.view(PollReplyBuffer::SwIn)[port] & 0x0F);
    panel.outPorts()[port]->setIndex(reply.view(PollReplyBuffer::SwOut)[port] & 0x0F);
  }
  panel.ComboBox_NetAddress.setIndex(reply.at(PollReplyBuffer::NetSwitch) & 0x7F);
  panel.ComboBox_SubNetAddress.setIndex(reply.at(PollReplyBuffer::SubSwitch) & 0x0F);
  panel.ComboBox_WorkStyle.setIndex(reply.at(PollReplyBuffer::Style));
  const int chip = reply.at(PollReplyBuffer::SpiIc);
  panel.SEL_SPI_IC.setIndex(chip == kDirectLinkChipCode ? kDirectLinkChipPosition : chip);
  const int refresh = reply.at(PollReplyBuffer::RefreshRate);
  panel.Edit_Refresh_Rate.setText(refresh >= kLowestRefreshShown && refresh <= kHighestRefreshShown
                                      ? std::to_string(refresh)
                                      : kUsualRefresh);
}

}  // namespace session
