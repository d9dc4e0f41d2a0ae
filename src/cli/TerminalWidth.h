#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// The columns `utf8` takes on a terminal: two for a wide character (the Chinese, Japanese
// and Korean scripts, fullwidth forms), one for any other.
std::size_t TerminalWidth(std::string_view utf8);

// `utf8` followed by blanks up to `width` columns.
std::string PaddedTo(const std::string& utf8, std::size_t width);

}  // namespace cli
