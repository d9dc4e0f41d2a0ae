#include "session/MainSession.h"
#include "session/OctetRules.h"

namespace session {
void MainSession::handIP_CheckBoxClick() {
  // Unticking hides the edits but keeps the manual address as the destination text until
  // the operator picks an adapter again.
  const bool shown = panel.handIP_CheckBox.checked;
  panel.Label_sdisip.visible = shown;
  for (EditModel* octet : panel.manualOctets())
    octet->visible = shown;
  panel.btn_HandIP.visible = shown;
  if (shown) ComposeManualAddress();
}

void MainSession::btn_HandIPClick() {
  ComposeManualAddress();
}

void MainSession::ComposeManualAddress() {
  // Joined as typed: "001" stays "001"; the endpoint reads each part as decimal.
  state.subnetTargetText =
      panel.Hip_0.text + "." + panel.Hip_1.text + "." + panel.Hip_2.text + "." + panel.Hip_3.text;
}

void MainSession::Hip_0Change() {
  CheckOctet(panel.Hip_0, kAddressOctetRules[0]);
}
void MainSession::Hip_1Change() {
  CheckOctet(panel.Hip_1, kAddressOctetRules[1]);
}
void MainSession::Hip_2Change() {
  CheckOctet(panel.Hip_2, kAddressOctetRules[2]);
}
void MainSession::Hip_3Change() {
  CheckOctet(panel.Hip_3, kAddressOctetRules[3]);
}

}  // namespace session
