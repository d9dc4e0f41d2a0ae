#include "SessionSnapshot.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace testing_support {
namespace {

using artnet::Field;
using session::Colour;

struct NamedField {
  const char* name;
  Field field;
};

// The layout of an image with a name for each of its fields, in the layout's order.
template <typename Image, std::size_t Count>
std::vector<NamedField> Named(const std::array<const char*, Count>& names) {
  static_assert(Count == Image::kLayout.size(), "one name for each field of the layout");
  std::vector<NamedField> fields;
  for (std::size_t i = 0; i < Count; ++i)
    fields.push_back({names[i], Image::kLayout[i]});
  return fields;
}

const std::map<std::string, std::vector<NamedField>, std::less<>>& Layouts() {
  static const std::map<std::string, std::vector<NamedField>, std::less<>> layouts{
      {"artPollPacket", Named<artnet::ArtPollPacket, 6>(
                            {"ID", "OpCode", "ProtVerHi", "ProtVerLo", "Flags", "Priority"})},
      {"pollReplyBuffer",
       Named<artnet::PollReplyBuffer, 34>(
           {"ID",         "OpCode",    "IP",        "Port",       "VersInfoH",   "VersInfoL",
            "NetSwitch",  "SubSwitch", "OemHi",     "Oem",        "UbeaVersion", "Status1",
            "EstaManLo",  "EstaManHi", "ShortName", "LongName",   "NodeReport",  "NumPortsHi",
            "NumPortsLo", "PortTypes", "GoodInput", "GoodOutput", "SwIn",        "SwOut",
            "SwVideo",    "SwMacro",   "SwRemote",  "Spare",      "Style",       "MAC",
            "BindIp",     "BindIndex", "Status2",   "Filler"})},
      {"dmxPacket",
       Named<artnet::DmxPacket, 11>({"ID", "OpCode", "ProtVerHi", "ProtVerLo", "Sequence",
                                     "Physical", "SubUni", "Net", "LengthHi", "Length", "Data"})},
      {"configPacket",
       Named<artnet::ConfigPacket, 22>(
           {"ID",        "OpCode",      "ProtVerHi", "ProtVerLo",   "NetSwitch", "BindIndex",
            "ShortName", "LongName",    "SwIn",      "SwOut",       "SubSwitch", "SwVideo",
            "Command",   "ExtTag",      "VendorSig", "Reserved113", "PixelIc",   "RefreshHz",
            "WorkMode",  "Reserved118", "DateStamp", "Reserved136"})},
      {"dhcpStatusReply", Named<artnet::DhcpStatusReply, 6>(
                              {"ID", "OpCode", "Unread10", "DhcpFlag", "WebFlag", "Unread15"})},
      {"ipProgPacket",
       Named<artnet::IpProgPacket, 13>({"ID", "OpCode", "ProtVerHi", "ProtVerLo", "Filler1",
                                        "Filler2", "Command", "Filler4", "ProgIp", "ProgSm",
                                        "ProgPortHi", "ProgPortLo", "Spare"})},
  };
  return layouts;
}

std::string Hex(std::uint8_t byte) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", byte);
  return text;
}

std::string Flag(bool value) {
  return value ? "true" : "false";
}

std::string ColourName(Colour colour) {
  switch (colour) {
    case Colour::Default:
      return "Default";
    case Colour::Red:
      return "Red";
    case Colour::DesktopBackground:
      return "DesktopBackground";
  }
  return "?";
}

std::string LinkStateName(session::LinkState state) {
  switch (state) {
    case session::LinkState::NoTraffic:
      return "NoTraffic";
    case session::LinkState::CommandSent:
      return "CommandSent";
    case session::LinkState::TrafficSeen:
      return "TrafficSeen";
  }
  return "?";
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string all;
  for (const std::string& part : parts) {
    if (!all.empty()) all += " | ";
    all += part;
  }
  return all;
}

std::string Joined(const std::vector<text::Phrase>& parts) {
  std::vector<std::string> chinese;
  for (const text::Phrase& part : parts)
    chinese.push_back(part.chinese());
  return Joined(chinese);
}

class Writer {
 public:
  explicit Writer(SessionSnapshot& snapshot) : snapshot_(snapshot) {}

  void value(const std::string& name, std::string text) { snapshot_[name] = std::move(text); }

