#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Texts from the network (a controller's name) and from the system (a program's name) may
// hold control characters. Shown as they are, a line feed in a name would split a line of
// the operation record in two, so that a forged line could follow it, and a window would
// show the name on two lines or not at all.
namespace text {

// `utf8` with each control character written as an escape: "\n", "\r", "\t", "\xHH" for the
// other C0 characters and DEL, and "\u0085", "\u2028", "\u2029" for the characters that
// break a line in the windows. Everything else is left as it is.
std::string WithControlsEscaped(std::string_view utf8);

// A name field of a packet (GBK, up to its first zero byte) as the windows and the record
// show it: decoded, its control characters escaped.
std::string ShownName(std::span<const std::uint8_t> gbk);

}  // namespace text
