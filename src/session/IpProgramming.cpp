#include <array>

#include "session/DestinationRules.h"
#include "session/MainSession.h"
#include "session/OctetRules.h"
#include "session/SettingRules.h"
#include "session/Texts.h"

namespace session {
namespace {

bool MaskTextsAre(const std::array<EditModel*, 4>& mask,
                  const std::array<std::string_view, 4>& texts) {
  for (std::size_t i = 0; i < 4; ++i) {
    if (mask[i]->text != texts[i]) return false;
  }
  return true;
}

}  // namespace

void MainSession::CheckOctet(EditModel& edit, const OctetRule& rule) {
  if (OctetValue(edit.text, rule)) return;
  operator_.tell(rule.message, texts::kHint);
  edit.setText(std::string(rule.resetText));
}

void MainSession::IP_0Change() {
  CheckOctet(panel.IP_0, kAddressOctetRules[0]);
}
void MainSession::IP_1Change() {
  CheckOctet(panel.IP_1, kAddressOctetRules[1]);
}
void MainSession::IP_2Change() {
  CheckOctet(panel.IP_2, kAddressOctetRules[2]);
}
void MainSession::IP_3Change() {
  CheckOctet(panel.IP_3, kAddressOctetRules[3]);
}
void MainSession::MASK_0Change() {
  CheckOctet(panel.MASK_0, kMaskRule);
}
void MainSession::MASK_1Change() {
  CheckOctet(panel.MASK_1, kMaskRule);
}
void MainSession::MASK_2Change() {
  CheckOctet(panel.MASK_2, kMaskRule);
}
void MainSession::MASK_3Change() {
  CheckOctet(panel.MASK_3, kMaskRule);
}

void MainSession::IP_Set2x_ButtonClick() {
  // Alternates between the 2.x network that some consoles require and the usual factory
  // network.
  const std::array<const char*, 8> preset =
      panel.IP_0.text == "192"
          ? std::array<const char*, 8>{"2", "0", "0", "100", "255", "0", "0", "0"}
          : std::array<const char*, 8>{"192", "168", "1", "100", "255", "255", "255", "0"};
  const std::array<EditModel*, 8> edits{&panel.IP_0,   &panel.IP_1,   &panel.IP_2,   &panel.IP_3,
                                        &panel.MASK_0, &panel.MASK_1, &panel.MASK_2, &panel.MASK_3};
  for (std::size_t i = 0; i < edits.size(); ++i)
    edits[i]->setText(preset[i]);
}

void MainSession::SetIP_KeyClick() {
  // The mask rules compare texts: they apply only to a first octet written "2" or "192".
  const auto mask = panel.maskOctets();
  if (const MaskRule* rule = MaskRuleFor(panel.IP_0.text);
      rule && !MaskTextsAre(mask, rule->mask)) {
    operator_.tell(rule->message, texts::kSettingError);
    return;
  }
  if (state.linkState != LinkState::TrafficSeen) {
    operator_.tell(texts::kNoControllerNothingDone, texts::kHint);
    return;
  }

  // Each edit checks its text as it changes, but an edit still waiting for its range
  // message to be closed holds its invalid text: such a text must never reach the wire.
  const std::array<const OctetRule*, 8> rules{&kAddressOctetRules[0],
                                              &kAddressOctetRules[1],
                                              &kAddressOctetRules[2],
                                              &kAddressOctetRules[3],
                                              &kMaskRule,
                                              &kMaskRule,
                                              &kMaskRule,
                                              &kMaskRule};
  const auto address = panel.addressOctets();
  std::array<int, 8> values{};
  for (std::size_t i = 0; i < 8; ++i) {
    const EditModel& edit = i < 4 ? *address[i] : *mask[i - 4];
    const auto value = OctetValue(edit.text, *rules[i]);
    if (!value) {
      operator_.tell(rules[i]->message, texts::kHint);
      return;
    }
    values[i] = *value;
  }

  ipProgPacket.fillProgram({values[0], values[1], values[2], values[3]},
                           {values[4], values[5], values[6], values[7]},
                           artnet::IpProgPacket::kProgPort);
  const auto octet = [&values](std::size_t i) { return static_cast<std::uint8_t>(values[i]); };
  Command command;
  command.kind = CommandKind::IpProgram;
  command.ip = {octet(0), octet(1), octet(2), octet(3)};
  command.mask = {octet(4), octet(5), octet(6), octet(7)};
  if (!SendCommand(command, CommandDestination(state, ManualTarget()), ipProgPacket.bytes()))
    return;
  operator_.tell(texts::kIpChangeSent + std::string("\n") + texts::kChangeAdapterAddress,
                 texts::kHint);
}

void MainSession::ResetSETClick() {
  if (state.linkState != LinkState::TrafficSeen) {
    operator_.tell(texts::kNoControllerNothingDone, texts::kHint);
    return;
  }
  ipProgPacket.fillFactoryReset();
  Command command;
  command.kind = CommandKind::FactoryReset;
  if (!SendCommand(command, CommandDestination(state, ManualTarget()), ipProgPacket.bytes()))
    return;
  operator_.tell(texts::kFactoryResetSent, texts::kHint);
}

}  // namespace session
