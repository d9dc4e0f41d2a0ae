#pragma once

#include <string>

#include "files/Failure.h"

namespace ui {

// Why a file could not be read or written, for the operator, in the language in use
// (UTF-8): the system's own reason, or what the name is when it is not a file the
// program takes.
std::string FailureReason(const files::Failure& failure);

}  // namespace ui
