#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "artnet/Ipv4.h"
#include "session/MainPanel.h"
#include "text/Phrase.h"

// Settings profiles: the settings of one controller as its ArtPollReply shows them, saved
// to a JSON file and loaded to be cloned onto another controller through the main window's
// own commands.
namespace fleet {

// The settings a controller takes but never reports: its ArtPollReply carries none of them
// and only the DHCP switch can be asked for. A profile holds them as the main window's
// controls do, the values its "更改" buttons send.
struct UnreportedSettings {
  bool dhcp = false;
  int spiData = 0;        // 0..255, the output of the data line (DAT1)
  int spiClock = 4;       // 0..255, the output of the clock or second data line (CLK/DAT2)
  int breakTime = 40;     // an entry of the break time list
  int breakDelay = 5;     // an entry of the break delay (mark after break) list
  int dmxRefreshHz = 44;  // an entry of the DMX refresh list
  bool operator==(const UnreportedSettings&) const = default;
};

struct Profile {
  std::string shortName;          // UTF-8
  std::string longName;           // UTF-8
  int net = 0;                    // 0..127
  int subNet = 0;                 // 0..15
  std::array<int, 4> inPorts{};   // 0..15 each
  std::array<int, 4> outPorts{};  // 0..15 each
  int workMode = 0;               // 0..5, the reply's Style byte
  int pixelIc = 0;                // the chip code the reply carries (SpiIc byte)
  int refreshHz = 0;              // the refresh rate the reply carries (RefreshRate byte)
  // Only when the operator asks for it: two boxes with one address break the network.
  std::optional<artnet::Ipv4> ip;
  std::optional<artnet::Ipv4> mask;
  // Information about the controller it was saved from; never sent.
  std::string serial;    // eight digits or empty
  std::string firmware;  // "4.36"
  std::string date;      // "2022-07"
  // Files of the first format have none; saved since, always.
  std::optional<UnreportedSettings> unreported;
  bool operator==(const Profile&) const = default;
};

// The settings an ArtPollReply shows. With `withIp`, the reply's IP and, since no reply
// carries the mask, the usual mask of that address (artnet::UsualMask).
Profile ProfileOf(std::span<const std::uint8_t> reply, bool withIp);

// The settings of the main window's controls that no reply shows.
UnreportedSettings UnreportedOf(const session::MainPanel& panel);

// The profile as a JSON document (UTF-8, indented), with "format": "artnet-setup profile"
// and "version" first: 2 with the unreported settings, 1 (the first format) without them;
// "ip"/"mask" only when set, as dotted text.
std::string ProfileJson(const Profile& profile);

// A file that cannot be used: the field at fault ("" for the whole file) and a one-line
// message for the operator, naming the field.
struct ProfileError {
  std::string field;
  text::Phrase message;
};
struct ReadProfileResult {
  std::optional<Profile> profile;
  ProfileError error;
};
// The profile a file holds, or, for a file that cannot be sent as it is, no profile and
// why. Never a profile with some of its settings.
ReadProfileResult ReadProfile(std::string_view json);

// One setting that loading `profile` onto the controller whose reply is `reply` would
// change: its label (the labels of watch/Texts.h), what the controller shows now and what
// the profile wants, as display texts. The unreported settings are always among them, what
// the controller holds being unknown.
struct Change {
  text::Phrase label;
  text::Phrase now;
  text::Phrase wanted;
  bool operator==(const Change&) const = default;
};
std::vector<Change> ChangesFor(const Profile& profile, std::span<const std::uint8_t> reply);

// Sets the main window's controls so that the session's own handlers send the profile:
// the names (setText, so their change handlers run), Net, Sub-Net, the port lists, the
// work mode, the chip and refresh lists, the unreported settings when it has them and,
// with an ip, the address and mask edits. The
// lists must have been filled (FormCreate). Never calls a command handler: the operator
// sends with the window's buttons.
void PutIntoPanel(const Profile& profile, session::MainPanel& panel);

}  // namespace fleet
