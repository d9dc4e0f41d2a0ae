#include "watch/ControllerIdentity.h"

#include <algorithm>
#include <string_view>

#include "artnet/PollReplyBuffer.h"
#include "text/ControlEscapes.h"
#include "watch/Language.h"
#include "watch/Texts.h"

namespace watch {
namespace {

using artnet::PollReplyBuffer;

// The tags of the maker's controllers, new and old, as the reply's 13 bytes hold them.
constexpr std::string_view kMakerTag = "[KORVA]ARTNET";
constexpr std::string_view kOlderTag = "[100001]ARTNE";
// The own reply is recognised by the first 10 bytes of its short name, as the session does.
constexpr std::size_t kOwnNameTestBytes = 10;

std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::span<const std::uint8_t> FieldOf(std::span<const std::uint8_t> reply, artnet::Field field) {
  if (reply.size() < field.offset + field.width) return {};
  return reply.subspan(field.offset, field.width);
}

}  // namespace

std::string ControllerIdentity::shown() const {
  std::string text = serial.empty() ? address : Say(texts::kSerial) + serial;
  if (!name.empty()) text += " “" + name + "”";
  return text;
}

bool IsOwnPollReply(std::span<const std::uint8_t> reply) {
  const auto name = FieldOf(reply, PollReplyBuffer::ShortName);
  return !name.empty() &&
         std::equal(name.begin(), name.begin() + kOwnNameTestBytes, artnet::kOwnShortName.begin());
}

ControllerIdentity IdentityOf(std::span<const std::uint8_t> reply, const std::string& fromIp) {
  ControllerIdentity identity{{}, fromIp, {}};
  identity.name = text::ShownName(FieldOf(reply, PollReplyBuffer::ShortName));
  const std::string_view tag = AsText(FieldOf(reply, PollReplyBuffer::IdentityTag));
  const std::string_view digits = AsText(FieldOf(reply, PollReplyBuffer::SerialDigits));
  const bool maker = tag == kMakerTag || tag == kOlderTag;
  const bool allDigits = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
  if (maker && allDigits) identity.serial = std::string(digits);
  return identity;
}

}  // namespace watch