  void edit(const std::string& name, const session::EditModel& model) {
    value(name + ".text", model.text);
    value(name + ".enabled", Flag(model.enabled));
    value(name + ".visible", Flag(model.visible));
    value(name + ".fontColour", ColourName(model.fontColour));
    value(name + ".decodedFrom", model.decodedFrom
                                     ? ByteValue(std::span(reinterpret_cast<const std::uint8_t*>(
                                                               model.decodedFrom->bytes.data()),
                                                           model.decodedFrom->bytes.size())) +
                                           " as " + model.decodedFrom->text
                                     : "none");
  }
  void label(const std::string& name, const session::LabelModel& model) {
    value(name + ".text", model.text.chinese());
    value(name + ".fontColour", ColourName(model.fontColour));
  }
  void combo(const std::string& name, const session::ComboModel& model) {
    value(name + ".items", Joined(model.items));
    value(name + ".index", std::to_string(model.index));
    value(name + ".enabled", Flag(model.enabled));
  }
  void check(const std::string& name, const session::CheckModel& model) {
    value(name + ".checked", Flag(model.checked));
    value(name + ".enabled", Flag(model.enabled));
  }
  void toggle(const std::string& name, const session::ToggleModel& model) {
    value(name + ".down", Flag(model.down));
  }
  void shown(const std::string& name, const session::ShownModel& model) {
    value(name + ".visible", Flag(model.visible));
  }
  void memo(const std::string& name, const session::MemoModel& model) {
    value(name + ".lines", Joined(model.lines));
  }
  void timer(const std::string& name, const session::TimerModel& model) {
    value(name + ".enabled", Flag(model.enabled));
    value(name + ".intervalMs", std::to_string(model.intervalMs));
  }
  template <std::size_t Size>
  void image(const std::string& name, const artnet::ByteImage<Size>& image) {
    for (auto& [field, text] : ImageValues(name, image.bytes()))
      value(field, std::move(text));
  }

 private:
  SessionSnapshot& snapshot_;
};

void TakeState(Writer& out, const session::SessionState& state) {
  out.value("state.targetIpText", state.targetIpText);
  out.value("state.subnetTargetText", state.subnetTargetText);
  out.value("state.net2BroadcastText", state.net2BroadcastText);
  out.value("state.net10BroadcastText", state.net10BroadcastText);
  out.value("state.adapterSelector", std::to_string(state.adapterSelector));
  out.value("state.localAddress", ByteValue(state.localAddress));
  out.value("state.controllerIdentified", Flag(state.controllerIdentified));
  out.value("state.linkState", LinkStateName(state.linkState));
  out.value("state.rxPacketCount", std::to_string(state.rxPacketCount));
  out.value("state.linkLossTicks", std::to_string(state.linkLossTicks));
  out.value("state.pollTicks", std::to_string(state.pollTicks));
  out.value("state.pollsSinceAdapterScan", std::to_string(state.pollsSinceAdapterScan));
  out.value("state.adapterCount", std::to_string(state.adapterCount));
  out.value("state.savedAdapterCount", std::to_string(state.savedAdapterCount));
  out.value("state.savedAdapterIndex", std::to_string(state.savedAdapterIndex));
}

void TakePanel(Writer& out, const session::MainPanel& panel) {
  out.value("panel.caption", panel.caption.chinese());
  out.edit("panel.IP_InPut", panel.IP_InPut);
  out.combo("panel.Sel_IP", panel.Sel_IP);
  out.label("panel.Label2", panel.Label2);
  out.label("panel.Label1", panel.Label1);
  out.label("panel.ShowSN", panel.ShowSN);
  out.edit("panel.edit_Show_SN", panel.edit_Show_SN);

  out.edit("panel.Edit_LongName", panel.Edit_LongName);
  out.edit("panel.Edit_ShortName", panel.Edit_ShortName);
  out.label("panel.LongName_cnt", panel.LongName_cnt);
  out.label("panel.ShortName_cnt", panel.ShortName_cnt);
  out.combo("panel.ComboBox_In_Port1", panel.ComboBox_In_Port1);
  out.combo("panel.ComboBox_In_Port2", panel.ComboBox_In_Port2);
  out.combo("panel.ComboBox_In_Port3", panel.ComboBox_In_Port3);
  out.combo("panel.ComboBox_In_Port4", panel.ComboBox_In_Port4);
  out.combo("panel.ComboBox_Out_Port1", panel.ComboBox_Out_Port1);
  out.combo("panel.ComboBox_Out_Port2", panel.ComboBox_Out_Port2);
  out.combo("panel.ComboBox_Out_Port3", panel.ComboBox_Out_Port3);
  out.combo("panel.ComboBox_Out_Port4", panel.ComboBox_Out_Port4);
  out.combo("panel.ComboBox_NetAddress", panel.ComboBox_NetAddress);
  out.combo("panel.ComboBox_SubNetAddress", panel.ComboBox_SubNetAddress);
  out.edit("panel.Edit_Refresh_Rate", panel.Edit_Refresh_Rate);

  out.combo("panel.ComboBox_WorkStyle", panel.ComboBox_WorkStyle);
  out.combo("panel.SEL_SPI_IC", panel.SEL_SPI_IC);
  out.combo("panel.ComboBox_Refresh", panel.ComboBox_Refresh);
  out.combo("panel.ComboBox_DAT1", panel.ComboBox_DAT1);
  out.combo("panel.ComboBox_CLK1", panel.ComboBox_CLK1);
  out.toggle("panel.SetBreakFromButton", panel.SetBreakFromButton);
  out.shown("panel.BreakTimGroupBox", panel.BreakTimGroupBox);
  out.combo("panel.BreakTimeComboBox", panel.BreakTimeComboBox);
  out.combo("panel.BreakDelayComboBox", panel.BreakDelayComboBox);
  out.combo("panel.DMX_Refresh_ComboBox", panel.DMX_Refresh_ComboBox);

  out.check("panel.CheckBox_DHCP", panel.CheckBox_DHCP);
  out.check("panel.CheckBox_WEB", panel.CheckBox_WEB);

  out.edit("panel.IP_0", panel.IP_0);
  out.edit("panel.IP_1", panel.IP_1);
  out.edit("panel.IP_2", panel.IP_2);
  out.edit("panel.IP_3", panel.IP_3);
  out.edit("panel.MASK_0", panel.MASK_0);
  out.edit("panel.MASK_1", panel.MASK_1);
  out.edit("panel.MASK_2", panel.MASK_2);
  out.edit("panel.MASK_3", panel.MASK_3);

  out.check("panel.handIP_CheckBox", panel.handIP_CheckBox);
  out.shown("panel.Label_sdisip", panel.Label_sdisip);
  out.edit("panel.Hip_0", panel.Hip_0);
  out.edit("panel.Hip_1", panel.Hip_1);
  out.edit("panel.Hip_2", panel.Hip_2);
  out.edit("panel.Hip_3", panel.Hip_3);
  out.shown("panel.btn_HandIP", panel.btn_HandIP);

  out.memo("panel.Memo2", panel.Memo2);
  out.timer("panel.Timer1", panel.Timer1);
}

}  // namespace

