#include "session/DecimalText.h"
#include "session/DestinationRules.h"
#include "session/ListContents.h"
#include "session/MainSession.h"
#include "session/Texts.h"

namespace session {
namespace {

// The number a list entry shows ("44"), or 0 for a list without a selection.
int SelectedNumber(const ComboModel& list) {
  return static_cast<int>(DecimalValue(list.text()).value_or(0));
}

}  // namespace

void MainSession::Mode_keyClick() {
  const int chip = panel.SEL_SPI_IC.index;
  configPacket.writeWorkMode(chip == kDirectLinkChipPosition ? kDirectLinkChipCode : chip,
                             SelectedNumber(panel.ComboBox_Refresh),
                             panel.ComboBox_WorkStyle.index);
  SendCommand(CommandDestination(state, ManualTarget()), configPacket.bytes());
  operator_.tell(texts::kCommandSent, texts::kHint);
}

void MainSession::btnSet_SPI_PortClick() {
  configPacket.writeSpiOrder(panel.ComboBox_DAT1.index, panel.ComboBox_CLK1.index);
  SendCommand(CommandDestination(state, ManualTarget()), configPacket.bytes());
  operator_.tell(texts::kCommandSent, texts::kHint);
}

void MainSession::Button1Click() {
  configPacket.writeDmxTiming(SelectedNumber(panel.BreakTimeComboBox),
                              SelectedNumber(panel.BreakDelayComboBox),
                              SelectedNumber(panel.DMX_Refresh_ComboBox));
  SendCommand(CommandDestination(state, ManualTarget()), configPacket.bytes());
  operator_.tell(texts::kCommandSent, texts::kHint);
}

void MainSession::SetBreakFromButtonClick() {
  panel.BreakTimGroupBox.visible = panel.SetBreakFromButton.down;
}

}  // namespace session
