#pragma once

#include <optional>
#include <string>
#include <vector>

#include "artnet/Ipv4.h"
#include "text/Phrase.h"

// What the main window's commands can send, as the files that hold settings for them (a
// profile, a patch sheet) are checked: each value against the lists and edits of the window
// that would send it. Each fault is told for `named`, the field as the file names it.
namespace fleet {

// The highest position of a list: the highest value it can send.
template <typename Entry>
int LastPosition(const std::vector<Entry>& items) {
  return static_cast<int>(items.size()) - 1;
}

// The chip list's entry that sends chip `code`; nothing for a code no entry sends.
std::optional<int> ChipPosition(int code);
// The entry of a list of numbers that shows `number`; nothing for one the list does not offer.
std::optional<int> NumberPosition(const std::vector<std::string>& items, int number);
// The refresh list's entry whose number is `hz` (the DMX refresh list has the same entries).
std::optional<int> RefreshPosition(int hz);
// "44、43、...": the rates the refresh lists offer.
text::Phrase RatesText();

// The lowest and highest number of a list of numbers that offers every number between.
struct NumberRange {
  int lowest;
  int highest;
};
NumberRange RangeOf(const std::vector<std::string>& items);

// A name the session's write takes, by its own rule (GBK, its limit in bytes, no control
// characters, not the program's own): why not, or nothing.
std::optional<text::Phrase> NameFault(const text::Phrase& named, const std::string& utf8,
                                      std::size_t limit);
// `value` (as the file writes it: `shown`) is outside lowest..highest.
std::optional<text::Phrase> RangeFault(const text::Phrase& named, long long value,
                                       const std::string& shown, int lowest, int highest);
// An address whose first octet the window's address edit accepts.
std::optional<text::Phrase> FirstOctetFault(const text::Phrase& namedIp, const artnet::Ipv4& ip);
// A mask the window's address command takes with `ip`: a mask at all, and on some networks
// the one mask the command takes there.
std::optional<text::Phrase> MaskFault(const text::Phrase& namedMask, const artnet::Ipv4& mask,
                                      const artnet::Ipv4& ip);

}  // namespace fleet
