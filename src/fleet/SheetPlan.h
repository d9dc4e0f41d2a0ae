#pragma once

#include <optional>
#include <vector>

#include "fleet/PatchSheet.h"
#include "fleet/Profile.h"
#include "watch/ControllerList.h"
#include "watch/NodeSettings.h"

namespace fleet {

// A box a row of the sheet names, as it answered, and what setting it up would change.
struct BoxPlan {
  int sheetRow = 0;
  // The box's reply (for a node of several replies, its first four ports').
  watch::ControllerRow box;
  std::vector<Change> changes;
  // What is sent to make the changes: the whole settings of one of the maker's controllers,
  // or what another maker's node is to take.
  std::optional<Profile> profile;
  std::optional<watch::NodeSettings> node;
  // Why the row cannot be sent to this box as it stands (the box does not take a setting);
  // nothing when it can.
  std::optional<text::Phrase> refusal;
};

// What a sheet would do on the network as the list has heard it.
struct SheetPlan {
  // In the sheet's order.
  std::vector<BoxPlan> boxes;
  // The rows that name no box that has answered.
  std::vector<int> unmatchedRows;
  // The boxes that have answered and that no row names, by their first reply.
  std::vector<watch::ControllerIdentity> unlisted;
};

// The box as the operator is told of it, with its row of the sheet (a plan of one profile
// has none).
text::Phrase BoxShown(const BoxPlan& box);

// Matches each row with the box it names among `heard` (the maker's controllers by serial,
// other makers' nodes by MAC or current address, their first reply) and lists, for each,
// what would change. The settings no reply shows are listed as unknown now.
SheetPlan PlanSheet(const std::vector<SheetRow>& rows,
                    const std::vector<watch::ControllerRow>& heard);

}  // namespace fleet
