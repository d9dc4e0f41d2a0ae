#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace text {

// `pattern` with %1, %2 ... replaced by the values in order; a number without a value is
// left as it stands. The values are put in as they are: a "%1" inside one stays.
std::string Fill(std::string_view pattern, const std::vector<std::string>& values);

}  // namespace text
