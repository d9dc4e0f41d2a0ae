#include "session/DestinationRules.h"
#include "session/MainSession.h"
#include "session/Texts.h"

namespace session {

void MainSession::Btn_read_DHCPClick() {
  configPacket.writeDhcpQuery(panel.CheckBox_DHCP.checked, panel.CheckBox_WEB.checked);
  SendCommand(CommandDestination(state, ManualTarget()), configPacket.bytes());
}

void MainSession::Btn_set_DHCPClick() {
  configPacket.writeDhcpSet(panel.CheckBox_DHCP.checked, panel.CheckBox_WEB.checked);
  // Always to the subnet (or manual) target, never to the 2.x or 10.x broadcast.
  SendCommand(state.subnetTargetText, configPacket.bytes());
  operator_.tell(texts::kDhcpCommandSent, texts::kHint);
}

}  // namespace session
