#include <algorithm>

#include "artnet/ArtNetHeader.h"
#include "artnet/PollReply.h"
#include "session/DestinationRules.h"
#include "session/MainSession.h"
#include "session/Texts.h"

namespace session {
namespace {

constexpr int kReceiveBufferSize = 2048;
// Shorter than this, a datagram cannot hold the Art-Net ID and an OpCode.
constexpr int kHeaderSize = 10;
constexpr std::int32_t kCounterWrap = 1000000;
// 11 ticks of 200 ms without a valid datagram: 2.2 s.
constexpr std::int32_t kLinkLossTicks = 10;

bool IsLoopback(const std::string& address) {
  return address.rfind("127.", 0) == 0;
}

}  // namespace

void MainSession::DispatchDatagram(int NumberBytes, const std::string& FromIP, int /*Port*/,
                                   std::span<const std::uint8_t> datagram) {
  if (NumberBytes > kReceiveBufferSize || NumberBytes < kHeaderSize) return;
  // Never look past what was received, whatever the caller's buffer holds beyond it.
  datagram = datagram.first(std::min(datagram.size(), static_cast<std::size_t>(NumberBytes)));
  const auto opCode = artnet::ReadOpCode(datagram);
  if (!artnet::HasArtNetId(datagram) || !opCode) return;

  // The sender is nearly always the one of the last datagram: compared first, it costs
  // no copy on the busy path.
  if (panel.IP_InPut.text != FromIP) panel.IP_InPut.setText(FromIP);
  if (state.targetIpText != FromIP) state.targetIpText = FromIP;
  state.linkLossTicks = 0;
  if (state.controllerIdentified) {
    state.rxPacketCount = (state.rxPacketCount + 1) % kCounterWrap;
  }
  panel.Label2.text = std::to_string(state.rxPacketCount);
  state.linkState = LinkState::TrafficSeen;

  switch (*opCode) {
    case artnet::OpPoll:
      // Our own poll, come back to us: not answered.
      if (panel.Sel_IP.text() == FromIP) return;
      // The answer goes to the poller on the port every other send has left set: 6454. The
      // poller's address is whatever the datagram said, 0.0.0.0 from a host that has none
      // yet included: the answer never fails the reaction, it is dropped when it cannot go.
      NMUDP1.setRemoteHost(state.targetIpText);
      NMUDP1.SendDatagram(
          std::vector<std::uint8_t>(pollReplyBuffer.bytes().begin(), pollReplyBuffer.bytes().end()),
          Traffic::Answer);
      return;
    case artnet::OpPollReply: {
      pollReplyBuffer.assign(datagram);
      if (artnet::PollReply(pollReplyBuffer.bytes()).own()) {
        // Another copy of this program, or our own reply: not a controller.
        ResetLinkToSearching();
        pollReplyBuffer.put(artnet::PollReplyBuffer::NodeReport, artnet::kOwnNodeReport);
      } else {
        ShowNodeIdentity();
      }
      return;
    }
    case artnet::OpDmx:
      if (state.controllerIdentified &&
          artnet::ReceiveArtDmx(dmxPacket, datagram,
                                pollReplyBuffer.at(artnet::PollReplyBuffer::NetSwitch),
                                universeStore)) {
        state.pollTicks = 0;
      }
      return;
    case artnet::OpDhcpQuery:
    case artnet::OpIpProg:
      TakeDhcpStatusReply(FromIP, datagram);
      return;
    default:
      return;
  }
}

void MainSession::TakeDhcpStatusReply(const std::string& FromIP,
                                      std::span<const std::uint8_t> datagram) {
  // Our own DHCP query, sent to a broadcast address, comes back to us with the same
  // OpCode. Taken as a reply it would tick the web box from a stale short-name byte, and
  // the next DHCP change would switch the controller's web page on unasked.
  if (IsOwnAddress(FromIP)) return;
  dhcpStatusReply.assign(datagram);
  panel.CheckBox_DHCP.checked = dhcpStatusReply.dhcpOn();
  panel.CheckBox_WEB.checked = dhcpStatusReply.webOn();
}

bool MainSession::IsOwnAddress(const std::string& address) const {
  const auto& own = panel.Sel_IP.items;
  return IsLoopback(address) || std::find(own.begin(), own.end(), address) != own.end();
}

void MainSession::Timer1Timer() {
  if (++state.linkLossTicks > kLinkLossTicks) {
    state.linkLossTicks = 0;
    state.controllerIdentified = false;
    state.linkState = LinkState::NoTraffic;
    state.savedAdapterIndex = panel.Sel_IP.index;
    state.savedAdapterCount = state.adapterCount;
  }
  if (++state.pollTicks <= 1) return;
  state.pollTicks = 0;
  if (state.controllerIdentified) return;

  ShowSearching(texts::kScanningNetwork);
  SendArtPoll();
  if (++state.pollsSinceAdapterScan >= 2) {
    ScanAdapters();
    state.pollsSinceAdapterScan = 0;
  }
}

void MainSession::SendArtPoll() {
  artPollPacket.fill();
  SendTo(PollDestination(state), artPollPacket.bytes(), Traffic::Stream);
}

void MainSession::ShowSearching(std::string_view status) {
  panel.ShowSN.text = texts::kNoControllerFound;
  panel.Label1.text = status;
}

void MainSession::ResetLinkToSearching() {
  state.controllerIdentified = false;
  ShowSearching(texts::kLinkLost);
  state.linkState = LinkState::NoTraffic;
}

}  // namespace session
