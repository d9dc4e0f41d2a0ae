#include "net/RemoteHostText.h"

#include <arpa/inet.h>

#include <algorithm>
#include <optional>

namespace net {
namespace {

constexpr std::uint32_t kLimitedBroadcast = 0xFFFFFFFF;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::optional<std::uint32_t> ParseDottedDecimal(std::string_view text) {
  std::uint32_t address = 0;
  int parts = 0;
  std::size_t i = 0;
  for (;;) {
    if (i == text.size() || !IsDigit(text[i])) {
      return std::nullopt;
    }
    unsigned value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      value = value * 10 + static_cast<unsigned>(text[i] - '0');
      if (value > 255) {
        return std::nullopt;
      }
    }
    address = (address << 8) | value;
    ++parts;
    if (i == text.size()) {
      return parts == 4 ? std::optional(address) : std::nullopt;
    }
    if (text[i] != '.' || parts == 4) {
      return std::nullopt;
    }
    ++i;
  }
}

// True for texts that glibc's getaddrinfo (through inet_aton) or Qt would take for a
// numeric address in one of their looser forms.
bool ResolverReadsAsNumber(std::string_view text) {
  const bool digitsAndDots = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return IsDigit(c) || c == '.';
  });
  in_addr ignored{};
  return digitsAndDots || inet_aton(std::string(text).c_str(), &ignored) != 0;
}

}  // namespace

ParsedHost ParseRemoteHost(std::string_view text) {
  const std::string_view used = text.substr(0, kRemoteHostUsedLength);
  if (const auto address = ParseDottedDecimal(used)) {
    if (*address == kLimitedBroadcast) {
      return {HostForm::Name, 0, "255.255.255.255"};
    }
    return {HostForm::Address, *address, {}};
  }
  if (ResolverReadsAsNumber(used)) {
    return {HostForm::BadNumber, 0, {}};
  }
  return {HostForm::Name, 0, std::string(used)};
}

}  // namespace net
