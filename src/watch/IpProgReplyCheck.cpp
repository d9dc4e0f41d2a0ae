#include "watch/IpProgReplyCheck.h"

#include <algorithm>

#include "artnet/ArtIpProgPackets.h"
#include "watch/Texts.h"

namespace watch {
namespace {

using Reply = artnet::ArtIpProgReplyPacket;

ReplyCheck AddressCheck(text::Source label, artnet::Field field, const artnet::Ipv4& sent) {
  return {label, field, std::vector<std::uint8_t>(sent.begin(), sent.end()), 0xFF, Shown::Address};
}

}  // namespace

void IpProgReplyCheck::sent(const session::Command& command, const std::string& node,
                            Instant now) {
  // A later ArtIpProg to the same node replaces the earlier one's check: its values count.
  std::erase_if(pending_, [&](const Pending& p) { return p.oldAddress == command.destination; });
  text::Phrase heading = text::Phrase(texts::kNodeIpProgram) + " (" + node + ")" +
                         texts::kCauseActionSeparator;
  pending_.push_back({command.destination,
                      command.ip.text(),
                      std::move(heading),
                      {AddressCheck(texts::kIpAddress, Reply::ProgIp, command.ip),
                       AddressCheck(texts::kMask, Reply::ProgSm, command.mask)},
                      now});
}

std::optional<text::Phrase> IpProgReplyCheck::replied(const std::string& fromIp,
                                                      std::span<const std::uint8_t> datagram) {
  const auto pending = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) {
    return p.oldAddress == fromIp || p.newAddress == fromIp;
  });
  if (pending == pending_.end() || datagram.size() < Reply::kSize) return std::nullopt;
  const text::Phrase differences = Differences(pending->checks, datagram);
  text::Phrase line = pending->heading;
  if (differences.empty()) {
    line += texts::kIpProgReplyTookEffect;
  } else {
    line += texts::kIpProgReplyDidNotTake + differences;
  }
  pending_.erase(pending);
  return line;
}

std::vector<text::Phrase> IpProgReplyCheck::expire(Instant now) {
  std::vector<text::Phrase> lines;
  const std::string seconds =
      std::to_string(std::chrono::duration_cast<std::chrono::seconds>(replyTimeout_).count());
  std::erase_if(pending_, [&](const Pending& pending) {
    if (now - pending.sent < replyTimeout_) return false;
    lines.push_back(pending.heading + texts::kNoIpProgReply +
                    text::Phrase(texts::kWithinSeconds).arg(seconds));
    return true;
  });
  return lines;
}

}  // namespace watch
