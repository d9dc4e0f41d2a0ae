#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "sim/Controller.h"

// The form of a controller_fuzz input, shared by the target and the seed writer: one setup
// byte that chooses the controller, then records, each a control byte, a length (two bytes,
// high first) and that many bytes of a datagram. A length past the end of the input takes
// what is left.
namespace controller_input {

// The setup byte: bits 0 to 2 the work mode (taken modulo 6), bit 3 a two-port model, bit 4
// the DHCP reply as 0xF800, bits 5 and 6 the identity tag, bit 7 a box that does not store
// its short name, chip or address.
inline sim::ControllerOptions OptionsOf(std::uint8_t setup) {
  sim::ControllerOptions options;
  options.workMode = static_cast<std::uint8_t>((setup & 0x07) % 6);
  options.ports = (setup & 0x08) != 0 ? 2 : 4;
  options.dhcpReplyAsF800 = (setup & 0x10) != 0;
  constexpr sim::Tag kTags[] = {sim::Tag::Korva, sim::Tag::Legacy100001, sim::Tag::Unknown,
                                sim::Tag::Korva};
  options.tag = kTags[(setup >> 5) & 0x03];
  if ((setup & 0x80) != 0) {
    options.ignored = {sim::Setting::ShortName, sim::Setting::PixelIc, sim::Setting::Ip};
  }
  return options;
}

// The control byte of a record: bits 0 and 1 the sender, bits 2 to 7 how long the clock
// moves on before the datagram arrives, in steps of 50 ms (up to 3.15 s: a whole restart).
inline constexpr artnet::Ipv4 kSenders[] = {
    {192, 168, 1, 88}, {2, 0, 0, 88}, {10, 0, 0, 5}, {192, 168, 1, 100}};
inline constexpr std::chrono::milliseconds kStep{50};

inline std::uint8_t Control(std::size_t sender, int steps) {
  return static_cast<std::uint8_t>(steps << 2 | static_cast<int>(sender & 0x03));
}

struct Record {
  artnet::Ipv4 sender;
  std::chrono::milliseconds wait;
  std::span<const std::uint8_t> datagram;
};

// Takes the next record off the front of `input`; nothing when too little is left.
inline std::optional<Record> NextRecord(std::span<const std::uint8_t>& input) {
  if (input.size() < 3) return std::nullopt;
  const std::uint8_t control = input[0];
  const std::size_t length = std::min<std::size_t>(input[1] << 8 | input[2], input.size() - 3);
  Record record{kSenders[control & 0x03], kStep * (control >> 2), input.subspan(3, length)};
  input = input.subspan(3 + length);
  return record;
}

inline void AppendRecord(std::vector<std::uint8_t>& input, std::uint8_t control,
                         std::span<const std::uint8_t> datagram) {
  input.push_back(control);
  input.push_back(static_cast<std::uint8_t>(datagram.size() >> 8));
  input.push_back(static_cast<std::uint8_t>(datagram.size() & 0xFF));
  input.insert(input.end(), datagram.begin(), datagram.end());
}

}  // namespace controller_input
