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

// Settings profiles: the settings of one controller as its ArtPollReply shows them, saved
// to a JSON file and loaded to be cloned onto another controller through the main window's
// own commands.
namespace fleet {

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
  bool operator==(const Profile&) const = default;
};

// The settings an ArtPollReply shows. With `withIp`, the reply's IP and, since no reply
// carries the mask, the usual mask of that address (artnet::UsualMask).
Profile ProfileOf(std::span<const std::uint8_t> reply, bool withIp);

// The profile as a JSON document (UTF-8, indented), with "format": "artnet-setup profile"
// and "version": 1 first; "ip"/"mask" only when set, as dotted text.
std::string ProfileJson(const Profile& profile);

// A file that cannot be used: the field at fault ("" for the whole file) and a one-line
// message for the operator, in the language in use (watch/Language.h), naming the field.
struct ProfileError {
  std::string field;
  std::string message;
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
// the profile wants, as display texts.
struct Change {
  std::string label;
  std::string now;
  std::string wanted;
  bool operator==(const Change&) const = default;
};
std::vector<Change> ChangesFor(const Profile& profile, std::span<const std::uint8_t> reply);

// Sets the main window's controls so that the session's own handlers send the profile:
// the names (setText, so their change handlers run), Net, Sub-Net, the port lists, the
// work mode, the chip and refresh lists and, with an ip, the address and mask edits. The
// lists must have been filled (FormCreate). Never calls a command handler: the operator
// sends with the window's buttons.
void PutIntoPanel(const Profile& profile, session::MainPanel& panel);

}  // namespace fleet
