#pragma once

#include <exception>
#include <string>

namespace ui {

// The text of an exception, to show the operator: its what(), or "" for one that is not
// a std::exception.
std::string ExceptionText(const std::exception_ptr& exception);

}  // namespace ui
