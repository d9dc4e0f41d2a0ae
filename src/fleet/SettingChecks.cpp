/*
 * Holds the list lookups and value checks the profile reader relies on. It maps chip codes,
 * refresh rates and other list numbers to positions in the session's lists, and derives numeric
 * ranges from list entries. It also turns a failed name, range, first-octet or mask rule into a
 * message for the operator. Each check returns nothing when the value passes and a message when it
 * fails, leaving it to the caller to refuse or go on.
 */
#include "fleet/SettingChecks.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "fleet/Texts.h"
#include "session/DecimalText.h"
#include "session/ListContents.h"
#include "session/OctetRules.h"
#include "session/SettingRules.h"

namespace fleet {
namespace {

// The chip code the chip list sends for the entry at `position`, as Mode_keyClick sends it.
int ChipCodeAt(int position) {
  // Every other position sends its own index as the code, so only the direct-link entry needs a
  // mapping.
  return position == session::kDirectLinkChipPosition ? session::kDirectLinkChipCode : position;
}

// "255.255.255.0" of the mask texts a rule compares.
std::string Dotted(const std::array<std::string_view, 4>& octets) {
  std::string text;
  for (const std::string_view octet : octets) {
    if (!text.empty()) text += '.';
    text.append(octet);
  }
  return text;
}

}  // namespace

std::optional<int> ChipPosition(int code) {
  const int last = LastPosition(session::SpiIcItems());
  // A linear scan over the chip list; the first position whose code matches wins.
  for (int position = 0; position <= last; ++position) {
    if (ChipCodeAt(position) == code) return position;
  }
  return std::nullopt;
}

std::optional<int> NumberPosition(const std::vector<std::string>& items, int number) {
  // The match is on exact decimal text: 44 finds "44" but not an entry written any other way, such
  // as "044".
  const auto found = std::find(items.begin(), items.end(), std::to_string(number));
  if (found == items.end()) return std::nullopt;
  return static_cast<int>(found - items.begin());
}

std::optional<int> RefreshPosition(int hz) {
  return NumberPosition(session::RefreshRateItems(), hz);
}

text::Phrase RatesText() {
  std::vector<text::Phrase> rates;
  for (const std::string& rate : session::RefreshRateItems())
    rates.push_back(text::Phrase::Verbatim(rate));
  // Gives the refresh list's entries as one line of text for the unknown-rate message.
  return text::Joined(rates, texts::kListSeparator);
}

NumberRange RangeOf(const std::vector<std::string>& items) {
  // An entry that does not read as decimal counts as 0. The first and last entries give the range,
  // so the list is read as ascending and must not be empty.
  const auto number = [](const std::string& item) {
    return static_cast<int>(session::DecimalValue(item).value_or(0));
  };
  return {number(items.front()), number(items.back())};
}

std::optional<text::Phrase> NameFault(const text::Phrase& named, const std::string& utf8,
                                      std::size_t limit) {
  // Only the short-name limit selects the short-name check; every other limit goes to the general
  // check with that limit.
  const session::NameCheck check = limit == session::kShortNameLimit
                                       ? session::CheckShortName(utf8)
                                       : session::CheckName(utf8, limit);
  switch (check.fault) {
    case session::NameFault::None:
      return std::nullopt;
    case session::NameFault::ControlCharacter:
      return text::Phrase(texts::kNameHasControl).arg(named);
    case session::NameFault::NotGbk:
      return text::Phrase(texts::kNameNotGbk).arg(named);
    case session::NameFault::TooLong:
      // The length reported is the GBK byte count, the unit the limit counts in, not the number of
      // characters.
      return text::Phrase(texts::kNameTooLong)
          .arg(named)
          .arg(std::to_string(check.gbk.size()))
          .arg(std::to_string(limit));
    case session::NameFault::ProgramsOwn:
      return text::Phrase(texts::kNameProgramsOwn).arg(named);
  }
  // Reached only for a fault value outside the cases handled above.
  return std::nullopt;
}

std::optional<text::Phrase> RangeFault(const text::Phrase& named, long long value,
                                       const std::string& shown, int lowest, int highest) {
  // Both ends are inclusive. A net of 300 against 0..127 gives a message showing "300", "0" and
  // "127".
  if (value >= lowest && value <= highest) return std::nullopt;
  return text::Phrase(texts::kOutOfRange)
      .arg(named)
      .arg(shown)
      .arg(std::to_string(lowest))
      .arg(std::to_string(highest));
}

std::optional<text::Phrase> FirstOctetFault(const text::Phrase& namedIp, const artnet::Ipv4& ip) {
  // The first octet the address edit accepts; another would be put back to its default
  // with a message as soon as the setting is put into the window.
  const session::OctetRule& first = session::kAddressOctetRules[0];
  const int firstOctet = ip[0];
  // The first octet must lie within the first address rule's min and max, both inclusive.
  if (firstOctet >= first.min && firstOctet <= first.max) return std::nullopt;
  return text::Phrase(texts::kFirstOctet)
      .arg(namedIp)
      .arg(ip.text())
      .arg(std::to_string(first.min))
      .arg(std::to_string(first.max));
}

std::optional<text::Phrase> MaskFault(const text::Phrase& namedMask, const artnet::Ipv4& mask,
                                      const artnet::Ipv4& ip) {
  // An address that is not a mask is refused before any network rule is looked up.
  if (!mask.isMask()) return text::Phrase(texts::kNotMask).arg(namedMask).arg(mask.text());
  // The address command takes only one mask on some networks; the edits hold the octets as
  // the setting puts them there, in plain decimal.
  const session::MaskRule* rule = session::MaskRuleFor(std::to_string(ip[0]));
  // Where no rule applies, any valid mask is taken.
  if (rule == nullptr) return std::nullopt;
  const bool taken = std::equal(
      mask.begin(), mask.end(), rule->mask.begin(),
      [](std::uint8_t octet, std::string_view text) { return std::to_string(octet) == text; });
  if (taken) return std::nullopt;
  return text::Phrase(texts::kMaskNotForAddress)
      .arg(namedMask)
      .arg(mask.text())
      .arg(ip.text())
      .arg(Dotted(rule->mask));
}

}  // namespace fleet
