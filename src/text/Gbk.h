#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Conversions between UTF-8 (what the operator types and sees) and GBK, Windows code
// page 936 (what the controllers store and what travels in the packets).
namespace text {

// The GBK bytes of a UTF-8 text, or nothing when the text holds a character that GBK
// cannot represent (or is not valid UTF-8). Never substitutes a "?".
std::optional<std::string> Utf8ToGbk(std::string_view utf8);

// The UTF-8 text of GBK bytes. Bytes that are not valid GBK, and a double-byte character
// cut in half, each become U+FFFD; decoding never fails.
std::string GbkToUtf8(std::span<const std::uint8_t> gbk);
std::string GbkToUtf8(std::string_view gbk);

// Length of the text in GBK bytes, as the name counters show it. A character that GBK
// cannot represent counts as one byte, the "?" a GBK-only editor would have put there.
std::size_t GbkByteCount(std::string_view utf8);

}  // namespace text
