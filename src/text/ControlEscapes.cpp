#include "text/ControlEscapes.h"

#include <algorithm>

#include "text/Gbk.h"

namespace text {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The characters beyond ASCII that break a line, as UTF-8, and their escapes.
struct LineBreaker {
  std::string_view utf8;
  std::string_view escape;
};
constexpr LineBreaker kLineBreakers[]{
    {"\xC2\x85", "\\u0085"}, {"\xE2\x80\xA8", "\\u2028"}, {"\xE2\x80\xA9", "\\u2029"}};

bool IsControl(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

}  // namespace

std::string WithControlsEscaped(std::string_view utf8) {
  const bool plain = std::none_of(utf8.begin(), utf8.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return IsControl(byte) || byte == 0xC2 || byte == 0xE2;
  });
  if (plain) return std::string(utf8);
  std::string text;
  text.reserve(utf8.size() + 8);
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (IsControl(byte)) {
      switch (byte) {
        case '\n':
          text += "\\n";
          break;
        case '\r':
          text += "\\r";
          break;
        case '\t':
          text += "\\t";
          break;
        default:
          text += "\\x";
          text += kHexDigits[byte >> 4];
          text += kHexDigits[byte & 0x0F];
          break;
      }
      ++i;
      continue;
    }
    const auto breaker =
        std::find_if(std::begin(kLineBreakers), std::end(kLineBreakers),
                     [&](const LineBreaker& b) { return utf8.substr(i).starts_with(b.utf8); });
    if (breaker != std::end(kLineBreakers)) {
      text += breaker->escape;
      i += breaker->utf8.size();
      continue;
    }
    text += utf8[i++];
  }
  return text;
}

std::string ShownName(std::span<const std::uint8_t> gbk) {
  const auto end = std::find(gbk.begin(), gbk.end(), std::uint8_t{0});
  return WithControlsEscaped(GbkToUtf8(gbk.first(static_cast<std::size_t>(end - gbk.begin()))));
}

}  // namespace text
