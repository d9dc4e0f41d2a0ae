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
#include "session/ports/Announcements.h"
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
//
// What it does, it tells `listener` as it does it (Announcements): every command before it
// goes, which may decline it, and after; every poll; every reply taken in.
//
// The window works on one controller at a time, the working controller: the first the
// session identifies, then the one the operator makes the target. Replies of other
// controllers and nodes are announced but leave the window, the reply image "读取" reads and
// the identification alone while the working controller answers.
class MainSession {
 public:
  MainSession(DatagramPort& port, AdapterSource& adapters, Operator& person, Clock& clock,
              Announcements& listener = NobodyListening());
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

  // Receiving and polling. `arrival` tells where the datagram came in, when known.
  void DispatchDatagram(int NumberBytes, const std::string& FromIP, int Port,
                        std::span<const std::uint8_t> datagram, const Arrival& arrival = {});
  void Timer1Timer();
  void SendArtPoll();
  // An ArtPoll to `destination`, beside the session's own polls, for the additions that
  // look for controllers on their own; its bytes are those of SendArtPoll.
  void PollNetwork(const std::string& destination);

  // The controller the window works on: its serial (empty when its reply carries none) and
  // address. Nothing until one is identified.
  struct WorkingController {
    std::string serial;
    artnet::Ipv4 address;
  };
  const std::optional<WorkingController>& workingController() const { return working_; }
  // The operator makes the controller whose reply is `reply`, at `address`, the one the
  // window works on: its reply is shown and read into the form.
  void WorkOn(std::span<const std::uint8_t> reply, artnet::Ipv4 address);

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

  // Another maker's node, by the standard packets, to its own address: ArtAddress renames
  // it, sets its Port-Addresses and its indicators; ArtIpProg gives it an address and mask.
  // `command` holds the destination and the values (the watch builds it from the node's
  // reply). Announced as the maker's commands are; the link state and the images of the
  // maker's commands are left as they are, since the window's controller was not addressed.
  void AddressNode(Command command);
  void ProgramNodeIp(Command command);

 private:
  void BindChangeHandlers();
  void FillLists();
  void ShowSearching(text::Source status);
  void ResetLinkToSearching();
  bool IsOwnAddress(const std::string& address) const;
  void AnswerPoll(const Arrival& arrival);
  void TakePollReply(const std::string& FromIP, std::span<const std::uint8_t> datagram,
                     const Arrival& arrival);
  // Whether a reply from `fromIp` serialised `serial` is the working controller's: the same
  // serial, or the same address (a box replaced at its place).
  bool FromWorkingController(const std::string& serial, const std::string& fromIp) const;
  void ReadReplyIntoForm();
  void TakeDhcpStatusReply(const std::string& FromIP, std::span<const std::uint8_t> datagram);
  void CheckOctet(EditModel& edit, const OctetRule& rule);
  bool NameFits(const EditModel& name, std::size_t limit, text::Source tooLong, std::string& gbk);
  void ComposeManualAddress();
  // Sends a copy of `bytes` to `destination`, port 6454.
  void SendTo(const std::string& destination, std::span<const std::uint8_t> bytes, Traffic traffic);
  // The common step of the vendor commands: announce, send, then mark that a command went
  // out. False when the command was declined: nothing was sent, and the handler stops.
  bool SendCommand(Command command, const std::string& destination,
                   std::span<const std::uint8_t> bytes);
  // Announce and send, nothing more.
  bool SendAnnounced(const Command& command, std::span<const std::uint8_t> bytes);
  bool ManualTarget() const { return panel.handIP_CheckBox.checked; }

  DatagramPort& NMUDP1;
  AdapterSource& adapters_;
  Operator& operator_;
  Clock& clock_;
  Announcements& listener_;
  std::optional<text::Phrase> startupNotice_;
  // The program's own reply, as built at start-up; other pollers are answered with it.
  artnet::PollReplyBuffer ownReply_;
  std::optional<WorkingController> working_;
};

}  // namespace session