std::string ByteValue(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t run = 1;
    while (i + run < bytes.size() && bytes[i + run] == bytes[i])
      ++run;
    if (!text.empty()) text += ' ';
    if (run >= 3) {
      text += Hex(bytes[i]) + "*" + std::to_string(run);
      i += run;
    } else {
      text += Hex(bytes[i]);
      ++i;
    }
  }
  return text;
}

std::string SentValue(const std::string& host, int port, std::span<const std::uint8_t> bytes) {
  return host + ":" + std::to_string(port) + " " + ByteValue(bytes);
}

SessionSnapshot ImageValues(std::string_view image, std::span<const std::uint8_t> bytes) {
  const auto layout = Layouts().find(image);
  if (layout == Layouts().end()) throw std::invalid_argument("no such image");
  SessionSnapshot values;
  for (const NamedField& named : layout->second) {
    if (named.field.end() > bytes.size()) throw std::invalid_argument("image too short");
    values[std::string(image) + "." + named.name] =
        ByteValue(bytes.subspan(named.field.offset, named.field.width));
  }
  return values;
}

SessionSnapshot TakeSnapshot(const session::MainSession& session, const FakePort& port,
                             const RecordingOperator& person) {
  SessionSnapshot snapshot;
  Writer out(snapshot);
  TakeState(out, session.state);
  TakePanel(out, session.panel);

  out.image("artPollPacket", session.artPollPacket);
  out.image("pollReplyBuffer", session.pollReplyBuffer);
  out.image("dmxPacket", session.dmxPacket);
  out.image("configPacket", session.configPacket);
  out.image("dhcpStatusReply", session.dhcpStatusReply);
  out.image("ipProgPacket", session.ipProgPacket);
  for (std::size_t universe = 0; universe < artnet::UniverseStore::kUniverses; ++universe) {
    out.value("universeStore[" + std::to_string(universe) + "]",
              ByteValue(session.universeStore.universe(static_cast<std::uint8_t>(universe))));
  }

  out.value("port.remoteHost", port.remoteHost);
  out.value("port.remotePort", std::to_string(port.remotePort));
  out.value("port.remotePortWrites", std::to_string(port.remotePortWrites));
  std::vector<std::string> sent;
  for (const SentDatagram& datagram : port.sent)
    sent.push_back(SentValue(datagram.host, datagram.port, datagram.bytes));
  out.value("port.sent", Joined(sent));
  std::vector<std::string> messages;
  for (const Message& message : person.messages)
    messages.push_back(message.text + " [" + message.caption + "]");
  out.value("operator.messages", Joined(messages));
  return snapshot;
}

SessionSnapshot With(SessionSnapshot snapshot, const SessionSnapshot& changes) {
  for (const auto& [name, value] : changes)
    snapshot[name] = value;
  return snapshot;
}

::testing::AssertionResult SameSnapshot(const SessionSnapshot& actual,
                                        const SessionSnapshot& expected) {
  std::string differences;
  for (const auto& [name, value] : expected) {
    const auto found = actual.find(name);
    if (found == actual.end()) {
      differences += "\n  " + name + ": no such field";
    } else if (found->second != value) {
      differences +=
          "\n  " + name + "\n    is:        " + found->second + "\n    should be: " + value;
    }
  }
  for (const auto& [name, value] : actual) {
    if (!expected.contains(name)) differences += "\n  " + name + ": not expected";
  }
  if (differences.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "fields that differ:" << differences;
}

}  // namespace testing_support
