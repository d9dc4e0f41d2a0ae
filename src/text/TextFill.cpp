#include "text/TextFill.h"

namespace text {

std::string Fill(std::string_view pattern, const std::vector<std::string>& values) {
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const bool marker = pattern[at] == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' &&
                        pattern[at + 1] <= '9';
    const auto index = marker ? static_cast<std::size_t>(pattern[at + 1] - '1') : values.size();
    if (index < values.size()) {
      text.append(values[index]);
      ++at;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

}  // namespace text
