#include "sim/nodesim/OptionValues.h"

#include <charconv>
#include <cstdint>

#include "sim/nodesim/Options.h"

namespace nodesim {
namespace {

artnet::Ipv4 MaskOfBits(long bits) {
  return artnet::Ipv4::FromValue(bits == 32 ? 0xFFFFFFFFu : ~(0xFFFFFFFFu >> bits));
}

}  // namespace

std::optional<long> Decimal(std::string_view text, long low, long high) {
  long value = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || value < low || value > high) return std::nullopt;
  return value;
}

artnet::Ipv4 Address(std::string_view option, const std::string& text) {
  const std::optional<artnet::Ipv4> octets = artnet::Ipv4::Parse(text);
  if (!octets) throw OptionError(std::string(option) + " " + text + " is not an IPv4 address");
  return *octets;
}

std::optional<std::pair<artnet::Ipv4, artnet::Ipv4>> AddressWithPrefix(const std::string& text) {
  const std::size_t slash = text.find('/');
  const auto bits =
      slash == std::string::npos ? std::nullopt : Decimal(text.substr(slash + 1), 1, 32);
  const auto ip = artnet::Ipv4::Parse(text.substr(0, slash));
  if (!bits || !ip) return std::nullopt;
  return std::pair{*ip, MaskOfBits(*bits)};
}

At AtAddress(std::string_view option, const std::string& text) {
  if (text.find('/') == std::string::npos) return {Address(option, text), std::nullopt};
  const auto prefixed = AddressWithPrefix(text);
  if (!prefixed) throw OptionError(std::string(option) + " " + text + " is not IP or IP/MASKBITS");
  return {prefixed->first, prefixed->second};
}

void CheckHostAddress(std::string_view option, const artnet::Ipv4& ip, const artnet::Ipv4& mask) {
  const std::uint32_t number = ip.value();
  const std::uint32_t hostBits = ~mask.value();
  const std::string text = std::string(option) + " " + ip.text();
  if (number == 0 || ip[0] >= 224) throw OptionError(text + " is not a host address");
  if (hostBits > 1 && (number & hostBits) == hostBits) {
    throw OptionError(text + " is the broadcast address of its network");
  }
  if (hostBits > 1 && (number & hostBits) == 0) {
    throw OptionError(text + " is the address of its network, not of a host");
  }
}

std::pair<std::uint8_t, std::uint8_t> FirmwareVersion(std::string_view option,
                                                      const std::string& text) {
  const std::size_t dot = text.find('.');
  const auto major = Decimal(std::string_view(text).substr(0, dot), 0, 255);
  const auto minor =
      dot == std::string::npos ? std::nullopt : Decimal(text.substr(dot + 1), 0, 255);
  if (!major || !minor) {
    throw OptionError(std::string(option) + " " + text + " is not MAJOR.MINOR (4.36)");
  }
  return {static_cast<std::uint8_t>(*major), static_cast<std::uint8_t>(*minor)};
}

}  // namespace nodesim
