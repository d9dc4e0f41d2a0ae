/*
 * Fills numbered markers in one left-to-right pass and copies every other character unchanged.
 */
#include "watch/TextFill.h"

#include <vector>

namespace watch {

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> numbered(values);
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const bool marker = pattern[at] == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' &&
                        pattern[at + 1] <= '9';
    // Only %1 to %9 count as markers. With two values, '%3' gives index 2, which is out of range,
    // so it is copied as written; '%10' becomes the first value followed by '0'.
    const auto index = marker ? static_cast<std::size_t>(pattern[at + 1] - '1') : numbered.size();
    if (index < numbered.size()) {
      text.append(numbered[index]);
      ++at;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

}  // namespace watch
