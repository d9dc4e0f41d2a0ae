#include "watch/Language.h"

#include <utility>

namespace watch {
namespace {

Translation& InUse() {
  static Translation translation;
  return translation;
}

}  // namespace

void UseTranslation(Translation translation) {
  InUse() = std::move(translation);
}

std::string Say(std::string_view text) {
  const Translation& translation = InUse();
  return translation ? translation(text) : std::string(text);
}

}  // namespace watch
