#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "artnet/Ipv4.h"
#include "sim/Outgoing.h"

namespace sim {

// The identity tag a controller puts into its NodeReport. The program recognises the
// first two; the third stands for another maker's box on the same network.
enum class Tag { Korva, Legacy100001, Unknown };

// A setting the maker's commands write, named for the firmware faults a test may want: a
// box that takes the command and restarts as usual but has not stored one of them.
enum class Setting {
  ShortName,  // the short name of OpNodeConfig
  LongName,   // the long name of OpNodeConfig
  Net,        // the Net of OpNodeConfig
  SubNet,     // the Sub-Net of OpNodeConfig
  InPorts,    // the four input universes of OpNodeConfig
  OutPorts,   // the four output universes of OpNodeConfig
  PixelIc,    // the pixel chip of OpWorkMode
  RefreshHz,  // the pixel refresh rate of OpWorkMode
  WorkMode,   // the work mode of OpWorkMode
  Ip,         // address and mask, from IP programming and from the factory reset alike
};

// What a simulated controller is when it is switched on: the maker's factory state, with
// the details a test or a demo wants to choose.
struct ControllerOptions {
  artnet::Ipv4 ip{192, 168, 1, 100};
  artnet::Ipv4 mask{255, 255, 255, 0};
  // Where a factory reset sends the controller; unset: the address and mask above.
  std::optional<artnet::Ipv4> factoryIp;
  std::optional<artnet::Ipv4> factoryMask;
  Tag tag = Tag::Korva;
  std::string serial = "00012345";  // eight ASCII digits as the NodeReport carries them
  std::uint8_t firmwareMajor = 4;
  std::uint8_t firmwareMinor = 36;
  std::uint8_t yearSince2000 = 22;
  std::uint8_t month = 7;
  int ports = 4;              // 4, or 2 for the two-port models
  std::uint8_t workMode = 0;  // 0 node, 1 server, 2 .. 5 the other modes of the list
  Bytes shortName;            // GBK bytes, at most 18; empty: a name of the model
  Bytes longName;             // GBK bytes, at most 64; empty: a description of the model
  // How long the controller is silent after a command that makes it restart.
  std::chrono::milliseconds restartTime{3000};
  // Answer the DHCP query with OpCode 0xF800 instead of 0x9933, as some firmware does.
  bool dhcpReplyAsF800 = false;
  // The rate of the test pattern a controller in server mode sends on its inputs.
  std::chrono::milliseconds serverFramePeriod{40};
  // Settings the controller does not store: a command that would change one is taken and
  // followed by a restart as usual, and changes the other settings it carries, but this
  // one keeps its old value.
  std::set<Setting> ignored;
};

// The settings a controller holds, as its commands change them.
struct ControllerState {
  artnet::Ipv4 ip{};
  artnet::Ipv4 mask{};
  Bytes shortName;  // without padding
  Bytes longName;
  std::uint8_t net = 0;     // 0 .. 127
  std::uint8_t subNet = 0;  // 0 .. 15
  std::array<std::uint8_t, 4> swIn{0, 1, 2, 3};
  std::array<std::uint8_t, 4> swOut{0, 1, 2, 3};
  std::uint8_t workMode = 0;
  std::uint8_t pixelIc = 4;
  std::uint8_t refreshHz = 44;
  std::uint8_t spiDat1 = 0;
  std::uint8_t spiClk1 = 4;
  std::uint8_t breakTime = 40;
  std::uint8_t breakDelay = 5;
  std::uint8_t dmxRefreshHz = 44;
  bool dhcp = false;
  bool web = true;
  std::array<std::uint8_t, 7> dateStamp{};  // the last OpNodeConfig's, as received

  bool operator==(const ControllerState&) const = default;
};

// The DMX a controller in node mode received for one Port-Address.
struct ReceivedUniverse {
  std::array<std::uint8_t, 512> levels{};
  std::uint64_t frames = 0;
  std::uint8_t lastSequence = 0;
};

// The level of channel `channel` (1 .. 512) in frame `frame` (0, 1, ...) of the moving test
// pattern a controller in server mode sends: channel 1 of frame 0 is 0, and the pattern
// moves one level per frame.
std::uint8_t TestPatternLevel(int channel, std::uint32_t frame);

// One of the maker's Art-Net controllers, as far as the network can see it: it answers
// ArtPoll with its ArtPollReply, takes the maker's configuration, DHCP and IP programming
// commands as the box does (restarting after those that change it), sends a test pattern
// as ArtDmx in server mode and keeps the ArtDmx it receives in node mode. It owns no
// socket and reads no clock: the caller hands it each datagram and the time.
class Controller {
 public:
  explicit Controller(ControllerOptions options);

  // A datagram from fromIp arrived at `now`. Returns what the controller sends in answer;
  // while it restarts it neither answers nor takes anything in.
  std::vector<Outgoing> receive(std::span<const std::uint8_t> datagram, const artnet::Ipv4& fromIp,
                                TimePoint now);

  // Time has come to `now`: ends a restart that is over, and in server mode returns the
  // test pattern round that fell due, one ArtDmx per input port. A caller that comes late
  // gets one round, not the ones it missed: the box sends on its own rate and does not
  // catch up.
  std::vector<Outgoing> advance(TimePoint now);
  // The next moment advance() has something to do; nothing when it has not. A controller
  // switched on in server mode has its first round due at once (TimePoint::min()).
  std::optional<TimePoint> nextWake() const;

  bool restarting(TimePoint now) const;
  const ControllerOptions& options() const { return options_; }
  const ControllerState& state() const { return state_; }
  // The ArtDmx received in node mode, by 15-bit Port-Address (Net << 8 | SubUni). This is a
  // record for the caller, so a restart does not clear it.
  const std::map<int, ReceivedUniverse>& receivedDmx() const { return received_; }

  // The 240-byte ArtPollReply of the controller as it stands.
  Bytes pollReply() const;

 private:
  void takeArtDmx(std::span<const std::uint8_t> datagram);
  // A configuration or IP programming command; returns what it answers.
  std::vector<Outgoing> takeCommand(std::uint16_t opCode, std::span<const std::uint8_t> datagram,
                                    const artnet::Ipv4& fromIp, TimePoint now);
  Outgoing dhcpStatusReply(const artnet::Ipv4& toIp) const;
  void beginRestart(TimePoint now);
  // Called once a restart's end has passed: the controller is up again.
  void finishRestart();
  std::vector<Outgoing> serverRound();
  // Puts back the ignored settings as they were in `before`.
  void keepIgnored(const ControllerState& before);

  ControllerOptions options_;
  ControllerState state_;
  std::map<int, ReceivedUniverse> received_;
  std::optional<TimePoint> restartEnds_;
  std::optional<TimePoint> nextServerFrame_;
  std::uint8_t serverSequence_ = 0;
  std::uint32_t serverFrames_ = 0;
};

// One line that says what a datagram is, for a log: its OpCode by name and its fields
// decoded ("ArtPoll flags=03 priority=0", "OpNodeConfig net=5 sub=0 in=0,1,2,3 ...").
// The maker's ArtPollReply is read in the maker's layout, any other by its standard fields
// (names, OEM and ESTA codes, each port's direction and Port-Address, BindIndex,
// NodeReport); ArtAddress, ArtIpProg and ArtIpProgReply by theirs. A port address sent
// without its "program" bit shows as "-". Names are shown as UTF-8 between quotes. A
// length other than the packet's own is noted at the end, and anything that is not
// Art-Net says so, with its length.
std::string Describe(std::span<const std::uint8_t> datagram);

}  // namespace sim
