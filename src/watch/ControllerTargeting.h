#pragma once

#include "session/MainSession.h"
#include "session/ports/DatagramPort.h"
#include "watch/ControllerList.h"

namespace watch {

// Makes the controller of `row` the one every command of the main window goes to, the way
// an operator does it by hand: the manual-target box ticked, its address typed into the four
// edits and "指定" pressed. The main window then shows who it is, from its last reply.
void TargetController(session::MainSession& session, const ControllerRow& row);

// One ArtPoll, sent at the operator's asking to where the session's own polls go, so that
// every controller there answers now. The session's polling goes on as before.
void PollOnce(const session::MainSession& session, session::DatagramPort& port);

}  // namespace watch
