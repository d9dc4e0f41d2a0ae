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
  Command command;
  command.kind = CommandKind::WorkMode;
  command.pixelIc = chip == kDirectLinkChipPosition ? kDirectLinkChipCode : chip;
  command.refreshHz = SelectedNumber(panel.ComboBox_Refresh);
  command.workMode = panel.ComboBox_WorkStyle.index;
  configPacket.writeWorkMode(command.pixelIc, command.refreshHz, command.workMode);
  if (!SendCommand(command, CommandDestination(state, ManualTarget()), configPacket.bytes()))
    return;
  operator_.tell(texts::kCommandSent, texts::kHint);
}

void MainSession::btnSet_SPI_PortClick() {
  Command command;
  command.kind = CommandKind::SpiOrder;
  command.spiData = panel.ComboBox_DAT1.index;
  command.spiClock = panel.ComboBox_CLK1.index;
  configPacket.writeSpiOrder(command.spiData, command.spiClock);
  if (!SendCommand(command, CommandDestination(state, ManualTarget()), configPacket.bytes()))
    return;
  operator_.tell(texts::kCommandSent, texts::kHint);
}

void MainSession::Button1Click() {
  Command command;
  command.kind = CommandKind::DmxTiming;
  command.breakTime = SelectedNumber(panel.BreakTimeComboBox);
  command.breakDelay = SelectedNumber(panel.BreakDelayComboBox);
  command.dmxRefresh = SelectedNumber(panel.DMX_Refresh_ComboBox);
  configPacket.writeDmxTiming(command.breakTime, command.breakDelay, command.dmxRefresh);
  if (!SendCommand(command, CommandDestination(state, ManualTarget()), configPacket.bytes()))
    return;
  operator_.tell(texts::kCommandSent, texts::kHint);
}

void MainSession::SetBreakFromButtonClick() {
  panel.BreakTimGroupBox.visible = panel.SetBreakFromButton.down;
}

}  // namespace session
