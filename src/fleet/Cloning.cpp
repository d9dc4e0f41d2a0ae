#include "fleet/Cloning.h"

#include "artnet/PollReplyBuffer.h"

namespace fleet {

Cloning::Cloning(Profile profile, std::span<const std::uint8_t> reply)
    : profile_(std::move(profile)) {
  // What the controller holds now, read as a profile, tells which commands are needed.
  const Profile now = ProfileOf(reply, profile_.ip.has_value());
  if (now.shortName != profile_.shortName || now.longName != profile_.longName ||
      now.net != profile_.net || now.subNet != profile_.subNet || now.inPorts != profile_.inPorts ||
      now.outPorts != profile_.outPorts)
    steps_.push_back(&session::MainSession::btnWriteBytesClick);
  if (now.workMode != profile_.workMode || now.pixelIc != profile_.pixelIc ||
      now.refreshHz != profile_.refreshHz)
    steps_.push_back(&session::MainSession::Mode_keyClick);
  if (profile_.ip && (now.ip != profile_.ip || now.mask != profile_.mask))
    steps_.push_back(&session::MainSession::SetIP_KeyClick);
}

void Cloning::sendNext(session::MainSession& session) {
  if (finished()) return;
  const Handler step = steps_[next_++];
  PutIntoPanel(profile_, session.panel);
  (session.*step)();
}

bool Cloning::afterCheck(bool answered) {
  if (finished()) return false;
  if (!answered) {
    stopped_ = true;
    next_ = steps_.size();
    return false;
  }
  return true;
}

}  // namespace fleet
