#pragma once

#include <string>

#include "session/SessionState.h"

namespace session {

// Where ArtPoll and DMX output go: the broadcast of the 2.x or 10.x network when the chosen
// adapter is on one, otherwise the subnet (or manual) target. Ignores the manual-target box.
const std::string& PollDestination(const SessionState& state);

// Where the configuration commands go: the manual target while its box is ticked,
// otherwise where ArtPoll goes.
const std::string& CommandDestination(const SessionState& state, bool manualTarget);

}  // namespace session
