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
                                   std::span<const std::uint8_t> datagram, const Arrival& arrival) {
  if (NumberBytes > kReceiveBufferSize || NumberBytes < kHeaderSize) return;
  // Never look past what was received, whatever the caller's buffer holds beyond it.
  datagram = datagram.first(std::min(datagram.size(), static_cast<std::size_t>(NumberBytes)));
  const auto opCode = artnet::ReadOpCode(datagram);
  if (!artnet::HasArtNetId(datagram) || !opCode) return;
  // While a controller is identified the session sends no poll, so a poll from one of the
  // PC's own addresses is the echo of the program's search for controllers beside it. It
  // says nothing of the controller: taken as traffic it would hold off the link loss, and
  // the polling that finds a restarted controller, for as long as the search goes on.
  if (state.controllerIdentified && *opCode == artnet::OpPoll && IsOwnAddress(FromIP)) return;

  // The sender is nearly always the one of the last datagram: compared first, it costs
  // no copy on the busy path. Once the window works on a controller, its box shows that
  // controller's address, whoever else sends meanwhile (a console's DMX, another node).
  if (!working_ && panel.IP_InPut.text != FromIP) panel.IP_InPut.setText(FromIP);
  if (state.targetIpText != FromIP) state.targetIpText = FromIP;
  state.linkLossTicks = 0;
  state.artNetReceived = (state.artNetReceived + 1) % kCounterWrap;
  if (state.controllerIdentified) {
    state.rxPacketCount = (state.rxPacketCount + 1) % kCounterWrap;
  }
  panel.Label2.setPlain(std::to_string(state.rxPacketCount));
  state.linkState = LinkState::TrafficSeen;

  switch (*opCode) {
    case artnet::OpPoll:
      // Our own poll, come back to us from any of the PC's addresses: not answered. An
      // answer to ourselves would come back as a reply with our own name and end the link.
      if (IsOwnAddress(FromIP)) return;
      AnswerPoll(arrival);
      return;
    case artnet::OpPollReply:
      TakePollReply(FromIP, datagram, arrival);
      return;
    case artnet::OpDmx:
      listener_.dmxTakenIn(FromIP, datagram);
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
    case artnet::OpIpProgReply:
      listener_.ipProgReplyTakenIn(FromIP, datagram);
      return;
    default:
      return;
  }
}

void MainSession::AnswerPoll(const Arrival& arrival) {
  // The program answers as itself: its own reply, with the address of the adapter the poll
  // came in on, so that the poller finds this PC where it is. A reply received from a
  // controller is the controller's, never an answer of ours.
  artnet::PollReplyBuffer answer = ownReply_;
  artnet::Ipv4 address = arrival.localAddress;
  if (address.isZero()) address = artnet::Ipv4::Parse(panel.Sel_IP.text()).value_or(address);
  if (!address.isZero()) {
    answer.put(artnet::PollReplyBuffer::IP, address.octets());
    answer.put(artnet::PollReplyBuffer::BindIp, address.octets());
  }
  // The answer goes to the poller on the port every other send has left set: 6454. The
  // poller's address is whatever the datagram said, 0.0.0.0 from a host that has none
  // yet included: the answer never fails the reaction, it is dropped when it cannot go.
  NMUDP1.setRemoteHost(state.targetIpText);
  NMUDP1.SendDatagram(std::vector<std::uint8_t>(answer.bytes().begin(), answer.bytes().end()),
                      Traffic::Answer);
}

bool MainSession::FromWorkingController(const std::string& serial,
                                        const std::string& fromIp) const {
  return working_ &&
         ((!serial.empty() && serial == working_->serial) || fromIp == working_->address.text());
}

void MainSession::TakePollReply(const std::string& FromIP, std::span<const std::uint8_t> datagram,
                                const Arrival& arrival) {
  const artnet::PollReply reply(datagram);
  listener_.replyTakenIn(reply, FromIP, arrival);
  const std::string serial = reply.serial();
  // While the window works on a controller, every other box's reply (another of the maker's
  // controllers, another maker's node, another copy of this program) goes to the list
  // alone: it neither ends the identification nor replaces what "读取" reads.
  if (state.controllerIdentified && !FromWorkingController(serial, FromIP)) return;
  pollReplyBuffer.assign(datagram);
  if (reply.own()) {
    // Another copy of this program, or our own reply: not a controller.
    ResetLinkToSearching();
    pollReplyBuffer.put(artnet::PollReplyBuffer::NodeReport, artnet::kOwnNodeReport);
    return;
  }
  ShowNodeIdentity();
  if (!state.controllerIdentified) return;
  const auto address = artnet::Ipv4::Parse(FromIP);
  if (!address) return;
  // A new controller to work on (the first, or another after the last went quiet) has its
  // settings read into the form, so that a write never sends the form's placeholders over
  // them. The same controller coming back, or answering from a new address, keeps what the
  // operator has typed.
  const bool another =
      !working_ || (serial.empty() ? working_->address != *address : working_->serial != serial);
  const bool moved = working_ && working_->address != *address;
  working_ = WorkingController{serial, *address};
  if (another || moved) panel.IP_InPut.setText(FromIP);
  if (another) ReadReplyIntoForm();
}

void MainSession::WorkOn(std::span<const std::uint8_t> reply, artnet::Ipv4 address) {
  pollReplyBuffer.assign(reply);
  ShowNodeIdentity();
  working_ = WorkingController{artnet::PollReply(reply).serial(), address};
  panel.IP_InPut.setText(address.text());
  ReadReplyIntoForm();
}

void MainSession::TakeDhcpStatusReply(const std::string& FromIP,
                                      std::span<const std::uint8_t> datagram) {
  // Our own DHCP query, sent to a broadcast address, comes back to us with the same
  // OpCode. Taken as a reply it would tick the web box from a stale short-name byte, and
  // the next DHCP change would switch the controller's web page on unasked. OpCode 0xF800
  // is also the standard ArtIpProg, which other consoles send: only the working
  // controller's answer is its DHCP status.
  if (IsOwnAddress(FromIP) || !working_ || FromIP != working_->address.text()) return;
  dhcpStatusReply.assign(datagram);
  panel.CheckBox_DHCP.checked = dhcpStatusReply.dhcpOn();
  panel.CheckBox_WEB.checked = dhcpStatusReply.webOn();
}

bool MainSession::IsOwnAddress(const std::string& address) const {
  const std::vector<std::string> own = panel.Sel_IP.entries();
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
  PollNetwork(PollDestination(state));
}

void MainSession::PollNetwork(const std::string& destination) {
  artPollPacket.fill();
  SendTo(destination, artPollPacket.bytes(), Traffic::Stream);
  listener_.polled(destination);
}

void MainSession::ShowSearching(text::Source status) {
  panel.ShowSN.text = texts::kNoControllerFound;
  panel.Label1.text = status;
}

void MainSession::ResetLinkToSearching() {
  state.controllerIdentified = false;
  ShowSearching(texts::kLinkLost);
  state.linkState = LinkState::NoTraffic;
}

}  // namespace session
