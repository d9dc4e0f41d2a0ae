#include "artnet/PollReply.h"

#include <algorithm>

namespace artnet {
namespace {

// The tags of the maker's controllers, new and old, as the reply's 13 bytes hold them: the
// older tag is "[100001]ARTNET" cut to the field.
constexpr std::string_view kCurrentTag = "[KORVA]ARTNET";
constexpr std::string_view kOlderTag = std::string_view("[100001]ARTNET").substr(0, 13);
// The own reply is recognised by the first 10 bytes of its short name.
constexpr std::size_t kOwnNameTestBytes = 10;

std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

bool PollReply::own() const {
  return IsOwnShortName(AsText(image_.view(PollReplyBuffer::ShortName)));
}

bool PollReply::IsOwnShortName(std::string_view name) {
  return name.size() >= kOwnNameTestBytes &&
         std::equal(name.begin(), name.begin() + kOwnNameTestBytes, kOwnShortName.begin(),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

MakerTag PollReply::tag() const {
  const std::string_view tag = AsText(image_.view(PollReplyBuffer::IdentityTag));
  if (tag == kCurrentTag) return MakerTag::Current;
  if (tag == kOlderTag) return MakerTag::Older;
  return MakerTag::None;
}

std::string_view PollReply::serialDigits() const {
  return AsText(image_.view(PollReplyBuffer::SerialDigits));
}

std::string PollReply::serial() const {
  const std::string_view digits = serialDigits();
  const bool allDigits =
      std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  return tag() != MakerTag::None && allDigits ? std::string(digits) : std::string();
}

std::string PollReply::macText() const {
  const auto mac = image_.view(PollReplyBuffer::MAC);
  if (std::all_of(mac.begin(), mac.end(), [](std::uint8_t byte) { return byte == 0; })) return {};
  constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (const std::uint8_t byte : mac) {
    if (!text.empty()) text += ':';
    text += kHex[byte >> 4];
    text += kHex[byte & 0x0F];
  }
  return text;
}

std::span<const std::uint8_t> PollReply::shortName() const {
  return ZeroTerminated(image_.view(PollReplyBuffer::ShortName));
}

std::span<const std::uint8_t> PollReply::longName() const {
  return ZeroTerminated(image_.view(PollReplyBuffer::LongName));
}

}  // namespace artnet
