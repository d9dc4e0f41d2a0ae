#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "artnet/Ipv4.h"

// The readers of option values that the controllers' and the other nodes' options share.
// Each throws OptionError, naming the option, for a value it does not take.
namespace nodesim {

// A whole decimal number within [low, high]; nothing for anything else, signs included.
std::optional<long> Decimal(std::string_view text, long low, long high);

artnet::Ipv4 Address(std::string_view option, const std::string& text);

// "IP/BITS": the address and the mask of its network prefix.
std::optional<std::pair<artnet::Ipv4, artnet::Ipv4>> AddressWithPrefix(const std::string& text);

// A box's own address, with the mask of its network when "/BITS" follows it.
struct At {
  artnet::Ipv4 ip;
  std::optional<artnet::Ipv4> mask;
};

At AtAddress(std::string_view option, const std::string& text);

// The box's own address must be one a host can have on the network it names.
void CheckHostAddress(std::string_view option, const artnet::Ipv4& ip, const artnet::Ipv4& mask);

// "MAJOR.MINOR", each 0 to 255.
std::pair<std::uint8_t, std::uint8_t> FirmwareVersion(std::string_view option,
                                                      const std::string& text);

}  // namespace nodesim
