#include "session/OctetRules.h"

#include "session/DecimalText.h"

namespace session {

std::optional<int> OctetValue(std::string_view text, const OctetRule& rule) {
  const auto value = DecimalValue(text);
  if (!value || *value < rule.min || *value > rule.max) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace session
