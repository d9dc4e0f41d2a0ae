#include "watch/ControllerIdentity.h"

#include "artnet/PollReply.h"
#include "text/ControlEscapes.h"
#include "watch/Language.h"
#include "watch/Texts.h"

namespace watch {
std::string ControllerIdentity::shown() const {
  std::string text = serial.empty() ? address : Say(texts::kSerial) + serial;
  if (!name.empty()) text += " “" + name + "”";
  return text;
}

bool IsOwnPollReply(std::span<const std::uint8_t> reply) {
  return artnet::PollReply(reply).own();
}

ControllerIdentity IdentityOf(std::span<const std::uint8_t> datagram, const std::string& fromIp) {
  const artnet::PollReply reply(datagram);
  return {reply.serial(), fromIp, text::ShownName(reply.shortName())};
}

}  // namespace watch
