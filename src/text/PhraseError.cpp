#include "text/PhraseError.h"

#include <utility>

namespace text {

PhraseError::PhraseError(Phrase phrase)
    : std::runtime_error(phrase.chinese()), phrase_(std::move(phrase)) {}

PhraseError::PhraseError(const std::string& verbatim) : PhraseError(Phrase::Verbatim(verbatim)) {}

Phrase PhraseOf(const std::exception& error) {
  if (const auto* said = dynamic_cast<const PhraseError*>(&error)) return said->phrase();
  return Phrase::Verbatim(error.what());
}

}  // namespace text
