#pragma once

#include "files/Failure.h"
#include "text/Phrase.h"

namespace fleet {

// Why a file could not be read or written, for the operator, in the language in use
// (UTF-8): the system's own reason, or what the name is when it is not a file the
// program takes.
text::Phrase FailureReason(const files::Failure& failure);

}  // namespace fleet
