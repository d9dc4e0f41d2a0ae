#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "artnet/Field.h"

// Small helpers to state packet images in tests: hexadecimal text, runs, padded texts,
// and named-field overwrites of an expected image.
namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

// "41 72 74" -> {0x41, 0x72, 0x74}; blanks are ignored, digits go in pairs.
Bytes Hex(std::string_view hex);
Bytes Repeat(std::uint8_t value, std::size_t count);
// The bytes of `text`, followed by zero bytes up to `width` (or cut at `width`).
Bytes Padded(std::string_view text, std::size_t width, std::uint8_t pad = 0);
Bytes Concat(std::initializer_list<Bytes> parts);
// Overwrites `field` of `image` with `value`, whose size must equal the field's width.
void Put(Bytes& image, artnet::Field field, const Bytes& value);
Bytes ToBytes(std::span<const std::uint8_t> bytes);
// "41 72 74 ..." for failure messages.
std::string ToHex(std::span<const std::uint8_t> bytes);
// Success when both hold the same bytes; otherwise names the first differing offset and
// shows both in hex.
::testing::AssertionResult SameBytes(std::span<const std::uint8_t> actual,
                                     std::span<const std::uint8_t> expected);

}  // namespace testing_support
