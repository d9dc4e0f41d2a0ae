#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace watch {

// Who answered: the maker's controllers are told apart by the serial number their reply
// carries, which survives a new address; any other Art-Net node by its MAC address and the
// bind index of the reply (a node with more than four ports answers once per four, each
// reply a row of its own), or by its address where the reply carries no MAC.
struct ControllerIdentity {
  std::string serial;   // the eight digits, or empty when the reply carries none
  std::string address;  // the sender, dotted
  std::string name;     // the short name, UTF-8, its control characters escaped
  std::string mac{};  // "00:1a:2b:3c:4d:5e", or empty when the reply's is all zero
  // 1 for a node's first four ports, and for a reply without one (Art-Net 3 sends 0).
  int bindIndex = 1;

  bool sameController(const ControllerIdentity& other) const {
    if (!serial.empty() || !other.serial.empty()) return serial == other.serial;
    return bindIndex == other.bindIndex && sameDevice(other);
  }
  // The same box, whichever of its replies: by serial, else by MAC, else by address.
  bool sameDevice(const ControllerIdentity& other) const {
    if (!serial.empty() || !other.serial.empty()) return serial == other.serial;
    if (!mac.empty() || !other.mac.empty()) return mac == other.mac;
    return address == other.address;
  }
  // "SN:12345 “Q-340”"; without a serial the address, "#2" for a reply past the first
  // four ports, and the name: "10.0.0.7 #2 “Stage Rack”".
  std::string shown() const;
};

// A serial as the program shows it everywhere, as the main window's identity line does:
// "SN:12345" for the digits 00012345.
std::string SerialShown(std::string_view digits);

// True for an ArtPollReply that this program (or another copy of it) sent, which names
// no controller.
bool IsOwnPollReply(std::span<const std::uint8_t> reply);

// The identity an ArtPollReply from `fromIp` gives.
ControllerIdentity IdentityOf(std::span<const std::uint8_t> reply, const std::string& fromIp);

}  // namespace watch
