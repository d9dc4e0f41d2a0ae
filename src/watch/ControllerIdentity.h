#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace watch {

// Who answered: the maker's controllers are told apart by the serial number their reply
// carries, which survives a new address; anything else only by its address.
struct ControllerIdentity {
  std::string serial;   // the eight digits, or empty when the reply carries none
  std::string address;  // the sender, dotted
  std::string name;     // the short name, UTF-8, its control characters escaped

  bool sameController(const ControllerIdentity& other) const {
    if (!serial.empty() || !other.serial.empty()) return serial == other.serial;
    return address == other.address;
  }
  // "SN:12345 “Q-340”", or the address when there is no serial.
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
