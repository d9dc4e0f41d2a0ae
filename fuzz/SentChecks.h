#pragma once

// What every simulated box promises about what it sends, checked by the fuzz targets of the
// controller and the node: each datagram has a one-line description, and each it sends is
// a whole packet of a kind the log knows.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "sim/Controller.h"

namespace sent_checks {

inline void Require(bool kept, const char* promise, std::string_view line = {}) {
  if (kept) return;
  std::fprintf(stderr, "The simulated box broke its promise: %s\n%.*s\n", promise,
               static_cast<int>(line.size()), line.data());
  std::abort();
}

inline bool OneLine(std::string_view line) {
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

inline std::string Described(std::span<const std::uint8_t> datagram) {
  std::string line = sim::Describe(datagram);
  Require(OneLine(line), "a description is one line of printable text", line);
  return line;
}

inline bool Digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// True when the line ends with the note of a datagram of another length: " (N bytes, not M)".
inline bool EndsWithLengthNote(std::string_view line) {
  constexpr std::string_view kMiddle = " bytes, not ";
  const std::size_t open = line.rfind(" (");
  if (!line.ends_with(")") || open == std::string_view::npos) return false;
  const std::string_view note = line.substr(open + 2, line.size() - open - 3);
  const std::size_t middle = note.find(kMiddle);
  return middle != std::string_view::npos && Digits(note.substr(0, middle)) &&
         Digits(note.substr(middle + kMiddle.size()));
}

// What the box sends is a packet of a kind it knows, of that kind's length. The line is
// read at its start and its end only: a name quoted in it may hold any text.
inline void CheckSent(const sim::Outgoing& sent) {
  const std::string line = Described(sent.bytes);
  Require(!line.starts_with("not Art-Net"), "it sends Art-Net", line);
  Require(!line.starts_with("Art-Net unknown OpCode"), "it sends known OpCodes", line);
  Require(!EndsWithLengthNote(line), "it sends whole packets", line);
}

}  // namespace sent_checks
