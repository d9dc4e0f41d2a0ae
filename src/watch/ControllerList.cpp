#include "watch/ControllerList.h"

#include <algorithm>

#include "artnet/PollReply.h"

namespace watch {

Heard ControllerList::heard(const ControllerIdentity& identity, std::span<const std::uint8_t> reply,
                            const std::string& arrivalInterface, Instant now,
                            const artnet::LocalTime& at) {
  auto row = std::find_if(rows_.begin(), rows_.end(), [&](const ControllerRow& known) {
    return known.identity.sameController(identity);
  });
  Heard heard = Heard::Again;
  if (row == rows_.end()) {
    // Past the bound a new controller is neither listed nor announced.
    if (rows_.size() >= kMostRows) return Heard::Again;
    row = rows_.insert(rows_.end(), ControllerRow{identity, {}, {}, {}, {}});
    heard = Heard::First;
  } else if (quiet(*row, now)) {
    heard = Heard::Back;
  }
  row->identity = identity;
  row->reply.fill(0);
  std::copy_n(reply.begin(), std::min(reply.size(), row->reply.size()), row->reply.begin());
  row->arrivalInterface = arrivalInterface;
  row->lastSeen = now;
  row->lastSeenAt = at;
  return heard;
}

std::vector<const ControllerRow*> ControllerList::heardWithin(Instant now,
                                                              std::chrono::seconds within) const {
  std::vector<const ControllerRow*> recent;
  for (const ControllerRow& row : rows_)
    if (now - row.lastSeen <= within) recent.push_back(&row);
  return recent;
}

std::vector<const ControllerRow*> ControllerList::makersHeardWithin(
    Instant now, std::chrono::seconds within) const {
  std::vector<const ControllerRow*> makers = heardWithin(now, within);
  std::erase_if(makers, [](const ControllerRow* row) {
    return artnet::PollReply(row->reply).tag() == artnet::MakerTag::None;
  });
  return makers;
}

bool ControllerList::addressConflict(const ControllerRow& row, Instant now) const {
  if (now - row.lastSeen > kConflictWithin) return false;
  // A node's replies for its further ports come from its one address: no conflict.
  return std::any_of(rows_.begin(), rows_.end(), [&](const ControllerRow& other) {
    return &other != &row && other.identity.address == row.identity.address &&
           !other.identity.sameDevice(row.identity) && now - other.lastSeen <= kConflictWithin;
  });
}

}  // namespace watch
