#include "session/DestinationRules.h"

namespace session {

const std::string& PollDestination(const SessionState& state) {
  if (state.adapterSelector == 2) return state.net2BroadcastText;
  if (state.adapterSelector == 10) return state.net10BroadcastText;
  return state.subnetTargetText;
}

const std::string& CommandDestination(const SessionState& state, bool manualTarget) {
  return manualTarget ? state.subnetTargetText : PollDestination(state);
}

}  // namespace session
