#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "artnet/LocalTime.h"
#include "watch/ControllerIdentity.h"
#include "watch/MonotonicClock.h"

namespace watch {

// One controller that has answered: who it is, its last ArtPollReply and when it came.
struct ControllerRow {
  ControllerIdentity identity;
  std::array<std::uint8_t, 240> reply{};
  std::string arrivalInterface;
  Instant lastSeen;
  artnet::LocalTime lastSeenAt;  // the PC's clock, for showing
};

enum class Heard { First, Again, Back };

// Every controller that has answered since the program started, one row each: by serial
// number, so that a controller given a new address stays one row, or by address for one
// whose reply carries no serial. Rows are never dropped: a controller that went quiet is
// shown as such, not hidden. The rows are bounded all the same, far above any rig: a flood
// of replies with made-up serials must not eat the memory, and past the bound a new
// controller is not listed while the ones listed go on being updated.
class ControllerList {
 public:
  // A row unheard for this long is shown as gone quiet.
  static constexpr std::chrono::seconds kQuietAfter{10};
  static constexpr std::size_t kMostRows = 1024;

  // A reply came: the row of its controller takes it. Whether the controller is new to the
  // list, answers again, or answers after it had gone quiet.
  Heard heard(const ControllerIdentity& identity, std::span<const std::uint8_t> reply,
              const std::string& arrivalInterface, Instant now, const artnet::LocalTime& at);

  const std::vector<ControllerRow>& rows() const { return rows_; }
  // The rows heard within `within` of `now`.
  std::vector<const ControllerRow*> heardWithin(Instant now, std::chrono::seconds within) const;
  // Those of them that are the maker's controllers, which take the maker's commands: another
  // maker's node or a console answers too, but a command does nothing there.
  std::vector<const ControllerRow*> makersHeardWithin(Instant now,
                                                      std::chrono::seconds within) const;
  static bool quiet(const ControllerRow& row, Instant now) {
    return now - row.lastSeen > kQuietAfter;
  }
  // Another controller answers from the same address, both within the last minute: a fault
  // that cloned settings cause. A box replaced at the same address does not count once the
  // old one has been quiet for a minute.
  bool addressConflict(const ControllerRow& row, Instant now) const;
  static constexpr std::chrono::seconds kConflictWithin{60};

 private:
  std::vector<ControllerRow> rows_;
};

}  // namespace watch
