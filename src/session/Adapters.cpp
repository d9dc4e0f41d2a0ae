#include "session/AdapterChoice.h"
#include "session/MainSession.h"
#include "session/Texts.h"

namespace session {

void MainSession::ScanAdapters() {
  panel.Sel_IP.setItems(UsableAdapterAddresses(adapters_.ListAdapters()));
  state.adapterCount = static_cast<std::int32_t>(panel.Sel_IP.items.size());
  // The selection survives a rescan only while the adapters are as many as at the last
  // link loss; otherwise the first entry is selected.
  panel.Sel_IP.setIndex(state.savedAdapterCount == state.adapterCount ? state.savedAdapterIndex
                                                                      : 0);
}

void MainSession::PickDefaultAdapter() {
  if (const auto index = DefaultAdapterIndex(panel.Sel_IP.items)) panel.Sel_IP.setIndex(*index);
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
