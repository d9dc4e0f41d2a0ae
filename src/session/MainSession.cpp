#include "session/MainSession.h"

#include <vector>

#include "artnet/ArtNetHeader.h"
#include "session/GuidanceText.h"
#include "session/ListContents.h"
#include "session/Texts.h"
#include "text/ControlEscapes.h"
#include "text/PhraseError.h"

namespace session {

MainSession::MainSession(DatagramPort& port, AdapterSource& adapters, Operator& person,
                         Clock& clock, Announcements& listener)
    : NMUDP1(port), adapters_(adapters), operator_(person), clock_(clock), listener_(listener) {
  panel.IP_InPut.setProgramText(texts::kTargetIpPlaceholder);
  BindChangeHandlers();
}

void MainSession::BindChangeHandlers() {
  panel.IP_InPut.onChange = [this] { IP_InPutChange(); };
  panel.Edit_LongName.onChange = [this] { Edit_LongNameChange(); };
  panel.Edit_ShortName.onChange = [this] { Edit_ShortNameChange(); };
  panel.IP_0.onChange = [this] { IP_0Change(); };
  panel.IP_1.onChange = [this] { IP_1Change(); };
  panel.IP_2.onChange = [this] { IP_2Change(); };
  panel.IP_3.onChange = [this] { IP_3Change(); };
  panel.MASK_0.onChange = [this] { MASK_0Change(); };
  panel.MASK_1.onChange = [this] { MASK_1Change(); };
  panel.MASK_2.onChange = [this] { MASK_2Change(); };
  panel.MASK_3.onChange = [this] { MASK_3Change(); };
  panel.Hip_0.onChange = [this] { Hip_0Change(); };
  panel.Hip_1.onChange = [this] { Hip_1Change(); };
  panel.Hip_2.onChange = [this] { Hip_2Change(); };
  panel.Hip_3.onChange = [this] { Hip_3Change(); };
}

void MainSession::FormCreate() {
  panel.caption = texts::kWindowCaption;
  panel.Edit_LongName.setText(std::string(texts::kDefaultLongName));
  panel.Edit_ShortName.setText(std::string(texts::kDefaultShortName));
  FillLists();

  const BindOutcome bind = NMUDP1.setLocalPort(artnet::kArtNetPort);
  listener_.bound(bind);
  if (!bind.bound) {
    text::Phrase notice = texts::kPortInUse;
    // A program's name is whatever it called itself, line feeds included.
    if (!bind.holder.empty()) {
      notice += "\n";
      notice += texts::kPortHolder + text::WithControlsEscaped(bind.holder);
    }
    startupNotice_ = notice;
  }

  ScanAdapters();
  BuildOwnPollReply(pollReplyBuffer, state.localAddress);
  BuildOwnPollReply(ownReply_, state.localAddress);
  SendArtPoll();
  // Only shown as selected: the destinations change when the operator picks an adapter.
  PickDefaultAdapter();
  state.controllerIdentified = false;

  panel.Label_sdisip.visible = false;
  for (EditModel* octet : panel.manualOctets())
    octet->visible = false;
  panel.btn_HandIP.visible = false;
  ComposeManualAddress();

  panel.IP_InPut.enabled = false;
  panel.Edit_Refresh_Rate.enabled = false;
  panel.Label1.text = {};
  panel.ShowSN.text = {};
  panel.Memo2.lines.assign(texts::kGuidanceLines.begin(), texts::kGuidanceLines.end());
}

void MainSession::FillLists() {
  const auto fill = [](ComboModel& list, const std::vector<std::string>& items, int selected) {
    list.setPlainItems(items);
    list.setIndex(selected);
  };
  fill(panel.ComboBox_DAT1, SpiPortItems(), 0);
  fill(panel.ComboBox_CLK1, SpiPortItems(), 4);
  fill(panel.BreakTimeComboBox, BreakTimeItems(), 10);   // "40"
  fill(panel.BreakDelayComboBox, BreakDelayItems(), 4);  // "5"
  panel.BreakTimGroupBox.visible = false;
  fill(panel.DMX_Refresh_ComboBox, RefreshRateItems(), 0);
  panel.SEL_SPI_IC.setItems(SpiIcItems());
  panel.SEL_SPI_IC.setIndex(0);
  panel.ComboBox_WorkStyle.setItems(WorkStyleItems());
  panel.ComboBox_WorkStyle.setIndex(0);
  fill(panel.ComboBox_Refresh, RefreshRateItems(), 0);
  for (int port = 0; port < 4; ++port) {
    fill(*panel.inPorts()[static_cast<std::size_t>(port)], PortAddressItems(), port);
    fill(*panel.outPorts()[static_cast<std::size_t>(port)], PortAddressItems(), port);
  }
  fill(panel.ComboBox_SubNetAddress, PortAddressItems(), 0);
  fill(panel.ComboBox_NetAddress, NetAddressItems(), 0);
}

void MainSession::FormShow() {
  if (!startupNotice_) return;
  const text::Phrase notice = *startupNotice_;
  startupNotice_.reset();
  operator_.tell(notice, texts::kHint);
}

void MainSession::SendTo(const std::string& destination, std::span<const std::uint8_t> bytes,
                         Traffic traffic) {
  // The send may wait for a host-name lookup and let other reactions run meanwhile; they
  // may change the image, but not what is already on its way.
  const std::vector<std::uint8_t> sendBuffer(bytes.begin(), bytes.end());
  NMUDP1.setRemoteHost(destination);
  NMUDP1.setRemotePort(artnet::kArtNetPort);
  NMUDP1.SendDatagram(sendBuffer, traffic);
}

bool MainSession::SendCommand(Command command, const std::string& destination,
                              std::span<const std::uint8_t> bytes) {
  command.destination = destination;
  if (!SendAnnounced(command, bytes)) return false;
  state.linkState = LinkState::CommandSent;
  return true;
}

bool MainSession::SendAnnounced(const Command& command, std::span<const std::uint8_t> bytes) {
  if (!listener_.aboutToSend(command)) return false;
  try {
    SendTo(command.destination, bytes, Traffic::Command);
  } catch (const std::exception& error) {
    listener_.notSent(command, text::PhraseOf(error));
    throw;
  }
  listener_.sent(command);
  return true;
}

}  // namespace session
