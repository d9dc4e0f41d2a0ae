#include "watch/ControllerTargeting.h"

#include <algorithm>

#include "artnet/Ipv4.h"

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
  session.WorkOn(row.reply, *address);
}

std::vector<std::string> EveryNetworksBroadcast(const std::vector<session::Adapter>& adapters) {
  std::vector<std::string> broadcasts;
  for (const session::Adapter& adapter : adapters) {
    const auto address = artnet::Ipv4::Parse(adapter.address);
    const auto mask = artnet::Ipv4::Parse(adapter.mask);
    if (!adapter.up || adapter.loopback || !address || !mask) continue;
    std::string broadcast = artnet::DirectedBroadcast(*address, *mask).text();
    if (std::find(broadcasts.begin(), broadcasts.end(), broadcast) == broadcasts.end())
      broadcasts.push_back(std::move(broadcast));
  }
  return broadcasts;
}

void PollEveryNetwork(session::MainSession& session, session::AdapterSource& adapters) {
  for (const std::string& broadcast : EveryNetworksBroadcast(adapters.ListAdapters()))
    session.PollNetwork(broadcast);
}

}  // namespace watch
