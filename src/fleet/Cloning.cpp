#include "fleet/Cloning.h"

#include "artnet/PollReplyBuffer.h"
#include "watch/Texts.h"

namespace fleet {

Cloning::Cloning(Profile profile, std::span<const std::uint8_t> reply)
    : profile_(std::move(profile)) {
  using session::MainSession;
  // What the controller holds now, read as a profile, tells which commands are needed.
  const Profile now = ProfileOf(reply, profile_.ip.has_value());
  if (now.shortName != profile_.shortName || now.longName != profile_.longName ||
      now.net != profile_.net || now.subNet != profile_.subNet || now.inPorts != profile_.inPorts ||
      now.outPorts != profile_.outPorts)
    steps_.push_back({&MainSession::btnWriteBytesClick, watch::texts::kNodeConfig});
  if (now.workMode != profile_.workMode || now.pixelIc != profile_.pixelIc ||
      now.refreshHz != profile_.refreshHz)
    steps_.push_back({&MainSession::Mode_keyClick, watch::texts::kWorkMode});
  if (profile_.unreported) {
    steps_.push_back({&MainSession::btnSet_SPI_PortClick, watch::texts::kSpiOrder});
    steps_.push_back({&MainSession::Button1Click, watch::texts::kDmxTiming});
    steps_.push_back({&MainSession::Btn_set_DHCPClick, watch::texts::kDhcpSet});
  }
  if (profile_.ip && (now.ip != profile_.ip || now.mask != profile_.mask))
    steps_.push_back({&MainSession::SetIP_KeyClick, watch::texts::kIpProgram});
}

void Cloning::sendNext(session::MainSession& session) {
  if (finished()) return;
  const bool first = next_ == 0;
  const Handler step = steps_[next_++].handler;
  PutIntoPanel(profile_, session.panel);
  if (first && asksDhcpFirst()) session.Btn_read_DHCPClick();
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
