#pragma once

#include <string>
#include <vector>

#include "session/MainSession.h"
#include "session/ports/AdapterSource.h"
#include "watch/ControllerList.h"

namespace watch {

// Makes the controller of `row` the one every command of the main window goes to, the way
// an operator does it by hand: the manual-target box ticked, its address typed into the four
// edits and "指定" pressed. The main window then works on it: it shows who it is, from its
// last reply, and reads its settings into the form.
void TargetController(session::MainSession& session, const ControllerRow& row);

// The directed broadcast of every network the PC has an adapter on, up and not the loopback:
// "192.168.1.255" for 192.168.1.88/24.
std::vector<std::string> EveryNetworksBroadcast(const std::vector<session::Adapter>& adapters);

// One ArtPoll to every network the PC is on, at the operator's asking, so that every
// controller and node answers now, wherever it stands. The session's polling goes on as
// before.
void PollEveryNetwork(session::MainSession& session, session::AdapterSource& adapters);

}  // namespace watch
