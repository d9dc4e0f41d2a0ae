#pragma once

#include <exception>

#include "text/Phrase.h"

namespace ui {

// The text of an exception, to show the operator: its what(), or "" for one that is not
// a std::exception.
text::Phrase ExceptionText(const std::exception_ptr& exception);

}  // namespace ui
