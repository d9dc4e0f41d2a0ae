#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace watch {

// `pattern` with %1, %2 ... replaced by the values in order; a number without a value is
// left as it stands.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace watch
