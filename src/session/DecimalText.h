#pragma once

#include <optional>
#include <string_view>

namespace session {

// The value of a decimal integer text: an optional "-" and one or more digits, nothing
// else (no blanks, no "+", no hexadecimal). Leading zeros are allowed: "007" is 7.
std::optional<long long> DecimalValue(std::string_view text);

}  // namespace session
