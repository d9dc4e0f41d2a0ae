#pragma once

#include <optional>
#include <string_view>

#include "session/Texts.h"

namespace session {

// What an address or mask octet edit accepts, what it says otherwise, and the text it
// goes back to.
struct OctetRule {
  int min;
  int max;
  text::Source message;
  std::string_view resetText;
};

// The octet's value when its text is a decimal integer within the rule's range.
std::optional<int> OctetValue(std::string_view text, const OctetRule& rule);

// The four octets of an address, for the controller's new address and the manual target.
inline constexpr OctetRule kAddressOctetRules[4]{{1, 223, texts::kRange1To223, "192"},
                                                 {0, 255, texts::kRange0To255, "168"},
                                                 {0, 255, texts::kRange0To255, "1"},
                                                 {0, 255, texts::kRange0To255, "100"}};
// Every mask octet goes back to 255, the last one too, although it starts as 0.
inline constexpr OctetRule kMaskRule{0, 255, texts::kRange0To255, "255"};

}  // namespace session
