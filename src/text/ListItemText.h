#pragma once

#include <string>

// Texts of the numbered list entries: the decimal value, then the same value as two
// upper-case hexadecimal digits in brackets.
namespace text {

std::string ParenItemText(int value);    // "5(05)", "255(FF)"
std::string BracketItemText(int value);  // "127[7F]"

}  // namespace text
