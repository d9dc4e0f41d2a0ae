#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "session/ports/Announcements.h"
#include "text/Phrase.h"
#include "watch/MonotonicClock.h"
#include "watch/SentCommand.h"

namespace watch {

// Checks the ArtIpProgReply with which a node answers an ArtIpProg: the address and mask it
// says it now has against those sent. The node may answer from its old address or from
// the new one; the reply carries nothing else that names it.
class IpProgReplyCheck {
 public:
  explicit IpProgReplyCheck(std::chrono::milliseconds replyTimeout) : replyTimeout_(replyTimeout) {}

  // `command` (an ArtIpProg) went out at `now` to the node the record calls `node`.
  void sent(const session::Command& command, const std::string& node, Instant now);
  // An ArtIpProgReply came from `fromIp`: the record line of the check it ends, if any.
  std::optional<text::Phrase> replied(const std::string& fromIp,
                                      std::span<const std::uint8_t> datagram);
  // The record lines of the checks whose node did not answer in time.
  std::vector<text::Phrase> expire(Instant now);

 private:
  struct Pending {
    std::string oldAddress;
    std::string newAddress;
    text::Phrase heading;
    std::vector<ReplyCheck> checks;
    Instant sent;
  };

  std::chrono::milliseconds replyTimeout_;
  std::vector<Pending> pending_;
};

}  // namespace watch
