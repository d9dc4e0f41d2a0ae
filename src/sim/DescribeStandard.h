#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace sim {

// The maker's boxes all carry its OEM code in their ArtPollReply, and their NodeReport holds
// firmware, tag, date and serial in the maker's own layout; every other reply is read by
// the standard fields.
bool IsMakersPollReply(std::span<const std::uint8_t> datagram);

// The log lines of the standard packets (sim::Describe uses them).
namespace describe {

std::string StandardPollReply(std::span<const std::uint8_t> datagram);
std::string ArtAddress(std::span<const std::uint8_t> datagram);
std::string ArtIpProg(std::span<const std::uint8_t> datagram);
std::string ArtIpProgReply(std::span<const std::uint8_t> datagram);

// "locate", "mute", "normal" or "unknown", from the indicator bits of Status1.
std::string IndicatorsOf(std::uint8_t status1);
// "AcLedLocate" and the like, or the value in hexadecimal for a command without a name.
std::string AddressCommandName(std::uint8_t command);

}  // namespace describe
}  // namespace sim
