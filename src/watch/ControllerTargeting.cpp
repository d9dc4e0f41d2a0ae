#include "watch/ControllerTargeting.h"

#include "artnet/ArtNetHeader.h"
#include "artnet/ArtPollPacket.h"
#include "artnet/Ipv4.h"
#include "session/DestinationRules.h"

namespace watch {

void TargetController(session::MainSession& session, const ControllerRow& row) {
  const auto address = artnet::Ipv4::Parse(row.identity.address);
  if (!address) return;
  session::MainPanel& panel = session.panel;
  if (!panel.handIP_CheckBox.checked) {
    panel.handIP_CheckBox.checked = true;
    session.handIP_CheckBoxClick();
  }
  const auto octets = panel.manualOctets();
  for (std::size_t i = 0; i < octets.size(); ++i)
    octets[i]->setText(std::to_string((*address)[i]));
  session.btn_HandIPClick();
  session.pollReplyBuffer.assign(row.reply);
  session.ShowNodeIdentity();
}

void PollOnce(const session::MainSession& session, session::DatagramPort& port) {
  artnet::ArtPollPacket poll;
  poll.fill();
  port.setRemoteHost(session::PollDestination(session.state));
  port.setRemotePort(artnet::kArtNetPort);
  port.SendDatagram(poll.bytes(), session::Traffic::Stream);
}

}  // namespace watch
