#include "session/DestinationRules.h"
#include "session/MainSession.h"
#include "session/Texts.h"

namespace session {

namespace {

Command DhcpCommand(CommandKind kind, const MainPanel& panel) {
  Command command;
  command.kind = kind;
  command.dhcp = panel.CheckBox_DHCP.checked;
  command.web = panel.CheckBox_WEB.checked;
  return command;
}

}  // namespace

void MainSession::Btn_read_DHCPClick() {
  configPacket.writeDhcpQuery(panel.CheckBox_DHCP.checked, panel.CheckBox_WEB.checked);
  SendCommand(DhcpCommand(CommandKind::DhcpQuery, panel), CommandDestination(state, ManualTarget()),
              configPacket.bytes());
}

void MainSession::Btn_set_DHCPClick() {
  configPacket.writeDhcpSet(panel.CheckBox_DHCP.checked, panel.CheckBox_WEB.checked);
  // Always to the subnet (or manual) target, never to the 2.x or 10.x broadcast.
  if (!SendCommand(DhcpCommand(CommandKind::DhcpSet, panel), state.subnetTargetText,
                   configPacket.bytes()))
    return;
  operator_.tell(texts::kDhcpCommandSent, texts::kHint);
}

}  // namespace session
