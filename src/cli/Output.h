#pragma once

#include <functional>
#include <string>

#include "text/Phrase.h"

namespace cli {

// Where a command's results and faults go: a line each; `document` takes a machine-readable
// result whole (JSON), which goes to the standard output alone.
struct Output {
  std::function<void(const text::Phrase&)> result;
  std::function<void(const text::Phrase&)> fault;
  std::function<void(const std::string&)> document;
  // The words the texts are in, for what is written as a document.
  text::Translator translate;
};

}  // namespace cli
