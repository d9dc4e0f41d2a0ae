#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "text/Phrase.h"

namespace text {

// An error the operator is told of: what() is its text in the program's own Chinese, for
// logs; phrase() is what a window puts into words.
class PhraseError : public std::runtime_error {
 public:
  explicit PhraseError(Phrase phrase);
  // A text that reads the same in every language, such as a system's own message.
  explicit PhraseError(const std::string& verbatim);

  const Phrase& phrase() const { return phrase_; }

 private:
  Phrase phrase_;
};

// The message of `error`: its phrase when it has one, else what() as it stands.
Phrase PhraseOf(const std::exception& error);

}  // namespace text
