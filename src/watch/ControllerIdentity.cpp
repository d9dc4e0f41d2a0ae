#include "watch/ControllerIdentity.h"

#include <algorithm>

#include "artnet/PollReply.h"
#include "text/ControlEscapes.h"
#include "watch/Texts.h"

namespace watch {

std::string SerialShown(std::string_view digits) {
  const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
  std::string text(texts::kSerial);
  text.append(first == digits.size() ? std::string_view("0") : digits.substr(first));
  return text;
}

std::string ControllerIdentity::shown() const {
  std::string text = serial.empty() ? address : SerialShown(serial);
  if (serial.empty() && bindIndex > 1) text += " #" + std::to_string(bindIndex);
  if (!name.empty()) text += " “" + name + "”";
  return text;
}

bool IsOwnPollReply(std::span<const std::uint8_t> reply) {
  return artnet::PollReply(reply).own();
}

ControllerIdentity IdentityOf(std::span<const std::uint8_t> datagram, const std::string& fromIp) {
  const artnet::PollReply reply(datagram);
  return {reply.serial(), fromIp, text::ShownName(reply.shortName()), reply.macText(),
          std::max(1, static_cast<int>(reply.at(artnet::PollReplyBuffer::BindIndex)))};
}

}  // namespace watch
