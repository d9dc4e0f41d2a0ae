#pragma once

#include <string>
#include <variant>

#include "files/Failure.h"
#include "text/Phrase.h"

namespace fleet {

// Why a file could not be read or written, for the operator, in the language in use
// (UTF-8): the system's own reason, or what the name is when it is not a file the
// program takes.
text::Phrase FailureReason(const files::Failure& failure);

// The contents of the settings file or patch sheet at `path`, read whole as a small regular
// file, or what the operator is told when it cannot be: "无法读取 PATH：why".
std::variant<std::string, text::Phrase> SmallFileContents(const std::string& path);

}  // namespace fleet
