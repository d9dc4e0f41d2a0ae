#include "support/Bytes.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace testing_support {

Bytes Hex(std::string_view hex) {
  std::string digits;
  for (const char c : hex) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    if (!std::isxdigit(static_cast<unsigned char>(c))) {
      throw std::invalid_argument("not a hex digit in: " + std::string(hex));
    }
    digits += c;
  }
  if (digits.size() % 2 != 0) throw std::invalid_argument("odd number of hex digits");
  Bytes bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

Bytes Repeat(std::uint8_t value, std::size_t count) {
  return Bytes(count, value);
}

Bytes Padded(std::string_view text, std::size_t width, std::uint8_t pad) {
  Bytes bytes(width, pad);
  for (std::size_t i = 0; i < width && i < text.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(text[i]);
  }
  return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

void Put(Bytes& image, artnet::Field field, const Bytes& value) {
  if (value.size() != field.width || field.end() > image.size()) {
    throw std::invalid_argument("value does not fit the field");
  }
  std::copy(value.begin(), value.end(), image.begin() + static_cast<std::ptrdiff_t>(field.offset));
}

Bytes ToBytes(std::span<const std::uint8_t> bytes) {
  return Bytes(bytes.begin(), bytes.end());
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
  std::string text;
  char buffer[4];
  for (const std::uint8_t byte : bytes) {
    std::snprintf(buffer, sizeof buffer, "%02X ", byte);
    text += buffer;
  }
  if (!text.empty()) text.pop_back();
  return text;
}

::testing::AssertionResult SameBytes(std::span<const std::uint8_t> actual,
                                     std::span<const std::uint8_t> expected) {
  std::size_t first = 0;
  while (first < actual.size() && first < expected.size() && actual[first] == expected[first]) {
    ++first;
  }
  if (first == actual.size() && first == expected.size()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "first difference at offset " << first << " (sizes " << actual.size() << " and "
         << expected.size() << ")\n  actual:   " << ToHex(actual)
         << "\n  expected: " << ToHex(expected);
}

}  // namespace testing_support
