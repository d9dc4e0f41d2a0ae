#include <algorithm>

#include "session/AdapterChoice.h"
#include "session/MainSession.h"
#include "session/Texts.h"

namespace session {

void MainSession::ScanAdapters() {
  const std::string chosen = panel.Sel_IP.text();
  panel.Sel_IP.setPlainItems(UsableAdapterAddresses(adapters_.ListAdapters()));
  state.adapterCount = static_cast<std::int32_t>(panel.Sel_IP.items.size());
  // The adapter chosen stays chosen while it is there: the destinations follow the choice,
  // and a list showing another adapter would tell the operator the wrong one. Only when it
  // has gone does the list fall back: to the selection of the last link loss while the
  // adapters are as many as then, else to the first entry.
  const std::vector<std::string> items = panel.Sel_IP.entries();
  const auto kept = std::find(items.begin(), items.end(), chosen);
  if (!chosen.empty() && kept != items.end()) {
    panel.Sel_IP.setIndex(static_cast<int>(kept - items.begin()));
    return;
  }
  panel.Sel_IP.setIndex(state.savedAdapterCount == state.adapterCount ? state.savedAdapterIndex
                                                                      : 0);
}

void MainSession::PickDefaultAdapter() {
  if (const auto index = DefaultAdapterIndex(panel.Sel_IP.entries())) panel.Sel_IP.setIndex(*index);
}

void MainSession::ApplyAdapterChoice() {
  SubnetChoice choice = ChooseSubnet(panel.Sel_IP.text());
  state.adapterSelector = choice.adapterSelector;
  state.subnetTargetText = std::move(choice.subnetTargetText);
}

void MainSession::Sel_IPClick() {
  ResetLinkToSearching();
  pollReplyBuffer.put(artnet::PollReplyBuffer::ShortName, artnet::kOwnShortName);
  pollReplyBuffer.put(artnet::PollReplyBuffer::NodeReport, artnet::kOwnNodeReport);
  if (!ManualTarget()) ApplyAdapterChoice();
  SendArtPoll();
}

void MainSession::Sel_IPChange() {
  ResetLinkToSearching();
  const std::array<std::uint8_t, 64> blanks = [] {
    std::array<std::uint8_t, 64> bytes;
    bytes.fill(' ');
    return bytes;
  }();
  pollReplyBuffer.put(artnet::PollReplyBuffer::ShortName, std::span(blanks).first(18));
  pollReplyBuffer.put(artnet::PollReplyBuffer::LongName, blanks);
  pollReplyBuffer.put(artnet::PollReplyBuffer::NodeReport, blanks);
  if (!ManualTarget()) ApplyAdapterChoice();
  SendArtPoll();
  const int selection = panel.Sel_IP.index;
  ScanAdapters();
  panel.Sel_IP.setIndex(selection);
}

void MainSession::IP_InPutChange() {
  panel.IP_InPut.fontColour = Colour::Red;
}

}  // namespace session
