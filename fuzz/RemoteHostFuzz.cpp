// Arbitrary destination texts into ParseRemoteHost, under AddressSanitizer and
// UndefinedBehaviorSanitizer. The text comes from an edit field and from received replies,
// so any bytes can arrive; besides not failing, the reader must keep the promises of
// net/RemoteHostText.h, which are checked here against a reading of the text written apart
// from it.
#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "net/RemoteHostText.h"

namespace {

using net::HostForm;
using net::ParsedHost;

void Require(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "ParseRemoteHost broke its promise: %s\n", promise);
  std::abort();
}

// Four parts of decimal digits between dots, each 0 to 255 once its leading zeros are
// dropped; nothing for any other text.
std::optional<std::array<std::uint8_t, 4>> DecimalParts(std::string_view text) {
  std::array<std::uint8_t, 4> parts{};
  for (std::size_t index = 0; index < parts.size(); ++index) {
    const std::size_t dot = text.find('.');
    const bool last = index + 1 == parts.size();
    if (last != (dot == std::string_view::npos)) return std::nullopt;
    std::string_view part = text.substr(0, dot);
    if (part.empty() || part.find_first_not_of("0123456789") != std::string_view::npos) {
      return std::nullopt;
    }
    part.remove_prefix(std::min(part.find_first_not_of('0'), part.size()));
    if (part.size() > 3) return std::nullopt;
    const int value = part.empty() ? 0 : std::stoi(std::string(part));
    if (value > 255) return std::nullopt;
    parts[index] = static_cast<std::uint8_t>(value);
    text.remove_prefix(last ? text.size() : dot + 1);
  }
  return parts;
}

std::string Dotted(std::uint32_t address) {
  return std::to_string(address >> 24) + '.' + std::to_string((address >> 16) & 0xFF) + '.' +
         std::to_string((address >> 8) & 0xFF) + '.' + std::to_string(address & 0xFF);
}

// What glibc's resolver takes for a number, in any of its forms.
bool ResolverTakesForNumber(std::string_view text) {
  in_addr ignored{};
  return inet_aton(std::string(text).c_str(), &ignored) != 0;
}

bool OnlyDigitsAndDots(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789.") == std::string_view::npos;
}

void CheckAddress(const ParsedHost& parsed, std::string_view used) {
  Require(parsed.name.empty(), "an address carries no name");
  Require(parsed.address != 0xFFFFFFFF, "255.255.255.255 is not an address");
  const auto parts = DecimalParts(used);
  Require(parts.has_value(), "only four decimal parts make an address");
  const std::uint32_t expected = static_cast<std::uint32_t>((*parts)[0]) << 24 |
                                 static_cast<std::uint32_t>((*parts)[1]) << 16 |
                                 static_cast<std::uint32_t>((*parts)[2]) << 8 | (*parts)[3];
  Require(parsed.address == expected, "the address is the parts read as decimal");
  // Written back without leading zeros, the address reads as itself.
  const ParsedHost again = net::ParseRemoteHost(Dotted(parsed.address));
  Require(again.form == HostForm::Address && again.address == parsed.address,
          "an address written back reads as the same address");
}

void CheckName(const ParsedHost& parsed, std::string_view used) {
  Require(parsed.address == 0, "a name carries no address");
  const auto parts = DecimalParts(used);
  if (parts) {
    Require(*parts == std::array<std::uint8_t, 4>{255, 255, 255, 255},
            "four decimal parts are a name only for the limited broadcast");
    Require(parsed.name == "255.255.255.255", "the limited broadcast goes on in its plain form");
    return;
  }
  Require(parsed.name == used, "a name is the first 127 characters as they are");
  Require(!OnlyDigitsAndDots(used), "digits and dots alone are never looked up");
  Require(!ResolverTakesForNumber(used), "no text the resolver reads as a number is looked up");
}

void CheckBadNumber(const ParsedHost& parsed, std::string_view used) {
  Require(parsed.address == 0 && parsed.name.empty(), "a bad number carries nothing");
  Require(!DecimalParts(used), "four decimal parts are never a bad number");
  Require(OnlyDigitsAndDots(used) || ResolverTakesForNumber(used),
          "a bad number is a text the resolver would read as a number");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const ParsedHost parsed = net::ParseRemoteHost(text);
  const std::string_view used = std::string_view(text).substr(0, net::kRemoteHostUsedLength);

  if (text.size() > used.size()) {
    const ParsedHost cut = net::ParseRemoteHost(used);
    Require(cut.form == parsed.form && cut.address == parsed.address && cut.name == parsed.name,
            "only the first 127 characters count");
  }
  switch (parsed.form) {
    case HostForm::Address:
      CheckAddress(parsed, used);
      break;
    case HostForm::Name:
      CheckName(parsed, used);
      break;
    case HostForm::BadNumber:
      CheckBadNumber(parsed, used);
      break;
  }
  return 0;
}
