#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "artnet/Ipv4.h"
#include "artnet/PollReplyBuffer.h"

namespace artnet {

// The maker's identity tag in a reply's NodeReport: its current controllers', the tag older
// ones carry, or none (another maker's node, or this program).
enum class MakerTag { None, Current, Older };

// A received ArtPollReply, read: the one reader of a reply's fields for the session, the
// watch, the profiles and the tools. It holds a copy of the first 240 bytes; a shorter
// datagram reads as zero beyond its end, so no field is ever read past it.
class PollReply {
 public:
  explicit PollReply(std::span<const std::uint8_t> datagram) { image_.assign(datagram); }

  // This program's own reply, or another copy's: the first 10 bytes of its short name are
  // the program's, "ART-NET模" in GBK.
  bool own() const;
  // Whether a short name's bytes begin as this program's own, as own() tells them apart.
  static bool IsOwnShortName(std::string_view name);
  // The maker's tag, compared as the 13 bytes the tag field holds.
  MakerTag tag() const;
  // The eight serial digit characters of the maker's NodeReport, whatever they hold.
  std::string_view serialDigits() const;
  // The serial of one of the maker's controllers, as it is told apart by: its eight digits,
  // when it carries the maker's tag and they are all decimal digits; empty otherwise.
  std::string serial() const;

  // The name fields up to their first zero byte (the short name's 18 bytes may hold none).
  std::span<const std::uint8_t> shortName() const;
  std::span<const std::uint8_t> longName() const;

  // "00:1a:2b:3c:4d:5e", or empty when the reply's MAC is all zero.
  std::string macText() const;

  Ipv4 ip() const { return address(PollReplyBuffer::IP); }
  Ipv4 bindIp() const { return address(PollReplyBuffer::BindIp); }
  std::uint8_t at(Field field) const { return image_.at(field); }
  std::span<const std::uint8_t> view(Field field) const { return image_.view(field); }
  const std::array<std::uint8_t, PollReplyBuffer::kSize>& bytes() const { return image_.bytes(); }

 private:
  Ipv4 address(Field field) const { return Ipv4::FromBytes(image_.view(field).first<4>()); }

  PollReplyBuffer image_;
};

}  // namespace artnet
