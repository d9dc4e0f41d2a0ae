#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "artnet/ArtPollPacket.h"
#include "artnet/ConfigPacket.h"
#include "artnet/DhcpStatusReply.h"
#include "artnet/DmxPacket.h"
#include "artnet/IpProgPacket.h"
#include "artnet/PollReplyBuffer.h"
#include "artnet/UniverseStore.h"
#include "session/Clock.h"
#include "session/MainPanel.h"
#include "session/Operator.h"
#include "session/SessionState.h"
#include "session/ports/AdapterSource.h"
#include "session/ports/DatagramPort.h"

namespace session {

struct OctetRule;

// The logic of the main window: the session with one controller, its packet images, and a
// handler for every control event, timer tick and received datagram. It acts on the
// control models of `panel`; the window renders them after each event. Everything runs on
// the one GUI thread. A handler may be re-entered while it waits in `Operator::tell` or in
// a send that looks up a host name; it keeps no state across those calls that a nested
// handler could invalidate.
//
// Errors of the endpoint propagate out of the handlers as exceptions; the window's event
// entry shows their text and goes on.
class MainSession {
 public:
  MainSession(DatagramPort& port, AdapterSource& adapters, Operator& person, Clock& clock);
  MainSession(const MainSession&) = delete;
  MainSession& operator=(const MainSession&) = delete;

  SessionState state;
  MainPanel panel;

  // The images live as long as the session and are never cleared.
  artnet::ArtPollPacket artPollPacket;
  artnet::PollReplyBuffer pollReplyBuffer;
  artnet::DmxPacket dmxPacket;
  artnet::ConfigPacket configPacket;
  artnet::DhcpStatusReply dhcpStatusReply;
  artnet::IpProgPacket ipProgPacket;
  artnet::UniverseStore universeStore;

  // Start-up: lists, bind, adapters, own reply, first ArtPoll, default adapter.
  void FormCreate();
  // The window has appeared: tells the operator, once, what start-up could not do.
  void FormShow();

  // Receiving and polling.
  void DispatchDatagram(int NumberBytes, const std::string& FromIP, int Port,
                        std::span<const std::uint8_t> datagram);
  void Timer1Timer();
  void SendArtPoll();

  // Adapters.
  void ScanAdapters();
  void PickDefaultAdapter();
  void ApplyAdapterChoice();
  void Sel_IPClick();
  void Sel_IPChange();
  void IP_InPutChange();

  // Identity of the controller that replied.
  void ShowNodeIdentity();
  std::int32_t ParseNodeIdentity();

  // Names and port addresses.
  void Edit_ShortNameChange();
  void Edit_LongNameChange();
  void btnWriteBytesClick();
  void ReadClick();

  // Work mode, pixel chip, SPI port order, DMX timing.
  void Mode_keyClick();
  void btnSet_SPI_PortClick();
  void Button1Click();
  void SetBreakFromButtonClick();

  // DHCP and web page.
  void Btn_read_DHCPClick();
  void Btn_set_DHCPClick();

  // Controller IP programming.
  void IP_0Change();
  void IP_1Change();
  void IP_2Change();
  void IP_3Change();
  void MASK_0Change();
  void MASK_1Change();
  void MASK_2Change();
  void MASK_3Change();
  void IP_Set2x_ButtonClick();
  void SetIP_KeyClick();
  void ResetSETClick();

  // Manual target address.
  void handIP_CheckBoxClick();
  void btn_HandIPClick();
  void Hip_0Change();
  void Hip_1Change();
  void Hip_2Change();
  void Hip_3Change();

 private:
  void BindChangeHandlers();
  void FillLists();
  void ShowSearching(std::string_view status);
  void ResetLinkToSearching();
  bool IsOwnAddress(const std::string& address) const;
  void TakeDhcpStatusReply(const std::string& FromIP, std::span<const std::uint8_t> datagram);
  void CheckOctet(EditModel& edit, const OctetRule& rule);
  bool NameFits(const EditModel& name, std::size_t limit, std::string_view tooLong,
                std::string& gbk);
  void ComposeManualAddress();
  // Sends a copy of `bytes` to `destination`, port 6454.
  void SendTo(const std::string& destination, std::span<const std::uint8_t> bytes, Traffic traffic);
  // The common step of the vendor commands: send, then mark that a command went out.
  void SendCommand(const std::string& destination, std::span<const std::uint8_t> bytes);
  bool ManualTarget() const { return panel.handIP_CheckBox.checked; }

  DatagramPort& NMUDP1;
  AdapterSource& adapters_;
  Operator& operator_;
  Clock& clock_;
  std::optional<std::string> startupNotice_;
};

}  // namespace session
