#include <algorithm>
#include <string_view>

#include "artnet/PollReply.h"
#include "session/DecimalText.h"
#include "session/MainSession.h"
#include "session/Texts.h"
#include "text/ControlEscapes.h"

namespace session {
namespace {

using artnet::PollReplyBuffer;

// Shown when the serial digits of a recognised controller are not a number.
constexpr std::int32_t kMakerDefaultSerial = 8888;
constexpr std::int32_t kOlderDefaultSerial = 2680;
constexpr std::uint8_t kTwoPortController = 2;

}  // namespace

std::int32_t MainSession::ParseNodeIdentity() {
  const artnet::PollReply reply(pollReplyBuffer.bytes());
  std::int32_t defaultSerial = 0;
  switch (reply.tag()) {
    case artnet::MakerTag::Current:
      defaultSerial = kMakerDefaultSerial;
      break;
    case artnet::MakerTag::Older:
      defaultSerial = kOlderDefaultSerial;
      break;
    case artnet::MakerTag::None:
      state.controllerIdentified = false;
      return 0;
  }
  state.controllerIdentified = true;
  const auto serial = DecimalValue(reply.serialDigits());
  return serial ? static_cast<std::int32_t>(*serial) : defaultSerial;
}

void MainSession::ShowNodeIdentity() {
  // The 18 name bytes are shown even when they end in half a GBK character; a control
  // character in them is shown as an escape, so that the name stays on its line.
  panel.Label1.setPlain(text::ShownName(pollReplyBuffer.view(PollReplyBuffer::ShortName)));
  if (pollReplyBuffer.at(PollReplyBuffer::Style) == 0) {
    panel.Label1.text += texts::kNodeMode;
    panel.Label1.fontColour = Colour::Red;
  } else {
    panel.Label1.text += texts::kServerMode;
    panel.Label1.fontColour = Colour::DesktopBackground;
  }

  const std::int32_t serial = ParseNodeIdentity();
  const std::string serialText =
      serial != 0 ? std::string(texts::kSerialPrefix) + std::to_string(serial) : "";
  panel.ShowSN.setPlain(serialText);
  if (serial == 0) {
    panel.edit_Show_SN.setProgramText(texts::kDeviceNotFound);
  } else {
    const auto number = [this](artnet::Field field) {
      return std::to_string(pollReplyBuffer.at(field));
    };
    panel.edit_Show_SN.setProgramText(text::Phrase::Verbatim(serialText) + texts::kManufactured +
                                      "20" + number(PollReplyBuffer::YearSince2000) + texts::kYear +
                                      number(PollReplyBuffer::Month) + texts::kMonth +
                                      texts::kFirmware + number(PollReplyBuffer::FirmwareMajor) +
                                      "." + number(PollReplyBuffer::FirmwareMinor));
  }

  const bool fourPorts = pollReplyBuffer.at(PollReplyBuffer::NumPortsLo) != kTwoPortController;
  panel.ComboBox_In_Port3.enabled = fourPorts;
  panel.ComboBox_In_Port4.enabled = fourPorts;
  panel.ComboBox_Out_Port3.enabled = fourPorts;
  panel.ComboBox_Out_Port4.enabled = fourPorts;
}

}  // namespace session
