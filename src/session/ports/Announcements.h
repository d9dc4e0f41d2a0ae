#pragma once

#include <array>
#include <string>
#include <string_view>

#include "artnet/Ipv4.h"
#include "artnet/PollReply.h"
#include "session/ports/DatagramPort.h"
#include "text/Phrase.h"

namespace session {

// The maker's commands, by what they do.
enum class CommandKind {
  NodeConfig,    // names, Net, Sub-Net and port addresses (更改.端口/名称)
  WorkMode,      // work mode, pixel chip and refresh rate
  SpiOrder,      // the SPI output order
  DmxTiming,     // break, mark-after-break and DMX refresh
  DhcpQuery,     // asks for the DHCP and web-page switches
  DhcpSet,       // sets them
  IpProgram,     // a new address and mask
  FactoryReset,  // back to the factory address
  // Another maker's node, by the standard Art-Net packets:
  NodeAddress,    // ArtAddress: names, Net, Sub-Net, port universes, indicators
  NodeIpProgram,  // ArtIpProg: a new address and mask
};

// A command as the session sends it, in its own terms: what it is, where it goes, and the
// values it carries. Only the values of its kind mean anything.
struct Command {
  CommandKind kind = CommandKind::NodeConfig;
  // The destination text, as the endpoint is given it.
  std::string destination;

  // NodeConfig: the names' GBK bytes as they go out, at most the fields' widths; Net,
  // Sub-Net and the port addresses as the list positions sent, each with the bit that tells
  // the controller to take it.
  std::string shortName;
  std::string longName;
  int net = 0;
  int subNet = 0;
  std::array<int, 4> inPorts{};
  std::array<int, 4> outPorts{};
  // WorkMode: the chip code (0, the list's first entry, leaves the chip to the controller),
  // the refresh rate in Hz and the work mode index.
  int pixelIc = 0;
  int refreshHz = 0;
  int workMode = 0;
  // SpiOrder: the DAT and CLK port positions.
  int spiData = 0;
  int spiClock = 0;
  // DmxTiming: break and mark-after-break in microseconds, refresh in Hz.
  int breakTime = 0;
  int breakDelay = 0;
  int dmxRefresh = 0;
  // DhcpQuery and DhcpSet: the two switches as the check boxes held them.
  bool dhcp = false;
  bool web = false;
  // IpProgram and NodeIpProgram: the new address and mask.
  artnet::Ipv4 ip;
  artnet::Ipv4 mask;
  // NodeAddress: the reply (bind index) whose ports it addresses, and the ArtAddress command
  // byte. Its names are the bytes sent, empty for a name left as it is; Net, Sub-Net and the
  // port fields hold the bytes sent, a value with the program bit or 0x7F for no change.
  int bindIndex = 1;
  std::uint8_t addressCommand = 0;
};

// Where a datagram came in: the PC's address on the network it came by; zero when the
// endpoint could not tell.
struct Arrival {
  artnet::Ipv4 localAddress;
};

// What the session tells of what it does, as it does it: the additions beside it (the
// record, the checks of writes, the controller list, the network doctor, the question
// before a broadcast) learn everything here and never read the program's datagrams back.
// Every call comes on the GUI thread, from inside a handler.
class Announcements {
 public:
  virtual ~Announcements() = default;

  // What binding the UDP port came to, at start-up.
  virtual void bound(const BindOutcome& outcome) = 0;
  // `command` is about to go out: true lets it go; false declines it, and the session then
  // sends nothing, changes nothing and confirms nothing.
  virtual bool aboutToSend(const Command& command) = 0;
  // It went out; or the endpoint refused it, for `error`, the text the operator is shown.
  virtual void sent(const Command& command) = 0;
  virtual void notSent(const Command& command, const text::Phrase& error) = 0;
  // The operator asked for "读取": the form was filled from the last reply, or, `done`
  // false, it was refused since nothing has been heard since the last command.
  virtual void readIntoForm(bool done) = 0;
  // An ArtPoll went out to `destination`.
  virtual void polled(const std::string& destination) = 0;
  // An ArtPollReply from `fromIp` was taken in, whatever the session then does with it.
  virtual void replyTakenIn(const artnet::PollReply& reply, const std::string& fromIp,
                            const Arrival& arrival) = 0;
  // An ArtDmx from `fromIp` came in, whoever sent it and whatever the session then does
  // with it (it keeps only the identified controller's Net). Called for every one: keep it
  // quick.
  virtual void dmxTakenIn(const std::string& /*fromIp*/,
                          std::span<const std::uint8_t> /*datagram*/) {}
  // A node answered an ArtIpProg with an ArtIpProgReply from `fromIp`.
  virtual void ipProgReplyTakenIn(const std::string& /*fromIp*/,
                                  std::span<const std::uint8_t> /*datagram*/) {}
};

// Nobody listening: every command goes.
class NoAnnouncements final : public Announcements {
 public:
  void bound(const BindOutcome&) override {}
  bool aboutToSend(const Command&) override { return true; }
  void sent(const Command&) override {}
  void notSent(const Command&, const text::Phrase&) override {}
  void readIntoForm(bool) override {}
  void polled(const std::string&) override {}
  void replyTakenIn(const artnet::PollReply&, const std::string&, const Arrival&) override {}
};

inline Announcements& NobodyListening() {
  static NoAnnouncements nobody;
  return nobody;
}

}  // namespace session
